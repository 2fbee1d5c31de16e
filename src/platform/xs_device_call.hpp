// The one vocabulary of the device interface's calls: the kinds a log or a
// frame record names them by, and how a state call's words are made from its
// arguments and turned back into the call.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/xc_render_device.hpp"

namespace VEX {

struct XS_DEVICE_CALL {
  enum XE_KIND : uint8_t {
#define FLUMARA_STATE_CALL_KIND(kind, method, parameters, arguments) kind,
    FLUMARA_DEVICE_STATE_CALLS(FLUMARA_STATE_CALL_KIND)
#undef FLUMARA_STATE_CALL_KIND
    // The last state call: its matrix is kept apart from the words.
    TRANSFORM,
    // The calls that paint.
    CLEAR,
    DRAW,
    DRAW_POINTS,
    // The rest, which a frame record never holds.
    CREATE,
    RESET,
    BEGIN_SCENE,
    END_SCENE,
    PRESENT,
    CREATE_TEXTURE,
    WRITE_TEXTURE,
    READ_TEXTURE,
    DESTROY_TEXTURE,
    RELEASE,
    CREATE_TARGET,
    DESTROY_TARGET,
    SET_TARGET,
    CREATE_BUFFER,
    DESTROY_BUFFER,
    SCISSOR,
    PRESENT_AREA,
  };
  // The state calls kept as words: those of FLUMARA_DEVICE_STATE_CALLS.
  static constexpr size_t WORD_CALLS = TRANSFORM;
  static constexpr bool is_state(XE_KIND kind) {
    return kind <= TRANSFORM;
  }

  XE_KIND kind;
  // The recording device's log: arguments in the order of the call, a flag
  // as 0 or 1, a filter or draw kind as its enum value, sizes and counts as
  // given.
  int32_t a = 0, b = 0, c = 0, d = 0;
};

// A state call's arguments as words.
using XS_CALL_WORDS = std::array<uint32_t, 3>;
template <typename... ARGUMENTS>
XS_CALL_WORDS call_words(ARGUMENTS... arguments) {
  return XS_CALL_WORDS{uint32_t(arguments)...};
}

namespace detail {
template <typename... PARAMETERS, size_t... I>
void call_from_words(XC_RENDER_DEVICE &device,
                     void (XC_RENDER_DEVICE::*method)(PARAMETERS...),
                     const XS_CALL_WORDS &words, std::index_sequence<I...>) {
  (device.*method)(static_cast<PARAMETERS>(words[I])...);
}
template <typename... PARAMETERS>
void call_from_words(XC_RENDER_DEVICE &device,
                     void (XC_RENDER_DEVICE::*method)(PARAMETERS...),
                     const XS_CALL_WORDS &words) {
  call_from_words(device, method, words,
                  std::index_sequence_for<PARAMETERS...>());
}
} // namespace detail

// Makes the state call `kind` (one of FLUMARA_DEVICE_STATE_CALLS) on the
// device again from its words.
inline void replay_state_call(XC_RENDER_DEVICE &device,
                              XS_DEVICE_CALL::XE_KIND kind,
                              const XS_CALL_WORDS &words) {
  switch (kind) {
#define FLUMARA_REPLAY_STATE_CALL(kind, method, parameters, arguments)         \
  case XS_DEVICE_CALL::kind:                                                   \
    return detail::call_from_words(device, &XC_RENDER_DEVICE::method, words);
    FLUMARA_DEVICE_STATE_CALLS(FLUMARA_REPLAY_STATE_CALL)
#undef FLUMARA_REPLAY_STATE_CALL
  default:
    return;
  }
}

} // namespace VEX
