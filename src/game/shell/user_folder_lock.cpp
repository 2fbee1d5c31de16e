/*
 * Keeps one process-wide lock on the per-user folder and tells the player, with a message box,
 * when it cannot be taken.
 */
#include "game/shell/user_folder_lock.hpp"

#include "platform/folder_lock.hpp"
#include "platform/xc_message_box.hpp"

namespace game {
namespace {

// Held from the start until the end.
VEX::FOLDER_LOCK &user_folder_lock() {
  // Created on first use, so release goes to the same object that take locked.
  static VEX::FOLDER_LOCK lock;
  return lock;
}

} // namespace

bool take_user_folder_lock(const std::string &folder) {
  // Any failed take shows the message and returns false, so the caller can stop the start-up.
  if (user_folder_lock().take(folder))
    return true;
  VEX::message_box("Flumara is already running for this user (its saves "
                   "are in " +
                       folder +
                       "). Close the other game first: two games at once "
                       "would undo each other's progress.",
                   "Flumara is already running");
  return false;
}

void release_user_folder_lock() {
  user_folder_lock().release();
}

} // namespace game
