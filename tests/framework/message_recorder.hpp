// Records what the game tells the player instead of showing a box.
#pragma once

#include <string>
#include <vector>

#include "platform/xc_message_box.hpp"

namespace framework_tests {

class MESSAGE_RECORDER {
public:
  MESSAGE_RECORDER() {
    previous = VEX::set_message_hook(
        [this](const std::string &text, const std::string &) {
          texts.push_back(text);
        });
  }
  ~MESSAGE_RECORDER() { VEX::set_message_hook(previous); }
  MESSAGE_RECORDER(const MESSAGE_RECORDER &) = delete;
  MESSAGE_RECORDER &operator=(const MESSAGE_RECORDER &) = delete;

  std::vector<std::string> texts;

private:
  VEX::XF_MESSAGE_HOOK previous;
};

} // namespace framework_tests
