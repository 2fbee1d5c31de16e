/*
 * Tests of the thread helpers and XC_MUTEX. Threads are started with an integer argument, joined
 * for their exit code and tracked in a running list that finished threads leave. The caller
 * deletes the records after joining. Mutex tests check re-entrant locking, exclusion across
 * threads and balanced unlocking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/time_ms.hpp"
#include "platform/xc_mutex.hpp"
#include "platform/xs_thread.hpp"

namespace VEX {
namespace {

bool listed(const XS_THREAD *record) {
  const std::vector<XS_THREAD *> list = running_threads();
  return std::find(list.begin(), list.end(), record) != list.end();
}

std::atomic<bool> g_release{false};

// Spins until the test releases it, then returns its argument as the exit code.
int32_t wait_for_release(intptr_t argument) {
  while (!g_release.load())
    sleep_ms(1);
  return static_cast<int32_t>(argument);
}

int32_t return_at_once(intptr_t argument) {
  return static_cast<int32_t>(argument);
}

TEST(ThreadTest, FinishedThreadLeavesTheListWhileAnEarlierOneRuns) {
  g_release = false;
  XS_THREAD *waiting = start_thread(wait_for_release, 5);
  ASSERT_NE(waiting, nullptr);
  XS_THREAD *quick = start_thread(return_at_once, 42);
  ASSERT_NE(quick, nullptr);
  EXPECT_NE(waiting->thread_id, quick->thread_id);

  // quick is joined while waiting is still running, so its leaving the list does not depend on
  // finishing order.
  EXPECT_EQ(join_thread(quick), 42);
  EXPECT_FALSE(listed(quick));
  EXPECT_EQ(thread_exit_code(quick), 42); // the record stays valid
  EXPECT_EQ(quick->argument, 42);
  EXPECT_TRUE(listed(waiting));
  EXPECT_EQ(thread_exit_code(waiting), THREAD_STILL_ACTIVE);

  g_release = true;
  EXPECT_EQ(join_thread(waiting), 5);
  EXPECT_FALSE(listed(waiting));
  // A second join of the same record answers -1.
  EXPECT_EQ(join_thread(waiting), -1); // joined before
  delete quick;
  delete waiting;
}

TEST(ThreadTest, NullInputsAnswerFailure) {
  EXPECT_EQ(start_thread(nullptr, 0), nullptr);
  EXPECT_EQ(thread_exit_code(nullptr), -1);
  EXPECT_EQ(join_thread(nullptr), -1);
}

// Both threads take the lock twice (re-entrantly) around a read-modify-write
// of a shared counter; without mutual exclusion the total comes out short.
XC_MUTEX g_counter_lock;
int64_t g_counter = 0;
constexpr int ROUNDS = 20000;

// Each round is locked twice and unlocked twice. A zero sleep every 100 rounds yields between the
// read and the write, which widens the window in which an unexcluded thread would lose an
// increment.
int32_t count_up(intptr_t) {
  for (int i = 0; i < ROUNDS; ++i) {
    g_counter_lock.lock();
    g_counter_lock.lock();
    const int64_t seen = g_counter;
    if (i % 100 == 0)
      sleep_ms(0);
    g_counter = seen + 1;
    g_counter_lock.unlock();
    g_counter_lock.unlock();
  }
  return 0;
}

TEST(MutexTest, ReentrantLockExcludesTheOtherThread) {
  g_counter = 0;
  XS_THREAD *first = start_thread(count_up, 0);
  XS_THREAD *second = start_thread(count_up, 0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  join_thread(first);
  join_thread(second);
  EXPECT_EQ(g_counter, 2 * ROUNDS);
  EXPECT_FALSE(g_counter_lock.is_locked());
  delete first;
  delete second;
}

std::atomic<int> g_stage{0};

int32_t try_the_audio_lock(intptr_t) {
  g_stage = 1;
  xcAUDIO_LOCK.lock(); // blocks until the main thread lets go
  g_stage = 2;
  xcAUDIO_LOCK.unlock();
  return 0;
}

TEST(MutexTest, AudioLockTakenTwiceIsFreeAfterTwoUnlocks) {
  g_stage = 0;
  EXPECT_FALSE(xcAUDIO_LOCK.is_locked());
  xcAUDIO_LOCK.lock();
  xcAUDIO_LOCK.lock();
  EXPECT_TRUE(xcAUDIO_LOCK.is_locked());

  XS_THREAD *other = start_thread(try_the_audio_lock, 0);
  ASSERT_NE(other, nullptr);
  // Waits until the other thread is about to lock, so the checks below test a thread that is
  // really blocked.
  while (g_stage.load() == 0)
    sleep_ms(1);
  xcAUDIO_LOCK.unlock();
  // The pause gives the other thread time to get the lock if one unlock had freed it; stage 1
  // shows it did not.
  sleep_ms(30);
  EXPECT_EQ(g_stage.load(), 1); // still held once by this thread
  EXPECT_TRUE(xcAUDIO_LOCK.is_locked());

  xcAUDIO_LOCK.unlock();
  join_thread(other);
  EXPECT_EQ(g_stage.load(), 2);
  EXPECT_FALSE(xcAUDIO_LOCK.is_locked());
  {
    // lock_guard works because XC_MUTEX has lock and unlock.
    std::lock_guard<XC_MUTEX> guard(xcAUDIO_LOCK);
    EXPECT_TRUE(xcAUDIO_LOCK.is_locked());
  }
  EXPECT_FALSE(xcAUDIO_LOCK.is_locked());
  delete other;
}

} // namespace
} // namespace VEX
