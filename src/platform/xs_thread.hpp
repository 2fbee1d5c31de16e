// Thread start with a list of the threads that are running.
//
// start_thread hands the caller a record that it keeps; the record joins
// the list when the thread starts and leaves it when the thread's function
// returns, while the record itself stays valid for its holder. A record may be
// deleted only after join_thread. Threads ask for a higher priority than the
// process's; where the system refuses (it needs privileges), they run at the
// normal one.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstdint>
#include <vector>

namespace VEX {

using XF_THREAD = int32_t (*)(intptr_t argument);

// What thread_exit_code answers while the thread's function runs.
constexpr int32_t THREAD_STILL_ACTIVE = 259;

struct XS_THREAD {
  // Serial number of the thread within the process, from 1.
  uint32_t thread_id = 0;
  pthread_t thread_handle{};
  XF_THREAD callback = nullptr;
  intptr_t argument = 0;
  // THREAD_STILL_ACTIVE until the function has returned, then its result.
  std::atomic<int32_t> exit_code{THREAD_STILL_ACTIVE};
  bool joined = false;
};

// Starts function(argument) on a new thread; null when no thread could be
// made (nothing is listed then).
XS_THREAD *start_thread(XF_THREAD function, intptr_t argument);

// The function's result, THREAD_STILL_ACTIVE while it runs, -1 for null.
int32_t thread_exit_code(const XS_THREAD *record);

// Waits for the thread to end and answers its result; -1 for null or for a
// thread joined before.
int32_t join_thread(XS_THREAD *record);

// The records of the threads started and not yet finished, in start order.
std::vector<XS_THREAD *> running_threads();

} // namespace VEX
