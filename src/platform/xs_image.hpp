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

// The largest picture a texture of ours needs: no atlas the data build
// packs is larger. A forged header asking for more is refused before
// anything is allocated.
constexpr int32_t XC_IMAGE_MAX_SIDE = 8192;
constexpr int64_t XC_IMAGE_MAX_PIXELS = int64_t(4096) * 4096;
// Deflate cannot expand beyond this, so a file can never fill more pixels
// than its size times this.
constexpr int64_t XC_PNG_MAX_INFLATE_RATIO = 1032;

// True with `image` filled; false with `image` emptied and `error` (when
// given) saying why. A damaged checksum on any chunk, ancillary ones such as
// tRNS included, is a broken file; so is a header asking for more pixels
// than the file's data could fill.
bool decode_png(const void *bytes, size_t count, XS_IMAGE &image,
                std::string *error = nullptr);

// Reads the file and decodes it as decode_png does; false (with `image`
// emptied) for a file that cannot be read as well. Safe on any thread.
bool decode_png_file(const std::string &path, XS_IMAGE &image);

// The picture as PNG bytes; empty on failure.
std::vector<uint8_t> encode_png(const XS_IMAGE &image);

// Writes the picture as a PNG file; false on failure.
bool write_png(const std::string &path, const XS_IMAGE &image);

} // namespace VEX
