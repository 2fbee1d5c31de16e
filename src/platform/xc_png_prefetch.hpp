// Decoding a few PNG files on a thread of their own while the main thread
// does something else (the first pictures of the game, read while the
// window and its GL context are made).
//
// The main thread starts it with the files' paths and later takes each
// picture once; taking waits for the decoding to end. A file that could not
// be read or decoded is not handed out: the caller reads it the usual way and
// answers the failure as it always does.
//
// No fork happens while the thread decodes: a fork waits for it to end
// (the child would otherwise inherit the locks it held, never to be let go).
#pragma once

#include <string>
#include <vector>

#include "platform/xs_image.hpp"

namespace VEX {

struct XS_THREAD;

class XC_PNG_PREFETCH {
public:
  XC_PNG_PREFETCH() = default;
  // Waits for the thread: it writes into this object.
  ~XC_PNG_PREFETCH();
  XC_PNG_PREFETCH(const XC_PNG_PREFETCH &) = delete;
  XC_PNG_PREFETCH &operator=(const XC_PNG_PREFETCH &) = delete;

  // Starts decoding the files, in order; false when no thread could be made
  // or one was started before (nothing is prefetched then).
  bool start(std::vector<std::string> paths);
  // True with the path's picture moved into `image`; false for a path not
  // asked for, one that failed, or one taken before.
  bool take(const std::string &path, XS_IMAGE &image);
  // Waits until every file is decoded (or failed).
  void wait();

private:
  static int32_t decode_all(intptr_t self);
  // The fork's handlers: every decoding thread joined before the fork, the
  // gate held until the fork is done.
  static void before_fork();
  static void after_fork();
  // wait() with the gate held.
  void join_locked();

  struct PICTURE {
    std::string path;
    XS_IMAGE image;
    bool decoded = false;
  };
  std::vector<PICTURE> pictures;
  XS_THREAD *thread = nullptr;
  bool started = false;
};

} // namespace VEX
