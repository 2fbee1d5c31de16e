/*
 * Keeps a damaged file under ".broken" names: the oldest slot is removed, each kept copy moves one
 * number up, then the file takes ".broken".
 */
#include "platform/damaged_file.hpp"

#include <cstdio>

#include <unistd.h>

namespace VEX {

std::string damaged_copy_name(const std::string &path, int32_t n) {
  // An n of 0 or less also gives plain ".broken".
  return n <= 1 ? path + ".broken" : path + ".broken." + std::to_string(n);
}

std::string keep_damaged_file(const std::string &path) {
  ::unlink(damaged_copy_name(path, KEPT_DAMAGED_COPIES).c_str());
  // Failures are not checked, as slots can be empty: with 4 kept, ".broken.3" becomes ".broken.4"
  // and ".broken" becomes ".broken.2".
  for (int32_t n = KEPT_DAMAGED_COPIES - 1; n >= 1; --n)
    std::rename(damaged_copy_name(path, n).c_str(),
                damaged_copy_name(path, n + 1).c_str());
  const std::string aside = damaged_copy_name(path, 1);
  if (std::rename(path.c_str(), aside.c_str()) != 0)
    return std::string();
  return aside;
}

} // namespace VEX
