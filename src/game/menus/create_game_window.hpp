// The factory of the game's window manager: the window class a window file
// names in its root's `_type`, built from the whole document, with every
// wide label's text replaced by the string table's text for it. The
// framework's confirm, edit-box and simple windows come from its own
// factory.
//
// The table is exact and case-sensitive; a file without `_type` or `_name`
// or with a type outside the table gives no window and nothing is reported.
// Later menus add their classes with register_window_type before the
// windows are loaded. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace VEX_GF {
class G_WINDOW;
}

namespace game {

using WINDOW_BUILDER =
    std::function<std::unique_ptr<VEX_GF::G_WINDOW>(const pugi::xml_node &)>;

std::unique_ptr<VEX_GF::G_WINDOW>
create_game_window(const pugi::xml_document &document);

// Adds or replaces the builder of a `_type`.
void register_window_type(const std::string &type, WINDOW_BUILDER builder);

// The class of `WINDOW` built from the root element.
template <typename WINDOW>
std::unique_ptr<VEX_GF::G_WINDOW> build_window(const pugi::xml_node &root) {
  return std::make_unique<WINDOW>(root);
}

} // namespace game
