// An input method as on a desktop, for the programs one test starts: a D-Bus
// daemon of its own, listening on a socket in a scratch folder, and the
// stand-in input method on that bus. While it lives, the environment names
// its bus as the session bus (DBUS_SESSION_BUS_ADDRESS) and the input
// method's address file (IBUS_ADDRESS: this SDL reads it as the name of the
// file that holds the address); it restores both and ends the two processes
// when it goes. Needs dbus-daemon.
#pragma once

#include <sys/types.h>

#include <string>

#include "tools/environment_variable.hpp"
#include "tools/scratch_folder.hpp"

namespace smoke_tests {

class PRIVATE_INPUT_METHOD {
public:
  // The stand-in sends `texts` texts to each input context made on it.
  PRIVATE_INPUT_METHOD(const tool_tests::scratch_folder &folder, int texts);
  ~PRIVATE_INPUT_METHOD();
  PRIVATE_INPUT_METHOD(const PRIVATE_INPUT_METHOD &) = delete;
  PRIVATE_INPUT_METHOD &operator=(const PRIVATE_INPUT_METHOD &) = delete;

  // Empty once both run; otherwise what did not start.
  const std::string &failure() const { return failure_; }

private:
  tool_tests::ENVIRONMENT_VARIABLE session_bus_{"DBUS_SESSION_BUS_ADDRESS"};
  tool_tests::ENVIRONMENT_VARIABLE address_file_{"IBUS_ADDRESS"};
  pid_t bus_ = -1;
  pid_t input_method_ = -1;
  std::string failure_;
};

} // namespace smoke_tests
