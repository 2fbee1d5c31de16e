// The engine started for real over a scratch data folder: the messages it
// shows are recorded, and everything it made is shut down after the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SERVICE/xc_game_service_one.hpp"
#include "SERVICE/xc_globals.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_message_box.hpp"
#include "tools/scratch_folder.hpp"

namespace VEX {

class EngineStartFixture : public testing::Test {
protected:
  void SetUp() override {
    previous_hook = set_message_hook(
        [this](const std::string &text, const std::string &caption) {
          messages.push_back(caption + ": " + text);
        });
  }
  void TearDown() override {
    service_shutdown();
    xcGAME = nullptr;
    set_message_hook(previous_hook);
  }

  file_fixtures::CURRENT_FOLDER_KEEPER keeper;
  tool_tests::scratch_folder temp;
  XC_FILE_SYSTEM file_system{temp.path()};
  XC_GAME game{&file_system};
  std::vector<std::string> messages;
  XF_MESSAGE_HOOK previous_hook;
};

} // namespace VEX
