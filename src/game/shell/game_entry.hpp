// The game's entry into the engine: game_main fills the ten event slots,
// starts the engine and runs its loop; the callbacks decide whether the
// loading screen or the game application receives each event, and run the
// start-up and shutdown sequences in a fixed order.
//
// A start that cannot read game.xml tells the player, runs no loading
// screen, ends the loop at its first pass, writes nothing and makes
// game_main answer XR_START_FAILED; so does a start while another game holds
// the per-user folder (user_folder_lock.hpp). After the loop game_main opens
// the web page of the internet shortcut beside the data folder
// (internet_shortcut.hpp). The program registers game_main with a static
// XC_MAIN_REGISTRAR; tests and tools reach the running game through
// game_test_hooks.hpp. Main thread only.
#pragma once

#include <cstdint>

namespace VEX {
class XC_LOADER;
}

namespace game {

class G_LOADER_SCREEN;

// game_main's answer after a failed start (a non-zero process status).
constexpr int32_t XR_START_FAILED = 2;
// game_on_init's answer when game.xml cannot be read.
constexpr int32_t XR_INIT_FAILED = -112;
// The start-up load's answer, whatever the load did: the loader keeps it and
// nobody reads it. A load that went wrong sets the failed start itself.
constexpr int32_t XR_LOADER_TASK_ENDED = -112;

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

// Puts the shell back as a new process finds it, saving nothing: the run's
// scene, windows, fonts, sounds, strings, players and configuration are
// dropped, the per-user folder's lock is let go and the start flags are
// cleared, so that game_on_init can start again over new engine objects.
// The game starts once a process and never calls it; tests and tools that
// start the shell again do, while the run's resource manager still stands.
void end_shell_run();

// The start-up load the loading screen is made with; always
// XR_LOADER_TASK_ENDED.
int32_t game_loader_task(VEX::XC_LOADER *loader);
// The loading screen's hand-over: the title windows and the title music.
void show_title();

} // namespace game
