#include "platform/xc_png_prefetch.hpp"

#include <pthread.h>

#include <algorithm>
#include <mutex>

#include "platform/xs_thread.hpp"

namespace VEX {

namespace {

// A fork waits for the decoding thread to end. A forked child has only the
// forking thread: a lock that the decoder held at the fork (the sanitizer's
// allocator keeps its own, which it does not take around a fork) stays held
// in the child for ever, and the child's first allocation waits on it. The
// window system's start forks now and then (a D-Bus session launched when
// none is known), while the splashes decode.
std::mutex gForkGate;

// The prefetches whose threads are not joined yet; under gForkGate. Never
// destroyed: a prefetch may outlive the other statics.
std::vector<XC_PNG_PREFETCH *> &decoding() {
  static auto *const prefetches = new std::vector<XC_PNG_PREFETCH *>;
  return *prefetches;
}

} // namespace

void XC_PNG_PREFETCH::before_fork() {
  gForkGate.lock();
  while (!decoding().empty())
    decoding().back()->join_locked();
}

void XC_PNG_PREFETCH::after_fork() {
  gForkGate.unlock();
}

XC_PNG_PREFETCH::~XC_PNG_PREFETCH() {
  wait();
}

bool XC_PNG_PREFETCH::start(std::vector<std::string> paths) {
  if (started)
    return false;
  started = true;
  static std::once_flag gated;
  std::call_once(gated,
                 [] { pthread_atfork(before_fork, after_fork, after_fork); });
  for (std::string &path : paths)
    pictures.push_back(PICTURE{std::move(path), XS_IMAGE(), false});
  // Made under the gate: no fork meets the thread half made.
  const std::lock_guard<std::mutex> gate(gForkGate);
  thread = start_thread(decode_all, reinterpret_cast<intptr_t>(this));
  if (!thread) {
    pictures.clear();
    return false;
  }
  decoding().push_back(this);
  return true;
}

int32_t XC_PNG_PREFETCH::decode_all(intptr_t self) {
  // Until the thread is joined only this thread touches the pictures.
  for (PICTURE &picture : reinterpret_cast<XC_PNG_PREFETCH *>(self)->pictures)
    picture.decoded = decode_png_file(picture.path, picture.image);
  return 0;
}

void XC_PNG_PREFETCH::wait() {
  const std::lock_guard<std::mutex> gate(gForkGate);
  join_locked();
}

void XC_PNG_PREFETCH::join_locked() {
  if (!thread)
    return;
  join_thread(thread);
  delete thread;
  thread = nullptr;
  std::vector<XC_PNG_PREFETCH *> &prefetches = decoding();
  prefetches.erase(std::find(prefetches.begin(), prefetches.end(), this));
}

bool XC_PNG_PREFETCH::take(const std::string &path, XS_IMAGE &image) {
  wait();
  for (PICTURE &picture : pictures) {
    if (picture.path != path || !picture.decoded)
      continue;
    picture.decoded = false;
    image = std::move(picture.image);
    picture.image = XS_IMAGE();
    return true;
  }
  return false;
}

} // namespace VEX
