#include "resources/xc_sound_device_factory.hpp"

#include <utility>

#include "platform/xc_sound_device.hpp"

namespace VEX {

XC_SOUND *XC_SOUND_DEVICE_FACTORY::create_sound(const void *bytes,
                                                int32_t byte_count,
                                                int32_t buffer_count,
                                                bool whole) {
  return device.create_sound(bytes, byte_count, buffer_count, whole);
}

bool XC_SOUND_DEVICE_FACTORY::let_go_of_bytes(XC_SOUND *sound,
                                              XC_SOUND::BYTES_READER reader) {
  return sound && sound->let_go_of_bytes(std::move(reader));
}

int32_t XC_SOUND_DEVICE_FACTORY::remove_sound(XC_SOUND *sound) {
  return device.remove_sound(sound);
}

} // namespace VEX
