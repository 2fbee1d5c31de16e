// The games of a test process start on a virtual display of their own (an
// Xvfb server the process starts before its tests and ends after them), not
// on the display the suite shares: the windows of other tests beside it
// (shown, covering, taking the focus) cannot reach a scripted session.
// Needs Xvfb; the test process fails at once without it.
#pragma once

#include <sys/types.h>

#include <gtest/gtest.h>

namespace playthrough_tests {

class PRIVATE_DISPLAY : public ::testing::Environment {
public:
  // Sets $DISPLAY for the games this process starts.
  void SetUp() override;
  void TearDown() override;

private:
  pid_t server = -1;
};

} // namespace playthrough_tests
