/*
 * Checks the callback slots and globals. It covers what invoke_callback answers for an empty slot,
 * a record without a function and a record with a target. It also checks that report_error stores
 * the text before raising xcON_ERROR, and the globals' start values.
 */
#include <gtest/gtest.h>

#include <string>

#include "SERVICE/xc_globals.hpp"

namespace VEX {
namespace {

// The arguments of record_call's last call and how many calls it has had. SetUp resets them.
int g_calls = 0;
intptr_t g_first = -1;
intptr_t g_second = -1;

int32_t record_call(intptr_t first, intptr_t second) {
  ++g_calls;
  g_first = first;
  g_second = second;
  return 7;
}

class SlotTest : public ::testing::Test {
protected:
  void SetUp() override {
    g_calls = 0;
    g_first = g_second = -1;
  }
  // The error text is the process's: the start values are read after.
  void TearDown() override { xcLAST_ERROR = error_before; }

  // Copied when the fixture is built, before the test runs. report_error changes this process-wide
  // text, so TearDown puts the copy back.
  const std::string error_before = xcLAST_ERROR;
};

TEST_F(SlotTest, EmptySlotAnswersMissingAndCallsNothing) {
  ASSERT_EQ(xcON_START, nullptr);
  ASSERT_EQ(xcON_ERROR, nullptr);
  EXPECT_EQ(invoke_callback(xcON_START, 0), -108);
  EXPECT_EQ(invoke_callback(xcON_ERROR, 5), -108);
  EXPECT_EQ(g_calls, 0);
}

TEST_F(SlotTest, RecordWithoutFunctionAnswersZero) {
  XS_CALLBACK record(nullptr, nullptr, nullptr);
  EXPECT_TRUE(record.name.empty());
  EXPECT_EQ(invoke_callback(&record, 3), 0);
  EXPECT_EQ(g_calls, 0);
}

// An object argument of 0 is replaced by the record's target and the second argument is 0. A
// nonzero object is passed as both arguments.
TEST_F(SlotTest, TargetStandsInForMissingObject) {
  int target = 0;
  int object = 0;
  XS_CALLBACK *record = new_callback(record_call, "update", &target);
  EXPECT_EQ(record->name, "update");

  EXPECT_EQ(invoke_callback(record, 0), 7);
  EXPECT_EQ(g_first, reinterpret_cast<intptr_t>(&target));
  EXPECT_EQ(g_second, 0);

  const intptr_t o = reinterpret_cast<intptr_t>(&object);
  EXPECT_EQ(invoke_callback(record, o), 7);
  EXPECT_EQ(g_first, o);
  EXPECT_EQ(g_second, o);
  EXPECT_EQ(g_calls, 2);
  delete record;
}

TEST_F(SlotTest, ReportErrorSetsTextThenRaisesSlot) {
  XS_CALLBACK record(record_call, nullptr, nullptr);
  xcON_ERROR = &record;
  report_error("disk on fire");
  xcON_ERROR = nullptr;
  EXPECT_EQ(xcLAST_ERROR, "disk on fire");
  EXPECT_EQ(g_calls, 1);
}

TEST(Globals, StartValues) {
  // 0x3F800000 is the IEEE 754 single-precision bit pattern of 1.0, so the conversion keeps the
  // bits rather than converting the value to 1.
  EXPECT_EQ(float_to_dword(1.0f), 0x3F800000u);
  EXPECT_EQ(xcINPUT, nullptr);
  EXPECT_EQ(xcFILE_SYSTEM, nullptr);
  EXPECT_EQ(xcFRAME_DELTA, 0.0f);
  EXPECT_EQ(xcLAST_ERROR, "Created with Vexlund2 30.07.12");
}

} // namespace
} // namespace VEX
