// What a camera needs of a graphics device: somewhere to put its view
// matrix. The renderer implements it; the camera works without one.
#pragma once

#include "PRIMITIVES/xs_matrix4.hpp"

namespace VEX {

class XC_VIEW_DEVICE {
public:
  virtual ~XC_VIEW_DEVICE() = default;
  virtual void set_view_matrix(const XS_MATRIX4 &view) = 0;
};

} // namespace VEX
