/*
 * Reads the icon file through the file system, decodes it as PNG and hands the picture to the
 * window. Each failure is reported by a single stderr line that names its reason.
 */
#include "SERVICE/window_icon.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/xc_file_system.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xs_image.hpp"

namespace VEX {

bool give_window_its_icon(XC_MAIN_WINDOW &window,
                          const XC_FILE_SYSTEM &file_system) {
  if (!window.get_handle())
    return false;
  uint8_t *bytes = nullptr;
  int32_t size = 0;
  // This reason stays when read_entry fails; decode_png is given it to fill in with its own.
  std::string why = "it is not there";
  XS_IMAGE picture;
  if (file_system.read_entry(XC_WINDOW_ICON_FOLDER, XC_WINDOW_ICON_FILE, "",
                             bytes, size) == XC_FILE_SYSTEM::READ_OK) {
    decode_png(bytes, size_t(size), picture, &why);
    std::free(bytes);
  }
  // Empty pixels mean that the read or the decode produced no picture.
  if (!picture.pixels.empty()) {
    if (window.set_icon(picture))
      return true;
    why = "the window system refused it";
  }
  std::fprintf(stderr, "The window has no icon: %s/%s: %s.\n",
               XC_WINDOW_ICON_FOLDER, XC_WINDOW_ICON_FILE, why.c_str());
  return false;
}

} // namespace VEX
