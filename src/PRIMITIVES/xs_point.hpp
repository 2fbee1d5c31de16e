// A 2D integer point: resolutions, desktop and texture sizes, grid sizes, the
// mouse position.
//
// A plain value. Kept on purpose: the ordered comparisons compare x + y, so
// (2, 3) < (1, 5). Division truncates toward zero and must not be by 0.
// +, - and * wrap around in 32 bits as the hardware does.
#pragma once

#include <cstdint>
#include <string>

namespace VEX {

struct XS_POINT {
  int32_t x = 0;
  int32_t y = 0;

  XS_POINT() = default;
  explicit XS_POINT(int32_t v) : x(v), y(v) {}
  XS_POINT(int32_t x, int32_t y) : x(x), y(y) {}

  void set(int32_t new_x, int32_t new_y) {
    x = new_x;
    y = new_y;
  }
  void clear() { set(0, 0); }
  XS_POINT &operator=(int32_t v) {
    set(v, v);
    return *this;
  }

  XS_POINT operator+(const XS_POINT &q) const;
  XS_POINT operator-(const XS_POINT &q) const;
  XS_POINT operator*(const XS_POINT &q) const;
  XS_POINT operator/(const XS_POINT &q) const { return {x / q.x, y / q.y}; }
  XS_POINT operator+(int32_t k) const { return *this + XS_POINT(k); }
  XS_POINT operator-(int32_t k) const { return *this - XS_POINT(k); }
  XS_POINT operator*(int32_t k) const { return *this * XS_POINT(k); }
  XS_POINT operator/(int32_t k) const { return {x / k, y / k}; }
  XS_POINT &operator+=(const XS_POINT &q) { return *this = *this + q; }
  XS_POINT &operator-=(const XS_POINT &q) { return *this = *this - q; }
  XS_POINT &operator*=(const XS_POINT &q) { return *this = *this * q; }
  XS_POINT &operator/=(const XS_POINT &q) { return *this = *this / q; }
  XS_POINT &operator+=(int32_t k) { return *this = *this + k; }
  XS_POINT &operator-=(int32_t k) { return *this = *this - k; }
  XS_POINT &operator*=(int32_t k) { return *this = *this * k; }
  XS_POINT &operator/=(int32_t k) { return *this = *this / k; }
  XS_POINT operator-() const { return XS_POINT() - *this; }

  // 0 for any index past y.
  int32_t operator[](unsigned i) const;
  bool is_zero() const { return x == 0 && y == 0; }

  bool operator==(const XS_POINT &q) const { return x == q.x && y == q.y; }
  bool operator!=(const XS_POINT &q) const { return !(*this == q); }
  bool operator<(const XS_POINT &q) const { return sum() < q.sum(); }
  bool operator<=(const XS_POINT &q) const { return sum() <= q.sum(); }
  bool operator>(const XS_POINT &q) const { return sum() > q.sum(); }
  bool operator>=(const XS_POINT &q) const { return sum() >= q.sum(); }

  // Euclidean distance to (to_x, to_y) as a float.
  float distance_to(int32_t to_x, int32_t to_y) const;
  // Euclidean distance to q, truncated.
  int32_t distance_to(const XS_POINT &q) const;

  // "x y", each with at least three digits ("007 042", "-005 1234"), in a
  // buffer shared by all XS_POINT values and overwritten by the next call.
  const char *to_str() const;
  // Reads "x y"; leaves the point unchanged when there are fewer fields.
  void by_str(const std::string &text);

private:
  int64_t sum() const { return int64_t(x) + y; }
};

} // namespace VEX
