/*
 * Picks the frame-filter mode for a device and builds one line that says why. A forced value that
 * names a known mode wins. Otherwise a device that rasterises on the CPU, or that keeps its
 * picture, gets full. Any other device keeps the default, skip.
 */
#include "platform/frame_filter_mode.hpp"

#include <cstring>

namespace VEX {

XS_FRAME_FILTER_CHOICE choose_frame_filter(const XC_RENDER_DEVICE &device,
                                           const char *forced) {
  static const struct {
    const char *name;
    XE_FRAME_FILTER mode;
  } modes[] = {{"off", XE_FRAME_FILTER::off},
               {"skip", XE_FRAME_FILTER::skip},
               {"full", XE_FRAME_FILTER::full}};
  XS_FRAME_FILTER_CHOICE choice;
  std::string why;
  bool set = false;
  // The names differ, so at most one entry matches and the loop needs no break.
  for (const auto &known : modes)
    if (forced && std::strcmp(forced, known.name) == 0) {
      choice.mode = known.mode;
      why = std::string("FLUMARA_FRAME_FILTER=") + known.name;
      set = true;
    }
  if (!set && device.rasterises_on_cpu()) {
    choice.mode = XE_FRAME_FILTER::full;
    why = device.keeps_picture()
              ? "the pixels are filled by the processor and the picture is "
                "kept between frames"
              : "the pixels are filled by the processor";
  } else if (!set && device.keeps_picture()) {
    choice.mode = XE_FRAME_FILTER::full;
    why = "the picture is kept between frames";
  } else if (!set) {
    why = "the device fills the pixels itself";
  }
  const char *name = choice.mode == XE_FRAME_FILTER::off    ? "off"
                     : choice.mode == XE_FRAME_FILTER::skip ? "skip"
                                                            : "full";
  // An empty forced value counts as unset and adds nothing to the line.
  if (forced && *forced && !set)
    why += std::string("; FLUMARA_FRAME_FILTER=") + forced +
           " is none of off, skip, full";
  choice.line = std::string("Frame filter: ") + name + " (" + why + ").";
  return choice;
}

} // namespace VEX
