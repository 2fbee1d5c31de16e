/*
 * Implements the sound device: open takes the default OpenAL device, makes one context current and
 * places the listener. close and the destructor tear down in reverse order: sounds first, then the
 * context, then the device. Every member that touches OpenAL or the live list holds the audio
 * lock, which the audio thread also takes around update_all. A failed open leaves device_ and
 * context_ null, and that null makes update_all, apply_listener_position and last_error do
 * nothing. Sounds are owned through unique_ptr, so erasing one from the list destroys it.
 */
#include "platform/xc_sound_device.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "SERVICE/xc_globals.hpp"
#include "platform/sound_library_logs.hpp"
#include "platform/xc_mutex.hpp"

namespace VEX {

// Set by each constructor and cleared by the destructor only while it still points at that device.
XC_SOUND_DEVICE *XC_SOUND_DEVICE::instance = nullptr;

namespace {

ALCdevice *as_device(void *device) {
  return static_cast<ALCdevice *>(device);
}

ALCcontext *as_context(void *context) {
  return static_cast<ALCcontext *>(context);
}

} // namespace

// open replaces these starting listener values when a device opens; listener_up keeps (0, -1, 0)
// either way.
XC_SOUND_DEVICE::XC_SOUND_DEVICE()
    : listener_position(0.0f, 0.0f, 1.0f), listener_velocity(0.0f, 0.0f, 0.0f),
      listener_at(0.0f, 0.0f, 0.0f), listener_up(0.0f, -1.0f, 0.0f) {
  instance = this;
}

XC_SOUND_DEVICE::~XC_SOUND_DEVICE() {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  // This is cleared under the audio lock before anything is torn down. The audio thread reads
  // xcSOUND_DEVICE under the same lock, so it either finishes its pass first or finds null
  // afterwards.
  if (xcSOUND_DEVICE == this)
    xcSOUND_DEVICE = nullptr;
  if (instance == this)
    instance = nullptr;
  // The sounds' sources and buffers live in the context: delete them first.
  live_sounds_.clear();
  close();
}

void XC_SOUND_DEVICE::close() {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  // Each sound gives back its sources and buffers while the context still exists; the sounds
  // themselves stay in the list.
  for (const std::unique_ptr<XC_SOUND> &sound : live_sounds_)
    sound->leave_context();
  if (context_) {
    if (alcGetCurrentContext() == as_context(context_))
      alcMakeContextCurrent(nullptr);
    alcDestroyContext(as_context(context_));
    context_ = nullptr;
  }
  if (device_) {
    alcCloseDevice(as_device(device_));
    device_ = nullptr;
  }
}

void XC_SOUND_DEVICE::open() {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  // A second open while a device is open does nothing.
  if (device_)
    return;
  QUIET_SOUND_OPENING quiet;
  ALCdevice *device = alcOpenDevice(nullptr);
  if (!device) {
    const std::string reason = quiet.last_alsa_error();
    std::fprintf(stderr, "No sound device%s: the game runs without sound.\n",
                 reason.empty() ? "" : (" (ALSA: " + reason + ")").c_str());
    return;
  }
  // No effect sends: the game plays no effects, and OpenAL Soft sets aside
  // room for each send in every one of its 256 voices (some 0.8 MiB for the
  // default two).
  const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
  // The attribute list is key, value pairs ending in a 0 key; the creation error is kept in
  // alc_error_ even when creation succeeds.
  ALCcontext *context = alcCreateContext(device, attributes);
  alc_error_ = alcGetError(device);
  // On failure both the context and the device are released, so device_ stays null and the engine
  // runs silent.
  if (!context || !alcMakeContextCurrent(context)) {
    std::fprintf(stderr,
                 "The sound device has no context: the game runs without "
                 "sound.\n");
    if (context)
      alcDestroyContext(context);
    alcCloseDevice(device);
    return;
  }
  device_ = device;
  context_ = context;

  listener_position = XS_VECTOR3(1.0f, 1.0f, 1.0f);
  listener_velocity = XS_VECTOR3(0.0f, 0.0f, 0.0f);
  listener_at = XS_VECTOR3(1.0f, 1.0f, 2.0f);
  const ALfloat position[3] = {listener_position.x, listener_position.y,
                               listener_position.z};
  const ALfloat velocity[3] = {listener_velocity.x, listener_velocity.y,
                               listener_velocity.z};
  const ALfloat orientation[6] = {listener_at.x, listener_at.y, listener_at.z,
                                  listener_up.x, listener_up.y, listener_up.z};
  alListenerfv(AL_POSITION, position);
  alListenerfv(AL_VELOCITY, velocity);
  alListenerfv(AL_ORIENTATION, orientation);
  // Reading the error also resets it, so last_error reports only what came after open.
  alc_error_ = alcGetError(device);
}

void XC_SOUND_DEVICE::update_all() {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  // After close device_ is null, so no sound is updated, not even a delayed start counting down.
  if (!device_)
    return;
  for (const std::unique_ptr<XC_SOUND> &sound : live_sounds_)
    sound->update();
}

XC_SOUND *XC_SOUND_DEVICE::create_sound(const void *bytes, int32_t byte_count,
                                        int32_t buffer_count, bool whole) {
  // The sound decodes before the list lock is taken here; an undecodable one is destroyed by its
  // unique_ptr on return.
  auto sound = std::make_unique<XC_SOUND>();
  if (sound->open(bytes, byte_count, buffer_count, whole) != 1)
    return nullptr;
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  live_sounds_.push_back(std::move(sound));
  // The pointer stays valid until remove_sound or the device's destruction; growing the vector
  // moves only the unique_ptr.
  return live_sounds_.back().get();
}

int32_t XC_SOUND_DEVICE::remove_sound(XC_SOUND *sound) {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  auto found = std::find_if(live_sounds_.begin(), live_sounds_.end(),
                            [sound](const std::unique_ptr<XC_SOUND> &live) {
                              return live.get() == sound;
                            });
  // A pointer not in the list, or already removed, answers -1.
  if (found == live_sounds_.end())
    return -1;
  live_sounds_.erase(found);
  return 1;
}

size_t XC_SOUND_DEVICE::sound_count() const {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  return live_sounds_.size();
}

int32_t XC_SOUND_DEVICE::last_error() {
  // alcGetError answers the pending error and resets it, so two calls in a row give the error,
  // then 0.
  return device_ ? alcGetError(as_device(device_)) : 0;
}

void XC_SOUND_DEVICE::apply_listener_position() {
  std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
  // Only the position is sent; velocity and orientation stay as open set them.
  if (!context_)
    return;
  const ALfloat position[3] = {listener_position.x, listener_position.y,
                               listener_position.z};
  alListenerfv(AL_POSITION, position);
}

} // namespace VEX
