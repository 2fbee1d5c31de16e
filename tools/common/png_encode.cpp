/*
 * Checks that the buffer holds exactly width * height RGBA pixels, then runs libpng's simplified
 * writer twice: first with no buffer, to learn the encoded size, then into a vector of that size.
 */
#include "common/png_encode.hpp"

#include <cstring>
#include <stdexcept>

#include <png.h>

namespace tool_common {

std::vector<std::uint8_t> encode_png(int width, int height,
                                     const std::vector<std::uint8_t> &pixels) {
  // The product is taken in size_t, so a large picture does not overflow int; a 2 x 3 picture
  // needs exactly 24 bytes, and 23 or 25 throws.
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * height * 4)
    throw std::runtime_error("the picture has no pixels to write");
  png_image image;
  // The simplified API expects the structure zeroed before the version and format are filled in.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;

  png_alloc_size_t size = 0;
  // The zero row stride means rows are packed at width * 4 bytes, the layout checked above; a null
  // buffer only stores the needed byte count in size.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0,
                                 nullptr))
    throw std::runtime_error(std::string("the picture cannot be encoded: ") +
                             image.message);
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0,
                                 nullptr))
    throw std::runtime_error(std::string("the picture cannot be encoded: ") +
                             image.message);
  // The second write sets size to the bytes actually written, which can be fewer than the first
  // estimate, so the vector is cut to that.
  out.resize(size);
  return out;
}

} // namespace tool_common
