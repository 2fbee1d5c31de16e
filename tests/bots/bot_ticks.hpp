// Helpers for driving behaviours by hand: a fixed frame time, ticks, and a
// finish record that counts its calls.
#pragma once

#include <cstdint>
#include <vector>

#include "PRIMITIVES/xs_callback.hpp"
#include "PRIMITIVES/xs_transform3.hpp"
#include "SERVICE/xc_globals.hpp"
#include "bots/xc_base.hpp"

namespace VEX {

// One BM_TICK with the given frame time.
inline int32_t tick(XC_BASE &bot, float dt) {
  xcFRAME_DELTA = dt;
  return bot.message(BM_TICK, 0, 0, 0, 0);
}

// The answers of n ticks.
inline std::vector<int32_t> ticks(XC_BASE &bot, float dt, int n) {
  std::vector<int32_t> answers;
  for (int i = 0; i < n; ++i)
    answers.push_back(tick(bot, dt));
  return answers;
}

// A transform at a position, otherwise reset.
inline XS_TRANSFORM3 at(float x, float y, float z = 0.0f) {
  XS_TRANSFORM3 t;
  t.set_position(x, y, z);
  return t;
}

inline void set_finish_event(XC_BASE &bot, XS_CALLBACK *record) {
  bot.message(BM_SET_FINISH_EVENT, 0, 0, 0, reinterpret_cast<intptr_t>(record));
}

// A finish record that counts its calls and keeps the last values it got.
struct FINISH_COUNTER {
  int32_t calls = 0;
  intptr_t object = 0;
  intptr_t argument = 0;
  XS_CALLBACK record{&FINISH_COUNTER::on_finish, "counter", this};

  static int32_t on_finish(intptr_t object, intptr_t argument) {
    auto *self = reinterpret_cast<FINISH_COUNTER *>(object);
    ++self->calls;
    self->object = object;
    self->argument = argument;
    return 1;
  }
};

} // namespace VEX
