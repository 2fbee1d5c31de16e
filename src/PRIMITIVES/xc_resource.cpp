/*
 * Builds a resource record from a listed path by splitting it at its last slash: "a/b/c.png" gives
 * the name "c.png" and the folder "a/b/".
 */
#include "PRIMITIVES/xc_resource.hpp"

namespace VEX {

XC_RESOURCE::XC_RESOURCE(const std::string &listed_path) {
  const std::string::size_type slash = listed_path.rfind('/');
  if (slash == std::string::npos || slash + 1 == listed_path.size()) {
    name = listed_path;
    return;
  }
  name = listed_path.substr(slash + 1);
  folder = listed_path.substr(0, slash + 1);
}

std::unique_ptr<XC_RESOURCE>
XC_RESOURCE::create(const std::string &listed_path) {
  return std::make_unique<XC_RESOURCE>(listed_path);
}

} // namespace VEX
