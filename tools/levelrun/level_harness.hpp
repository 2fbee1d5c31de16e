// Plays levels headless on the game's real shell: a menuwalk SHELL_RIG
// starts the game over its built data and a temporary per-user folder (the
// game's own start-up, menus and window factory, players.xml and stat.txt
// written there, sounds and saves recorded), with the renderer on the
// recording device (textures at their PNGs' real sizes, nothing drawn). The
// harness adds a current player, the game's generator on a fixed seed,
// frames of exactly 1/64 s, pointer moves and clicks at screen points
// through the engine's event dispatch, and read access to the level scene,
// the device's draw calls and the last frame's quads. Levels start through
// GAME_APPLICATION::start_level with the real level scene.
//
// Levels come from the data's level archive, or from a folder of level files
// when one is given. The screen is narrow or wide (a wide desktop and a
// full-screen player).
//
// The shell starts once a process (its objects are singletons): harnesses
// made one after the other share it (the same data; a harness of the other
// width switches the display as the game does) and each starts with empty
// records. The data folder becomes the current folder.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field_view_support/drawn_quads.hpp"
#include "game/field/screen_geometry.hpp"
#include "gui_dump/layout_fit.hpp"
#include "platform/xc_renderer.hpp"

namespace VEX {
class XC_RECORDING_DEVICE;
} // namespace VEX

namespace menuwalk {
class SHELL_RIG;
}

namespace game {
class CScene_Level;
}

namespace levelrun {

struct HARNESS_OPTIONS {
  // The build's data: the folder holding Resources/, or Resources/ itself.
  std::string data;
  uint32_t seed = 1;
  // A folder of level_<n>.xml files read in place of the level archive;
  // empty for the archive.
  std::string levels;
  // The narrow or the wide screen's width.
  int32_t width = game::NARROW_SCREEN_WIDTH;
  // The current player, full screen, made in the fresh per-user folder when
  // the shell starts.
  std::wstring player = L"Tester";
  // False: a frame keeps only the renderer's counts, so a benchmark times
  // the game's frame without the read-back of its quads.
  bool read_quads = true;
  // False: frames do not read the saves back into the rig's records (see
  // SHELL_RIG::set_record_files).
  bool record_files = true;
  // The recording device behind the frame filter, as the game's device is
  // (in the mode a graphics card gets), to measure what the filter costs.
  bool frame_filter = false;
  // True: the game draws into an OpenGL window (a display is needed) in
  // place of the recording device, for pictures of the screen; the
  // device's records (quads, covering faults, drawn widgets) are then
  // empty.
  bool window = false;
};

class LEVEL_HARNESS {
public:
  static constexpr float FRAME_SECONDS = 1.0f / 64.0f;

  explicit LEVEL_HARNESS(const HARNESS_OPTIONS &options);
  ~LEVEL_HARNESS();
  LEVEL_HARNESS(const LEVEL_HARNESS &) = delete;
  LEVEL_HARNESS &operator=(const LEVEL_HARNESS &) = delete;

  // Empty when the game started; else why not.
  const std::string &error() const { return error_; }

  // gCurrentLevel := level, then the application's start_level; false when
  // no playable level scene runs afterwards.
  bool start_level(int32_t level);
  // One update and one render of the application, 1/64 s, then the watch
  // (when one is set).
  void frame();
  void set_frame_watch(std::function<void()> watch) {
    frame_watch_ = std::move(watch);
  }
  void frames(int32_t count);
  // The render step alone: the same state drawn again.
  void redraw();
  // A frame whose drawing is the given one instead of the application's.
  void redraw_with(const std::function<void()> &drawing);
  void move(int32_t x, int32_t y);
  // Left button (1) or right button (2) pressed and released at the point.
  void click(int32_t x, int32_t y, int32_t button = 1);

  // The scene asked for the game's window of that name.
  bool was_shown(const std::string &name) const;
  // The shell's records (sounds, saves of players.xml and stat.txt) and the
  // per-user folder.
  menuwalk::SHELL_RIG &rig() const { return *rig_; }
  // Null while no level runs.
  game::CScene_Level *scene() const;
  VEX::XC_RECORDING_DEVICE &device() const { return *device_; }
  // The screen as the game draws it now, written as a PNG; only with a
  // window, else false.
  bool write_png(const std::string &path);
  // The covering faults of the level's windows as they stand (see
  // gui_dump's covering_faults): the bottom HUD's, then the top HUD's, in
  // the order the scene draws them. Empty while no level runs.
  std::vector<std::string> window_faults() const;
  // What the widgets of the level's shown windows cover on the screen, in
  // the same order. Empty while no level runs.
  std::vector<gui_dump::DRAWN_WIDGET> hud_widgets() const;
  // Runs the level's intro to its end by updates alone, undrawn, as the
  // game's loop does with updates whose drawing is not due yet; true once
  // the level plays.
  bool update_through_intro();
  // The last frame's renderer counts and its quads in drawing order.
  const VEX::XS_FRAME_COUNTS &last_counts() const { return counts_; }
  const std::vector<field_view_test::DRAWN_SPRITE> &last_quads() const {
    return quads_;
  }

private:
  // Far beyond any intro's length, in frames.
  static constexpr int32_t INTRO_LIMIT = 64 * 30;

  std::vector<gui_dump::SHOWN_WINDOW> shown_hud() const;

  std::string error_;
  menuwalk::SHELL_RIG *rig_ = nullptr;
  VEX::XC_RECORDING_DEVICE *device_ = nullptr;
  bool read_quads_ = true;
  std::function<void()> frame_watch_;
  field_view_test::QUAD_DECODER decoder_;
  VEX::XS_FRAME_COUNTS counts_;
  std::vector<field_view_test::DRAWN_SPRITE> quads_;
};

// One line of the run's log: the level second, the state, the clocks and
// the tape's pieces (key, type, x, bonus).
std::string describe_second(const game::CScene_Level &scene, int32_t second);

// The tutorial's step with its locks: "tutorial step N: scene locks DCPT,
// tape locks abcdf", the scene's destruction, completion, press and tape
// locks ("-" when clear) and the tape's locks a to d and its feed stop
// (those set). The scene must have a tutorial.
std::string describe_tutorial_step(const game::CScene_Level &scene);

} // namespace levelrun
