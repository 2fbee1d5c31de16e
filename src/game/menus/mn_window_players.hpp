// The players window "Players": the profiles in a list box (at most eight
// rows get a delete button), a new player through "Players_EditBox", a
// deletion after "Players_Confirm_Del", and button 8, which makes the
// selected player current and goes back to the title.
//
// The window resolves which button the pointer is over itself, in the
// edit box's hit box (framework/button_hit_box.hpp). Names are shown and
// compared exactly as typed. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/g_window.hpp"

namespace VEX {
class XC_GUI_BUTTON5;
class XC_GUI_LISTBOX;
} // namespace VEX

namespace game {

class MN_WINDOW_PLAYERS : public VEX_GF::G_WINDOW {
public:
  static constexpr int32_t ID_LIST = 4;
  static constexpr int32_t ID_NEW = 5;
  static constexpr int32_t ID_CHOOSE = 8;
  static constexpr int32_t ID_FIRST_DELETE = 11;
  static constexpr int32_t ID_LAST_DELETE = 18;
  static constexpr int32_t MAX_ROWS = 8;
  // Where the new-player button goes when no row's delete button is free.
  static constexpr float OFF_SCREEN = -500.0f;

  explicit MN_WINDOW_PLAYERS(const pugi::xml_node &root);

  void on_open() override;
  void on_closed() override;
  void on_gui_event(int32_t widget_id) override;

  void find_controls();
  void refresh_buttons();
  void fill_rows();
  void select_current();
  bool select_name(const std::wstring &name);
  void ask_new_player();
  bool add_player(const std::wstring &name);
  void choose_selected();
  void ask_delete(int32_t row);
  bool delete_player(const std::wstring &name);
  std::wstring selected_name() const;

  VEX::XC_GUI_LISTBOX *get_list() const { return list; }
  int32_t get_delete_row() const { return delete_row; }

private:
  friend void delete_confirmed(void *context, int32_t yes);

  int32_t delete_row = 0;
  VEX::XC_GUI_LISTBOX *list = nullptr;
  VEX::XC_GUI_BUTTON5 *new_button = nullptr;
  std::map<int32_t, VEX::XC_GUI_BUTTON5 *> row_buttons;
};

bool name_not_in_list(void *context, const std::wstring &name);
void new_row_accepted(void *context, int32_t accepted,
                      const std::wstring &name);
void delete_confirmed(void *context, int32_t yes);

} // namespace game
