// A menu harness: the real game shell (entry callbacks, application, window
// manager, menus, the level scene) started by a SHELL_RIG over a Resources
// folder and a temporary per-user folder, driven frame by frame (1/60 s)
// with input fed through the engine's event dispatch, and the rig's records
// of what the walk made the game do: sounds, display modes, saves of
// players.xml and stat.txt, and the game windows a level asked for.
//
// One walk per process: the shell's objects are singletons. Drawing goes
// to a real OpenGL window (run under xvfb-run without a display), so a
// frame can be written to a PNG.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "menuwalk/shell_rig.hpp"

namespace VEX {
class XC_MAIN_WINDOW;
} // namespace VEX

namespace VEX_GF {
class G_WINDOW;
}

namespace menuwalk {

class MENU_WALK {
public:
  static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

  // `data_root` holds the Resources folder; `user_folder` becomes
  // XDG_DATA_HOME; the window and the desktop are `width` (narrow or
  // wide) wide. Nothing starts until start(). Levels run the real level scene
  // over the level archive.
  MENU_WALK(const std::string &data_root, const std::string &user_folder,
            int32_t width = game::NARROW_SCREEN_WIDTH);
  ~MENU_WALK();
  MENU_WALK(const MENU_WALK &) = delete;
  MENU_WALK &operator=(const MENU_WALK &) = delete;

  // Opens the window and the renderer, runs the game's start-up and the
  // splashes until the title hands over; false with error() on a failure.
  bool start();
  const std::string &error() const { return error_text; }

  // One update, one drawn frame, the input state aged.
  void frame();
  void frames(int32_t count);
  // Moves the pointer onto the widget's world position and, after a frame,
  // onto it again where it is then; presses and releases the left button
  // with a frame after each; false when the window is not shown or has no
  // such widget.
  bool click(const std::string &window, int32_t widget);
  void type(const std::wstring &text);
  void key(int32_t code);
  // Runs frames until the named window is in the animation state (an
  // ANIM_ value, or -1 for "not shown"); false after `limit` frames.
  bool wait_for(const std::string &window, int32_t animation, int32_t limit);
  // Whether the game asked to end (the exit confirmation's yes).
  bool ended() const;
  bool write_png(const std::string &path);

  // "name (state)" of each shown window, front first.
  std::vector<std::string> shown_windows() const;
  VEX_GF::G_WINDOW *shown(const std::string &window) const;

  // The records (sounds, display modes, saves, frames); valid once start()
  // has been called.
  SHELL_RIG &rig() const { return *rig_; }

private:
  std::string data_root;
  std::string user_folder;
  int32_t width;
  std::string error_text;
  std::unique_ptr<VEX::XC_MAIN_WINDOW> window;
  // After the window: the rig goes first, before the window its renderer
  // draws into.
  std::unique_ptr<SHELL_RIG> rig_;
};

// A walk file, one step a line ('#' starts a comment):
//   wait WINDOW STATE FRAMES   STATE: idle opened opening closing hidden
//   click WINDOW ID
//   type TEXT                  the rest of the line, UTF-8
//   key CODE
//   frames N
//   png NAME                   NAME.png in the PNG folder, when one is set
//   expect_ended
//   expect_player NAME         the current player's name
//   expect_players N           the number of players
//   expect_saves_at_least N
//   expect_modes_at_least N
//   give_money N               added to the current player's money
//   expect_money N             the current player's money
//   expect_shop_level ITEM N   the current player's level of a shop item
//   expect_saved_money N       the same two as players.xml holds them
//   expect_saved_shop_level ITEM N
// Before the walk's start, `player NAME` lines (at the top) write a
// players.xml with those players, the last one current. They play full
// screen, so on the wide desktop the game runs wide.
struct WALK_RESULT {
  bool passed = false;
  int32_t line = 0;
  std::string message;
};

WALK_RESULT run_walk(const std::string &walk_text, const std::string &data_root,
                     const std::string &user_folder,
                     const std::string &png_folder,
                     int32_t width = game::NARROW_SCREEN_WIDTH);

} // namespace menuwalk
