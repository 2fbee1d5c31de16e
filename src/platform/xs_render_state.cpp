/*
 * Packs and compares the draw flags in one word: each setter clears just its own field before
 * writing it, and the comparison looks only at the compared mask.
 */
#include "platform/xs_render_state.hpp"

namespace VEX {
namespace {

// Bytes 0 and 1 plus wrap V and full transform; antialias at bit 18 is left out.
constexpr uint32_t COMPARED_BITS = 0x0000FFFFu | (1u << 16) | (1u << 17);

} // namespace

void XS_RENDER_STATE::set_byte(int index, uint8_t value) {
  const int shift = 8 * index;
  word = (word & ~(0xFFu << shift)) | uint32_t(value) << shift;
}

void XS_RENDER_STATE::set_bit(int index, bool on) {
  word = on ? word | (1u << index) : word & ~(1u << index);
}

void XS_RENDER_STATE::set_filter(uint32_t value) {
  // The value is cut to four bits first, so 18 stores filter 2 and cannot spill into byte 1.
  word = (word & ~0xF0u) | (value & 0xF) << 4;
}

void XS_RENDER_STATE::set_primitive(uint32_t value) {
  word = (word & ~0x7000u) | (value & 0x7) << 12;
}

// Only the low two mode bits count: 3 sets both wraps, 4 clears both.
void XS_RENDER_STATE::set_wrap(uint32_t mode) {
  set_bit(15, mode & 1u);
  set_bit(16, mode & 2u);
}

bool XS_RENDER_STATE::equals(const XS_RENDER_STATE &current,
                             const XS_RENDER_STATE &next) {
  return ((current.word ^ next.word) & COMPARED_BITS) == 0;
}

// The XOR in equals is symmetric, so the swapped argument order gives the same answer.
bool XS_RENDER_STATE::differs(const XS_RENDER_STATE &next,
                              const XS_RENDER_STATE &current) {
  return !equals(current, next);
}

} // namespace VEX
