// An exclusive lock on a folder, held while the object lives (or until
// release). Two games on one per-user folder would each save the players
// they read at their start, the later save undoing the earlier one's
// progress; the second start takes no lock and the game refuses to run.
// The kernel drops the lock when the holder ends in any way, so a killed
// game never leaves the folder locked, and no file is left behind.
#pragma once

#include <string>

namespace VEX {

class FOLDER_LOCK {
public:
  FOLDER_LOCK() = default;
  ~FOLDER_LOCK();
  FOLDER_LOCK(const FOLDER_LOCK &) = delete;
  FOLDER_LOCK &operator=(const FOLDER_LOCK &) = delete;

  // True when the folder is now held by this object (also when it already
  // was); false when another holder has it or it cannot be opened. A lock
  // on another folder is released first.
  bool take(const std::string &folder);
  void release();
  bool holds() const { return file >= 0; }

private:
  int file = -1;
  std::string held;
};

} // namespace VEX
