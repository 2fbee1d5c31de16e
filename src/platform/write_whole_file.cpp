#include "platform/write_whole_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace VEX {

bool write_whole_file(const std::string &path, const uint8_t *data,
                      size_t size) {
  if (path.empty() || (!data && size != 0))
    return false;
  const std::string temporary = path + ".tmp~";
  const int file =
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0)
    return false;
  size_t done = 0;
  while (done < size) {
    const ssize_t written = ::write(file, data + done, size - done);
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      break;
    done += static_cast<size_t>(written);
  }
  const bool flushed = done == size && ::fsync(file) == 0;
  const bool closed = ::close(file) == 0;
  if (!flushed || !closed ||
      std::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

} // namespace VEX
