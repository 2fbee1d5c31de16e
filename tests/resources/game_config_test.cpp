/*
 * Checks GAME_CONFIG against a config.xml that is packed and encrypted in the archive
 * Resources/xml/Config. Each test gets the archive built in SetUp, mounts it on its own manager
 * and loads the config. It then reads keys as float, int, text and flag, both narrow and wide.
 * Further tests cover reads before a load or after mounting with the wrong password, loading
 * through the engine's global manager, and reading numbers under a decimal-comma C locale.
 */
#include <gtest/gtest.h>

#include "SERVICE/xc_globals.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "resources/comma_locale.hpp"
#include "resources/game_config.hpp"
#include "resources/xc_resource_manager.hpp"
#include "tools/scratch_folder.hpp"
#include "zip_writer.hpp"

namespace VEX {
namespace {

const char *const PASSWORD = "config fixture";

const char *const CONFIG = R"(<?xml version="1.0" encoding="utf-8"?>
<config>
  <speedOfTape text="3.5"/>
  <count text="12apples"/>
  <negative text="  -7"/>
  <exponent text="1e3"/>
  <hex text="0x10"/>
  <word text="abc"/>
  <noText value="9"/>
  <twice text="1"/>
  <twice text="2"/>
  <flagT text="true"/>
  <flagY text="Yes"/>
  <flagN text="no"/>
  <greeting text="Grüße"/>
  <größe text="5"/>
</config>)";

// The game's layout: "Config/config.xml" in the protected archive
// "xml/Config".
class GameConfigTest : public ::testing::Test {
protected:
  // Mounting is left to each test, so one test can also load while the archive is not mounted. The
  // manager gets no texture or sound factory because only XML is read.
  void SetUp() override {
    zipwriter::ZIP_WRITER archive;
    archive.add("Config/config.xml", file_fixtures::bytes_of(CONFIG),
                zipwriter::ZIP_METHOD::DEFLATED, PASSWORD);
    file_fixtures::write_file(temp.file("Resources/xml/Config"),
                              archive.finish());
    fs = std::make_unique<XC_FILE_SYSTEM>(temp.path());
    manager = std::make_unique<XC_RESOURCE_MANAGER>(*fs, nullptr, nullptr);
  }

  tool_tests::scratch_folder temp;
  file_fixtures::CURRENT_FOLDER_KEEPER keep_current_folder;
  std::unique_ptr<XC_FILE_SYSTEM> fs;
  std::unique_ptr<XC_RESOURCE_MANAGER> manager;
};

void expect_empty(const GAME_CONFIG &config, const std::string &key) {
  EXPECT_EQ(config.get_float(key), 0.0f) << key;
  EXPECT_EQ(config.get_int(key), 0) << key;
  EXPECT_EQ(config.get_string(key), "") << key;
  EXPECT_FALSE(config.get_bool(key)) << key;
}

TEST_F(GameConfigTest, ValuesReadAsFloatIntTextAndFlag) {
  ASSERT_EQ(manager->add_repository("xml/Config", PASSWORD), 1);
  GAME_CONFIG config;
  config.load(manager.get());
  ASSERT_TRUE(config.is_loaded());

  struct CASE {
    const char *key;
    float real;
    int32_t whole;
    const char *text;
    bool flag;
  };
  // Worked readings: "1e3" gives the float 1000 but the int 1, because the int stops at 'e'. Flags
  // do not follow the numbers' truth: "3.5" reads false while "12apples" reads true.
  const CASE cases[] = {
      {"speedOfTape", 3.5f, 3, "3.5", false},
      {"count", 12.0f, 12, "12apples", true},
      {"negative", -7.0f, -7, "  -7", false},
      {"exponent", 1000.0f, 1, "1e3", true},
      {"hex", 16.0f, 0, "0x10", false}, // the integer reads base 10
      {"word", 0.0f, 0, "abc", false},
      {"twice", 1.0f, 1, "1", true}, // the first element of a name
      {"flagT", 0.0f, 0, "true", true},
      {"flagY", 0.0f, 0, "Yes", true},
      {"flagN", 0.0f, 0, "no", false},
  };
  for (const CASE &c : cases) {
    EXPECT_EQ(config.get_float(c.key), c.real) << c.key;
    EXPECT_EQ(config.get_int(c.key), c.whole) << c.key;
    EXPECT_EQ(config.get_string(c.key), c.text) << c.key;
    EXPECT_EQ(config.get_bool(c.key), c.flag) << c.key;
  }
  // noText has a value attribute but no text attribute, so it reads as empty, just like a key that
  // is absent.
  expect_empty(config, "noText");
  expect_empty(config, "missing");

  EXPECT_EQ(config.get_int_w(L"count"), 12);
  EXPECT_EQ(config.get_float_w(L"speedOfTape"), 3.5f);
  EXPECT_TRUE(config.get_bool_w(L"flagY"));
  EXPECT_EQ(config.get_wstring_w(L"greeting"), L"Grüße");
  // A wide key with non-ASCII letters still finds its element.
  EXPECT_EQ(config.get_int_w(L"größe"), 5);
  EXPECT_EQ(config.get_wstring_w(L"missing"), L"");
}

TEST_F(GameConfigTest, WithoutItsDocumentEveryKeyReadsEmpty) {
  GAME_CONFIG before_load;
  expect_empty(before_load, "speedOfTape");

  // Not mounted, then mounted with a wrong password.
  GAME_CONFIG config;
  config.load(manager.get());
  EXPECT_FALSE(config.is_loaded());
  // A wrong password still mounts the archive. Only reading config.xml fails, so the config stays
  // unloaded.
  ASSERT_EQ(manager->add_repository("xml/Config", "wrong"), 1);
  config.load(manager.get());
  EXPECT_FALSE(config.is_loaded());
  expect_empty(config, "speedOfTape");
  EXPECT_EQ(config.get_int_w(L"count"), 0);
}

TEST_F(GameConfigTest, LoadsThroughTheEnginesManager) {
  ASSERT_EQ(manager->add_repository("xml/Config", PASSWORD), 1);
  EXPECT_EQ(fGetConfig(), &gameCONFIG);
  // load() without a manager uses the global one. The global is cleared right after, because the
  // fixture's manager is destroyed with the test.
  xcRESOURCE_MANAGER = manager.get();
  GAME_CONFIG config;
  config.load();
  xcRESOURCE_MANAGER = nullptr;
  EXPECT_EQ(config.get_int("count"), 12);
}

// A user locale with a decimal comma must not change what numbers read.
TEST_F(GameConfigTest, NumbersIgnoreTheUserLocale) {
  ASSERT_EQ(manager->add_repository("xml/Config", PASSWORD), 1);
  GAME_CONFIG config;
  config.load(manager.get());
  // The locale switches after loading, so the getters are the calls that run under the comma
  // locale.
  resource_tests::COMMA_LOCALE comma;
  if (!comma.active())
    GTEST_SKIP() << "localedef could not make a locale with a decimal comma";
  EXPECT_EQ(config.get_float("speedOfTape"), 3.5f);
  EXPECT_EQ(config.get_float_w(L"exponent"), 1000.0f);
  EXPECT_EQ(config.get_int("count"), 12);
}

} // namespace
} // namespace VEX
