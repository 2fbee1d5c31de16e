// The level scene's three window managers: their list files, the window
// classes their factories build, and the plain window that stands in for a
// class no builder has been given yet.
//
// A factory builds a window only from a document whose root carries both
// `_type` and `_name`, and only for the types of its table; the tutorial
// panel only while gTutorialRunning is set. A builder installed for a type
// makes that class; without one a plain window is built, so the scene finds
// every window by name. Every built window's labels are localised.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/g_window.hpp"

namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace VEX {
class XC_GUI_OBJECT;
}

namespace game {

class CScene_Level;

constexpr const char *HUD_LIST = "xml/Game HUDwindows.xml";
constexpr const char *HUD_BOTTOM_LIST = "xml/Game HUDwindows_press_tape.xml";
constexpr const char *CLOSE_UP_LIST = "xml/Game CloseUpWindows.xml";

// A window of the level without behaviour of its own.
class PLAIN_LEVEL_WINDOW : public VEX_GF::G_WINDOW {
public:
  explicit PLAIN_LEVEL_WINDOW(const pugi::xml_node &root) : G_WINDOW(root) {}
  void on_gui_event(int32_t) override {}
};

using LEVEL_WINDOW_BUILDER = std::function<std::unique_ptr<VEX_GF::G_WINDOW>(
    const pugi::xml_node &root, CScene_Level &scene)>;

// Installs the builder of a window class by its `_type`; an empty builder
// brings the plain window back.
void set_level_window_builder(const std::string &type,
                              LEVEL_WINDOW_BUILDER builder);

std::unique_ptr<VEX_GF::G_WINDOW>
create_hud_window(const pugi::xml_document &document, CScene_Level &scene);
std::unique_ptr<VEX_GF::G_WINDOW>
create_hud_bottom_window(const pugi::xml_document &document,
                         CScene_Level &scene);
std::unique_ptr<VEX_GF::G_WINDOW>
create_close_up_window(const pugi::xml_document &document, CScene_Level &scene);

// Every wide-text label of the tree takes the string table's text for the
// key its text holds, the widget before its children.
void localise_level_window_labels(VEX::XC_GUI_OBJECT &widget);

} // namespace game
