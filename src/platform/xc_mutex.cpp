#include "platform/xc_mutex.hpp"

#include <cassert>

namespace VEX {

XC_MUTEX xcAUDIO_LOCK;

XC_MUTEX::XC_MUTEX() {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(&mutex, &attributes);
  pthread_mutexattr_destroy(&attributes);
}

// A lock still held at exit (a thread that outlives static teardown) is left
// alone rather than destroyed under its holder.
XC_MUTEX::~XC_MUTEX() {
  if (users.load() == 0)
    pthread_mutex_destroy(&mutex);
}

void XC_MUTEX::lock() {
  ++users;
  if (pthread_mutex_trylock(&mutex) != 0) {
    const int result = pthread_mutex_lock(&mutex);
    assert(result == 0 && "XC_MUTEX could not be locked");
    (void)result;
  }
}

void XC_MUTEX::unlock() {
  const int result = pthread_mutex_unlock(&mutex);
  assert(result == 0 && "XC_MUTEX unlocked by a thread that does not hold it");
  if (result == 0)
    --users;
}

bool XC_MUTEX::is_locked() const {
  return users.load() != 0;
}

} // namespace VEX
