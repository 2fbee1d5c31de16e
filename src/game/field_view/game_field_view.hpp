// The game's drawing of a level field: it owns the field renderer (a new one
// for every level, set up with its sprites before the field places it) and
// the field's own pictures, the pump gauge's gutter and water and a pack
// level's background and stripe, which it draws where the field says.
//
// The pump pictures are taken once and kept over restarts; the pack
// pictures follow each level. The water band is loaded once and reset on a
// restart. The debug grid is sized and built whenever the field gives its
// size and follows every origin. Every texture reference taken is given back
// by the destructor.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "game/field/field_host.hpp"
#include "game/field/field_view.hpp"
#include "game/field/level_data.hpp"
#include "game/field_view/field_debug_grid.hpp"
#include "game/field_view/field_renderer.hpp"
#include "game/field_view/water_animation.hpp"

namespace game {

class GAME_FIELD_VIEW : public FIELD_VIEW {
public:
  static constexpr const char *PUMP_GUTTER_PICTURE =
      "graphics/main/interface pump_gutter.png";
  static constexpr const char *PUMP_WATER_PICTURE =
      "graphics/main/interface pump_water.png";
  static constexpr const char *STRIPE_PICTURE =
      "graphics/main/interface stripe.png";

  // The host and the level data (neither owned) must outlive the view.
  GAME_FIELD_VIEW(const FIELD_HOST &host, LEVEL_DATA &data);
  ~GAME_FIELD_VIEW() override;
  GAME_FIELD_VIEW(const GAME_FIELD_VIEW &) = delete;
  GAME_FIELD_VIEW &operator=(const GAME_FIELD_VIEW &) = delete;

  void set_origin(float x, float y) override;
  VEX::XS_VECTOR2 cell_centre(int32_t x, int32_t y) const override;
  void set_hovered_cell(float x, float y) override;
  void set_open_connections(const OPEN_CONNECTION_MAP &map) override;
  void set_pump_marks(const OPEN_CONNECTION_MAP &marks) override;
  void set_water_visible(bool visible) override;

  void restart() override;
  void set_debug_grid_size(int32_t width, int32_t height) override;
  void draw_debug_grid() override;
  void set_pack_pictures(const std::string &background, bool stripe) override;
  void update_visible_window() override;
  // Times are whole milliseconds to the renderer: fractions are cut off.
  void step_water_frame(float milliseconds) override;
  void update_timers(float milliseconds) override;
  void update_water_animation(float milliseconds) override;
  void draw(float selectedX, float selectedY) override;
  void draw_water_animation(float y) override;
  int32_t pump_water_height() const override { return pumpWaterHeight_; }
  void draw_pump_gutter(float x, float y, float rotation) override;
  void draw_pump_water(float x, float y, float rotation, float fraction,
                       int32_t height) override;
  float pack_background_height() const override;
  void draw_stripe(float x, float y) override;
  void draw_pack_background(float x, float y) override;
  SHOWN_BOX stripe_shown() const override;
  SHOWN_BOX pack_background_shown() const override;

  FIELD_RENDERER &renderer() { return *renderer_; }
  const WATER_ANIMATION &water_animation() const { return waterAnimation_; }
  const FIELD_RENDERER &renderer() const { return *renderer_; }
  VEX::XC_MESH *pump_gutter() const { return pumpGutter_.get(); }
  VEX::XC_MESH *pump_water() const { return pumpWater_.get(); }
  VEX::XC_MESH *pack_background() const { return packBackground_.get(); }
  VEX::XC_MESH *stripe() const { return stripe_.get(); }
  const FIELD_DEBUG_GRID &debug_grid() const { return debugGrid_; }

private:
  void make_renderer();
  static FIELD_SPRITE take_picture(const std::string &name, int32_t hotSpot);
  static void draw_turned(VEX::XC_MESH *picture, float x, float y,
                          float rotation);

  const FIELD_HOST &host_;
  LEVEL_DATA &data_;
  std::unique_ptr<FIELD_RENDERER> renderer_;
  WATER_ANIMATION waterAnimation_;
  FIELD_SPRITE pumpGutter_;
  FIELD_SPRITE pumpWater_;
  int32_t pumpWaterHeight_ = 0;
  FIELD_SPRITE packBackground_;
  FIELD_SPRITE stripe_;
  mutable std::optional<SHOWN_BOX> stripeShown_;
  mutable std::optional<SHOWN_BOX> packBackgroundShown_;
  FIELD_DEBUG_GRID debugGrid_;
};

} // namespace game
