// What the game says when one of its files cannot be loaded while it runs:
// a deleted picture or font would otherwise only show as a blank, a deleted
// sound as silence. The resource manager tells each missing file once.
#pragma once

#include <string>

namespace game {

// The resource manager's missing-file teller for the game: a message box
// naming the file, after which the game goes on without it.
void tell_missing_file(const std::string &name);

} // namespace game
