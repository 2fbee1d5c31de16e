/*
 * Reads the per-user folder back with whole-file reads, pugixml and directory listings. Each
 * function opens what it needs anew and keeps no state between calls, so they may be called in any
 * order.
 */
#include "playthrough/user_folder.hpp"

#include <dirent.h>

#include <algorithm>
#include <fstream>

#include <pugixml.hpp>

#include "common/whole_file.hpp"

namespace playthrough_tests {

std::string file_text(const std::string &path) {
  std::string text;
  tool_common::read_whole_file(path, text);
  return text;
}

std::string game_folder(const std::string &data_home) {
  return data_home + "/Vexlund/Flumara";
}

SAVED_PLAYER read_current_player(const std::string &folder,
                                 int32_t bought_item) {
  SAVED_PLAYER saved;
  pugi::xml_document document;
  if (!document.load_file((folder + "/players.xml").c_str()))
    return saved;
  const pugi::xml_node root = document.child("Players");
  const std::string current = root.attribute("current").as_string();
  // Every player whose name equals the current one is visited. levels_won keeps adding up over
  // such duplicates, while the other fields take the last one's values.
  for (pugi::xml_node player : root.children("player")) {
    if (current != player.attribute("name").as_string())
      continue;
    saved.parsed = true;
    saved.name = current;
    // A missing money attribute gives -1, the same as the field's default.
    saved.money = player.attribute("money").as_int(-1);
    const std::string item = "item" + std::to_string(bought_item);
    // A missing shop element or item attribute yields 0, read as not bought.
    saved.bought_item_level =
        player.child("shop").attribute(item.c_str()).as_int();
    // A level counts as won when its stars are above 0; the saved player written by the tests
    // (stars 2 on levels 1 to 3) gives 3.
    for (pugi::xml_node level : player.child("levels").children("level"))
      if (level.attribute("stars").as_int() > 0)
        ++saved.levels_won;
  }
  return saved;
}

int32_t statistics_level(const std::string &folder) {
  std::ifstream in(folder + "/stat.txt");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("Level: ", 0) == 0)
      return std::stoi(line.substr(7));
  return 0;
}

std::map<std::string, std::string> folder_files(const std::string &folder) {
  std::map<std::string, std::string> files;
  DIR *listing = opendir(folder.c_str());
  if (!listing)
    return files;
  while (const dirent *entry = readdir(listing)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..")
      files[name] = file_text(folder + "/" + name);
  }
  closedir(listing);
  return files;
}

std::vector<std::string> stray_files(const std::string &folder) {
  static const char *const SAVES[] = {"players.xml", "Settings.xml",
                                      "stat.txt"};
  std::vector<std::string> stray;
  DIR *listing = opendir(folder.c_str());
  if (!listing)
    return stray;
  while (const dirent *entry = readdir(listing)) {
    const std::string name = entry->d_name;
    // Any name containing ".damaged" is passed over, such as "players.xml.damaged", while a left
    // temporary like "players.xml.<hex>.tmp~" is reported.
    if (name == "." || name == ".." ||
        name.find(".damaged") != std::string::npos)
      continue;
    if (std::find(std::begin(SAVES), std::end(SAVES), name) == std::end(SAVES))
      stray.push_back(name);
  }
  closedir(listing);
  // readdir's order is unspecified; sorting lets callers compare with a fixed vector.
  std::sort(stray.begin(), stray.end());
  return stray;
}

} // namespace playthrough_tests
