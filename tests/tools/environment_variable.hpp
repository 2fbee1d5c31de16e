// Sets or clears an environment variable for a test's lifetime.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace tool_tests {

class ENVIRONMENT_VARIABLE {
public:
  explicit ENVIRONMENT_VARIABLE(const char *name) : name(name) {
    if (const char *value = std::getenv(name))
      before = value;
  }
  ~ENVIRONMENT_VARIABLE() { reset(); }
  ENVIRONMENT_VARIABLE(const ENVIRONMENT_VARIABLE &) = delete;
  ENVIRONMENT_VARIABLE &operator=(const ENVIRONMENT_VARIABLE &) = delete;

  void set(const std::string &value) { ::setenv(name, value.c_str(), 1); }
  void clear() { ::unsetenv(name); }
  // Back to the value it had when this was made.
  void reset() {
    before ? ::setenv(name, before->c_str(), 1) : ::unsetenv(name);
  }
  const std::optional<std::string> &value_before() const { return before; }

private:
  const char *name;
  std::optional<std::string> before;
};

} // namespace tool_tests
