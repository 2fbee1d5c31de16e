// Plays levels headless: the game's built data mounted as the game mounts
// it, the renderer on the recording device (textures at their PNGs' real
// sizes, nothing drawn), the game's generator on a fixed seed, frames of
// exactly 1/64 s, pointer moves and clicks at screen points through the
// engine's event dispatch, and read access to the level scene, the device's
// draw calls and the last frame's quads. Levels start through
// GAME_APPLICATION::start_level with the level scene's maker installed.
//
// Levels come from the data's level archive, or from a folder of level files
// when one is given.
//
// One harness at a time: it sets the engine's globals (resource manager,
// file system, renderer, input) and gives them back when it ends. The data
// folder becomes the current folder while it lives.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "field_view_support/drawn_quads.hpp"
#include "platform/xc_renderer.hpp"

namespace VEX {
class XC_FILE_SYSTEM;
class XC_INPUT;
class XC_RECORDING_DEVICE;
class XC_RENDERER_TEXTURE_FACTORY;
class XC_RESOURCE_MANAGER;
} // namespace VEX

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
  // False: a frame keeps only the renderer's counts, so a benchmark times
  // the game's frame without the read-back of its quads.
  bool read_quads = true;
};

class LEVEL_HARNESS {
public:
  static constexpr float FRAME_SECONDS = 1.0f / 64.0f;

  explicit LEVEL_HARNESS(const HARNESS_OPTIONS &options);
  ~LEVEL_HARNESS();
  LEVEL_HARNESS(const LEVEL_HARNESS &) = delete;
  LEVEL_HARNESS &operator=(const LEVEL_HARNESS &) = delete;

  // Empty when the data is mounted; else why not.
  const std::string &error() const { return error_; }

  // gCurrentLevel := level, then the application's start_level; false when
  // no playable level scene runs afterwards.
  bool start_level(int32_t level);
  // One update and one render of the application, 1/64 s.
  void frame();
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
  // Null while no level runs.
  game::CScene_Level *scene() const;
  VEX::XC_RECORDING_DEVICE &device() const { return *device_; }
  // The last frame's renderer counts and its quads in drawing order.
  const VEX::XS_FRAME_COUNTS &last_counts() const { return counts_; }
  const std::vector<field_view_test::DRAWN_SPRITE> &last_quads() const {
    return quads_;
  }

private:
  class SERVICES;

  std::string error_;
  std::unique_ptr<SERVICES> services_;
  std::unique_ptr<VEX::XC_INPUT> input_;
  VEX::XC_RECORDING_DEVICE *device_ = nullptr;
  std::unique_ptr<VEX::XC_RENDERER> renderer_;
  std::unique_ptr<VEX::XC_FILE_SYSTEM> files_;
  std::unique_ptr<VEX::XC_RENDERER_TEXTURE_FACTORY> textures_;
  std::unique_ptr<VEX::XC_RESOURCE_MANAGER> resources_;
  bool read_quads_ = true;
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
