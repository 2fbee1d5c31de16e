// The hooks through which tests, tools and the benchmark build watch and
// steer the running game without the game knowing them: a frame limit (also
// the program's --frames), observers of each drawn frame, and the opener of
// the exit hook's web page. The engine callbacks call frame_drawn and
// open_web_page; nothing else in the game reads these. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// After that many drawn frames (0: never) the close request is raised, as
// if the window had been closed.
void set_frame_limit(int32_t frames);

// Called after every drawn frame with whether the application drew it (the
// game phase) rather than the loading screen. Observers are called in the
// order they were added, for the rest of the process; an empty one is not
// added. A program may add one before main runs (a static initializer), as
// the benchmark build's title probe does.
using XF_FRAME_OBSERVER = std::function<void(bool game_phase)>;
void add_frame_observer(XF_FRAME_OBSERVER observer);

// Stands in for VEX::shell_open when a web page is opened; answers the
// opener it replaces; an empty one brings VEX::shell_open back.
using XF_URL_OPENER = std::function<bool(const std::string &url)>;
XF_URL_OPENER set_url_opener(XF_URL_OPENER opener);

// ---- for the engine callbacks ----------------------------------------------

// Tells the observers of a drawn frame, then counts it against the limit.
void frame_drawn(bool game_phase);
// Opens the page with the installed opener, or VEX::shell_open.
void open_web_page(const std::string &url);

} // namespace game
