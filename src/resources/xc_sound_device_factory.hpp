// The game's sound factory: sounds made and removed by the engine's sound
// device. The device must outlive the factory and every sound it made.
#pragma once

#include "resources/xc_sound_factory.hpp"

namespace VEX {

class XC_SOUND_DEVICE;

class XC_SOUND_DEVICE_FACTORY : public XC_SOUND_FACTORY {
public:
  explicit XC_SOUND_DEVICE_FACTORY(XC_SOUND_DEVICE &device) : device(device) {}

  XC_SOUND *create_sound(const void *bytes, int32_t byte_count,
                         int32_t buffer_count, bool whole) override;
  bool reads_its_bytes(const XC_SOUND *sound) override;
  int32_t remove_sound(XC_SOUND *sound) override;

private:
  XC_SOUND_DEVICE &device;
};

} // namespace VEX
