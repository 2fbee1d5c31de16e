// The repositories that resource_list.xml names, mounted during the start-up
// load (folders or ZIP archives below the data folder, no password) and
// removed at exit. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace game {

// The mounted paths, in mounting order.
extern std::vector<std::string> gExtraRepositories;

// Mounts every path of the list document (children of its first element
// with a `value` attribute); a path that cannot be mounted is skipped.
// Removes those of an earlier call first. False only when the list is
// missing.
bool load_extra_repositories(const std::string &resource_name);
void unload_extra_repositories();

} // namespace game
