// Replaying a walk file on a MENU_WALK: one step a line, the first failing
// step ends the walk with its line number and what was seen.
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "framework/g_window.hpp"
#include "game/shell/game_info.hpp"
#include "game/shell/players.hpp"
#include "menuwalk/menu_walk.hpp"

namespace menuwalk {
namespace {

// Names a wait step may use; "hidden" maps to -1, passed to wait_for as it is.
const std::map<std::string, int32_t> STATES = {
    {"idle", VEX_GF::ANIM_IDLE},
    {"opened", VEX_GF::ANIM_OPENED},
    {"opening", VEX_GF::ANIM_OPENING},
    {"closing", VEX_GF::ANIM_CLOSING},
    {"hidden", -1},
};

// The current player's element in players.xml as it lies in the per-user
// folder (what a restart would read), or an empty node.
pugi::xml_node saved_player(pugi::xml_document &document) {
  // No current player or an unreadable players.xml gives an empty node; otherwise the first player
  // child whose name attribute equals the player's UTF-8 name.
  const game::gPlayer_Pluvo *player = game::current_profile();
  if (!player || !document.load_file(
                     (game::get_settings_folder() + "players.xml").c_str()))
    return pugi::xml_node();
  return document.document_element().find_child_by_attribute(
      "player", "name", player->get_name_utf8().c_str());
}

// The failure of an expected count, or empty.
std::string compare(const std::string &what, int64_t seen, int64_t expected) {
  // Empty means a pass; compare("the money", 40, 50) gives "the money is 40, not 50".
  if (seen == expected)
    return std::string();
  return what + " is " + std::to_string(seen) + ", not " +
         std::to_string(expected);
}

// The steps on the current player's money and shop, live and as saved.
std::string run_profile_step(const std::string &command,
                             std::istringstream &arguments) {
  game::gPlayer_Pluvo *player = game::current_profile();
  if (!player)
    return "no current player";
  // A missing number reads as 0; the money steps use only the first, the shop steps take the first
  // as the item and the second as the level.
  int64_t first = 0, second = 0;
  arguments >> first >> second;
  const int32_t item = static_cast<int32_t>(first);
  if (command == "give_money") {
    player->add_money(first);
    return std::string();
  }
  if (command == "expect_money")
    return compare("the money", player->money, first);
  if (command == "expect_shop_level")
    return compare("the level of item " + std::to_string(item),
                   player->shop_level(item), second);
  // The live steps have returned above; only the saved steps read players.xml, afresh each time,
  // and the node points into this document, so it must stay alive.
  pugi::xml_document document;
  const pugi::xml_node saved = saved_player(document);
  if (!saved)
    return "players.xml holds no " + player->get_name_utf8();
  if (command == "expect_saved_money")
    return compare("the saved money", saved.attribute("money").as_llong(),
                   first);
  // Only expect_saved_shop_level reaches here: item 3 reads the shop child's attribute item3, a
  // missing one as 0.
  const std::string key = "item" + std::to_string(item);
  return compare("the saved level of item " + std::to_string(item),
                 saved.child("shop").attribute(key.c_str()).as_llong(), second);
}

// Commands run_step does not match itself reach run_profile_step only when listed here.
const char *const PROFILE_STEPS[] = {"give_money", "expect_money",
                                     "expect_shop_level", "expect_saved_money",
                                     "expect_saved_shop_level"};

// {"a", "b"} gives "a, b"; an empty list gives "none".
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
    // An unknown state name fails before any frame runs.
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
    // The rest of the line after leading whitespace is typed, inner spaces included, as wide
    // characters converted by pugixml.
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
    // With no PNG folder the step passes without drawing, so a walk runs the same with or without
    // screenshots.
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
    // Counts the players the game holds, not those saved.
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
    // Unknown commands fail naming the command.
    for (const char *step : PROFILE_STEPS)
      if (command == step)
        return run_profile_step(command, arguments);
    return "unknown step " + command;
  }
  return std::string();
}

} // namespace

// result.line counts every line from 1, blank and comment lines included, so it names the failing
// line as it stands in the file.
WALK_RESULT run_walk(const std::string &walk_text, const std::string &data_root,
                     const std::string &user_folder,
                     const std::string &png_folder, int32_t width) {
  WALK_RESULT result;
  MENU_WALK walk(data_root, user_folder, width);
  std::istringstream lines(walk_text);
  bool started = false;
  for (std::string line; std::getline(lines, line);) {
    ++result.line;
    std::istringstream arguments(line);
    std::string command;
    // Blank lines and lines whose first word begins with '#' are skipped.
    if (!(arguments >> command) || command[0] == '#')
      continue;
    // Only player lines before the first other step create players; after the start they reach
    // run_step and fail as unknown.
    if (command == "player" && !started) {
      std::string name;
      std::getline(arguments >> std::ws, name);
      game::fGetPlayers().current = game::create_player(pugi::as_wide(name));
      continue;
    }
    // The shell starts at the first real step, so all leading player lines apply before it.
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
  // A file of only comments or player lines still starts the shell, so a start failure is
  // reported.
  if (!started && !walk.start()) {
    result.message = walk.error();
    return result;
  }
  result.passed = true;
  const SHELL_RIG &rig = walk.rig();
  // A pass reports the records, as in "120 frames, 4 sounds, 1 saves, 0 display modes".
  result.message = std::to_string(rig.frame_count) + " frames, " +
                   std::to_string(rig.sounds.size()) + " sounds, " +
                   std::to_string(rig.saves.size()) + " saves, " +
                   std::to_string(rig.display_modes.size()) + " display modes";
  return result;
}

} // namespace menuwalk
