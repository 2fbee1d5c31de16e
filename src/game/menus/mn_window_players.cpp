/*
 * Manages the player profiles. fill_rows rebuilds the list box from the players store.
 * refresh_buttons shows one delete button per filled row and moves the new-player button to the
 * first free row's place. Adding goes through the edit box's callbacks and deleting through the
 * confirm window's callback, and each refreshes the rows and saves the players. Choosing applies
 * the selected player's settings, and the window's closing returns to the title.
 */
#include "game/menus/mn_window_players.hpp"

#include "framework/button_hit_box.hpp"
#include "framework/g_window_editbox.hpp"
#include "game/menus/menu_widgets.hpp"
#include "game/menus/mn_window_confirm_ex.hpp"
#include "game/shell/game_application.hpp"
#include "game/shell/player_settings.hpp"
#include "game/shell/players.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_listbox.hpp"

namespace game {

MN_WINDOW_PLAYERS::MN_WINDOW_PLAYERS(const pugi::xml_node &root)
    : G_WINDOW(root) {
  find_controls();
}

void MN_WINDOW_PLAYERS::find_controls() {
  new_button = find_widget<VEX::XC_GUI_BUTTON5>(*this, ID_NEW);
  for (int32_t id = ID_FIRST_DELETE; id <= ID_LAST_DELETE; ++id)
    row_buttons[id] = find_widget<VEX::XC_GUI_BUTTON5>(*this, id);
  list = find_widget<VEX::XC_GUI_LISTBOX>(*this, ID_LIST);
  refresh_buttons();
}

void MN_WINDOW_PLAYERS::refresh_buttons() {
  // A missing list counts as zero rows.
  const int32_t rows = list ? static_cast<int32_t>(list->item_count()) : 0;
  VEX::XS_VECTOR2 free_place(OFF_SCREEN, OFF_SCREEN);
  for (const auto &[id, button] : row_buttons) {
    if (!button)
      continue;
    // With 3 rows, delete buttons 11 to 13 are shown and enabled, 14 to 18 are hidden, and the
    // new-player button takes button 14's place. With all 8 rows filled, no button matches, so it
    // goes to OFF_SCREEN and is hidden.
    const bool filled = id <= rows + ID_FIRST_DELETE - 1;
    if (filled)
      button->enable();
    else
      button->disable();
    button->set_visible(filled);
    if (id == rows + ID_FIRST_DELETE)
      free_place = button->transform.get_position();
  }
  if (!new_button)
    return;
  new_button->set_position(free_place.x, free_place.y, 0.0f);
  const bool room = rows != MAX_ROWS;
  if (room)
    new_button->enable();
  else
    new_button->disable();
  new_button->set_visible(room);
}

void MN_WINDOW_PLAYERS::fill_rows() {
  if (list) {
    list->clear();
    for (const std::wstring &name : fGetPlayers().names())
      list->add_item(name);
  }
  refresh_buttons();
}

void MN_WINDOW_PLAYERS::select_current() {
  if (!list || fGetPlayers().all().empty())
    return;
  const gPlayer_Pluvo *player = current_profile();
  // Selects the current profile by name, or the list's first item when no profile is current.
  select_name(player ? player->get_name() : list->get_item(0));
}

bool MN_WINDOW_PLAYERS::select_name(const std::wstring &name) {
  if (!list)
    return false;
  list->select_item(name);
  return true;
}

std::wstring MN_WINDOW_PLAYERS::selected_name() const {
  const std::wstring *selected = list ? list->get_selected_item() : nullptr;
  return selected ? *selected : std::wstring();
}

void MN_WINDOW_PLAYERS::on_open() {
  fill_rows();
  select_current();
  play_window_opening();
}

void MN_WINDOW_PLAYERS::on_closed() {
  fGetApplication().back_to_title();
}

void MN_WINDOW_PLAYERS::on_gui_event(int32_t widget_id) {
  // Hidden, switched-off and disabled buttons are never hit.
  if (VEX_GF::pointer_over_button(*this, new_button))
    widget_id = ID_NEW;
  for (const auto &[id, button] : row_buttons)
    if (VEX_GF::pointer_over_button(*this, button)) {
      widget_id = id;
      break;
    }
  if (widget_id == ID_NEW) {
    play_click();
    ask_new_player();
    play_window_opening();
  } else if (widget_id == ID_CHOOSE) {
    play_click();
    choose_selected();
    play_window_opening();
  } else if (widget_id >= ID_FIRST_DELETE && widget_id <= ID_LAST_DELETE) {
    play_click();
    // Delete button 11 maps to row 0, 12 to row 1, and so on.
    ask_delete(widget_id - ID_FIRST_DELETE);
  }
}

void MN_WINDOW_PLAYERS::ask_new_player() {
  if (auto *box = show_window_as<VEX_GF::G_WINDOW_EDITBOX>("Players_EditBox")) {
    // Both callbacks get this window as context; name_not_in_list refuses any name already in the
    // players store.
    box->set_accept_callback(new_row_accepted, this);
    box->set_check_callback(name_not_in_list, this);
  }
}

bool MN_WINDOW_PLAYERS::add_player(const std::wstring &name) {
  if (!create_player(name))
    return false;
  fill_rows();
  select_name(name);
  fGetApplication().save_players();
  return true;
}

void MN_WINDOW_PLAYERS::choose_selected() {
  // The closing starts before the settings are applied; with no selection, apply_player_settings
  // receives null.
  close();
  if (!list)
    return;
  const std::wstring *selected = list->get_selected_item();
  apply_player_settings(selected ? fGetPlayers().find(*selected) : nullptr);
}

void MN_WINDOW_PLAYERS::ask_delete(int32_t row) {
  if (!list)
    return;
  // The row is stored because the confirm callback receives only this window; delete_confirmed
  // reads the name back from that row.
  delete_row = row;
  const std::wstring name = list->get_item(row);
  if (auto *confirm =
          show_window_as<MN_WINDOW_CONFIRM_EX>("Players_Confirm_Del")) {
    confirm->set_callback(delete_confirmed, this);
    confirm->set_parameter(name);
  }
}

bool MN_WINDOW_PLAYERS::delete_player(const std::wstring &name) {
  fGetPlayers().remove(name);
  fill_rows();
  select_current();
  fGetApplication().save_players();
  return true;
}

bool name_not_in_list(void * /*context*/, const std::wstring &name) {
  return fGetPlayers().find(name) == nullptr;
}

void new_row_accepted(void *context, int32_t accepted,
                      const std::wstring &name) {
  // A null context or an entry that was not accepted adds nothing.
  if (context && accepted)
    static_cast<MN_WINDOW_PLAYERS *>(context)->add_player(name);
}

void delete_confirmed(void *context, int32_t yes) {
  if (!context || !yes)
    return;
  auto *window = static_cast<MN_WINDOW_PLAYERS *>(context);
  if (!window->list)
    return;
  const std::wstring *selected = window->list->get_selected_item();
  const bool had_selection = selected != nullptr;
  // The selected name is copied before delete_player refills the list and selects again.
  const std::wstring previous = had_selection ? *selected : std::wstring();
  const std::wstring name = window->list->get_item(window->delete_row);
  window->delete_player(name);
  // If the deleted player was the selected one, the first remaining row is selected. Otherwise the
  // earlier selection is restored over the one delete_player made: with A, B and C and B selected,
  // deleting A keeps B.
  if (had_selection && previous == name && window->list->item_count() > 0)
    window->select_name(window->list->get_item(0));
  else if (had_selection)
    window->select_name(previous);
}

} // namespace game
