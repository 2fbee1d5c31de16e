/*
 * Implements the engine module over the global service pointers. service_init fills them in a
 * fixed order and ends by raising xcON_INIT. service_run drives service_frame until it stops
 * answering XR_FRAME_DONE. service_shutdown deletes them in reverse so that each goes before what
 * it uses. Each pass first passes the update gate, which may sleep, then the render gate; both
 * count against their limits with the accumulators and counters kept in the engine object.
 */
#include "SERVICE/xc_game_service_one.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <pugixml.hpp>

#include "PRIMITIVES/xc_resource.hpp"
#include "PRIMITIVES/xs_random.hpp"
#include "SERVICE/loop_sleep.hpp"
#include "SERVICE/window_icon.hpp"
#include "SERVICE/xc_globals.hpp"
#include "bots/screen_size.hpp"
#include "platform/xc_event_pump.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_input.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xc_sound_device.hpp"
#include "platform/xc_sound_thread.hpp"
#include "platform/xc_timer.hpp"
#include "resources/xc_renderer_texture_factory.hpp"
#include "resources/xc_resource_manager.hpp"
#include "resources/xc_sound_device_factory.hpp"

namespace VEX {
namespace {

// The default close action's code is negative; what the system reports of
// it is its low byte, which must not read as success.
static_assert((XR_DEFAULT_CLOSE & 0xFF) != 0,
              "the default close must end with a non-zero status");

// The resource manager's factories, made with it by service_init.
XC_RENDERER_TEXTURE_FACTORY *g_texture_factory = nullptr;
// Each factory stays null when its service is missing.
XC_SOUND_DEVICE_FACTORY *g_sound_factory = nullptr;

// Nulling the pointer makes a second shutdown harmless.
template <typename T> void delete_service(T *&service) {
  delete service;
  service = nullptr;
}

// Without a file system neither the manager nor the factories are made; a missing renderer or
// sound device gives the manager a null factory.
void make_resource_manager() {
  if (!xcFILE_SYSTEM)
    return;
  if (xcRENDERER)
    g_texture_factory = new XC_RENDERER_TEXTURE_FACTORY(*xcRENDERER);
  if (xcSOUND_DEVICE)
    g_sound_factory = new XC_SOUND_DEVICE_FACTORY(*xcSOUND_DEVICE);
  xcRESOURCE_MANAGER = new XC_RESOURCE_MANAGER(
      *xcFILE_SYSTEM, g_texture_factory, g_sound_factory);
}

} // namespace

// --- Entry and exit ---------------------------------------------------------

int32_t main() {
  return invoke_callback(xcON_MAIN, 0);
}

// For example, 100500 gives 0, 7 gives 7, and 256 or -1 gives EXIT_FAILURE.
int exit_status(int32_t main_result) {
  if (main_result == XR_GAME_MAIN_DONE)
    return 0;
  if (main_result >= 0 && main_result <= 255)
    return main_result;
  return EXIT_FAILURE;
}

int32_t service_default_close(intptr_t, intptr_t) {
  // _Exit runs no atexit handlers or static destructors and need not flush streams, so all output
  // streams are flushed first.
  std::fflush(nullptr);
  std::_Exit(XR_DEFAULT_CLOSE);
}

void service_end_without_window() {
  std::string text = "No window could be opened";
  // The video system's reason is added only when the window gives one.
  if (xcWINDOW && !xcWINDOW->open_failure().empty())
    text += " (" + xcWINDOW->open_failure() + ")";
  message_box(text + ": the game cannot run without one.",
              "SERVICE/XC_GAME_SERVICE_ONE");
  service_shutdown();
  std::fflush(nullptr);
  std::_Exit(XS_EXIT_NO_WINDOW);
}

int32_t service_shutdown() {
  // Stopped first, so no audio thread is running while the services below are deleted.
  stop_sound_thread();
  // The manager hands its textures and sounds back through the renderer and
  // the sound device, and the renderer's device draws into the window: each
  // goes before what it uses.
  delete_service(xcRESOURCE_MANAGER);
  // The factories go after the manager that was made with them.
  delete_service(g_texture_factory);
  delete_service(g_sound_factory);
  delete_service(xcSOUND_DEVICE);
  delete_service(xcRENDERER);
  delete_service(xcWINDOW);
  delete_service(xcINPUT);
  delete_service(xcTIMER);
  delete_service(xcRANDOM);
  // The two callback records made at the end of service_init.
  delete_service(xcON_RELEASE_RESOURCE);
  delete_service(xcON_FRAME);
  return 1;
}

// --- Start ------------------------------------------------------------------

int32_t service_init(XC_GAME *game, const std::string &title) {
  if (!game) {
    message_box("XC_GAME not exist. Need do some xcGAME = "
                "XC_GAME::fGetGame();",
                "SERVICE/XC_GAME_SERVICE_ONE");
    return -1;
  }
  // config_path builds the per-user folder from game_name, so the title chosen here also moves
  // config.xml.
  game->game_name = title;

  xcINPUT = new XC_INPUT();

  xcWINDOW = new XC_MAIN_WINDOW();
  xcWINDOW->client_width = game->resolution.x;
  xcWINDOW->client_height = game->resolution.y;
  // The window opens in the mode the renderer is given below, so the two
  // never disagree; a game that starts windowed sees no difference.
  xcWINDOW->fullscreen = game->fullscreen;
  xcWINDOW->letterbox = game->letterbox;
  xcWINDOW->create(game->game_name);
  if (xcFILE_SYSTEM)
    give_window_its_icon(*xcWINDOW, *xcFILE_SYSTEM);
  game->desktop_size = get_desktop_size();
  // The logical screen size follows the configured resolution, not the desktop size.
  set_logical_screen_size(game->resolution.x, game->resolution.y);

  xcRENDERER = new XC_RENDERER();
  // The mode is applied only when init answers 1; otherwise has_device below decides.
  if (xcRENDERER->init(xcWINDOW, 0.1f, 0.0f) == 1)
    xcRENDERER->set_mode(game->resolution.x, game->resolution.y,
                         game->fullscreen, game->letterbox);
  // Without a window the game's files cannot become pictures: loading them
  // would only bury the one real cause under a complaint for each file.
  if (!xcRENDERER->has_device())
    service_end_without_window();

  xcTIMER = new XC_TIMER();
  // Each tick of this timer writes its delta into xcFRAME_DELTA, which service_render_due adds up.
  xcTIMER->output = &xcFRAME_DELTA;

  // A fixed seed: every run starts the same sequence.
  xcRANDOM = new XS_RANDOM(0);

  xcSOUND_DEVICE = new XC_SOUND_DEVICE();
  xcSOUND_DEVICE->open();

  // Made after the renderer and sound device, since the factories are built over them.
  make_resource_manager();

  xcON_RELEASE_RESOURCE =
      new_callback(service_release_gui_resource, "release resource", nullptr);
  xcON_FRAME = new_callback(service_frame, "frame", nullptr);

  // Raised last, so the game's init sees every service made above.
  return invoke_callback(xcON_INIT, 0);
}

// --- Loop -------------------------------------------------------------------

int32_t service_run(XC_GAME *game) {
  // Returns before the audio thread starts, so nothing needs stopping.
  if (!game || !xcINPUT || !xcRENDERER || !xcRANDOM)
    return 0;
  if (!xcRENDERER->has_device())
    service_end_without_window();
  start_sound_thread();
  game->running = true;
  invoke_callback(xcON_START, 0);
  while (service_frame() == XR_FRAME_DONE) {
  }
  const int32_t result = invoke_callback(xcON_EXIT, 0);
  stop_sound_thread();
  // The game is over: OpenAL must not find the device open at exit.
  if (xcSOUND_DEVICE)
    xcSOUND_DEVICE->close();
  return result;
}

int32_t service_frame(intptr_t, intptr_t) {
  // The pass works on xcGAME; the two intptr_t arguments fit the callback signature of xcON_FRAME
  // and are unused.
  XC_GAME *game = xcGAME;
  if (!game || !game->running)
    return XR_NOT_RUNNING;
  service_update(game);
  // The update may clear running; checking again keeps that pass from drawing.
  if (!game->running)
    return XR_NOT_RUNNING;
  service_render(game);
  return XR_FRAME_DONE;
}

bool service_update_gate(XC_GAME *game) {
  game->update_time += game->update_timer.tick();
  // A max_ups of 0 means no limit: every pass updates.
  if (game->max_ups == 0)
    return true;
  // The time at which the next update of this one-second window is due: with max_ups 60 and
  // update_count 2, target = 3/60 = 0.05 s; at update_time 0.04 the gate sleeps ceil(10) = 10 ms
  // and answers false.
  const float target =
      (1.0f / float(game->max_ups)) * float(game->update_count + 1);
  if (game->update_time >= target)
    return true;
  // The rest rounded up: a pass that slept less than the rest would come
  // back only to sleep again, spinning through the last millisecond.
  loop_sleep_ms(uint32_t(std::ceil((target - game->update_time) * 1000.0f)));
  return false;
}

int32_t service_update(XC_GAME *game) {
  if (!service_update_gate(game))
    return 0;
  game->update_count += 1;
  // The window closes once a second has built up; ups takes the count and any time beyond the
  // second is dropped.
  if (game->update_time >= 1.0f) {
    game->ups = game->update_count;
    game->update_time = 0.0f;
    game->update_count = 0;
  }
  // Ticked only on update steps, so xcFRAME_DELTA covers everything since the last update, gate
  // sleeps included.
  if (xcTIMER)
    xcTIMER->tick();
  invoke_callback(xcON_UPDATE, 0);
  if (xcINPUT)
    xcINPUT->end_frame();
  pump_messages(xcINPUT, xcWINDOW);
  return 0;
}

bool service_render_due(XC_GAME *game) {
  game->render_time += xcFRAME_DELTA;
  if (game->max_fps == 0)
    return true;
  // With max_fps 30 and frame_count 0, the first frame is due once render_time reaches 1/30, about
  // 0.033 s.
  return game->render_time >=
         (1.0f / float(game->max_fps)) * float(game->frame_count + 1);
}

int32_t service_render(XC_GAME *game) {
  // render_time grows through the gate even when there is no renderer.
  if (!service_render_due(game) || !xcRENDERER)
    return 0;
  const int32_t begun = xcRENDERER->begin_frame();
  if (begun != 1)
    return begun;
  // Counted only once begin_frame has succeeded.
  game->frame_count += 1;
  if (game->render_time >= 1.0f) {
    game->fps = game->frame_count;
    game->render_time = 0.0f;
    game->frame_count = 0;
  }
  invoke_callback(xcON_RENDER, 0);
  return xcRENDERER->end_frame();
}

// --- Display ----------------------------------------------------------------

void service_set_display_mode(XC_GAME *game, int32_t width, int32_t height,
                              bool fullscreen, bool letterbox) {
  if (width == game->resolution.x && height == game->resolution.y &&
      fullscreen == game->fullscreen && letterbox == game->letterbox)
    return;
  game->resolution = XS_POINT(width, height);
  game->fullscreen = fullscreen;
  game->letterbox = letterbox;
  // The logical size is updated first; then the window changes, before the renderer, in the same
  // order as at start.
  set_logical_screen_size(width, height);
  if (xcWINDOW)
    xcWINDOW->set_mode(width, height, fullscreen, letterbox);
  if (xcRENDERER)
    xcRENDERER->set_mode(width, height, fullscreen, letterbox);
}

// --- Names and folders ------------------------------------------------------

void service_set_game_name(XC_GAME *game, const std::string &name) {
  game->game_name = name;
}

void service_set_company_name(XC_GAME *game, const std::string &name) {
  game->company_name = name;
}

void service_set_resources_folder(const std::string &name) {
  if (xcFILE_SYSTEM)
    xcFILE_SYSTEM->set_resources_folder(xcFILE_SYSTEM->get_base_folder() +
                                        name);
}

// --- Resources --------------------------------------------------------------

int32_t service_release_gui_resource(intptr_t data, intptr_t) {
  if (!xcRESOURCE_MANAGER || !data)
    return 0;
  void *pointer = reinterpret_cast<void *>(data);
  // The resource is looked up by its loaded data pointer; an unknown pointer changes nothing.
  XC_RESOURCE *resource = xcRESOURCE_MANAGER->find_by_data(pointer);
  if (!resource)
    return 0;
  switch (resource->kind) {
  case RES_TEXTURE:
    // The cast follows the kind that the resource records.
    xcRESOURCE_MANAGER->release_texture(static_cast<XC_TEXTURE *>(pointer));
    break;
  case RES_XML:
    xcRESOURCE_MANAGER->release_xml(static_cast<pugi::xml_document *>(pointer));
    break;
  case RES_RAW:
    // Raw bytes are released through the resource itself, not through the manager.
    resource->release();
    break;
  default:
    break;
  }
  return 0;
}

} // namespace VEX
