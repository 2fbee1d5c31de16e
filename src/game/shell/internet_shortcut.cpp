/*
 * Reads a shortcut file whole, but only after stat shows it is a regular file. It takes the URL
 * with shortcut_url, and opens it through open_web_page only when is_web_url accepts the scheme.
 */
#include "game/shell/internet_shortcut.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "game/shell/game_test_hooks.hpp"

namespace game {

std::string shortcut_url(const std::string &text) {
  std::istringstream lines(text);
  std::string line;
  bool in_section = false;
  while (std::getline(lines, line)) {
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    if (!line.empty() && line.front() == '[') {
      // Every section header switches the search on or off, so a URL= line counts only under
      // [InternetShortcut], and the first such line wins.
      in_section = line == "[InternetShortcut]";
      continue;
    }
    if (in_section && line.compare(0, 4, "URL=") == 0)
      return line.substr(4);
  }
  return std::string();
}

bool is_web_url(const std::string &url) {
  std::string scheme = url.substr(0, url.find(':'));
  std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return url.find(':') != std::string::npos &&
         url.compare(scheme.size(), 3, "://") == 0 &&
         (scheme == "http" || scheme == "https");
}

bool open_play_url(const std::string &path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    return false;
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  const std::string url = shortcut_url(text.str());
  if (!is_web_url(url))
    return false;
  open_web_page(url);
  return true;
}

} // namespace game
