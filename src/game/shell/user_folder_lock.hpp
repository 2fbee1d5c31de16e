// One game at a time on a per-user folder: the game takes the folder's lock
// before it reads anything there and holds it until its end. A second game
// on the same folder would merge its players into the first one's on every
// save, and cannot tell money spent in one from money never earned in the
// other, so it tells the player and does not start. Main thread only.
#pragma once

#include <string>

namespace game {

// Takes the lock on the folder; false, after telling the player that the
// game already runs for this user, when another process holds it.
bool take_user_folder_lock(const std::string &folder);
// Lets the folder go; harmless when it was not taken.
void release_user_folder_lock();

} // namespace game
