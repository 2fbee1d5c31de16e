// The ground of the menu suites: the shell fixture's data folder with
// window files written by the test, a string table, the game's menu hooks
// and window manager, a per-user folder for players.xml, the sounds windows
// play, the pointer, and a level scene that logs what the pause asks of it.
// The shell's objects are singletons: each test ends the shell's run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "../game_shell/shell_fixture.hpp"
#include "framework/g_window.hpp"
#include "gui/xc_gui_container.hpp"
#include "platform/xc_input.hpp"

namespace menu_tests {

class MenuTest : public shell_tests::ShellTest {
protected:
  MenuTest();
  ~MenuTest() override;

  // Writes the window files (name -> document text) and a list of them,
  // loads the string table from key/text pairs and every window.
  void load(const std::map<std::string, std::string> &windows,
            const std::vector<std::pair<std::string, std::string>> &strings);
  VEX_GF::G_WINDOW *window(const std::string &name);
  // Shows the window and runs frames until its opening has ended.
  VEX_GF::G_WINDOW *open(const std::string &name);
  // Runs the window manager for that many frames of 0.02 s.
  void frames(int count);
  void point_at(int32_t x, int32_t y);
  std::vector<std::string> take_sounds();
  std::string players_file() const;

  VEX::XC_INPUT input;
  std::vector<std::string> sounds;
  std::vector<std::string> level_log;
};

// The Excel 2003 table of the pairs.
std::string
string_table(const std::vector<std::pair<std::string, std::string>> &strings);

// A window file of that type and name whose GUI is `gui`.
std::string window_file(const std::string &type, const std::string &name,
                        const std::string &gui, bool modal = true,
                        const std::string &extra = std::string());
// A button with that id at (x, y).
std::string button(int32_t id, int32_t x = 0, int32_t y = 0);
std::string wlabel(int32_t id, const std::string &text, int32_t x = 0,
                   int32_t y = 0);

} // namespace menu_tests
