// A drawing object that keeps what the null one keeps and writes every
// drawing and update call into a log, with its arguments, so tests can
// check their order and positions.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "game/field/null_field_view.hpp"

namespace game {
namespace test {

class RECORDING_FIELD_VIEW : public NULL_FIELD_VIEW {
public:
  // Runs the base reset first, so whatever the null view keeps is cleared before the call is
  // logged.
  void restart() override {
    NULL_FIELD_VIEW::restart();
    note("restart");
  }
  void set_debug_grid_size(int32_t w, int32_t h) override {
    note("grid size", w, h);
  }
  // Stored rather than logged, so tests read the last background and stripe flag from the fields.
  void set_pack_pictures(const std::string &background, bool stripe) override {
    packBackground = background;
    packStripe = stripe;
  }
  void update_visible_window() override { note("visible window"); }
  void step_water_frame(float ms) override { note("water frame", ms); }
  void update_timers(float ms) override { note("timers", ms); }
  void update_water_animation(float ms) override { note("animation", ms); }
  void draw(float x, float y) override { note("field", x, y); }
  void draw_debug_grid() override { note("debug grid"); }
  void draw_water_animation(float y) override { note("animation at", y); }
  // Returns whatever a test set in pumpHeight (60 by default) so pump drawing can be checked
  // against a known height; backgroundHeight works the same way.
  int32_t pump_water_height() const override { return pumpHeight; }
  void draw_pump_gutter(float x, float y, float rotation) override {
    note("gutter", x, y, rotation);
  }
  void draw_pump_water(float x, float y, float rotation, float fraction,
                       int32_t height) override {
    note("pump water", x, y, rotation, fraction, height);
  }
  float pack_background_height() const override { return backgroundHeight; }
  void draw_stripe(float x, float y) override { note("stripe", x, y); }
  void draw_pack_background(float x, float y) override {
    note("background", x, y);
  }

  // One line per logged call, in call order.
  std::vector<std::string> log;
  std::string packBackground;
  bool packStripe = false;
  int32_t pumpHeight = 60;
  float backgroundHeight = 400.0f;

private:
  // Writes the name, then each argument after a space with default stream formatting:
  // note("field", 10, 20.5f) logs "field 10 20.5".
  template <typename... ARGS> void note(const char *what, ARGS... args) {
    std::ostringstream line;
    line << what;
    ((line << ' ' << args), ...);
    log.push_back(line.str());
  }
};

} // namespace test
} // namespace game
