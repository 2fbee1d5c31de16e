// Encodes an RGBA picture as PNG with libpng. The simplified writer sets no
// time or text chunk, so the same pixels always give the same bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace tool_common {

// `pixels`: width * height RGBA, straight alpha, rows top to bottom.
// Throws std::runtime_error when libpng fails.
std::vector<std::uint8_t> encode_png(int width, int height,
                                     const std::vector<std::uint8_t> &pixels);

} // namespace tool_common
