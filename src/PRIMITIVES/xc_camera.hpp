// A free 3D camera: an eye, three unit directions (look, up, right) and the
// view matrix built from them, handed to a view device on every change.
//
// The game draws only through the renderer's fixed 2D camera; this one is
// offered alongside. The device is not owned and may be null (then the view
// is only kept).
#pragma once

#include "PRIMITIVES/xc_view_device.hpp"
#include "PRIMITIVES/xs_matrix4.hpp"
#include "PRIMITIVES/xs_vector3.hpp"

namespace VEX {

class XC_CAMERA {
public:
  // Clears everything, stores device and puts the eye where the renderer's
  // 2D camera has it for a screen of width x height (45-degree field of
  // view), looking along +z with up +y.
  void init(XC_VIEW_DEVICE *device, float width, float height);

  // Re-orthonormalises the directions from look and up, rebuilds the view
  // and hands it to the device.
  void update_view();

  void set_position(float x, float y, float z);
  void set_x(float value);
  void set_y(float value);
  void set_z(float value);
  // Along look, right and up.
  void move(float forward, float sideways, float upwards);

  // Each turn stores its angle, turns two directions about the third, then
  // update_view.
  void pitch(float angle); // look, up about right
  void yaw(float angle);   // look, up about up
  void roll(float angle);  // right, up about look
  // The stored angles grow by the arguments; then yaw, pitch and roll turns.
  void rotate(float yaw_angle, float pitch_angle, float roll_angle);
  // Stores the angles and resets the directions to the unit axes, without
  // turning them by the angles.
  void set_angles(float yaw_angle, float pitch_angle, float roll_angle);

  XS_VECTOR3 get_right() const { return right_; }
  XS_VECTOR3 get_up() const { return up_; }
  XS_VECTOR3 get_look() const { return look_; }
  XS_VECTOR3 get_position() const { return position_; }
  // Pitch, yaw, roll as last given.
  XS_VECTOR3 get_angles() const { return angles_; }
  const XS_MATRIX4 &view() const { return view_; }

private:
  void moved();
  void turn(XS_VECTOR3 &axis, float angle, XS_VECTOR3 &first,
            XS_VECTOR3 &second);
  void reset_directions();

  XS_VECTOR3 angles_;
  // Kept equal to position_ by every operation that moves the camera.
  XS_VECTOR3 position_copy_;
  XC_VIEW_DEVICE *device_ = nullptr;
  XS_MATRIX4 view_;
  XS_VECTOR3 position_;
  XS_VECTOR3 look_{0.0f, 0.0f, 1.0f};
  XS_VECTOR3 up_{0.0f, 1.0f, 0.0f};
  XS_VECTOR3 right_{1.0f, 0.0f, 0.0f};
};

} // namespace VEX
