// The services around the level field that belong to other parts of the
// game: its drawing object and effects, the pointer and the screen, the level
// scene and the player. This base is the null host: a drawing object that
// draws nothing, no effects, the live input state's mouse (or (0, 0) while
// there is none), the narrow screen, level 1 still being played, no
// tutorial, and a scene and player that take money and coins without a
// trace. Enough to run the field without a window; the game derives its own
// host and tests override what they need.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "PRIMITIVES/xs_point.hpp"
#include "game/field/field_view.hpp"
#include "game/field/game_services.hpp"
#include "game/field/level_data.hpp"
#include "game/field/screen_geometry.hpp"

namespace game {

// Kinds of field effect.
constexpr int32_t EFFECT_COIN = 0;
constexpr int32_t EFFECT_EXPLOSION = 2;

class FIELD_HOST : public GAME_SERVICES {
public:
  // The drawing side.
  //
  // A new drawing object for a field being set up with the level data (not
  // owned; it outlives the drawing).
  virtual std::unique_ptr<FIELD_VIEW> create_view(LEVEL_DATA &data);
  // Starts an effect of the kind at a screen point.
  virtual void add_effect(int32_t kind, float x, float y);

  // A file below the data folder exists (a relative path with slashes).
  virtual bool data_file_exists(const std::string &path) const;
  // A picture the data lacks, by its resource name: the player is told once
  // that the game goes on without it, as for a picture that cannot be loaded
  // (through the resource manager's teller).
  virtual void tell_missing_file(const std::string &name);

  // The pointer in logical screen pixels.
  virtual VEX::XS_POINT pointer_position() const;
  // The logical screen width in pixels, the narrow or the wide one.
  virtual int32_t screen_width() const { return NARROW_SCREEN_WIDTH; }

  // The level scene.
  //
  // The number of the level being played; every fifth ends a pack.
  virtual int32_t level_number() const { return 1; }
  // The scene has declared the level won.
  virtual bool is_level_won() const { return false; }
  // Ends the level once the water has filled the pipes.
  virtual void finish_level();
  // A coin found: the level's collected money grows by the coin's own value,
  // what the level holds (the scene plays its coin sound).
  virtual void add_collected_money(int32_t amount);
  virtual bool is_tutorial_running() const { return false; }
  virtual int32_t tutorial_step() const { return 0; }
  // The field moved by (dx, dy): the scene's effects move along.
  virtual void move_effects(float dx, float dy);
  // The tutorial's arrows move by dy (forced: placed again from scratch).
  virtual void update_tutorial_arrows(float dy, bool forced);
  // The grid has scrolled away after the last water of a pack level.
  virtual void open_close_up();

  // The current player.
  virtual void add_player_money(int32_t amount);
  // Records a collected coin cell in the player's record of the level.
  virtual void add_collected_coin(int32_t x, int32_t y);
};

} // namespace game
