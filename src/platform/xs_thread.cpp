/*
 * Starts pthreads on a heap record the caller keeps and tracks the running ones in a process-wide
 * list under one mutex. start_thread lists the record before the thread runs. The thread's entry
 * stores the function's result and then unlists the record. join_thread waits and reads that
 * result, and running_threads hands out a copy of the list.
 */
#include "platform/xs_thread.hpp"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

#include "platform/xc_mutex.hpp"

namespace VEX {
namespace {

struct THREAD_LIST {
  XC_MUTEX lock;
  std::vector<XS_THREAD *> records;
  uint32_t last_id = 0;
};

// Never destroyed: a thread may still finish while static objects are torn
// down at exit.
THREAD_LIST &thread_list() {
  static THREAD_LIST *list = new THREAD_LIST;
  return *list;
}

void unregister_thread(XS_THREAD *record) {
  THREAD_LIST &list = thread_list();
  std::lock_guard<XC_MUTEX> guard(list.lock);
  list.records.erase(
      std::remove(list.records.begin(), list.records.end(), record),
      list.records.end());
}

// Two steps above the process's niceness, as far as the system allows.
void raise_priority() {
  // On Linux, a thread id given to PRIO_PROCESS changes that thread alone, not the whole process.
  const id_t self = static_cast<id_t>(syscall(SYS_gettid));
  // getpriority may rightly answer -1, so only a set errno marks a failure.
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, self);
  if (nice == -1 && errno != 0)
    return;
  // A refusal, such as one for lack of privileges, is ignored and the thread keeps its niceness.
  setpriority(PRIO_PROCESS, self, nice - 2);
}

void *thread_entry(void *argument) {
  auto *record = static_cast<XS_THREAD *>(argument);
  raise_priority();
  const int32_t result = record->callback(record->argument);
  // The result is stored before the record leaves the list, so a record missing from
  // running_threads already holds its result.
  record->exit_code.store(result);
  unregister_thread(record);
  return nullptr;
}

} // namespace

XS_THREAD *start_thread(XF_THREAD function, intptr_t argument) {
  if (!function)
    return nullptr;
  auto *record = new XS_THREAD;
  record->callback = function;
  record->argument = argument;

  THREAD_LIST &list = thread_list();
  // The lock is held through pthread_create, so no other start can push in between and pop_back on
  // failure removes this very record. The new thread also cannot unlist itself before start_thread
  // is done.
  std::lock_guard<XC_MUTEX> guard(list.lock);
  // An id taken by a failed start is not handed out again.
  record->thread_id = ++list.last_id;
  list.records.push_back(record);
  if (pthread_create(&record->thread_handle, nullptr, thread_entry, record) !=
      0) {
    list.records.pop_back();
    delete record;
    return nullptr;
  }
  return record;
}

int32_t thread_exit_code(const XS_THREAD *record) {
  return record ? record->exit_code.load() : -1;
}

int32_t join_thread(XS_THREAD *record) {
  // The joined flag keeps a record from being passed to pthread_join a second time.
  if (!record || record->joined)
    return -1;
  if (pthread_join(record->thread_handle, nullptr) != 0)
    return -1;
  record->joined = true;
  return record->exit_code.load();
}

std::vector<XS_THREAD *> running_threads() {
  THREAD_LIST &list = thread_list();
  std::lock_guard<XC_MUTEX> guard(list.lock);
  return list.records;
}

} // namespace VEX
