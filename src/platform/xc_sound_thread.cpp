#include "platform/xc_sound_thread.hpp"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#include "SERVICE/xc_globals.hpp"
#include "platform/time_ms.hpp"
#include "platform/xc_mutex.hpp"
#include "platform/xc_sound_device.hpp"
#include "platform/xs_thread.hpp"

namespace VEX {

namespace {

constexpr uint32_t kUpdatePeriodMs = 10;

// Not destroyed at exit: the exit hook below still needs it then.
struct SOUND_THREAD_STATE {
  std::mutex mutex;
  XS_THREAD *thread = nullptr;
  std::atomic<bool> stop_requested{false};
  bool exit_hook_registered = false;
};

SOUND_THREAD_STATE &state() {
  static SOUND_THREAD_STATE *shared = new SOUND_THREAD_STATE;
  return *shared;
}

int32_t sound_thread_main(intptr_t) {
  SOUND_THREAD_STATE &s = state();
  while (!s.stop_requested.load()) {
    {
      // The device pointer is read under the audio lock: the device clears
      // it under the same lock when it is destroyed.
      std::lock_guard<XC_MUTEX> lock(xcAUDIO_LOCK);
      if (xcSOUND_DEVICE)
        xcSOUND_DEVICE->update_all();
    }
    sleep_ms(kUpdatePeriodMs);
  }
  return 0;
}

} // namespace

void start_sound_thread() {
  SOUND_THREAD_STATE &s = state();
  std::lock_guard<std::mutex> guard(s.mutex);
  if (s.thread)
    return;
  if (!s.exit_hook_registered) {
    // The audio lock and the globals were made during static
    // initialisation, before this: the hook runs before their destructors.
    std::atexit(stop_sound_thread);
    s.exit_hook_registered = true;
  }
  s.stop_requested.store(false);
  s.thread = start_thread(sound_thread_main, 0);
}

void stop_sound_thread() {
  SOUND_THREAD_STATE &s = state();
  std::lock_guard<std::mutex> guard(s.mutex);
  if (!s.thread)
    return;
  s.stop_requested.store(true);
  join_thread(s.thread);
  delete s.thread;
  s.thread = nullptr;
}

bool sound_thread_running() {
  SOUND_THREAD_STATE &s = state();
  std::lock_guard<std::mutex> guard(s.mutex);
  return s.thread != nullptr;
}

} // namespace VEX
