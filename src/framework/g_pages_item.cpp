/*
 * Turns each protocol message into a call on the item's hooks: tick, draw, position and parent
 * changes, size queries, input and resource steps. Input hooks' answers pass straight through, and
 * unknown codes answer 0.
 */
#include "framework/g_pages_item.hpp"

namespace VEX_GF {

int32_t G_PAGES_ITEM::message(int32_t code, intptr_t a, intptr_t b, intptr_t,
                              intptr_t d) {
  switch (code) {
  case VEX::BM_TICK:
    tick();
    return 0;
  case VEX::BM_DRAW:
    draw();
    return 0;
  case PM_SET_POSITION:
    // The two integer arguments become the centre, so a position set this way has whole pixels
    // only; z is always 0.
    transform.set_position(static_cast<float>(a), static_cast<float>(b), 0.0f);
    return 1;
  case PM_WIDTH:
    return get_width();
  case PM_HEIGHT:
    return get_height();
  case PM_SET_PARENT:
    transform.parent = reinterpret_cast<VEX::XS_TRANSFORM3 *>(d);
    return 0;
  case PM_KEY_UP:
    return on_key_up(static_cast<int32_t>(d));
  case PM_KEY_DOWN:
    return on_key_down(static_cast<int32_t>(d));
  case PM_POINTER_MOVE:
    return on_pointer_move();
  case PM_LOAD_RESOURCES:
    load_resources();
    return 1;
  case PM_UNLOAD_RESOURCES:
    unload_resources();
    return 1;
  case PM_AFTER_LOAD:
    after_load();
    return 1;
  default:
    return 0;
  }
}

} // namespace VEX_GF
