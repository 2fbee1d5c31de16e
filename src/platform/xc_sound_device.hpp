// The sound output of the engine: opens the default OpenAL device with one
// context, places the listener and owns the list of live sounds, which the
// audio thread advances every 10 ms through update_all.
//
// When no device (or no context) can be opened the engine runs silently:
// sounds are still created and opened, and every play of them does nothing.
// This is said once on stderr.
//
// The list is guarded by the audio lock; create_sound and remove_sound run on
// the main thread, update_all on the audio thread. No OpenAL type appears
// here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "PRIMITIVES/xs_vector3.hpp"
#include "platform/xc_sound.hpp"

namespace VEX {

class XC_SOUND_DEVICE {
public:
  // The latest device constructed; null once it is destroyed.
  static XC_SOUND_DEVICE *instance;

  XC_SOUND_DEVICE();
  // Destroys every live sound, then the context and the device. When
  // xcSOUND_DEVICE points here it is cleared, under the audio lock, so the
  // audio thread does not reach a destroyed device.
  ~XC_SOUND_DEVICE();
  XC_SOUND_DEVICE(const XC_SOUND_DEVICE &) = delete;
  XC_SOUND_DEVICE &operator=(const XC_SOUND_DEVICE &) = delete;

  // Opens the default device, makes its context current and places the
  // listener at (1, 1, 1) looking along (1, 1, 2) with up (0, -1, 0).
  void open();
  bool is_open() const { return device_ != nullptr; }
  // Closes the device and its context at the end of the game, so OpenAL
  // does not find it open at exit. The live sounds stay, silent, until they
  // are removed; nothing plays from then on.
  void close();

  // One pass of the audio thread: updates every live sound in creation order.
  void update_all();

  // A new sound that decodes from the bytes (which must outlive it), owned by
  // the device; null when the bytes cannot be decoded.
  XC_SOUND *create_sound(const void *bytes, int32_t byte_count,
                         int32_t buffer_count, bool whole);
  // Destroys a live sound: 1, or -1 when it is not one of this device's.
  int32_t remove_sound(XC_SOUND *sound);
  size_t sound_count() const;

  // The device's pending ALC error (0 without a device).
  int32_t last_error();
  int32_t alc_error() const { return alc_error_; }
  // Applies listener_position to the listener.
  void apply_listener_position();

  XS_VECTOR3 listener_position;
  XS_VECTOR3 listener_velocity;
  // The orientation: the direction looked along, then up.
  XS_VECTOR3 listener_at;
  XS_VECTOR3 listener_up;

private:
  void *device_ = nullptr;
  void *context_ = nullptr;
  int32_t alc_error_ = 0;
  std::vector<std::unique_ptr<XC_SOUND>> live_sounds_;
};

} // namespace VEX
