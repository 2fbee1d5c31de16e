// A yes-or-no question whose message (label 2) holds a "%s" that the
// caller fills, such as the player's name in "Players_Confirm_Del". Each
// request starts again from the label's localised template, so asking twice
// never stacks two names; the name is inserted as it stands, never read as
// a format. An extra text with its own font and place can be set; the
// window does not draw it.
#pragma once

#include <cstdint>
#include <string>

#include "framework/g_window_confirm.hpp"

namespace VEX {
class XC_FONT;
}

namespace game {

class MN_WINDOW_CONFIRM_EX : public VEX_GF::G_WINDOW_CONFIRM {
public:
  static constexpr int32_t ID_MESSAGE = 2;

  explicit MN_WINDOW_CONFIRM_EX(const pugi::xml_node &root);

  void render() override;
  void on_open_begin() override;
  void on_load() override;

  void set_parameter(const std::wstring &text);
  void set_extra_text(const std::wstring &text) { extra_text = text; }
  void set_extra_text_position(int32_t x, int32_t y);

  const std::wstring &get_extra_text() const { return extra_text; }
  const std::string &get_extra_font_name() const { return extra_font_name; }
  VEX::XC_FONT *get_extra_font() const { return extra_font; }

private:
  std::wstring extra_text;
  float extra_text_x = 0.0f;
  float extra_text_y = 0.0f;
  std::string extra_font_name;
  VEX::XC_FONT *extra_font = nullptr;
  // The message as localised, taken at the first request.
  std::wstring message_template;
  bool template_taken = false;
};

// A copy of source with the first occurrence of what (every one when
// every is set) replaced by with.
std::wstring replace_text(const std::wstring &source, const std::wstring &what,
                          const std::wstring &with, bool every);

} // namespace game
