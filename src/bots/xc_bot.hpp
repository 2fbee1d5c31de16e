// What every bot class shares: its name and top priority, the finish record
// fired at most once, and the dispatch of BM_TICK, BM_SET_FINISH_EVENT and
// BM_FINISH to update() and finish().
//
// A bot changes one thing over a number of frames and advances by
// xcFRAME_DELTA per tick. Its targets and its finish record belong to others
// and must outlive it.
#pragma once

#include <cstdint>

#include "PRIMITIVES/xs_callback.hpp"
#include "bots/xc_base.hpp"

namespace VEX {

// The 32-bit float nearest to 3.4e38: bots walk before anything else.
constexpr float BOT_PRIORITY = 3.4e38f;

class XC_BOT : public XC_BASE {
public:
  // BM_TICK runs update(); BM_SET_FINISH_EVENT (record pointer in d) and
  // BM_FINISH run only for the bots that answer them; everything else is 0.
  int32_t message(int32_t code, intptr_t a, intptr_t b, intptr_t c,
                  intptr_t d) override;

  // One step: 0 while the bot runs, BR_FINISHED when it has finished.
  virtual int32_t update() = 0;
  // Jumps to the end state now; a later tick answers BR_FINISHED.
  virtual void finish() {}

  // Not owned; forgotten once fired.
  XS_CALLBACK *finish_event = nullptr;

protected:
  enum XE_ANSWERS : uint32_t {
    ANSWERS_TICK = 0,
    ANSWERS_FINISH_EVENT = 1,
    ANSWERS_FINISH = 2,
    ANSWERS_ALL = ANSWERS_FINISH_EVENT | ANSWERS_FINISH,
  };

  // A named bot: top priority, never drawn.
  XC_BOT(const char *name, uint32_t answers);
  // Keeps the base's name, priority and draw group.
  explicit XC_BOT(uint32_t answers) : answers_(answers) {}

  // Invokes the record, if any, and forgets it. The function gets the
  // record's target object; with pass_target it gets it as the argument too.
  void fire_finish_event(bool pass_target = false);

  static float dt();
  // While the delay is running a tick only counts it down: subtracts dt and
  // answers true.
  static bool count_down(float &delay);
  // count_down, and the tick that runs the delay out also runs on_end (the
  // bots that capture their start values then).
  template <typename F> static bool count_down(float &delay, F &&on_end) {
    if (!count_down(delay))
      return false;
    if (delay <= 0.0f)
      on_end();
    return true;
  }

private:
  uint32_t answers_;
};

} // namespace VEX
