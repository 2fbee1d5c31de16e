// The window's show and hide effects: the start, target and end transforms,
// opening and closing with their colour fade and events, the vertical
// slide, and re-placing the window when the screen width changes.
#include <cstring>

#include "PRIMITIVES/screen_sizes.hpp"
#include "SERVICE/xc_globals.hpp"
#include "bots/xc_bot.hpp"
#include "bots/xc_bot_color.hpp"
#include "bots/xc_bot_move.hpp"
#include "bots/xc_bot_sleep.hpp"
#include "framework/engine_resolution.hpp"
#include "framework/g_window.hpp"
#include "gui/xc_gui_container.hpp"
#include "resources/g_sprite.hpp"

namespace VEX_GF {
namespace {

constexpr const char *CLOSING_WAIT = "window_closing_wait";

// Pixels a window shifts when the screen switches between its two widths.
constexpr float WIDE_SHIFT = float(VEX::WIDE_SCREEN_SHIFT);

// Off the top by a tenth of the screen beyond the window's own distance.
constexpr float ABOVE_SCREEN = 0.1f;
constexpr float ABOVE_SCREEN_PIXELS = 50.0f;
constexpr float LEFT_OF_SCREEN_PIXELS = 30.0f;

// HUD panels that keep their place by fractions whatever their placement.
const char *const FRACTION_HUD_WINDOWS[] = {
    "HUD_WATER_INDICATOR", "HUD_MONEY",   "HUD_COMPLETION",
    "HUD_PRESS",           "HUD_TAPE",    "HUD_BOTTOM_PANEL",
    "HUD_DESTRUCTION",     "HUD_TUTORIAL"};

bool keeps_fractions(const std::string &name) {
  for (const char *hud : FRACTION_HUD_WINDOWS)
    if (name == hud)
      return true;
  return false;
}

void set_pixels(VEX::XS_AUTO_TRANSFORM &transform, float x, float y) {
  transform.position.x = x;
  transform.position.y = y;
}

// The design x shifted for the screen the layout was first made for.
bool design_shift(int32_t initial, int32_t current, float &shift) {
  const bool known =
      VEX::is_screen_width(initial) && VEX::is_screen_width(current);
  shift = initial == current                  ? 0.0f
          : current == VEX::WIDE_SCREEN_WIDTH ? WIDE_SHIFT
                                              : -WIDE_SHIFT;
  return known;
}

} // namespace

void G_WINDOW::place_window_at(const VEX::XS_AUTO_TRANSFORM &where) {
  window.set_relative_position(where.auto_x, where.auto_y);
  if (placed_in_pixels())
    set_pixels(window, where.position.x, where.position.y);
}

void G_WINDOW::compute_effect_transforms() {
  if (type_pos == POS_MIDDLE_SCREEN)
    target.set_relative_position(0.5f, 0.5f);
  const float rx = target.auto_x, ry = target.auto_y;
  const float tx = target.position.x, ty = target.position.y;
  const VEX::XS_POINT screen = VEX::gui_screen_size();
  const float width = static_cast<float>(screen.x);
  const float height = static_cast<float>(screen.y);
  const bool pixels = placed_in_pixels();

  start = target;
  switch (type_open) {
  case SH_MOVE_UP:
    pixels ? set_pixels(start, tx, ty + height)
           : start.set_relative_position(rx, 2 * ry);
    break;
  case SH_MOVE_DOWN:
    pixels ? set_pixels(start, tx, -ABOVE_SCREEN_PIXELS - ty)
           : start.set_relative_position(rx, -ry - ABOVE_SCREEN);
    break;
  case SH_MOVE_LEFT:
    pixels ? set_pixels(start, tx + width, ty)
           : start.set_relative_position(2 * rx, ry);
    break;
  case SH_MOVE_RIGHT:
    pixels ? set_pixels(start, -LEFT_OF_SCREEN_PIXELS - tx, ty)
           : start.set_relative_position(-rx, ry);
    break;
  default:
    break;
  }

  end = target;
  switch (type_close) {
  case SH_MOVE_UP:
    pixels ? set_pixels(end, tx, -ABOVE_SCREEN_PIXELS - ty)
           : end.set_relative_position(rx, -ry - ABOVE_SCREEN);
    break;
  case SH_MOVE_DOWN:
    pixels ? set_pixels(end, tx, ty + height)
           : end.set_relative_position(rx, 2 * ry);
    break;
  case SH_MOVE_LEFT:
    pixels ? set_pixels(end, -LEFT_OF_SCREEN_PIXELS - tx, ty)
           : end.set_relative_position(-rx, ry);
    break;
  case SH_MOVE_RIGHT:
    pixels ? set_pixels(end, tx + width, ty)
           : end.set_relative_position(2 * rx, ry);
    break;
  default:
    break;
  }

  place_window_at(start);
  design_start = start;
  design_target = target;
  design_end = end;
}

void G_WINDOW::open() {
  if (open_flag)
    return;
  // A window shown again while it closes must not be closed by the wait of
  // that closing: its end is disarmed (never deleted, it may be ticking).
  for (size_t i = 0; i < effects.size(); ++i)
    if (auto *wait = dynamic_cast<VEX::XC_BOT *>(effects.at(i)))
      if (wait->name == CLOSING_WAIT)
        wait->finish_event = nullptr;

  animation = ANIM_OPENING;
  on_open_begin();
  closed = false;
  open_flag = true;
  if (background && start_color.get() != end_color.get()) {
    background->set_color(start_color.get());
    effects.add(VEX::create_bot_color(background.get(), time_show,
                                      end_color.get(), 0.0f));
  }
  if (placed_in_pixels())
    set_pixels(window, start.position.x, start.position.y);
  switch (type_open) {
  case SH_FADE:
    break;
  case SH_MOMENTAL:
    place_window_at(target);
    break;
  default:
    effects.add(VEX::create_bot_move(&window, time_show, OPENING_SPEED,
                                     target.position.x, target.position.y, 0.0f,
                                     0.0f));
  }
  effects.add(VEX::create_bot_sleep(nullptr, &opened_record, time_show, 0));
  on_open();
}

void G_WINDOW::close() {
  if (!open_flag)
    return;
  animation = ANIM_CLOSING;
  on_close_begin();
  open_flag = false;
  if (background && start_color.get() != end_color.get()) {
    background->set_color(end_color.get());
    effects.add(VEX::create_bot_color(background.get(), time_show,
                                      start_color.get(), 0.0f));
  }
  switch (type_close) {
  case SH_FADE:
    break;
  case SH_MOMENTAL:
    place_window_at(end);
    break;
  default:
    // Speed 0: a closing of no duration takes a second, as it always has.
    effects.add(VEX::create_bot_move(&window, time_show, 0.0f, end.position.x,
                                     end.position.y, 0.0f, 0.0f));
  }
  VEX::XC_BOT_SLEEP *wait =
      VEX::create_bot_sleep(nullptr, &closed_record, time_show, 0);
  wait->name = CLOSING_WAIT;
  effects.add(wait);
  on_close();
}

void G_WINDOW::opened_event() {
  // The opening's move takes its start on its first tick, so it lands one
  // frame after this wait: a window still opening is put where the move
  // ends, and the frame that reports it open draws it at its place.
  if (animation == ANIM_OPENING && type_open != SH_FADE &&
      type_open != SH_MOMENTAL)
    set_pixels(window, target.position.x, target.position.y);
  animation = ANIM_OPENED;
  on_opened();
}

void G_WINDOW::closed_event() {
  animation = ANIM_IDLE;
  closed = true;
  // Gone from the screen, the window hears no more of the pointer: a
  // button left highlighted would wait, when the window comes back, for a
  // leave that ends the pointer pass before the button it jumped to.
  pointer_lost();
  place_window_at(start);
  on_closed();
}

void G_WINDOW::start_slide(float distance, float duration) {
  slide_distance = distance;
  slide_duration = duration;
  slide_elapsed = 0.0f;
  animation = ANIM_SLIDING;
}

void G_WINDOW::advance_slide() {
  slide_elapsed += VEX::xcFRAME_DELTA;
  float progress = 1.0f;
  // A slide of no duration ends at once instead of dividing 0 by 0.
  if (slide_duration <= 0.0f || slide_elapsed > slide_duration)
    animation = ANIM_IDLE;
  else
    progress = slide_elapsed / slide_duration;
  window.position.y = target.position.y + slide_distance * progress;
}

void G_WINDOW::reset_position() {
  set_pixels(window, target.position.x, target.position.y);
}

void G_WINDOW::relayout_for_width(int32_t previous_width) {
  const int32_t current = engine_resolution().x;
  if (current == previous_width)
    return;
  gui->get_root().transform.parent = &window;
  if (type_pos == POS_RELATIVE) {
    window.set_relative_position(target.auto_x, target.auto_y);
    if (name == "HUD_TROPHY")
      for (VEX::XS_AUTO_TRANSFORM *t : {&start, &target, &end})
        t->set_relative_position(t->auto_x, t->auto_y);
  } else if (keeps_fractions(name)) {
    window.set_relative_position(target.auto_x, target.auto_y);
  } else {
    window.position.x +=
        current == VEX::WIDE_SCREEN_WIDTH ? WIDE_SHIFT : -WIDE_SHIFT;
  }
  float shift = 0.0f;
  if (type_pos == POS_MIDDLE_SCREEN &&
      design_shift(VEX::initial_gui_screen_size().x, current, shift)) {
    start.position.x = design_start.position.x + shift;
    target.position.x = design_target.position.x + shift;
    end.position.x = design_end.position.x + shift;
  }
  for (const auto &child : gui->get_root().children)
    child->apply_layout_transform(current);
  if (background)
    centre_background();
}

} // namespace VEX_GF
