/*
 * Start runs the stored task on a new thread through run_task, which turns the integer argument
 * back into the loader; wait and the destructor join that thread. The XML constructor fills the
 * entry list and selects default_load, which drains that list while raising the progress toward
 * 100.
 */
#include "resources/xc_loader.hpp"

#include <mutex>
#include <pugixml.hpp>

namespace VEX {

// A missing or empty TYPE attribute gives its terminating zero here, and so LT_OTHER.
int32_t loader_type_from_letter(char letter) {
  switch (letter) {
  case 'I':
    return LT_IMAGE;
  case 'S':
    return LT_SOUND;
  case 'M':
    return LT_MUSIC;
  case 'V':
    return LT_VIDEO;
  case 'X':
    return LT_XML;
  default:
    return LT_OTHER;
  }
}

XC_LOADER::XC_LOADER(XF_LOAD_TASK given) : task(given) {}

XC_LOADER::XC_LOADER(const pugi::xml_node &node) : task(&default_load) {
  read_entries(node);
}

XC_LOADER::~XC_LOADER() {
  wait();
  delete thread;
}

int32_t XC_LOADER::wait() {
  if (!thread)
    return 0;
  if (!thread->joined)
    join_thread(thread);
  return thread_exit_code(thread);
}

bool XC_LOADER::start() {
  if (thread || !task)
    return false;
  thread = start_thread(&run_task, reinterpret_cast<intptr_t>(this));
  return thread != nullptr;
}

int32_t XC_LOADER::run_task(intptr_t argument) {
  auto *loader = reinterpret_cast<XC_LOADER *>(argument);
  return loader->task(loader);
}

int32_t XC_LOADER::get_progress() {
  std::lock_guard<XC_MUTEX> hold(lock);
  return progress;
}

void XC_LOADER::set_progress(int32_t value) {
  {
    std::lock_guard<XC_MUTEX> hold(lock);
    progress = value;
  }
  // The hook runs after the lock is released, never under it.
  on_progress(value);
}

int32_t XC_LOADER::get_exit_code() const {
  return thread ? thread_exit_code(thread) : 0;
}

void XC_LOADER::read_entries(const pugi::xml_node &node) {
  for (pugi::xml_node child : node.children()) {
    XS_LOADER_ENTRY entry;
    entry.path = child.attribute("PATH").value();
    entry.type = loader_type_from_letter(child.attribute("TYPE").value()[0]);
    entries.push_back(entry);
    ++entry_count;
  }
}

int32_t XC_LOADER::default_load(XC_LOADER *loader) {
  if (!loader)
    return -1;
  int32_t taken = 0;
  while (!loader->entries.empty()) {
    // With 4 entries the progress goes 25, 50, 75, 100; a zero entry_count counts as 1 so nothing
    // divides by zero.
    const int32_t count = loader->entry_count > 0 ? loader->entry_count : 1;
    loader->set_progress(int32_t(double(taken + 1) * 100.0 / double(count)));
    loader->entries.erase(loader->entries.begin());
    ++taken;
  }
  return 1;
}

} // namespace VEX
