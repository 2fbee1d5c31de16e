/*
 * Reads the process's and the system's memory figures from /proc, falling back to sysinfo, and
 * opens files or web addresses through xdg-open once shell_openable accepts the path. The locale
 * and wallpaper calls are stubs that report nothing.
 */
#include "platform/system_info.hpp"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <thread>

namespace VEX {

uint64_t working_set_bytes() {
  std::ifstream statm("/proc/self/statm");
  uint64_t size = 0, resident = 0;
  // The second statm field is resident pages; 0 if the file cannot be read.
  if (!(statm >> size >> resident))
    return 0;
  const long page = sysconf(_SC_PAGESIZE);
  return page > 0 ? resident * uint64_t(page) : 0;
}

// The load is a whole percent, rounded down: total 8,000,000 kB and available 3,000,000 kB give
// load 62 and 7812.5 × 0.38, or 2968 MB.
int32_t free_memory_mb_of(uint64_t total_kb, uint64_t available_kb) {
  if (total_kb == 0)
    return 0;
  // Clamped so the subtraction below cannot wrap.
  if (available_kb > total_kb)
    available_kb = total_kb;
  const uint64_t load = (total_kb - available_kb) * 100 / total_kb;
  const double total_mb = double(total_kb) / 1024.0;
  return int32_t(total_mb * (1.0 - double(load) / 100.0));
}

int32_t free_memory_mb() {
  // MemAvailable counts what can be had without swapping, caches included;
  // without it (old kernels) the free and buffer pages stand for it.
  std::ifstream meminfo("/proc/meminfo");
  std::string line;
  uint64_t total_kb = 0, available_kb = 0;
  bool has_available = false;
  while (std::getline(meminfo, line)) {
    std::istringstream fields(line);
    std::string name;
    uint64_t value = 0;
    if (!(fields >> name >> value))
      continue;
    if (name == "MemTotal:")
      total_kb = value;
    else if (name == "MemAvailable:") {
      available_kb = value;
      has_available = true;
    }
  }
  if (total_kb == 0 || !has_available) {
    struct sysinfo info {};
    if (sysinfo(&info) != 0)
      return 0;
    // A mem_unit of 0 is taken as 1 byte.
    const uint64_t unit = info.mem_unit ? info.mem_unit : 1;
    total_kb = uint64_t(info.totalram) * unit / 1024;
    available_kb = (uint64_t(info.freeram) + info.bufferram) * unit / 1024;
  }
  return free_memory_mb_of(total_kb, available_kb);
}

std::string locale_name() {
  return "no locale";
}

bool set_wallpaper(const std::string &) {
  return false;
}

namespace {

bool starts_with(const std::string &text, const char *prefix) {
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

bool ends_with_any(std::string text, std::initializer_list<const char *> ends) {
  // Works on a lowercased copy, so ".EXE" matches too.
  for (char &c : text)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char *end : ends) {
    const size_t length = std::strlen(end);
    if (text.size() >= length &&
        text.compare(text.size() - length, length, end) == 0)
      return true;
  }
  return false;
}

} // namespace

bool shell_openable(const std::string &path) {
  // An embedded NUL would cut the path short in c_str.
  if (path.empty() || path.find('\0') != std::string::npos)
    return false;
  if (starts_with(path, "http://") || starts_with(path, "https://"))
    return path.find_first_of(" \t\r\n") == std::string::npos;
  // Anything else that looks like an address (mailto:, file:, javascript:...)
  // or an option to xdg-open is refused.
  if (path[0] == '-' || path.find("://") != std::string::npos ||
      path.find(':') != std::string::npos)
    return false;
  if (ends_with_any(path, {".exe", ".bat", ".com", ".cmd", ".msi"}))
    return false;
  struct stat status;
  // Anything else must exist on disk.
  return ::stat(path.c_str(), &status) == 0;
}

bool shell_open(const std::string &path) {
  if (!shell_openable(path))
    return false;
  std::string program = "xdg-open";
  std::string argument = path;
  char *arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp looks xdg-open up on PATH and passes the path as one argument, with no shell in
  // between.
  if (::posix_spawnp(&child, "xdg-open", nullptr, nullptr, arguments,
                     environ) != 0)
    return false;
  // Reap the child in the background so it leaves no zombie.
  std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
  return true;
}

} // namespace VEX
