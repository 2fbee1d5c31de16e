// Makes every file write past a size fail for the life of the object, for
// every user, root included: how the tests make a save fail.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace framework_tests {

class FILE_SIZE_LIMIT {
public:
  explicit FILE_SIZE_LIMIT(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before);
    old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FILE_SIZE_LIMIT() {
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, old_handler);
  }

private:
  rlimit before{};
  void (*old_handler)(int) = nullptr;
};

} // namespace framework_tests
