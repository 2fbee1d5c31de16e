/*
 * Tests XC_RESOURCE records: how create splits a listed path into folder and name, the empty state
 * of a new record, and how release counts down its count field.
 */
#include <gtest/gtest.h>

#include "PRIMITIVES/xc_resource.hpp"

namespace VEX {
namespace {

TEST(Resource, ListedPathSplitsIntoFolderAndName) {
  struct CASE {
    const char *path;
    const char *folder;
    const char *name;
  };
  // The split falls after the last '/' only when a name follows it: "graphics/" stays whole as the
  // name, and a path without '/' has an empty folder.
  const CASE cases[] = {
      {"graphics/gui/button.png", "graphics/gui/", "button.png"},
      {"sounds.xml", "", "sounds.xml"},
      {"graphics/", "", "graphics/"},
      {"", "", ""},
      {"/root.txt", "/", "root.txt"},
  };
  for (const CASE &c : cases) {
    const auto record = XC_RESOURCE::create(c.path);
    EXPECT_EQ(record->folder, c.folder) << c.path;
    EXPECT_EQ(record->name, c.name) << c.path;
  }
}

TEST(Resource, StartsEmpty) {
  const XC_RESOURCE record("a/b");
  EXPECT_TRUE(record.password.empty());
  EXPECT_EQ(record.size, 0);
  EXPECT_EQ(record.data, nullptr);
  EXPECT_EQ(record.count, 0);
  EXPECT_EQ(record.kind, RES_NONE);
  EXPECT_EQ(record.loaded, 0);
  EXPECT_EQ(record.marked, 0);
}

TEST(Resource, ReleaseCountsDownPastZero) {
  XC_RESOURCE record("x");
  record.count = 2;
  // release returns true once the count reaches zero or below, and keeps decrementing past zero to
  // -1.
  EXPECT_FALSE(record.release());
  EXPECT_TRUE(record.release());
  EXPECT_EQ(record.count, 0);
  EXPECT_TRUE(record.release());
  EXPECT_EQ(record.count, -1);
}

} // namespace
} // namespace VEX
