// What a widget reports from a pass: its id and the kind of event, kept in
// the widget itself and handed up the tree by pointer. Also the widget type
// codes every widget class sets in its constructor.
#pragma once

#include <cstdint>

namespace VEX {

struct XS_GUI_EVENT {
  int32_t id = 0;
  // One of XE_GUI_EVENT; GE_NONE when the last pass left the widget alone.
  int32_t type = 0;
};

enum XE_GUI_EVENT : int32_t {
  GE_NONE = 0,
  // Reported by no widget; the focus rule still treats it as a press.
  GE_PRESS_LIKE = 2,
  GE_ENTER = 3,
  GE_LEAVE = 4,
  GE_DOWN = 7,
  GE_CLICK = 8,
  GE_DRAG = 9,
  GE_CHANGED = 10,
  GE_FOCUS = 11,
};

// Informational: neither the walks nor the container read it.
enum XE_GUI_WIDGET_TYPE : int32_t {
  GT_OBJECT = 0,
  GT_BUTTON = 1,
  GT_CHECKBOX = 2,
  GT_TEXTBOX = 3,
  GT_LINEBOX = 4,
  GT_PROGRESS_BAR = 5,
  GT_PANEL = 7,
  GT_LABEL = 8,
  GT_IMAGE = 9,
  GT_SLIDER = 11,
  GT_WLABEL = 13,
  GT_LISTBOX = 14,
  GT_PANEL9 = 15,
  GT_CHECKBOX_IOS = 16,
};

// The layout's script events, one callback record each.
enum XE_GUI_SCRIPT : int32_t {
  GS_ENTER = 0,
  GS_LEAVE = 1,
  GS_DOWN = 2,
  GS_UP = 3,
};

} // namespace VEX
