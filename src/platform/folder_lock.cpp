/*
 * Holds an exclusive flock on the folder's open descriptor; closing the descriptor gives the lock
 * up.
 */
#include "platform/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace VEX {

FOLDER_LOCK::~FOLDER_LOCK() {
  release();
}

bool FOLDER_LOCK::take(const std::string &folder) {
  // Taking the same folder again changes nothing; another folder's lock goes first, so a failure
  // leaves none held.
  if (holds() && held == folder)
    return true;
  release();
  const int opened = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (opened < 0)
    return false;
  int locked;
  do
    locked = ::flock(opened, LOCK_EX | LOCK_NB);
  while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    ::close(opened);
    return false;
  }
  file = opened;
  held = folder;
  return true;
}

void FOLDER_LOCK::release() {
  if (file >= 0)
    ::close(file);
  file = -1;
  held.clear();
}

} // namespace VEX
