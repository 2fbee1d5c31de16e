// A decoded picture in memory, and the PNG decoder that makes one.
//
// Pixels are 8-bit red, green, blue, alpha in that byte order, rows from the
// top, packed (row pitch = width x 4). Decoding refuses anything that is not
// a whole, sane PNG; it never hands out a partly decoded picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace VEX {

struct XS_IMAGE {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;
};

// Largest side accepted, so a forged header cannot ask for gigabytes.
constexpr int32_t XC_IMAGE_MAX_SIDE = 16384;

// True with `image` filled; false with `image` emptied and `error` (when
// given) saying why.
bool decode_png(const void *bytes, size_t count, XS_IMAGE &image,
                std::string *error = nullptr);

// The picture as PNG bytes; empty on failure.
std::vector<uint8_t> encode_png(const XS_IMAGE &image);

// Writes the picture as a PNG file; false on failure.
bool write_png(const std::string &path, const XS_IMAGE &image);

} // namespace VEX
