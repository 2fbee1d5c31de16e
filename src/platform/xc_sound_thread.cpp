#include "platform/xc_sound_thread.hpp"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "SERVICE/xc_globals.hpp"
#include "platform/xc_sound_device.hpp"
#include "platform/xc_sound_lock.hpp"

namespace VEX {

namespace {

constexpr std::chrono::milliseconds kUpdatePeriod(10);

// Not destroyed at exit: the exit hook below still needs them then.
struct SOUND_THREAD_STATE {
  std::mutex mutex;
  std::condition_variable wake;
  std::thread thread;
  bool stop_requested = false;
  bool exit_hook_registered = false;
};

SOUND_THREAD_STATE &state() {
  static SOUND_THREAD_STATE *shared = new SOUND_THREAD_STATE;
  return *shared;
}

void sound_thread_main() {
  SOUND_THREAD_STATE &s = state();
  std::unique_lock<std::mutex> guard(s.mutex);
  while (!s.stop_requested) {
    guard.unlock();
    {
      // The device pointer is read under the audio lock: the device clears
      // it under the same lock when it is destroyed.
      XC_SOUND_LOCK lock;
      if (xcSOUND_DEVICE)
        xcSOUND_DEVICE->update_all();
    }
    guard.lock();
    s.wake.wait_for(guard, kUpdatePeriod, [&s] { return s.stop_requested; });
  }
}

} // namespace

void start_sound_thread() {
  SOUND_THREAD_STATE &s = state();
  std::lock_guard<std::mutex> guard(s.mutex);
  if (s.thread.joinable())
    return;
  if (!s.exit_hook_registered) {
    // Registered after the audio lock and the globals exist, so the hook
    // runs before their destructors.
    { XC_SOUND_LOCK construct_the_lock_first; }
    std::atexit(stop_sound_thread);
    s.exit_hook_registered = true;
  }
  s.stop_requested = false;
  s.thread = std::thread(sound_thread_main);
}

void stop_sound_thread() {
  SOUND_THREAD_STATE &s = state();
  std::thread thread;
  {
    std::lock_guard<std::mutex> guard(s.mutex);
    if (!s.thread.joinable())
      return;
    s.stop_requested = true;
    thread = std::move(s.thread);
  }
  s.wake.notify_all();
  thread.join();
}

bool sound_thread_running() {
  SOUND_THREAD_STATE &s = state();
  std::lock_guard<std::mutex> guard(s.mutex);
  return s.thread.joinable();
}

} // namespace VEX
