#include "game/shell/screen_settings.hpp"

#include <pugixml.hpp>

#include "SERVICE/xc_globals.hpp"
#include "framework/damaged_file.hpp"
#include "game/shell/settings_host.hpp"
#include "platform/xc_file_system.hpp"

namespace game {

SCREEN_SETTINGS gScreenSettings;
bool gWideDesktop = false;

namespace {

bool copy_default_settings(const std::string &path) {
  const size_t slash = path.rfind('/');
  const std::string folder =
      slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  if (!folder.empty() && VEX::XC_FILE_SYSTEM::exists(folder) != 2 &&
      !VEX::XC_FILE_SYSTEM::make_path(folder, 0700))
    return false;
  return VEX::XC_FILE_SYSTEM::copy(path, default_settings_path());
}

// The document's first element, when it is a `screen`. `damaged` tells a
// file that was read but holds no screen settings from one that could not
// be read at all.
pugi::xml_node read_settings(const std::string &path,
                             pugi::xml_document &document, bool &damaged) {
  const pugi::xml_parse_result parsed = document.load_file(path.c_str());
  const pugi::xml_node root = document.document_element();
  if (parsed && std::string(root.name()) == "screen")
    return root;
  damaged = parsed || VEX_GF::is_damaged(parsed);
  return pugi::xml_node();
}

} // namespace

bool is_wide_desktop(const VEX::XS_POINT &desktop) {
  return desktop.y > 0 &&
         static_cast<double>(desktop.x) / static_cast<double>(desktop.y) > 1.5;
}

std::string default_settings_path() {
  const std::string data_folder =
      VEX::xcFILE_SYSTEM ? VEX::xcFILE_SYSTEM->get_resources_folder() : "";
  return data_folder + "xml/Settings.xml";
}

void load_screen_settings(const std::string &path) {
  if (path.empty())
    return;
  if (VEX::XC_FILE_SYSTEM::exists(path) == 0 && !copy_default_settings(path))
    return;
  gWideDesktop = is_wide_desktop(settings_host().desktop_size());

  pugi::xml_document document;
  bool damaged = false;
  pugi::xml_node screen = read_settings(path, document, damaged);
  if (!screen && damaged) {
    // A file that could not be moved aside is not overwritten either.
    if (VEX_GF::set_damaged_file_aside(
            path, "The game starts with its default screen settings.") &&
        copy_default_settings(path))
      screen = read_settings(path, document, damaged);
  }
  if (screen)
    gScreenSettings.full_screen = screen.attribute("fullscreen").as_bool();
  // The file's width and height have no effect: the game has two fixed
  // screens.
  gScreenSettings.width = gWideDesktop && gScreenSettings.full_screen
                              ? WIDE_SCREEN_WIDTH
                              : NARROW_SCREEN_WIDTH;
  gScreenSettings.height = SCREEN_HEIGHT;
}

} // namespace game
