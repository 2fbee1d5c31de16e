// Replaying a walk file on a MENU_WALK: one step a line, the first failing
// step ends the walk with its line number and what was seen.
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "framework/g_window.hpp"
#include "game/shell/players.hpp"
#include "menuwalk/menu_walk.hpp"

namespace menuwalk {
namespace {

const std::map<std::string, int32_t> STATES = {
    {"idle", VEX_GF::ANIM_IDLE},
    {"opened", VEX_GF::ANIM_OPENED},
    {"opening", VEX_GF::ANIM_OPENING},
    {"closing", VEX_GF::ANIM_CLOSING},
    {"hidden", -1},
};

std::string joined(const std::vector<std::string> &names) {
  std::string text;
  for (const std::string &name : names)
    text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "none" : text;
}

// The failure of one step, or empty.
std::string run_step(MENU_WALK &walk, const std::string &command,
                     std::istringstream &arguments,
                     const std::string &png_folder) {
  if (command == "wait") {
    std::string window, state;
    int32_t limit = 0;
    arguments >> window >> state >> limit;
    const auto found = STATES.find(state);
    if (found == STATES.end())
      return "unknown state " + state;
    if (!walk.wait_for(window, found->second, limit))
      return window + " not " + state + " within " + std::to_string(limit) +
             " frames; shown: " + joined(walk.shown_windows());
  } else if (command == "click") {
    std::string window;
    int32_t id = 0;
    arguments >> window >> id;
    if (!walk.click(window, id))
      return "no widget " + std::to_string(id) + " in a shown " + window +
             "; shown: " + joined(walk.shown_windows());
  } else if (command == "type") {
    std::string text;
    std::getline(arguments >> std::ws, text);
    walk.type(pugi::as_wide(text));
  } else if (command == "key") {
    int32_t code = 0;
    arguments >> code;
    walk.key(code);
  } else if (command == "frames") {
    int32_t count = 0;
    arguments >> count;
    walk.frames(count);
  } else if (command == "png") {
    std::string name;
    arguments >> name;
    if (!png_folder.empty() &&
        !walk.write_png(png_folder + "/" + name + ".png"))
      return "could not write " + name + ".png";
  } else if (command == "expect_ended") {
    if (!walk.ended())
      return "the game did not end";
  } else if (command == "expect_player") {
    std::string name;
    std::getline(arguments >> std::ws, name);
    const game::gPlayer_Pluvo *player = game::current_profile();
    if (!player || player->get_name_utf8() != name)
      return "the current player is " +
             (player ? player->get_name_utf8() : std::string("nobody"));
  } else if (command == "expect_players") {
    size_t count = 0;
    arguments >> count;
    if (game::fGetPlayers().all().size() != count)
      return std::to_string(game::fGetPlayers().all().size()) + " players";
  } else if (command == "expect_saves_at_least") {
    size_t count = 0;
    arguments >> count;
    if (walk.rig().saves.size() < count)
      return std::to_string(walk.rig().saves.size()) + " saves";
  } else if (command == "expect_modes_at_least") {
    size_t count = 0;
    arguments >> count;
    if (walk.rig().display_modes.size() < count)
      return std::to_string(walk.rig().display_modes.size()) + " display modes";
  } else {
    return "unknown step " + command;
  }
  return std::string();
}

} // namespace

WALK_RESULT run_walk(const std::string &walk_text, const std::string &data_root,
                     const std::string &user_folder,
                     const std::string &png_folder) {
  WALK_RESULT result;
  MENU_WALK walk(data_root, user_folder);
  std::istringstream lines(walk_text);
  bool started = false;
  for (std::string line; std::getline(lines, line);) {
    ++result.line;
    std::istringstream arguments(line);
    std::string command;
    if (!(arguments >> command) || command[0] == '#')
      continue;
    if (command == "player" && !started) {
      std::string name;
      std::getline(arguments >> std::ws, name);
      game::fGetPlayers().current = game::create_player(pugi::as_wide(name));
      continue;
    }
    if (!started) {
      if (!walk.start()) {
        result.message = walk.error();
        return result;
      }
      started = true;
    }
    result.message = run_step(walk, command, arguments, png_folder);
    if (!result.message.empty())
      return result;
  }
  if (!started && !walk.start()) {
    result.message = walk.error();
    return result;
  }
  result.passed = true;
  const SHELL_RIG &rig = walk.rig();
  result.message = std::to_string(rig.frame_count) + " frames, " +
                   std::to_string(rig.sounds.size()) + " sounds, " +
                   std::to_string(rig.saves.size()) + " saves, " +
                   std::to_string(rig.display_modes.size()) + " display modes";
  return result;
}

} // namespace menuwalk
