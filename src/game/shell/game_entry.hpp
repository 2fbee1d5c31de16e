// The game's entry into the engine: game_main fills the ten event slots,
// starts the engine and runs its loop; the callbacks decide whether the
// loading screen or the game application receives each event, and run the
// start-up and shutdown sequences in a fixed order.
//
// A start that cannot read game.xml tells the player, runs no loading
// screen, ends the loop at its first pass, writes nothing and makes
// game_main answer XR_START_FAILED. After the loop the exit hook opens the
// web page of an internet shortcut "play.url" lying beside the data folder,
// only when it is a regular file naming an http or https address; no
// program is ever started. The program registers game_main with a static
// XC_MAIN_REGISTRAR. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace VEX {
class XC_LOADER;
}

namespace game {

class G_LOADER_SCREEN;

// game_main's answer after a failed start (a non-zero process status).
constexpr int32_t XR_START_FAILED = 2;
// game_on_init's answer when game.xml cannot be read.
constexpr int32_t XR_INIT_FAILED = -112;

// Set as the last step of a good start; until then nothing reaches the
// application.
extern bool gGameRunning;
// Made by game_on_init; lives until the process ends.
extern G_LOADER_SCREEN *gLoaderScreen;

int32_t game_main(intptr_t = 0, intptr_t = 0);

// The ten callbacks, in the order game_main registers them. Keys arrive as
// the second value.
int32_t game_on_update(intptr_t = 0, intptr_t = 0);
int32_t game_on_render(intptr_t = 0, intptr_t = 0);
int32_t game_on_init(intptr_t = 0, intptr_t = 0);
int32_t game_on_key_down(intptr_t, intptr_t key);
int32_t game_on_key_up(intptr_t, intptr_t key);
int32_t game_on_mouse_move(intptr_t = 0, intptr_t = 0);
int32_t game_on_deactivate(intptr_t = 0, intptr_t = 0);
int32_t game_on_activate(intptr_t = 0, intptr_t = 0);
int32_t game_on_exit(intptr_t = 0, intptr_t = 0);
int32_t game_on_close(intptr_t = 0, intptr_t = 0);

// The start-up load the loading screen is made with; always -112.
int32_t game_loader_task(VEX::XC_LOADER *loader);
// The loading screen's hand-over: the title windows and the title music.
void show_title();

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

// ---- exit hook --------------------------------------------------------------
using XF_URL_OPENER = std::function<bool(const std::string &url)>;
// Answers the opener it replaces; an empty one brings VEX::shell_open back.
XF_URL_OPENER set_url_opener(XF_URL_OPENER opener);
// The URL of an internet shortcut's text (the `URL=` line of its
// [InternetShortcut] section); empty when there is none.
std::string shortcut_url(const std::string &text);
// Whether the address is http or https (scheme in any case).
bool is_web_url(const std::string &url);
// Opens the web page of the shortcut at that path when it is a regular file
// naming an http or https address; true when the opener was called.
bool open_play_url(const std::string &path = "../play.url");

} // namespace game
