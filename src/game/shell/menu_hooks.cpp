/*
 * Holds the default menu hooks and the switch to installed ones: menu_hooks answers the installed
 * pointer when one is set, otherwise a function-local default object. The default factory reads
 * the root's `_type`, builds one of three framework window classes from the root, and then walks
 * the window's GUI tree. On that walk each wide label's text is replaced with the string table's
 * text for that key. The default profile is a gPlayer subclass whose two reserved hooks do
 * nothing.
 */
#include "game/shell/menu_hooks.hpp"

#include <cstring>
#include <pugixml.hpp>

#include "framework/g_player.hpp"
#include "framework/g_window_confirm.hpp"
#include "framework/g_window_editbox.hpp"
#include "framework/g_window_simple.hpp"
#include "game/shell/game_application.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "resources/xc_string_table.hpp"

namespace game {

namespace {

// The profile of a game whose own is not installed: the framework's fields.
class BASIC_PLAYER : public VEX_GF::gPlayer {
public:
  using gPlayer::gPlayer;
  void reserved_hook_one() override {}
  void reserved_hook_two() override {}
};

// A function-local static, so it is already null when a static initializer installs hooks.
MENU_HOOKS *&installed_hooks() {
  static MENU_HOOKS *hooks = nullptr;
  return hooks;
}

template <typename WINDOW>
std::unique_ptr<VEX_GF::G_WINDOW> build(const pugi::xml_node &root) {
  return std::make_unique<WINDOW>(root);
}

} // namespace

std::unique_ptr<VEX_GF::G_WINDOW>
MENU_HOOKS::create_window(const pugi::xml_document &document) {
  return create_framework_window(document);
}

std::unique_ptr<VEX_GF::gPlayer>
MENU_HOOKS::create_profile(const std::wstring &name) {
  return std::make_unique<BASIC_PLAYER>(name);
}

MENU_HOOKS &menu_hooks() {
  static MENU_HOOKS defaults;
  return installed_hooks() ? *installed_hooks() : defaults;
}

void set_menu_hooks(MENU_HOOKS *hooks) {
  installed_hooks() = hooks;
}

std::unique_ptr<VEX_GF::G_WINDOW>
create_framework_window(const pugi::xml_document &document) {
  pugi::xml_node root = document.document_element();
  // Both attributes must be present, though only `_type` chooses the class.
  if (!root.attribute("_type") || !root.attribute("_name"))
    return nullptr;
  const char *type = root.attribute("_type").value();
  std::unique_ptr<VEX_GF::G_WINDOW> window;
  if (std::strcmp(type, "G_WINDOW_CONFIRM") == 0)
    window = build<VEX_GF::G_WINDOW_CONFIRM>(root);
  else if (std::strcmp(type, "G_WINDOW_EDITBOX") == 0)
    window = build<VEX_GF::G_WINDOW_EDITBOX>(root);
  else if (std::strcmp(type, "G_WINDOW_SIMPLE") == 0)
    window = build<G_WINDOW_SIMPLE>(root);
  if (window)
    localise_window_labels(window->get_gui().get_root());
  return window;
}

void localise_window_labels(VEX::XC_GUI_OBJECT &widget) {
  // Widgets that are not labels are skipped, but their children are still visited, so labels at
  // any depth are translated.
  if (auto *label = dynamic_cast<VEX::XC_GUI_WLABEL *>(&widget))
    label->set_text(
        fGetStringTable().get_wide(pugi::as_utf8(label->get_text())));
  for (auto &child : widget.children)
    localise_window_labels(*child);
}

} // namespace game
