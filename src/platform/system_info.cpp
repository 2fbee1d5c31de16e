#include "platform/system_info.hpp"

#include <sys/sysinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace VEX {

uint64_t working_set_bytes() {
  std::ifstream statm("/proc/self/statm");
  uint64_t size = 0, resident = 0;
  if (!(statm >> size >> resident))
    return 0;
  const long page = sysconf(_SC_PAGESIZE);
  return page > 0 ? resident * uint64_t(page) : 0;
}

int32_t free_memory_mb_of(uint64_t total_kb, uint64_t available_kb) {
  if (total_kb == 0)
    return 0;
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
    const uint64_t unit = info.mem_unit ? info.mem_unit : 1;
    total_kb = uint64_t(info.totalram) * unit / 1024;
    available_kb = (uint64_t(info.freeram) + info.bufferram) * unit / 1024;
  }
  return free_memory_mb_of(total_kb, available_kb);
}

std::string locale_name() {
  for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char *value = std::getenv(name);
    if (value && *value)
      return value;
  }
  return "no locale";
}

bool set_wallpaper(const std::string &) {
  return false;
}

} // namespace VEX
