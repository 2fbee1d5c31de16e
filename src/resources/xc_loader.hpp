// The base of a loading screen: a load task that may run on a thread of its
// own, a progress value from 0 to 100, and an optional list of files read
// from XML.
//
// The progress is guarded by the loader's lock on both sides, so another
// thread may read it while the task writes it. The entry list belongs to the
// task while it runs. A loader whose thread was started waits for it when
// destroyed, so the task never outlives the object it works on; a derived
// class whose on_progress or task reads its own members calls wait() in its
// own destructor, before those members go. Derived screens provide update
// and render, which run on the main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/xc_mutex.hpp"
#include "platform/xs_thread.hpp"
#include "resources/xs_loader_entry.hpp"

namespace pugi {
class xml_node;
}

namespace VEX {

class XC_LOADER {
public:
  // The load function: gets the loader, answers its result.
  using XF_LOAD_TASK = int32_t (*)(XC_LOADER *loader);

  explicit XC_LOADER(XF_LOAD_TASK task);
  // The default task over the entries of the node's children.
  explicit XC_LOADER(const pugi::xml_node &node);
  XC_LOADER(const XC_LOADER &) = delete;
  XC_LOADER &operator=(const XC_LOADER &) = delete;
  virtual ~XC_LOADER();

  // Runs the task on a new thread. False when a thread already runs or
  // none could be made.
  virtual bool start();
  // Waits for a started task to end; its result, or 0 without a thread.
  int32_t wait();
  virtual int32_t update() = 0;
  virtual void render() = 0;

  int32_t get_progress();
  void set_progress(int32_t value);
  // 0 without a thread; THREAD_STILL_ACTIVE while it runs; then the task's
  // result.
  int32_t get_exit_code() const;

  // Appends one entry per child node (PATH and the first letter of TYPE).
  void read_entries(const pugi::xml_node &node);
  const std::vector<XS_LOADER_ENTRY> &get_entries() const { return entries; }
  int32_t get_entry_count() const { return entry_count; }

  // Walks the entries from the front, setting the progress to the share of
  // them taken and dropping each: it reads no file. -1 for a null loader,
  // else 1.
  static int32_t default_load(XC_LOADER *loader);

  XF_LOAD_TASK task = nullptr;

protected:
  // After every change of the progress, on the thread that made it (a
  // screen may move its bar here).
  virtual void on_progress(int32_t value) {}

private:
  static int32_t run_task(intptr_t loader);

  XC_MUTEX lock;
  int32_t progress = 0;
  int32_t entry_count = 0;
  std::vector<XS_LOADER_ENTRY> entries;
  XS_THREAD *thread = nullptr;
};

} // namespace VEX
