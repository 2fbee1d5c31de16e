// Sections: start; frames and input; waiting and pictures.
#include "menuwalk/menu_walk.hpp"

#include "framework/g_window_manager.hpp"
#include "game/shell/game_application.hpp"
#include "gui/xc_gui_container.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_renderer.hpp"

namespace menuwalk {
namespace {

// The button number the rig's press and release take for the left mouse button.
constexpr int32_t LEFT_BUTTON = 1;

} // namespace

MENU_WALK::MENU_WALK(const std::string &data_root,
                     const std::string &user_folder, int32_t width)
    : data_root(data_root), user_folder(user_folder), width(width) {}

MENU_WALK::~MENU_WALK() = default;

// ---- start
// -------------------------------------------------------------------

bool MENU_WALK::start() {
  // The size is set before create so that the window opens at the walk's width and the game's
  // screen height.
  window = std::make_unique<VEX::XC_MAIN_WINDOW>();
  window->client_width = width;
  window->client_height = game::SCREEN_HEIGHT;
  RIG_OPTIONS options;
  options.data = data_root;
  options.user_folder = user_folder;
  options.frame_seconds = FRAME_SECONDS;
  options.desktop_width = width;
  auto renderer = std::make_unique<VEX::XC_RENDERER>();
  const bool opened = window->create("Flumara menuwalk") == 1;
  const bool drawing = opened && renderer->init(window.get(), 0.1f, 0.0f) == 1;
  if (drawing)
    renderer->set_mode(width, game::SCREEN_HEIGHT, false, false);
  // The rig is built, taking over the renderer, even when the window or the renderer failed. This
  // keeps rig() valid after start() returns false.
  rig_ = std::make_unique<SHELL_RIG>(options, std::move(renderer));
  if (!opened || !drawing) {
    // The renderer is only tried once the window has opened, so a window failure is reported as
    // such rather than as a missing renderer.
    error_text = opened ? "no renderer" : "no window (is there a display?)";
    return false;
  }
  if (!rig_->start()) {
    error_text = rig_->error();
    return false;
  }
  return true;
}

// ---- frames and input
// ---------------------------------------------------------

void MENU_WALK::frame() {
  rig_->frame();
}

void MENU_WALK::frames(int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    frame();
}

// A window that is not shown, or has no such widget, returns false with no frame run and no input
// sent.
bool MENU_WALK::click(const std::string &window_name, int32_t widget) {
  VEX_GF::G_WINDOW *target = shown(window_name);
  VEX::XC_GUI_OBJECT *object =
      target ? target->get_gui().find(widget) : nullptr;
  if (!object)
    return false;
  // Aims at the widget's current world position, cut to whole pixels.
  const auto aim = [this, object] {
    const VEX::XS_TRANSFORM3 where = object->transform.world();
    rig_->move(static_cast<int32_t>(where.position.x),
               static_cast<int32_t>(where.position.y));
  };
  aim();
  frame();
  // A window can still be settling after it reports itself open, and a
  // press meets the widgets where they are: the hand follows the widget.
  aim();
  // Press and release each get their own frame, so the game sees the button down in one update and
  // up in the next.
  rig_->press(LEFT_BUTTON);
  frame();
  rig_->release(LEFT_BUTTON);
  frame();
  return true;
}

// One frame runs after each character, so every character reaches the game in its own update.
void MENU_WALK::type(const std::wstring &text) {
  for (wchar_t character : text) {
    rig_->type(character);
    frame();
  }
}

void MENU_WALK::key(int32_t code) {
  rig_->press(code);
  frame();
  rig_->release(code);
  frame();
}

// ---- waiting and pictures
// ------------------------------------------------------

VEX_GF::G_WINDOW *MENU_WALK::shown(const std::string &window_name) const {
  return game::fGetWindowManager().find_shown(window_name);
}

// The state is checked limit plus one times: once before any frame and once after each frame. With
// limit 0 it only checks the current state. An animation of -1 waits for the window to be gone.
bool MENU_WALK::wait_for(const std::string &window_name, int32_t animation,
                         int32_t limit) {
  for (int32_t i = 0; i <= limit; ++i) {
    const VEX_GF::G_WINDOW *target = shown(window_name);
    if (animation < 0 ? target == nullptr
                      : target && target->get_animation() == animation)
      return true;
    // No frame runs after the last check, so at most limit frames run.
    if (i < limit)
      frame();
  }
  return false;
}

std::vector<std::string> MENU_WALK::shown_windows() const {
  // Indexed by the window's animation value; any value outside 0 to 4 shows as "?".
  static const char *const STATES[] = {"idle", "opened", "opening", "closing",
                                       "sliding"};
  std::vector<std::string> names;
  for (const VEX_GF::G_WINDOW *shown_window :
       game::fGetWindowManager().shown_windows()) {
    const int32_t state = shown_window->get_animation();
    names.push_back(shown_window->get_name() + " (" +
                    (state >= 0 && state <= 4 ? STATES[state] : "?") + ")");
  }
  return names;
}

// False before start() has made the rig.
bool MENU_WALK::ended() const {
  return rig_ && rig_->ended();
}

// Needs start() to have built the rig.
bool MENU_WALK::write_png(const std::string &path) {
  return rig_->write_png(path);
}

} // namespace menuwalk
