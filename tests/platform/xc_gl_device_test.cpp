#include <gtest/gtest.h>
TEST(Gl, Placeholder) {}
