// A re-entrant lock and the audio lock that guards all sound work.
//
// The owning thread may lock again and must unlock as often; the sound code
// relies on that. xcAUDIO_LOCK is the only lock shared between the main thread
// and the audio thread, and nothing else is locked while it is held.
// XC_MUTEX meets BasicLockable, so std::lock_guard<XC_MUTEX> works.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>

namespace VEX {

class XC_MUTEX {
public:
  XC_MUTEX();
  ~XC_MUTEX();
  XC_MUTEX(const XC_MUTEX &) = delete;
  XC_MUTEX &operator=(const XC_MUTEX &) = delete;

  // Tries the cheap non-blocking entry first, then blocks.
  void lock();
  void unlock();
  // True while some thread holds the lock or waits for it.
  bool is_locked() const;

private:
  pthread_mutex_t mutex;
  // Holds (each re-entry counted) plus waiters.
  std::atomic<int32_t> users{0};
};

extern XC_MUTEX xcAUDIO_LOCK;

} // namespace VEX
