// The game's real shell (menuwalk's SHELL_RIG: entry callbacks, application,
// window manager and menus, started the game's way) over the build's
// Resources, drawn on the recording device, so no display is needed. A test
// makes its players, starts the shell and then moves, presses and releases
// the pointer as a player does, a frame after each.
//
// The shell's objects are singletons: the rig ends the shell's run when it
// goes, so each test starts the shell afresh.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "PRIMITIVES/xs_vector2.hpp"
#include "menuwalk/shell_rig.hpp"

namespace VEX_GF {
class G_WINDOW;
}
namespace game {
class gPlayer_Pluvo;
}

namespace rig_tests {

class RigTest : public ::testing::Test {
protected:
  static constexpr int32_t LEFT_BUTTON = 1;

  void TearDown() override;

  // A player of the players file the shell starts with; the last one made
  // is current.
  game::gPlayer_Pluvo *add_player(const std::wstring &name);
  // The start-up and the splashes, until the title has opened.
  void start();

  void frames(int32_t count);
  // The window when it is shown, else null.
  VEX_GF::G_WINDOW *shown(const std::string &window) const;
  // Frames until the window is open and its widget no longer moves (an
  // opening effect can still settle after the window reports it is open).
  VEX_GF::G_WINDOW *wait_at_rest(const std::string &window, int32_t widget);
  void wait_hidden(const std::string &window);
  // The widget's centre on the screen.
  VEX::XS_VECTOR2 centre_of(const std::string &window, int32_t widget) const;

  // The pointer goes there (a frame), then a click.
  void click_at(float x, float y);
  void click_widget(const std::string &window, int32_t widget, float dx = 0,
                    float dy = 0);
  // A press and a release of the left button where the pointer rests.
  void click_in_place();
  void key(int32_t code);

  std::unique_ptr<menuwalk::SHELL_RIG> rig;
};

} // namespace rig_tests
