/*
 * A page item built from one XML element: a background sprite whose texture holds three frames
 * side by side, an optional picture parented to it, and an optional localised text label. message
 * dispatches numbered codes to ticking, drawing, placing, measuring, input, texture loading and
 * state changes. The state (0, 1 or 2) picks which background frames are drawn and whether the
 * picture shows.
 */
#include "game/menus/g_page_item.hpp"

#include <pugixml.hpp>

#include "PRIMITIVES/FONT/xc_font.hpp"
#include "PRIMITIVES/xs_transform3.hpp"
#include "game/shell/game_application.hpp"
#include "platform/xc_input.hpp"
#include "resources/g_font_manager.hpp"
#include "resources/g_sprite.hpp"
#include "resources/xc_string_table.hpp"

namespace game {
namespace {

enum : int32_t {
  MSG_TICK = 1,
  MSG_DRAW = 2,
  MSG_SET_POSITION = 12,
  MSG_WIDTH = 23,
  MSG_HEIGHT = 24,
  MSG_HOT_SPOT = 25,
  MSG_SET_PARENT = 32,
  MSG_KEY_UP = 47,
  MSG_KEY_DOWN = 48,
  MSG_POINTER_MOVE = 49,
  MSG_LOAD = 50,
  MSG_UNLOAD = 51,
  MSG_SET_STATE = 52,
  MSG_QUIET = 53,
};

} // namespace

// With both shifts, x is set first and then kept while y is set; a y shift alone keeps the
// picture's current x.
gPage_Item::gPage_Item(const pugi::xml_node &element, int32_t index) {
  id = static_cast<uint32_t>(index);
  if (const pugi::xml_attribute a = element.attribute("background"))
    background = std::make_unique<VEX_GF::G_SPRITE>(std::string(a.value()));
  if (const pugi::xml_attribute a = element.attribute("picture"))
    picture = std::make_unique<VEX_GF::G_SPRITE>(std::string(a.value()));
  if (picture) {
    if (const pugi::xml_attribute a = element.attribute("pic_shift_x"))
      picture->set_position(static_cast<float>(a.as_int()), 0.0f, 0.0f);
    if (const pugi::xml_attribute a = element.attribute("pic_shift_y"))
      picture->set_position(picture->get_transform()->position.x,
                            static_cast<float>(a.as_int()), 0.0f);
  }
  text_shift_x = element.attribute("text_shift_x").as_int(0);
  text_shift_y = element.attribute("text_shift_y").as_int(0);
  // The picture is parented only when there is a background, so its shifts are relative to the
  // background.
  if (background && picture)
    picture->get_transform()->parent = background->get_transform();
  if (const pugi::xml_attribute a = element.attribute("font"))
    if (VEX_GF::G_FONT_MANAGER *fonts = VEX_GF::fGetFontManager())
      font = fonts->find(a.value());
  if (const pugi::xml_attribute a = element.attribute("textid"))
    text = fGetStringTable().get_wide(a.value());
}

gPage_Item::~gPage_Item() = default;

// Returns 1 after setting the position, loading and unloading, 0 for MSG_QUIET, the size for the
// width and height codes, the handler's result for tick, key and pointer codes, and -1 otherwise.
// The fourth argument d carries the key, the hot spot, the parent transform or the state.
int32_t gPage_Item::message(int32_t code, intptr_t a, intptr_t b, intptr_t,
                            intptr_t d) {
  switch (code) {
  case MSG_TICK:
    return on_tick();
  case MSG_DRAW:
    render();
    return -1;
  case MSG_SET_POSITION:
    if (background)
      background->set_position(static_cast<float>(a), static_cast<float>(b),
                               0.0f);
    return 1;
  case MSG_WIDTH:
    return background ? static_cast<int32_t>(background->get_width()) : 0;
  case MSG_HEIGHT:
    return background ? static_cast<int32_t>(background->get_height()) : 0;
  case MSG_HOT_SPOT:
    if (background)
      background->set_hot_spot(static_cast<int32_t>(d), 0.0f, 0.0f);
    if (picture)
      picture->set_hot_spot(static_cast<int32_t>(d), 0.0f, 0.0f);
    return -1;
  case MSG_SET_PARENT:
    // d is taken as a pointer to the new parent transform of the background.
    if (background && background->get_transform())
      background->get_transform()->parent =
          reinterpret_cast<VEX::XS_TRANSFORM3 *>(d);
    return -1;
  case MSG_KEY_UP:
    return on_key_up(static_cast<int32_t>(d));
  case MSG_KEY_DOWN:
    return on_key_down(static_cast<int32_t>(d));
  case MSG_POINTER_MOVE:
    return on_pointer_move();
  case MSG_LOAD:
    load_textures();
    return 1;
  case MSG_UNLOAD:
    unload_textures();
    return 1;
  case MSG_SET_STATE:
    set_state(static_cast<int32_t>(d));
    return -1;
  case MSG_QUIET:
    return 0;
  default:
    return -1;
  }
}

void gPage_Item::render() {
  if (!background)
    return;
  // State 0 overlays frames 0 and 2 with no picture; state 1 draws frame 0 and state 2 frame 1,
  // each with the picture.
  if (state == 0) {
    background->set_frame(3, 1, 0);
    background->draw();
    background->set_frame(3, 1, 2);
    background->draw();
  } else {
    background->set_frame(3, 1, state == 1 ? 0 : 1);
    background->draw();
    if (picture)
      picture->draw();
  }
  if (text.empty() || !font)
    return;
  // The text is centred through alignment 5 at the background's world position plus the text
  // shift.
  const VEX::XS_TRANSFORM3 at = background->get_transform()->world();
  font->set_color(0xFFFFFFFFu);
  font->alignment = 5;
  font->draw_text(static_cast<int32_t>(at.position.x + text_shift_x),
                  static_cast<int32_t>(at.position.y + text_shift_y),
                  text.c_str());
}

int32_t gPage_Item::on_key_down(int32_t key) {
  // Key 1 inside the background stops the event; any other key or a miss gives -1.
  return key == 1 && hit_test() ? VEX::BR_STOP : -1;
}

void gPage_Item::load_textures() {
  if (background) {
    background->load_texture();
    // The background's width is cut to one of its three frames, so the width, height and hit test
    // describe a single frame.
    background->set_size(background->get_width() / 3.0f,
                         background->get_height());
  }
  if (picture)
    picture->load_texture();
  // The stored state is applied again, now that the background exists.
  set_state(state);
}

void gPage_Item::unload_textures() {
  if (background)
    background->unload_texture();
  if (picture)
    picture->unload_texture();
}

// Values outside 0 to 2 are ignored, as are all values when there is no background.
void gPage_Item::set_state(int32_t new_state) {
  if (background && new_state >= 0 && new_state <= 2)
    state = new_state;
}

bool gPage_Item::hit_test() const {
  if (!background || !VEX::xcMOUSE)
    return false;
  const VEX::XS_TRANSFORM3 at = background->get_transform()->world();
  // The halves are truncated to integers and the edges count as inside; a width of 101 gives a
  // half of 50, so dx may range from -50 to 50.
  const int32_t half_width = static_cast<int32_t>(background->get_width()) / 2;
  const int32_t half_height =
      static_cast<int32_t>(background->get_height()) / 2;
  const float dx = static_cast<float>(VEX::xcMOUSE->x) - at.position.x;
  const float dy = static_cast<float>(VEX::xcMOUSE->y) - at.position.y;
  return dx >= -half_width && dx <= half_width && dy >= -half_height &&
         dy <= half_height;
}

} // namespace game
