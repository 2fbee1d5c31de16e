// The engine module: the engine's entry, its start, the main loop with its
// update and render rate limits, display-mode changes, the exit path and the
// engine settings file.
//
// A game registers its entry with a static XC_MAIN_REGISTRAR; the program's
// own int main() calls VEX::main and hands exit_status of its result to the
// system. The game's entry then takes the engine object, fills the event
// slots, calls service_init and service_run and returns. The loop runs on the
// main thread; the audio thread started by service_run is stopped and joined
// when the loop's exit callback has run, and in any case before static
// teardown.
//
// One pass of the loop is an update step and a render step:
// - the update gate: with max_ups set, a pass that comes before the next
//   update is due sleeps off the rest of the period (truncated to whole
//   milliseconds) and takes no update step;
// - the update step: the frame timer writes xcFRAME_DELTA, the game's update
//   runs, the input state ages, the pump delivers input synchronously;
// - the render gate: render_time grows by xcFRAME_DELTA on every pass, also
//   on passes whose update was skipped, so with both limits set the renderer
//   may draw more often than max_fps; kept as the game has always paced its
//   frames. The first update's xcFRAME_DELTA holds the whole start-up time
//   since service_init, as the game has always seen it.
// Rates are counted in one-second windows of accumulated time; time beyond
// the second is dropped when a window closes, and fps and ups read 0 until
// the first window has closed.
//
// Sections: entry and exit; start; loop; display; names and folders;
// resources; settings file.
#pragma once

#include <cstdint>
#include <string>

#include "SERVICE/xc_game.hpp"
#include "SERVICE/xc_main_registrar.hpp"

namespace VEX {

// --- Entry and exit ---------------------------------------------------------
// The game's main's result when it ends normally.
constexpr int32_t XR_GAME_MAIN_DONE = 100500;
// The code the default close action ends the process with.
constexpr int32_t XR_DEFAULT_CLOSE = -100500;
// The process status when no window could be opened.
constexpr int XS_EXIT_NO_WINDOW = 3;
// Answers of service_frame.
constexpr int32_t XR_FRAME_DONE = 1;
constexpr int32_t XR_NOT_RUNNING = -109;

// Raises xcON_MAIN and answers its result (-108 when nothing registered).
int32_t main();
// The process status for an entry's result: 0 for the game's normal end
// (XR_GAME_MAIN_DONE) and for 0, the result itself from 1 to 255, and 1 for
// anything else, which the system would cut to its low byte (256 would
// read as success).
int exit_status(int32_t main_result);
// The close action until the game installs its own: ends the process at
// once, without static teardown, with XR_DEFAULT_CLOSE (status 108).
int32_t service_default_close(intptr_t = 0, intptr_t = 0);
// A game without a window can be neither seen nor closed, so its loop must
// not start: says that no window could be opened (with the video system's
// reason) through the message box, shuts the engine down and ends the
// process at once with XS_EXIT_NO_WINDOW, without static teardown (the
// game's own objects may still hold what the shutdown released).
[[noreturn]] void service_end_without_window();
// Deletes the services made by service_init and the two records it made,
// last made first, and clears their pointers; stops the audio thread
// first. Answers 1.
int32_t service_shutdown();

// --- Start ------------------------------------------------------------------
// Makes the input state, the window (titled `title`, UTF-8, with its icon
// from the data folder), the renderer, the frame timer, the random generator
// (seed 0), the sound device and the resource manager, in that order, then
// raises xcON_INIT and answers its result. Without a window the renderer has
// no device: the start stops there through service_end_without_window, before
// anything else is made or loaded. A null game is reported through the
// message box and answers -1, with nothing made.
int32_t service_init(XC_GAME *game, const std::string &title);

// --- Loop -------------------------------------------------------------------
// Starts the audio thread, sets running, raises xcON_START, runs passes while
// service_frame answers XR_FRAME_DONE, raises xcON_EXIT, stops the audio
// thread, closes the sound device (its sounds stay, silent) and answers
// xcON_EXIT's result. 0 at once, with no thread started,
// for a null game or when the input state, renderer or random generator is
// missing. A renderer without a device means no window could be opened:
// service_end_without_window, and no pass runs.
int32_t service_run(XC_GAME *game);
// One pass on xcGAME: XR_NOT_RUNNING when running is clear before the pass or
// after its update step (then nothing is drawn), else XR_FRAME_DONE.
int32_t service_frame(intptr_t = 0, intptr_t = 0);
// The update-rate limit; may sleep. True when this pass takes an update.
bool service_update_gate(XC_GAME *game);
// One update step when the gate passes; answers 0.
int32_t service_update(XC_GAME *game);
// The render-rate limit; never sleeps.
bool service_render_due(XC_GAME *game);
// One frame when due: 0 when not due, begin_frame's answer when the frame
// could not begin (nothing drawn or counted), else end_frame's answer.
int32_t service_render(XC_GAME *game);

// --- Display ----------------------------------------------------------------
// Stores the mode and applies it to the window, then to the renderer;
// nothing at all when all four equal the stored values.
void service_set_display_mode(XC_GAME *game, int32_t width, int32_t height,
                              bool fullscreen, bool letterbox);

// --- Names and folders ------------------------------------------------------
void service_set_game_name(XC_GAME *game, const std::string &name);
void service_set_company_name(XC_GAME *game, const std::string &name);
// The data folder := the file system's start folder + name.
void service_set_resources_folder(const std::string &name);

// --- Resources --------------------------------------------------------------
// The function behind xcON_RELEASE_RESOURCE: one reference less for the
// texture, XML document or raw bytes whose loaded form is `data`; anything
// else, or no resource manager, changes nothing. Answers 0.
int32_t service_release_gui_resource(intptr_t data, intptr_t = 0);

// --- Settings file ----------------------------------------------------------
// The engine's own settings, "config.xml" in the per-user folder of
// company_name and game_name: root "vexlund_settings" with the attributes
// game_name, company_name and resolution ("width height"), UTF-8 with a
// byte-order mark. Unrelated to the game's configuration store.
//
// Writes the file whole or not at all: 1, or -1 (reported) on failure.
int32_t service_write_config(XC_GAME *game);
// Reads the three values back, writing the file first when it is missing;
// temporaries that killed saves left in the folder are removed first.
// An attribute that is missing leaves its value alone; a resolution outside
// 64 to 16384 on either axis gives the default narrow screen, reported. A file
// that does not parse is moved aside as "config.xml.broken" (those moved
// aside before it kept as ".broken.2" and on, a few at most), reported, and
// written afresh from the values in force. 1 when the file was read or
// written, -1 when not.
int32_t service_read_config(XC_GAME *game);

} // namespace VEX
