/*
 * A test sound output that renders OpenAL mixing into memory instead of to a device. The
 * constructor opens a stereo 16-bit loopback device at RATE and makes its context current; if any
 * step fails, context_ stays null and render does nothing. play alternates rendering with sound
 * updates, collecting mono frames, and window_loudness reduces those frames to RMS levels.
 */
#include "platform_sound/loopback_output.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>
#include <cstdint>

#include "platform/xc_sound.hpp"

namespace VEX_TEST {

LOOPBACK_OUTPUT::LOOPBACK_OUTPUT() {
  // The loopback functions are an extension: OpenAL Soft hands them out by
  // name.
  const auto open_loopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  const auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
      alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open_loopback || !render)
    return;
  ALCdevice *device = open_loopback(nullptr);
  if (!device)
    return;
  // Stereo 16-bit samples at RATE, ended by the 0 the attribute list needs.
  const ALCint attributes[] = {ALC_FREQUENCY,
                               RATE,
                               ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_SHORT_SOFT,
                               0};
  ALCcontext *context = alcCreateContext(device, attributes);
  // The device and context are kept only once the context is current; otherwise both are released
  // here.
  if (context && alcMakeContextCurrent(context)) {
    device_ = device;
    context_ = context;
    // Stored as a plain function pointer and cast back to the render type in render().
    render_samples_ = reinterpret_cast<void (*)()>(render);
    return;
  }
  if (context)
    alcDestroyContext(context);
  alcCloseDevice(device);
}

LOOPBACK_OUTPUT::~LOOPBACK_OUTPUT() {
  if (!context_)
    return;
  // The context is released from being current before it is destroyed.
  if (alcGetCurrentContext() == static_cast<ALCcontext *>(context_))
    alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext *>(context_));
  alcCloseDevice(static_cast<ALCdevice *>(device_));
}

void LOOPBACK_OUTPUT::render(int frames) {
  if (!context_ || frames <= 0)
    return;
  // Samples are interleaved, two per frame.
  std::vector<int16_t> samples(static_cast<size_t>(frames) * 2);
  reinterpret_cast<LPALCRENDERSAMPLESSOFT>(render_samples_)(
      static_cast<ALCdevice *>(device_), samples.data(), frames);
  for (int f = 0; f < frames; ++f)
    frames_.push_back((samples[2 * f] + samples[2 * f + 1]) / 65536.0f);
}

int LOOPBACK_OUTPUT::play(VEX::XC_SOUND &sound, int most,
                          const std::function<bool(int step)> &refills) {
  int step = 0;
  // Stops after most steps or once the sound stops playing, and returns the number of steps
  // rendered.
  for (; step < most && sound.playing(); ++step) {
    render(FRAMES_PER_STEP);
    // Without a callback the sound is updated every step; with one, only on the steps where it
    // returns true.
    if (!refills || refills(step))
      sound.update();
  }
  return step;
}

std::vector<double> window_loudness(const std::vector<float> &frames,
                                    size_t window, size_t from) {
  std::vector<double> loudness;
  // Gives the RMS of each whole window from 'from' on, without overlap. A trailing partial window
  // is dropped, and a window of 0 yields nothing; four frames of 0.5 give 0.5.
  for (size_t at = from; window > 0 && at + window <= frames.size();
       at += window) {
    double sum = 0;
    for (size_t i = at; i < at + window; ++i)
      sum += frames[i] * frames[i];
    loudness.push_back(std::sqrt(sum / window));
  }
  return loudness;
}

} // namespace VEX_TEST
