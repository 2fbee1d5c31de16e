#include "platform/xc_png_prefetch.hpp"

#include "platform/xs_thread.hpp"

namespace VEX {

XC_PNG_PREFETCH::~XC_PNG_PREFETCH() {
  wait();
}

bool XC_PNG_PREFETCH::start(std::vector<std::string> paths) {
  if (started)
    return false;
  started = true;
  for (std::string &path : paths)
    pictures.push_back(PICTURE{std::move(path), XS_IMAGE(), false});
  thread = start_thread(decode_all, reinterpret_cast<intptr_t>(this));
  if (!thread) {
    pictures.clear();
    return false;
  }
  return true;
}

int32_t XC_PNG_PREFETCH::decode_all(intptr_t self) {
  // Until the thread is joined only this thread touches the pictures.
  for (PICTURE &picture : reinterpret_cast<XC_PNG_PREFETCH *>(self)->pictures)
    picture.decoded = decode_png_file(picture.path, picture.image);
  return 0;
}

void XC_PNG_PREFETCH::wait() {
  if (!thread)
    return;
  join_thread(thread);
  delete thread;
  thread = nullptr;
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
