// An item of a page list (gPages): a behaviour-like object driven through
// the message protocol, whose transform's position is its centre relative
// to the list's page transform. Each item class defines its size, its
// textures and its drawing; input hooks answer 0 unless it reacts.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_transform3.hpp"
#include "bots/xc_base.hpp"

namespace VEX_GF {

// Messages of page items besides BM_TICK and BM_DRAW.
enum PAGE_ITEM_MESSAGE : int32_t {
  PM_SET_POSITION = 12, // position := (a, b, 0); answers 1
  PM_WIDTH = 23,
  PM_HEIGHT = 24,
  PM_LAID_OUT = 25,   // sent after each placement; no item answers it
  PM_SET_PARENT = 32, // the transform's parent := d
  PM_KEY_UP = 47,     // key in d
  PM_KEY_DOWN = 48,   // key in d
  PM_POINTER_MOVE = 49,
  PM_LOAD_RESOURCES = 50,
  PM_UNLOAD_RESOURCES = 51,
  PM_AFTER_LOAD = 56,
};

class G_PAGES_ITEM : public VEX::XC_BASE {
public:
  int32_t message(int32_t code, intptr_t a, intptr_t b, intptr_t c,
                  intptr_t d) override;
  virtual int32_t get_width() = 0;
  virtual int32_t get_height() = 0;
  virtual void load_resources() = 0;
  virtual void unload_resources() = 0;
  virtual void draw() = 0;
  virtual void tick() {}
  virtual int32_t on_key_down(int32_t /*key*/) { return 0; }
  virtual int32_t on_key_up(int32_t /*key*/) { return 0; }
  virtual int32_t on_pointer_move() { return 0; }
  virtual void after_load() {}

  VEX::XS_TRANSFORM3 transform;
};

} // namespace VEX_GF
