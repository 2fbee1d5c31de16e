/*
 * Keeps the four identity texts from game.xml in a file-local record and hands out copies of them.
 * load_game_info fills the record after loading the configuration, and release_game_info empties
 * it. get_settings_folder builds the per-user folder from the company and product converted to
 * UTF-8, so it depends on texts that load_game_info has set. When the platform gives no folder, it
 * warns the player at most once.
 */
#include "game/shell/game_info.hpp"

#include <pugixml.hpp>

#include "SERVICE/xc_globals.hpp"
#include "game/shell/settings_host.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_message_box.hpp"
#include "resources/game_config.hpp"
#include "resources/xc_resource_manager.hpp"

namespace game {
namespace {

struct GAME_INFO {
  std::wstring company;
  std::wstring product;
  std::wstring version;
  std::wstring copyright;
};

GAME_INFO info;
// Set on the first empty answer so the message box shows once per process; release_game_info
// leaves it set.
bool told_no_folder = false;

// A child without a value attribute leaves the text unchanged, so a missing entry keeps the
// earlier or empty text.
void read_text(const pugi::xml_node &root, const char *child,
               std::wstring &text) {
  const pugi::xml_attribute value = root.child(child).attribute("value");
  if (value)
    text = pugi::as_wide(value.as_string());
}

} // namespace

std::wstring get_company() {
  return info.company;
}
std::wstring get_product() {
  return info.product;
}
std::wstring get_version() {
  return info.version;
}
std::wstring get_copyright() {
  return info.copyright;
}

std::string get_settings_folder() {
  const std::string folder = VEX::XC_FILE_SYSTEM::user_folder(
      pugi::as_utf8(info.company), pugi::as_utf8(info.product));
  if (folder.empty() && !told_no_folder) {
    told_no_folder = true;
    VEX::message_box("There is no folder in which the game could keep your "
                     "settings and players. You can play, but nothing will "
                     "be saved.",
                     "No folder for saving");
  }
  return folder;
}

bool load_game_info(const std::string &resource_name) {
  VEX::fGetConfig()->load();
  // A truncated or missing archive would leave every setting at 0 unseen.
  if (!VEX::fGetConfig()->is_loaded() && VEX::xcRESOURCE_MANAGER)
    VEX::xcRESOURCE_MANAGER->tell_missing(VEX::GAME_CONFIG::RESOURCE_NAME);
  settings_host().set_letterbox(true);
  VEX::XC_RESOURCE_MANAGER *resources = VEX::xcRESOURCE_MANAGER;
  pugi::xml_document *document =
      resources ? resources->get_xml(resource_name) : nullptr;
  if (!document)
    return false;
  const pugi::xml_node root = document->document_element();
  read_text(root, "company", info.company);
  read_text(root, "product", info.product);
  read_text(root, "version", info.version);
  read_text(root, "copyright", info.copyright);
  // Reached only when the document was found; the early return has nothing to release.
  resources->release_xml(document);
  return true;
}

void release_game_info() {
  info = GAME_INFO();
}

} // namespace game
