// Tests compare 2D vectors component by component. XS_VECTOR2's own ==
// compares lengths, as the engine wants, so EXPECT_EQ would take (3, 4) for
// (4, 3) or (-3, 4) and let a sign error pass.
#pragma once

#include <gmock/gmock.h>

#include "PRIMITIVES/xs_vector2.hpp"

// EXPECT_THAT(position, IsVector(XS_VECTOR2(30.0f, 55.0f))): both components
// equal exactly.
MATCHER_P(IsVector, expected,
          "is (" + testing::PrintToString(expected.x) + ", " +
              testing::PrintToString(expected.y) + ")") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return arg.x == expected.x && arg.y == expected.y;
}
