// The base of every behaviour (bot) and of the framework's page-list items:
// identification, a priority and two group bytes, and one virtual entry point,
// message(), through which every command arrives.
//
// Message arguments are pointer-sized so that a record or object pointer can
// travel in them (BM_SET_FINISH_EVENT passes an XS_CALLBACK pointer in d).
#pragma once

#include <cstdint>
#include <string>

namespace VEX {

// Message codes.
constexpr int32_t BM_TICK = 1;
constexpr int32_t BM_DRAW = 2;
constexpr int32_t BM_SIGNAL = 4;
constexpr int32_t BM_SET_FINISH_EVENT = 38;
constexpr int32_t BM_FINISH = 45;

// Answers besides 0 (nothing to report).
constexpr int32_t BR_STOP = -109;     // the container's walk stops here
constexpr int32_t BR_FINISHED = -113; // done: the container deletes the object

// The four characters as one word, first character in the lowest byte.
constexpr uint32_t make_bot_id(char c0, char c1, char c2, char c3) {
  return uint32_t(uint8_t(c0)) | uint32_t(uint8_t(c1)) << 8 |
         uint32_t(uint8_t(c2)) << 16 | uint32_t(uint8_t(c3)) << 24;
}

class XC_BASE {
public:
  XC_BASE() = default;
  XC_BASE(const XC_BASE &) = delete;
  XC_BASE &operator=(const XC_BASE &) = delete;
  virtual ~XC_BASE() = default;

  // Every derived class answers; codes it does not know give 0.
  virtual int32_t message(int32_t code, intptr_t a, intptr_t b, intptr_t c,
                          intptr_t d) = 0;

  std::string name = "nonamed";
  std::string lastname = "nolastname";
  uint32_t id = make_bot_id('n', 'o', 'i', 'd');
  // Walk order of a container, highest first.
  float priority = 0.0f;
  // Cleared when the object is taken out of a container.
  uint32_t flags = 0;
  uint8_t update_group = 1;
  uint8_t draw_group = 1;
};

} // namespace VEX
