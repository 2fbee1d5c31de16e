/*
 * Loads an SVG with librsvg, from a file or from bytes, and passes either handle to render_handle.
 * render_handle sizes a Cairo ARGB32 surface from the document's intrinsic pixel size, renders
 * into it, converts the pixels to straight RGBA and gives clear pixels their colour. The deleter
 * structs let unique_ptr release the handle, surface and context on every path, throws included.
 * failure builds the exception text.
 */
#include "svgrender/svg_picture.hpp"

#include "svgrender/clear_colour.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <cairo.h>
#include <librsvg/rsvg.h>

namespace svgrender {
namespace {

struct gobject_unref {
  void operator()(void *object) const { g_object_unref(object); }
};
struct surface_destroy {
  void operator()(cairo_surface_t *surface) const {
    cairo_surface_destroy(surface);
  }
};
struct context_destroy {
  void operator()(cairo_t *context) const { cairo_destroy(context); }
};

std::runtime_error failure(const std::string &name, const std::string &why,
                           GError *error = nullptr) {
  std::string text = name + ": " + why;
  if (error) {
    text += ": ";
    text += error->message;
    // failure takes the GError, copies its message and frees it, so callers must not free it
    // again.
    g_error_free(error);
  }
  return std::runtime_error(text);
}

// Cairo keeps native-endian premultiplied ARGB words; undo both.
std::vector<std::uint8_t> straight_rgba(cairo_surface_t *surface, int width,
                                        int height) {
  cairo_surface_flush(surface);
  const unsigned char *data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    const auto *row =
        reinterpret_cast<const std::uint32_t *>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t word = row[x];
      const unsigned a = word >> 24;
      unsigned channel[3] = {(word >> 16) & 0xFF, (word >> 8) & 0xFF,
                             word & 0xFF};
      std::uint8_t *out = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      for (int c = 0; c < 3; ++c)
        out[c] = a == 0 ? 0
                        : static_cast<std::uint8_t>(
                              std::min(255u, (channel[c] * 255 + a / 2) / a));
      out[3] = static_cast<std::uint8_t>(a);
    }
  }
  return rgba;
}

svg_picture render_handle(RsvgHandle *handle, const std::string &name) {
  gdouble width = 0, height = 0;
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) ||
      width <= 0 || height <= 0)
    throw failure(name, "the document has no width and height in pixels");
  svg_picture picture;
  // Fractional sizes round up so nothing is cut off: 100.2 by 50 gives a 101 by 50 picture, while
  // the viewport below keeps the exact size.
  picture.width = static_cast<int>(std::ceil(width));
  picture.height = static_cast<int>(std::ceil(height));
  // The 16384 cap on each side bounds the surface at 16384 * 16384 * 4 bytes, which is 1 GiB.
  if (picture.width > 16384 || picture.height > 16384)
    throw failure(name, "the document is larger than 16384 pixels");

  std::unique_ptr<cairo_surface_t, surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width,
                                 picture.height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
    throw failure(name, "no memory for the picture");
  std::unique_ptr<cairo_t, context_destroy> context(
      cairo_create(surface.get()));
  const RsvgRectangle viewport = {0, 0, width, height};
  GError *error = nullptr;
  if (!rsvg_handle_render_document(handle, context.get(), &viewport, &error))
    throw failure(name, "cannot be rendered", error);
  picture.rgba = straight_rgba(surface.get(), picture.width, picture.height);
  spread_colour_into_clear_pixels(picture);
  return picture;
}

} // namespace

svg_picture render_svg_file(const std::string &path) {
  GError *error = nullptr;
  std::unique_ptr<RsvgHandle, gobject_unref> handle(
      rsvg_handle_new_from_file(path.c_str(), &error));
  if (!handle)
    throw failure(path, "cannot be read as SVG", error);
  return render_handle(handle.get(), path);
}

svg_picture render_svg_text(const std::string &document,
                            const std::string &name) {
  GError *error = nullptr;
  std::unique_ptr<RsvgHandle, gobject_unref> handle(rsvg_handle_new_from_data(
      reinterpret_cast<const guint8 *>(document.data()), document.size(),
      &error));
  if (!handle)
    throw failure(name, "cannot be read as SVG", error);
  return render_handle(handle.get(), name);
}

} // namespace svgrender
