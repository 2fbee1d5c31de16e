// Widgets that are pressed: the gui fixture with the strips of the pressable
// widgets, a key state written straight into the input state, the frame a
// strip widget shows, and script records that log their event letter.
//
// Pictures: "button5.png" 500 x 40 (100-pixel frames), "button502.png"
// 502 x 40, "button2.png" 120 x 30 (60-pixel frames), "bar.png" 400 x 20
// (a 200-pixel bar), "switch.png" 80 x 30 with "knob.png" 30 x 30,
// "slider_knob.png" 20 x 20, and the nine PANEL9 pieces "p9_<row><col>.png"
// with unequal corners: top-left 10 x 8, top-right 14 x 8, bottom-left
// 10 x 12, bottom-right 14 x 12; edges and centre 16 x 16 except where a
// side must match (top 16 x 8, bottom 16 x 12, left 10 x 16, right 14 x 16).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gui/gui_fixture.hpp"
#include "gui/xc_gui_object.hpp"

namespace VEX {

// What the scripts invoked so far, one letter each: E enter, L leave,
// D down, U up, G grab, F filled.
inline std::string &script_log() {
  static std::string log;
  return log;
}

template <char LETTER> int32_t log_letter(intptr_t, intptr_t) {
  script_log() += LETTER;
  return 1;
}

class PressFixture : public GuiFixture {
protected:
  void SetUp() override {
    GuiFixture::SetUp();
    image("button5.png", 500, 40);
    image("button502.png", 502, 40);
    image("button2.png", 120, 30);
    image("bar.png", 400, 20);
    image("switch.png", 80, 30);
    image("knob.png", 30, 30);
    image("slider_knob.png", 20, 20);
    const struct {
      const char *name;
      int32_t w, h;
    } pieces[] = {{"p9_11", 10, 8},  {"p9_12", 16, 8},  {"p9_13", 14, 8},
                  {"p9_21", 10, 16}, {"p9_22", 16, 16}, {"p9_23", 14, 16},
                  {"p9_31", 10, 12}, {"p9_32", 16, 12}, {"p9_33", 14, 12}};
    for (const auto &piece : pieces)
      image(std::string(piece.name) + ".png", piece.w, piece.h);
    // The data folder is read when mounted.
    mount({"fonts"});
    script_log().clear();
  }

  // Every key up and still, then `key` in the given state byte (1 went
  // down, 255 went up); key 0 leaves every key still.
  void keys(int32_t key = 0, uint8_t state = 0) {
    for (uint8_t &k : input.keys)
      k = 0;
    if (key)
      input.keys[key] = state;
  }

  // One pass with the pointer at (x, y) and `key` in the given state: P
  // the pointer pass, D the press pass, U the release pass, T the tick.
  // Answers the event type the pass left; a pass (not the tick, which may
  // answer an event of type 0) must answer its record exactly when it left
  // one.
  int32_t pass(XC_GUI_OBJECT &widget, char which, int32_t x, int32_t y,
               int32_t key = 0, uint8_t state = 0) {
    point_at(x, y);
    keys(key, state);
    XS_GUI_EVENT *report = which == 'P'   ? widget.on_pointer_move()
                           : which == 'D' ? widget.on_key_down()
                           : which == 'U' ? widget.on_key_up()
                                          : widget.update();
    if (which != 'T') {
      EXPECT_EQ(report, widget.event.type ? &widget.event : nullptr);
    }
    return widget.event.type;
  }

  // Script records on the widget that log E, L, D and U.
  static void log_scripts(XC_GUI_OBJECT &widget) {
    widget.scripts[GS_ENTER].reset(new_callback(log_letter<'E'>, "e", nullptr));
    widget.scripts[GS_LEAVE].reset(new_callback(log_letter<'L'>, "l", nullptr));
    widget.scripts[GS_DOWN].reset(new_callback(log_letter<'D'>, "d", nullptr));
    widget.scripts[GS_UP].reset(new_callback(log_letter<'U'>, "u", nullptr));
  }

  // The frame of an n-frame strip that the first quad drawn shows.
  int32_t frame_drawn(XC_GUI_OBJECT &widget, int32_t frames = 5) {
    widget.draw();
    const std::vector<DRAWN_QUAD> quads = drawn();
    if (quads.empty())
      return -1;
    return int32_t(std::lround(quads[0].u0 * float(frames)));
  }
};

} // namespace VEX
