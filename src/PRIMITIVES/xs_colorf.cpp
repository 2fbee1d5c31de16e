/*
 * Converts between float colours and 0xAARRGGBB words, one byte channel at a time.
 */
#include "PRIMITIVES/xs_colorf.hpp"

namespace VEX {
namespace {

// Channels are multiplied by this rather than divided by 255; a byte of 255 gives about 1.
constexpr float BYTE_TO_UNIT = 0.003921569f;

uint32_t channel_byte(float c) {
  if (c >= 1.0f)
    return 255;
  if (!(c > 0.0f)) // also a NaN channel
    return 0;
  // Rounds to nearest: 0.5 gives 128.
  return static_cast<uint32_t>(c * 255.0f + 0.5f);
}

float byte_channel(uint32_t argb, int shift) {
  return float((argb >> shift) & 0xFFu) * BYTE_TO_UNIT;
}

} // namespace

XS_COLORF::XS_COLORF(uint32_t argb)
    : r(byte_channel(argb, 16)), g(byte_channel(argb, 8)),
      b(byte_channel(argb, 0)), a(byte_channel(argb, 24)) {}

uint32_t XS_COLORF::to_dword() const {
  return channel_byte(a) << 24 | channel_byte(r) << 16 | channel_byte(g) << 8 |
         channel_byte(b);
}

} // namespace VEX
