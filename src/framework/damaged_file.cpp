#include "framework/damaged_file.hpp"

#include <unistd.h>

#include <cerrno>

#include "platform/xc_file_system.hpp"
#include "platform/xc_message_box.hpp"

namespace VEX_GF {
namespace {

// Enough for any player who keeps hitting the same broken file.
constexpr int MAX_COPIES = 1000;

// link() fails when the new name exists, so no earlier copy is ever lost,
// even to another process racing for the same name.
bool move_without_replacing(const std::string &from, const std::string &to) {
  if (::link(from.c_str(), to.c_str()) == 0)
    return ::unlink(from.c_str()) == 0;
  if (errno == EEXIST)
    return false;
  // File systems without hard links: test first, then rename.
  return VEX::XC_FILE_SYSTEM::exists(to) == 0 &&
         VEX::XC_FILE_SYSTEM::rename(to, from);
}

} // namespace

bool is_damaged(const pugi::xml_parse_result &result) {
  switch (result.status) {
  case pugi::status_ok:
  case pugi::status_file_not_found:
  case pugi::status_io_error:
  case pugi::status_out_of_memory:
    return false;
  default:
    return true;
  }
}

std::string move_damaged_file_aside(const std::string &path) {
  for (int copy = 1; copy <= MAX_COPIES; ++copy) {
    const std::string aside =
        path + ".damaged" + (copy == 1 ? "" : "-" + std::to_string(copy));
    if (VEX::XC_FILE_SYSTEM::exists(aside) != 0)
      continue;
    if (move_without_replacing(path, aside))
      return aside;
    if (VEX::XC_FILE_SYSTEM::exists(aside) == 0)
      return std::string();
  }
  return std::string();
}

bool set_damaged_file_aside(const std::string &path,
                            const std::string &consequence) {
  const std::string aside = move_damaged_file_aside(path);
  const std::string where = aside.empty()
                                ? "It could not be moved aside either."
                                : "It was kept as \"" + aside + "\".";
  VEX::message_box("The file \"" + path + "\" is damaged and cannot be read. " +
                       where + " " + consequence,
                   "Damaged file");
  return !aside.empty();
}

} // namespace VEX_GF
