/*
 * Implements the linear congruential generator and how it registers itself. Each constructed
 * generator becomes XS_RANDOM::current, and the destructor clears that pointer only while it still
 * points to this generator. Integer draws use the low 31 bits of the state, and float draws use
 * the top 16 bits.
 */
#include "PRIMITIVES/xs_random.hpp"

#include <cassert>

namespace VEX {
namespace {

constexpr float INV_65535 = 1.0f / 65535.0f;

// Weighted mean of the vertices; the first vertex when every weight is 0.
// Coordinates of an integer point are truncated.
template <typename V> V weighted_mean(const std::vector<V> &vertices) {
  if (vertices.empty())
    return {};
  // The assert comes after the empty check, so an empty list needs no generator and draws nothing.
  assert(XS_RANDOM::current && "random_point_in_polygon needs a generator");
  float sum_x = 0.0f;
  float sum_y = 0.0f;
  float sum_w = 0.0f;
  for (const V &v : vertices) {
    const float u = XS_RANDOM::current->range_float(0.0f, 1.0f);
    // Cubing spreads the weights apart: a u of 0.5 weighs 0.125 against 1 for a u of 1. This pulls
    // the mean toward the vertices with the largest draws.
    const float w = u * u * u;
    sum_x += w * float(v.x);
    sum_y += w * float(v.y);
    sum_w += w;
  }
  if (sum_w == 0.0f)
    return vertices.front();
  using T = decltype(V::x);
  return {T(sum_x / sum_w), T(sum_y / sum_w)};
}

} // namespace

XS_RANDOM *XS_RANDOM::current = nullptr;

XS_RANDOM::XS_RANDOM(uint32_t seed) : state_(seed) {
  current = this;
}

XS_RANDOM::~XS_RANDOM() {
  if (current == this)
    current = nullptr;
}

int32_t XS_RANDOM::next() {
  state_ = state_ * 1664525u + 1013904223u;
  return int32_t(state_ & 0x7FFFFFFFu);
}

int32_t XS_RANDOM::range(int32_t lo, int32_t hi) {
  if (lo == hi)
    return lo;
  // 64 bits: hi - lo may not fit in 32.
  const int64_t span = int64_t(hi) - lo;
  // next() is never negative, so r falls in [0, span) when span is positive. For lo 5 and hi 8, a
  // draw of 10 gives 5 + 10 % 3 = 6.
  const int64_t r = int64_t(next()) % span;
  return int32_t(uint32_t(int64_t(lo) + r));
}

float XS_RANDOM::next_unit() {
  next();
  // The top 16 bits range over 0..65535, so dividing by 65535 makes both 0 and 1 reachable.
  return float(state_ >> 16) * INV_65535;
}

float XS_RANDOM::range_float(float a, float b) {
  const float u = next_unit();
  return a + u * (b - a);
}

float XS_RANDOM::next_signed() {
  return next_unit() * 20000.0f - 10000.0f;
}

bool XS_RANDOM::next_bool() {
  return range(0, 1) != 0;
}

XS_POINT XS_RANDOM::point_in_rect(int32_t left, int32_t top, int32_t right,
                                  int32_t bottom) {
  const int32_t x = range(left, right);
  const int32_t y = range(top, bottom);
  return {x, y};
}

XS_POINT random_point_in_polygon(const std::vector<XS_POINT> &vertices) {
  return weighted_mean(vertices);
}

XS_VECTOR2 random_point_in_polygon(const std::vector<XS_VECTOR2> &vertices) {
  return weighted_mean(vertices);
}

} // namespace VEX
