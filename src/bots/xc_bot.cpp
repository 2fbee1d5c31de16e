/*
 * Implements the shared bot plumbing: message dispatch by code, one-shot firing of the finish
 * record, and frame-time helpers that read xcFRAME_DELTA.
 */
#include "bots/xc_bot.hpp"

#include "SERVICE/xc_globals.hpp"

namespace VEX {

XC_BOT::XC_BOT(const char *bot_name, uint32_t answers) : answers_(answers) {
  name = bot_name;
  priority = BOT_PRIORITY;
  draw_group = 0;
}

int32_t XC_BOT::message(int32_t code, intptr_t a, intptr_t b, intptr_t c,
                        intptr_t d) {
  switch (code) {
  case BM_TICK:
    return update();
  case BM_SET_FINISH_EVENT:
    if (answers_ & ANSWERS_FINISH_EVENT)
      finish_event = reinterpret_cast<XS_CALLBACK *>(d);
    return 0;
  case BM_FINISH:
    if (answers_ & ANSWERS_FINISH)
      finish();
    return 0;
  default:
    return 0;
  }
}

void XC_BOT::fire_finish_event(bool pass_target) {
  XS_CALLBACK *record = finish_event;
  if (!record)
    return;
  // Cleared before the call, so the record fires at most once, even if its function reaches back
  // into this bot.
  finish_event = nullptr;
  invoke_callback(record,
                  pass_target ? reinterpret_cast<intptr_t>(record->target) : 0);
}

float XC_BOT::dt() {
  return xcFRAME_DELTA;
}

bool XC_BOT::count_down(float &delay) {
  // A delay at or below zero counts as run out. For example, delay 0.05 with dt 0.1 counts down
  // once to -0.05, and the next call answers false.
  if (delay <= 0.0f)
    return false;
  delay -= xcFRAME_DELTA;
  return true;
}

} // namespace VEX
