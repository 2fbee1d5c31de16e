// A widget whose passes report a chosen event type and write down, in one
// log shared by a tree, which widget ran which slot.
#pragma once

#include <string>
#include <vector>

#include "gui/xc_gui_object.hpp"

namespace VEX {

using CALL_LOG = std::vector<std::string>;

class PROBE : public XC_GUI_OBJECT {
public:
  PROBE(int32_t id, CALL_LOG &log, int32_t reply = GE_NONE)
      : XC_GUI_OBJECT(id), reply(reply), log(log) {}

  XS_GUI_EVENT *update() override { return answer("tick"); }
  XS_GUI_EVENT *on_key_up() override { return answer("up"); }
  XS_GUI_EVENT *on_key_down() override { return answer("down"); }
  XS_GUI_EVENT *on_pointer_move() override { return answer("move"); }
  void on_pointer_lost() override { note("lost"); }
  void draw() override { note("draw"); }
  void set_position(float x, float y, float z) override {
    note("place");
    XC_GUI_OBJECT::set_position(x, y, z);
  }

  // The type every pass reports; GE_NONE reports nothing.
  int32_t reply;

private:
  void note(const char *slot) {
    log.push_back(std::to_string(get_id()) + ":" + slot);
  }
  XS_GUI_EVENT *answer(const char *slot) {
    note(slot);
    event.type = reply;
    return reply != GE_NONE ? &event : nullptr;
  }

  CALL_LOG &log;
};

} // namespace VEX
