/*
 * Writes a file through a ".part" beside it that is renamed over the target, and appends a file's
 * bytes to a string; errors become errno text in the exception.
 */
#include "common/whole_file.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tool_common {
namespace {

// Falls back to EIO when a failing call left errno at zero, so the message never reads as success.
int last_error() {
  return errno != 0 ? errno : EIO;
}

} // namespace

void write_whole_file(const std::string &path, std::string_view bytes) {
  const std::string temporary = path + ".part";
  // Cleared so that last_error sees only what fopen sets.
  errno = 0;
  std::FILE *file = std::fopen(temporary.c_str(), "wb");
  if (!file)
    throw std::runtime_error(
        path + ": cannot be written: " + std::strerror(last_error()));
  int error = 0;
  // Only the first error is kept, but the later steps still run, so the file is closed before the
  // temporary is removed.
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
    error = last_error();
  if (std::fflush(file) != 0 && error == 0)
    error = last_error();
  if (std::fclose(file) != 0 && error == 0)
    error = last_error();
  // The rename runs only after a clean write, flush and close, so the target is either the old
  // file or the whole new one.
  if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0)
    error = last_error();
  if (error != 0) {
    std::remove(temporary.c_str());
    throw std::runtime_error(path +
                             ": cannot be written: " + std::strerror(error));
  }
}

bool read_whole_file(const std::string &path, std::string &out) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return false;
  out.append(std::istreambuf_iterator<char>(in),
             std::istreambuf_iterator<char>());
  // Reaching the end sets eof, not bad, so only a real read failure answers false.
  return !in.bad();
}

} // namespace tool_common
