// The exit hook's web page: after the loop the game opens the page of an
// internet shortcut "play.url" lying beside the data folder, only when it
// is a regular file naming an http or https address. No program is ever
// started: the address goes to the URL opener (game_test_hooks.hpp), which
// is VEX::shell_open unless a test put its own in.
#pragma once

#include <string>

namespace game {

// The URL of an internet shortcut's text (the `URL=` line of its
// [InternetShortcut] section); empty when there is none.
std::string shortcut_url(const std::string &text);
// Whether the address is http or https (scheme in any case).
bool is_web_url(const std::string &url);
// Opens the web page of the shortcut at that path when it is a regular file
// naming an http or https address; true when the opener was called.
bool open_play_url(const std::string &path = "../play.url");

} // namespace game
