/*
 * Implements the out-of-line members of XS_POINT: wrapping integer arithmetic, index access,
 * distances computed by the shared distance helper, and the text form, which is written and read
 * through the shared number helpers.
 */
#include "PRIMITIVES/xs_point.hpp"

#include "PRIMITIVES/point_math.hpp"
#include "PRIMITIVES/text_numbers.hpp"

namespace VEX {
namespace {

int32_t wrap(uint32_t value) {
  return static_cast<int32_t>(value);
}

} // namespace

XS_POINT XS_POINT::operator+(const XS_POINT &q) const {
  // The arithmetic runs in unsigned 32 bits, where overflow is defined, and wrap turns the result
  // back into a signed value. For example, INT32_MAX + 1 gives 0x80000000, which reads back as
  // INT32_MIN.
  return {wrap(uint32_t(x) + uint32_t(q.x)), wrap(uint32_t(y) + uint32_t(q.y))};
}

XS_POINT XS_POINT::operator-(const XS_POINT &q) const {
  return {wrap(uint32_t(x) - uint32_t(q.x)), wrap(uint32_t(y) - uint32_t(q.y))};
}

XS_POINT XS_POINT::operator*(const XS_POINT &q) const {
  return {wrap(uint32_t(x) * uint32_t(q.x)), wrap(uint32_t(y) * uint32_t(q.y))};
}

int32_t XS_POINT::operator[](unsigned i) const {
  switch (i) {
  case 0:
    return x;
  case 1:
    return y;
  default:
    return 0;
  }
}

float XS_POINT::distance_to(int32_t to_x, int32_t to_y) const {
  return distance(x, y, to_x, to_y);
}

int32_t XS_POINT::distance_to(const XS_POINT &q) const {
  // The float distance is truncated toward zero, so 4.99 becomes 4.
  return static_cast<int32_t>(distance(x, y, q.x, q.y));
}

const char *XS_POINT::to_str() const {
  static char buffer[128];
  format_c(buffer, sizeof buffer, "%.*i %.*i", 3, x, 3, y);
  return buffer;
}

void XS_POINT::by_str(const std::string &text) {
  int32_t values[2];
  // Both fields are parsed before either is stored, so a text with one number changes neither x
  // nor y.
  if (read_ints(text, values, 2))
    set(values[0], values[1]);
}

} // namespace VEX
