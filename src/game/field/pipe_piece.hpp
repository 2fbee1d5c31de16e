// A movable picture of one pipe: the pieces on the tape, the piece in the
// player's hand, the ghost piece over an empty cell and the piece the press
// swallows. It holds the pipe kind, a mesh cut out of the element atlas, a
// remembered colour, a bonus flag and the four glide values its movers use;
// it moves nothing by itself. Main thread only.
//
// Position and rotation are those of the mesh: the position is the
// picture's centre, the rotation is kept in radians and read back in whole
// degrees, all in single precision, so turns in steps of 90 degrees read
// back as exactly 0, 90, 180 and 270 (the placement rules rely on it). A
// piece without a picture answers position (0, 0), angle 0 and invisible,
// and its turning, moving and colouring do nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/xs_color.hpp"
#include "PRIMITIVES/xs_vector2.hpp"
#include "game/field/element_atlas.hpp"
#include "game/field/pipe_picture_source.hpp"

namespace game {

class PIPE_PIECE {
public:
  // Pictures come from the source (not owned; null for the shared one),
  // which must outlive the piece.
  explicit PIPE_PIECE(PIPE_PICTURE_SOURCE *source = nullptr);
  ~PIPE_PIECE();
  PIPE_PIECE(const PIPE_PIECE &) = delete;
  PIPE_PIECE &operator=(const PIPE_PIECE &) = delete;

  // Pictures.
  //
  // Stores the kind (1 for 0) and builds its plain picture at (0, 0), not
  // turned.
  void load_sprite(int32_t kind);
  // The same after giving back the current picture.
  void set_type(int32_t kind);
  // Rebuilds the picture as the plain or the bonus variant of the kind (0
  // keeps the current one) where the piece stands, turned as it was.
  void load_bonus_sprite(int32_t kind, bool bonus);
  // load_bonus_sprite with the current kind, only when the flag changes.
  void set_bonus(bool bonus);
  // Gives back the texture reference and deletes the mesh.
  void release_sprite();
  VEX::XC_MESH *sprite() const { return mesh_.get(); }
  int32_t type() const { return type_; }
  bool is_bonus() const { return bonus_; }

  // Turning and moving.
  int32_t angle() const;
  void set_angle(float degrees);
  // A quarter turn clockwise, wrapping at 360.
  void rotate_clockwise();
  void set_position(float x, float y);
  void move_by(float dx, float dy);
  VEX::XS_VECTOR2 position() const;
  void draw();

  // Colours. set_white and set_grey are remembered; hide shows the
  // remembered colour transparent, restore_colour shows it again.
  void set_white();
  void set_grey();
  void hide();
  void restore_colour();
  // The remembered colour is set_grey's: shown as no fit.
  bool is_grey() const;
  // The picture's first corner is not fully transparent.
  bool is_visible() const;

  // Glide values, kept for the movers.
  void set_glide_start(float x, float y) { glideStart_ = {x, y}; }
  VEX::XS_VECTOR2 glide_start() const { return glideStart_; }
  void set_glide_target(float x, float y) { glideTarget_ = {x, y}; }
  VEX::XS_VECTOR2 glide_target() const { return glideTarget_; }
  void set_glide_elapsed(float seconds) { glideElapsed_ = seconds; }
  float glide_elapsed() const { return glideElapsed_; }
  void set_glide_duration(float seconds) { glideDuration_ = seconds; }
  float glide_duration() const { return glideDuration_; }

  // The atlas id of a kind's picture: "main_elements_pipes_pipe7" or
  // "main_elements_pipes_pipe7_bonus".
  static std::string atlas_id(int32_t kind, bool bonus);
  // The quad (whole pixels) and texture rectangle (fractions, each edge
  // 1/4096 inwards so no neighbour bleeds in) of an atlas entry on a texture
  // of the given size; the rectangle is all zeros without a texture size.
  struct FRAME {
    int32_t width, height;
    float left, top, right, bottom;
  };
  static FRAME frame_for(const ATLAS_RECT &entry, int32_t textureWidth,
                         int32_t textureHeight);

private:
  void build_picture(bool bonus);
  void show_colour(VEX::XS_COLOR colour);

  PIPE_PICTURE_SOURCE *source_;
  std::unique_ptr<VEX::XC_MESH> mesh_;
  VEX::XC_TEXTURE *texture_ = nullptr; // the reference the mesh holds
  int32_t type_ = 0;
  VEX::XS_COLOR colour_; // remembered; opaque white at first
  bool bonus_ = false;
  VEX::XS_VECTOR2 glideStart_;
  VEX::XS_VECTOR2 glideTarget_;
  float glideElapsed_ = 0.0f;
  float glideDuration_ = 0.0f;
};

} // namespace game
