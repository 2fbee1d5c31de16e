/*
 * A camera holding an eye and three unit directions. Every setter, move or turn ends in
 * update_view, which rebuilds the view matrix from these and hands it to the device when there is
 * one. A turn builds a matrix about one direction and uses it to rotate the other two.
 */
#include "PRIMITIVES/xc_camera.hpp"

#include <cmath>

namespace VEX {
namespace {

// Half the renderer's 45-degree field of view.
constexpr float HALF_FOV = 0.3926991f;

} // namespace

void XC_CAMERA::init(XC_VIEW_DEVICE *device, float width, float height) {
  *this = XC_CAMERA();
  device_ = device;
  const float half_height = 0.5f * (height + 1.0f);
  // For 1024 x 768 the eye lands at (512.5, -384.5, about -928.3), far enough back that half the
  // height spans 22.5 degrees.
  position_.set(0.5f * (width + 1.0f), -half_height,
                -half_height / std::tan(HALF_FOV));
  reset_directions();
  moved();
}

void XC_CAMERA::update_view() {
  look_.normalize();
  // Crossing in this order keeps look fixed and rebuilds right, then up, perpendicular to it,
  // which removes the drift that repeated turns cause.
  right_ = up_.cross(look_);
  right_.normalize();
  up_ = look_.cross(right_);
  up_.normalize();
  // Arguments go column by column, so the negated dot products land in row 3, where
  // transform_point reads translation; each row of the 3x3 projects onto right, up or look.
  view_ = XS_MATRIX4(right_.x, right_.y, right_.z, -position_.dot(right_),
                     up_.x, up_.y, up_.z, -position_.dot(up_), look_.x, look_.y,
                     look_.z, -position_.dot(look_), 0.0f, 0.0f, 0.0f, 1.0f);
  if (device_)
    device_->set_view_matrix(view_);
}

void XC_CAMERA::set_position(float x, float y, float z) {
  position_.set(x, y, z);
  moved();
}

void XC_CAMERA::set_x(float value) {
  position_.x = value;
  moved();
}

void XC_CAMERA::set_y(float value) {
  position_.y = value;
  moved();
}

void XC_CAMERA::set_z(float value) {
  position_.z = value;
  moved();
}

void XC_CAMERA::move(float forward, float sideways, float upwards) {
  position_ += look_ * forward + right_ * sideways + up_ * upwards;
  moved();
}

void XC_CAMERA::pitch(float angle) {
  // Only the last angle is stored here, while rotate adds its angles to the stored ones.
  angles_.x = angle;
  turn(right_, angle, look_, up_);
  update_view();
}

void XC_CAMERA::yaw(float angle) {
  angles_.y = angle;
  turn(up_, angle, look_, up_);
  update_view();
}

void XC_CAMERA::roll(float angle) {
  angles_.z = angle;
  turn(look_, angle, right_, up_);
  update_view();
}

void XC_CAMERA::rotate(float yaw_angle, float pitch_angle, float roll_angle) {
  angles_ += XS_VECTOR3(pitch_angle, yaw_angle, roll_angle);
  turn(up_, yaw_angle, look_, up_);
  turn(right_, pitch_angle, look_, up_);
  turn(look_, roll_angle, right_, up_);
  update_view();
}

void XC_CAMERA::set_angles(float yaw_angle, float pitch_angle,
                           float roll_angle) {
  angles_.set(pitch_angle, yaw_angle, roll_angle);
  reset_directions();
  update_view();
}

void XC_CAMERA::moved() {
  position_copy_ = position_;
  update_view();
}

void XC_CAMERA::turn(XS_VECTOR3 &axis, float angle, XS_VECTOR3 &first,
                     XS_VECTOR3 &second) {
  XS_MATRIX4 rotation;
  // rotation_axis normalises the axis in place, so the camera's own direction is renormalised too.
  rotation.rotation_axis(angle, axis);
  rotation.transform_vector(first);
  rotation.transform_vector(second);
}

void XC_CAMERA::reset_directions() {
  look_.set(0.0f, 0.0f, 1.0f);
  up_.set(0.0f, 1.0f, 0.0f);
  right_.set(1.0f, 0.0f, 0.0f);
}

} // namespace VEX
