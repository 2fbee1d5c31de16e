// The engine's pseudo-random generator: state = state * 1664525 + 1013904223
// (mod 2^32). The engine makes one at start-up with seed 0, so every run
// draws the same sequence; behaviours, particles and the random-point
// functions draw from XS_RANDOM::current. Not locked: main thread only.
//
// This is not the C runtime's rand() sequence the game's own tables use;
// that one lives elsewhere.
#pragma once

#include <cstdint>
#include <vector>

#include "PRIMITIVES/xs_point.hpp"
#include "PRIMITIVES/xs_vector2.hpp"

namespace VEX {

class XS_RANDOM {
public:
  // The generator the free random functions use: the one constructed last,
  // or null once that one is destroyed.
  static XS_RANDOM *current;

  // Makes this generator the current one.
  explicit XS_RANDOM(uint32_t seed);
  ~XS_RANDOM();
  XS_RANDOM(const XS_RANDOM &) = delete;
  XS_RANDOM &operator=(const XS_RANDOM &) = delete;

  // Sets the state; the current generator stays what it is.
  void seed(uint32_t s) { state_ = s; }
  uint32_t state() const { return state_; }

  // One step; the low 31 bits of the state (never negative).
  int32_t next();
  // From lo up to but not including hi; lo itself, without a step, when
  // lo == hi. For hi < lo the result lies in [lo, lo + (lo - hi)).
  int32_t range(int32_t lo, int32_t hi);
  // From a to b, both ends reachable; always one step.
  float range_float(float a, float b);
  // From -10000 to 10000.
  float next_signed();
  // Always false (range(0, 1) is always 0), yet steps once. Kept: replays
  // depend on the step.
  bool next_bool();
  // (range(left, right), range(top, bottom)), x drawn first.
  XS_POINT point_in_rect(int32_t left, int32_t top, int32_t right,
                         int32_t bottom);

private:
  // The top 16 bits of a fresh state scaled to 0..1.
  float next_unit();

  uint32_t state_;
};

// A weighted mean of the vertices with a weight u^3 per vertex, u drawn from
// XS_RANDOM::current in list order. Inside the convex hull of the vertices
// (not necessarily inside a concave polygon). When every weight is 0 the
// first vertex; for an empty list (0, 0). The integer form truncates.
XS_POINT random_point_in_polygon(const std::vector<XS_POINT> &vertices);
XS_VECTOR2 random_point_in_polygon(const std::vector<XS_VECTOR2> &vertices);

} // namespace VEX
