// The engine settings file of the engine module (see xc_game_service_one.hpp).
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "SERVICE/xc_game_service_one.hpp"
#include "SERVICE/xc_globals.hpp"
#include "SERVICE/xs_game_settings.hpp"
#include "platform/damaged_file.hpp"
#include "platform/write_whole_file.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_message_box.hpp"

namespace VEX {
namespace {

const char *const kFileName = "config.xml";
const char *const kRoot = "vexlund_settings";
// Window sizes a display can have: from a tiny window to the largest
// render target.
constexpr int32_t MIN_RESOLUTION = 64;
constexpr int32_t MAX_RESOLUTION = 16384;

// Empty when the per-user folder cannot be made.
std::string config_path(const XC_GAME &game) {
  const std::string folder =
      XC_FILE_SYSTEM::user_folder(game.company_name, game.game_name);
  return folder.empty() ? std::string() : folder + kFileName;
}

int32_t fail(const std::string &text) {
  report_error(text);
  return -1;
}

// Told to the player: the game goes on, with something other than asked.
void warn(const std::string &text) {
  report_error(text);
  message_box(text, kFileName);
}

bool is_usable_resolution(const XS_POINT &size) {
  return size.x >= MIN_RESOLUTION && size.x <= MAX_RESOLUTION &&
         size.y >= MIN_RESOLUTION && size.y <= MAX_RESOLUTION;
}

// A size no window can have (none, negative, beyond any display) gives way
// to the default one.
void read_resolution(const std::string &path, const char *text, XC_GAME &game) {
  XS_POINT size = game.resolution;
  size.by_str(text);
  if (is_usable_resolution(size)) {
    game.resolution = size;
    return;
  }
  game.resolution = XS_GAME_SETTINGS().resolution;
  warn("The engine settings file " + path + " asks for the resolution \"" +
       text + "\", which no window can have; " + game.resolution.to_str() +
       " is used.");
}

// The two names choose the folder the file is written to next: a name read
// from the file is taken only when it keeps that folder, so an edited file
// cannot send the settings anywhere else ("../../Elsewhere", another game).
void read_folder_name(const std::string &path,
                      const pugi::xml_attribute &attribute, std::string &name) {
  if (!attribute)
    return;
  if (XC_FILE_SYSTEM::folder_name(attribute.value()) ==
      XC_FILE_SYSTEM::folder_name(name)) {
    name = attribute.value();
    return;
  }
  warn("The engine settings file " + path + " names the folder \"" +
       attribute.value() + "\", which is not its own; \"" + name +
       "\" is kept.");
}

} // namespace

int32_t service_write_config(XC_GAME *game) {
  const std::string path = config_path(*game);
  if (path.empty())
    return fail("Cannot make the folder of the engine settings file");
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(kRoot);
  root.append_attribute("game_name") = game->game_name.c_str();
  root.append_attribute("company_name") = game->company_name.c_str();
  root.append_attribute("resolution") = game->resolution.to_str();
  std::ostringstream text;
  document.save(text, "\t", pugi::format_default | pugi::format_write_bom,
                pugi::encoding_utf8);
  const std::string bytes = text.str();
  if (!write_whole_file(path, reinterpret_cast<const uint8_t *>(bytes.data()),
                        bytes.size()))
    return fail("Cannot write the engine settings file " + path);
  return 1;
}

int32_t service_read_config(XC_GAME *game) {
  const std::string path = config_path(*game);
  if (path.empty())
    return fail("Cannot make the folder of the engine settings file");
  // Saves of an instance that was killed mid-way leave temporaries here.
  remove_stale_temporaries(path.substr(0, path.rfind('/')));
  if (XC_FILE_SYSTEM::exists(path) == 0)
    return service_write_config(game);

  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_file(path.c_str());
  if (parsed.status == pugi::status_file_not_found ||
      parsed.status == pugi::status_io_error ||
      parsed.status == pugi::status_out_of_memory)
    return fail("Cannot read the engine settings file " + path);
  if (!parsed) {
    // Kept for the player to look at, with a few damaged before it; the
    // values in force are written in its place.
    const std::string aside = keep_damaged_file(path);
    if (aside.empty())
      return fail("Cannot move the damaged engine settings file " + path +
                  " aside");
    warn("The engine settings file " + path + " is damaged (" +
         parsed.description() + "); it was kept as " + aside +
         " and the settings start afresh.");
    return service_write_config(game);
  }

  const pugi::xml_node root = document.child(kRoot);
  read_folder_name(path, root.attribute("game_name"), game->game_name);
  read_folder_name(path, root.attribute("company_name"), game->company_name);
  if (const pugi::xml_attribute resolution = root.attribute("resolution"))
    read_resolution(path, resolution.value(), *game);
  return 1;
}

} // namespace VEX
