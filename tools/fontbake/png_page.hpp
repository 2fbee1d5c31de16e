// Encodes an RGBA page as PNG with libpng.
#pragma once

#include <cstdint>
#include <vector>

namespace fontbake {

// `pixels`: width * height RGBA, straight alpha, rows top to bottom.
// Throws std::runtime_error when libpng fails.
std::vector<std::uint8_t> encode_png(int width, int height,
                                     const std::vector<std::uint8_t> &pixels);

} // namespace fontbake
