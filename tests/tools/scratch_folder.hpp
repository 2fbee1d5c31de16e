// Test support for the tool tests: a temporary folder that is removed with
// everything in it when the test ends, and a way to run a tool program
// without a shell.
#pragma once

#include <string>
#include <vector>

namespace tool_tests {

class scratch_folder {
public:
  scratch_folder();
  ~scratch_folder();
  scratch_folder(const scratch_folder &) = delete;
  scratch_folder &operator=(const scratch_folder &) = delete;

  const std::string &path() const { return path_; }
  std::string file(const std::string &name) const { return path_ + "/" + name; }
  void write(const std::string &name, const std::string &text) const;
  // The whole text of a file of the folder ("" when there is none).
  std::string read(const std::string &name) const;
  std::vector<std::string> names() const; // sorted

private:
  std::string path_;
};

// Runs `program` with `arguments` and returns its exit status (-1 when it
// could not be started or did not exit normally). Its standard output goes
// to the file `output` (discarded by default), its errors are discarded.
int run_program(const std::string &program,
                const std::vector<std::string> &arguments,
                const std::string &output = "/dev/null");

} // namespace tool_tests
