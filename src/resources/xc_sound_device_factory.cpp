/*
 * Forwards sound creation and removal to the sound device it wraps. A null sound, or one the
 * device says still reads its given bytes, counts as reading them, so its caller keeps those bytes
 * alive.
 */
#include "resources/xc_sound_device_factory.hpp"

#include "platform/xc_sound.hpp"
#include "platform/xc_sound_device.hpp"

namespace VEX {

XC_SOUND *XC_SOUND_DEVICE_FACTORY::create_sound(const void *bytes,
                                                int32_t byte_count,
                                                int32_t buffer_count,
                                                bool whole) {
  return device.create_sound(bytes, byte_count, buffer_count, whole);
}

bool XC_SOUND_DEVICE_FACTORY::reads_its_bytes(const XC_SOUND *sound) {
  return !sound || sound->reads_given_bytes();
}

int32_t XC_SOUND_DEVICE_FACTORY::remove_sound(XC_SOUND *sound) {
  return device.remove_sound(sound);
}

} // namespace VEX
