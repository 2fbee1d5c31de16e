// The render flags a draw carries, packed into three bytes of one word.
//
// Byte 0: bit 0 blend off, 1 alpha blend, 2 additive, 3 spare (compared),
//         4-7 filter (0, 1 point; 2 linear; 3 anisotropic; more: unchanged).
// Byte 1: bit 0 spare (compared), 1 depth test, 2 textured, 3 lighting,
//         4-6 primitive (0 points, 1 lines, 2 triangles, 3 point sprites),
//         7 wrap U (word bit 15).
// Byte 2: bit 0 wrap V (word bit 16), 1 full transform set (bit 17),
//         2 antialias (bit 18). The fourth byte carries nothing.
// The renderer sends a batch whenever the compared bits differ; the antialias
// bit and bits 19 up take no part in the comparison.
#pragma once

#include <cstdint>

namespace VEX {

enum XE_PRIMITIVE : uint32_t {
  PRIM_POINTS = 0,
  PRIM_LINES = 1,
  PRIM_TRIANGLES = 2,
  PRIM_POINT_SPRITES = 3,
};

struct XS_RENDER_STATE {
  uint32_t word = 0;

  XS_RENDER_STATE() = default;
  // From the three bytes, lowest first.
  XS_RENDER_STATE(uint8_t byte0, uint8_t byte1, uint8_t byte2)
      : word(uint32_t(byte0) | uint32_t(byte1) << 8 | uint32_t(byte2) << 16) {}

  void clear() { word = 0; }

  uint8_t byte(int index) const { return uint8_t(word >> (8 * index)); }
  void set_byte(int index, uint8_t value);

  bool blend_off() const { return bit(0); }
  bool alpha_blend() const { return bit(1); }
  bool additive() const { return bit(2); }
  uint32_t filter() const { return (word >> 4) & 0xF; }
  bool depth_test() const { return bit(9); }
  bool textured() const { return bit(10); }
  bool lighting() const { return bit(11); }
  uint32_t primitive() const { return (word >> 12) & 0x7; }
  bool wrap_u() const { return bit(15); }
  bool wrap_v() const { return bit(16); }
  bool full_transform() const { return bit(17); }
  bool antialias() const { return bit(18); }

  void set_alpha_blend(bool on) { set_bit(1, on); }
  void set_filter(uint32_t value);
  void set_textured(bool on) { set_bit(10, on); }
  void set_primitive(uint32_t value);
  // 1 wrap U, 2 wrap V, 3 both, 0 clamp.
  void set_wrap(uint32_t mode);
  void set_full_transform(bool on) { set_bit(17, on); }

  // Byte 0, byte 1 and word bits 16 and 17 equal.
  static bool equals(const XS_RENDER_STATE &current,
                     const XS_RENDER_STATE &next);
  static bool differs(const XS_RENDER_STATE &next,
                      const XS_RENDER_STATE &current);

private:
  bool bit(int index) const { return (word >> index) & 1u; }
  void set_bit(int index, bool on);
};

} // namespace VEX
