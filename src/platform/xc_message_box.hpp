// Messages the player must see (a failed load the game goes on after, and the
// like) pass through one replaceable hook.
//
// The default hook writes the message to stderr and, when a window is up,
// shows a modal box. Tests and headless runs install a hook that only records
// or prints, so nothing ever blocks on a dialog.
#pragma once

#include <functional>
#include <string>

namespace VEX {

using XF_MESSAGE_HOOK =
    std::function<void(const std::string &text, const std::string &caption)>;

// Shows a message through the hook in force.
void message_box(const std::string &text, const std::string &caption);

// Installs a hook and answers the one it replaces; an empty hook brings the
// default back.
XF_MESSAGE_HOOK set_message_hook(XF_MESSAGE_HOOK hook);

// The hook of headless runs: "caption: text" on stderr, never a box.
void print_messages_only();

} // namespace VEX
