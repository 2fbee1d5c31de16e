// How much of the frame filter a device gets, chosen in one place:
//  - off: every call goes on at once, as if there were no filter;
//  - skip: frames are held, and one equal to the frame on screen is neither
//    drawn nor presented (pays on every device);
//  - full: the held frames are also trimmed on the CPU before they go
//    (software_frame_stage.hpp), which pays only where the pixels are
//    filled by the processor.
// FLUMARA_FRAME_FILTER=off|skip|full forces the mode, for debugging.
#pragma once

#include <string>

#include "platform/xc_render_device.hpp"

namespace VEX {

enum class XE_FRAME_FILTER { off, skip, full };

struct XS_FRAME_FILTER_CHOICE {
  XE_FRAME_FILTER mode = XE_FRAME_FILTER::skip;
  // The one line that says it, e.g. "Frame filter: full (the pixels are
  // filled by the processor)."
  std::string line;
};

// The mode for the device (created) under the setting `forced` (the
// environment variable's value, or null).
XS_FRAME_FILTER_CHOICE choose_frame_filter(const XC_RENDER_DEVICE &device,
                                           const char *forced);

} // namespace VEX
