// The engine module's display-mode change, its release of GUI resources and
// its exit path.
#include <gtest/gtest.h>

#include "bots/screen_size.hpp"

#include <pugixml.hpp>

#include <cstdlib>

#include "PRIMITIVES/xc_resource.hpp"
#include "SERVICE/engine_fixture.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_main_window.hpp"
#include "resources/recording_factories.hpp"
#include "resources/xc_resource_manager.hpp"
#include "tools/scratch_folder.hpp"

namespace VEX {
namespace {

// --- Display mode -----------------------------------------------------------

class DisplayModeTest : public EngineLoop {
protected:
  // Points the window global at a window that never opens, after the base set-up. TearDown clears
  // it before the base teardown.
  void SetUp() override {
    EngineLoop::SetUp();
    xcWINDOW = &window;
  }
  void TearDown() override {
    xcWINDOW = nullptr;
    EngineLoop::TearDown();
  }
  // A window that never opens, on a 1920 x 1080 desktop.
  XC_MAIN_WINDOW window{1920, 1080};
};

// Each change differs from the stored 1024 x 768 windowed mode in one respect only: width and
// height (two cases), fullscreen or letterbox.
TEST_F(DisplayModeTest, AnyDifferenceReappliesWindowAndRenderer) {
  struct MODE {
    int32_t width, height;
    bool fullscreen, letterbox;
  };
  const MODE changes[] = {
      {1366, 768, false, false},
      {1024, 600, false, false},
      {1024, 768, true, false},
      {1024, 768, false, true},
  };
  for (const MODE &m : changes) {
    // Resets the game and renderer to the stored mode and clears the device's recorded calls, so
    // that the RESET count below covers this change alone.
    game->resolution = XS_POINT(1024, 768);
    game->fullscreen = game->letterbox = false;
    renderer->set_mode(1024, 768, false, false);
    device->forget();
    service_set_display_mode(game.get(), m.width, m.height, m.fullscreen,
                             m.letterbox);
    EXPECT_EQ(game->resolution, XS_POINT(m.width, m.height));
    EXPECT_EQ(game->fullscreen, m.fullscreen);
    EXPECT_EQ(game->letterbox, m.letterbox);
    EXPECT_EQ(window.client_width, m.width);
    EXPECT_EQ(window.client_height, m.height);
    EXPECT_EQ(window.fullscreen, m.fullscreen);
    EXPECT_EQ(window.letterbox, m.letterbox);
    // Behaviours and the framework read the screen size from here.
    EXPECT_EQ(logical_screen_size(), XS_POINT(m.width, m.height));
    // Exactly one device reset for each change.
    EXPECT_EQ(device->count_of(XS_DEVICE_CALL::RESET), 1u) << m.width;
  }
}

// A request equal to the stored mode writes nothing.
TEST_F(DisplayModeTest, StoredValuesChangeNothing) {
  renderer->set_mode(1024, 768, false, false);
  device->forget();
  // Fields the change would overwrite.
  window.client_width = 1;
  window.fullscreen = true;
  service_set_display_mode(game.get(), 1024, 768, false, false);
  EXPECT_EQ(window.client_width, 1);
  EXPECT_TRUE(window.fullscreen);
  EXPECT_TRUE(device->calls.empty());
}

// --- Releasing GUI resources ------------------------------------------------

class ReleaseTest : public testing::Test {
protected:
  // Writes four files under Resources and builds a file system on the scratch folder. The manager
  // is built with recording texture and sound factories. The main repository must add exactly one
  // repository.
  void SetUp() override {
    write("pic.png", "IMG pixels");
    write("doc.xml", "<doc/>");
    write("blob.bin", "raw bytes");
    write("tune.ogg", "OggS tune");
    fs = std::make_unique<XC_FILE_SYSTEM>(temp.path());
    manager = std::make_unique<XC_RESOURCE_MANAGER>(*fs, &textures, &sounds);
    ASSERT_EQ(manager->add_main_repository(), 1);
    xcRESOURCE_MANAGER = manager.get();
  }
  void TearDown() override { xcRESOURCE_MANAGER = nullptr; }

  void write(const std::string &name, const std::string &text) {
    file_fixtures::write_file(temp.file("Resources/" + name), text);
  }
  // The reference count of an entry, used only for names this test has loaded.
  int32_t count(const std::string &name) { return manager->find(name)->count; }

  file_fixtures::CURRENT_FOLDER_KEEPER keeper;
  tool_tests::scratch_folder temp;
  resource_tests::RECORDING_TEXTURES textures;
  resource_tests::RECORDING_SOUNDS sounds;
  // The manager is declared after the file system and factories it is given, so it is destroyed
  // before them.
  std::unique_ptr<XC_FILE_SYSTEM> fs;
  std::unique_ptr<XC_RESOURCE_MANAGER> manager;
};

// Each get raises its entry's count to 1. One release through the slot brings textures, documents
// and raw bytes back to 0.
TEST_F(ReleaseTest, DropsOneReferenceOfTexturesDocumentsAndRawBytes) {
  const void *texture = manager->get_texture("pic.png");
  const void *document = manager->get_xml("doc.xml");
  const void *raw = manager->get_raw("blob.bin");
  const void *sound = manager->get_sound("tune.ogg", 2, false);
  ASSERT_TRUE(texture && document && raw && sound);
  // As the widgets raise it: the slot's argument is the loaded data.
  const XS_CALLBACK slot(service_release_gui_resource, "release", nullptr);
  for (const void *data : {texture, document, raw, sound})
    EXPECT_EQ(invoke_callback(&slot, reinterpret_cast<intptr_t>(data)), 0);
  EXPECT_EQ(count("pic.png"), 0);
  EXPECT_EQ(count("doc.xml"), 0);
  EXPECT_EQ(count("blob.bin"), 0);
  // Sounds are not GUI resources.
  EXPECT_EQ(count("tune.ogg"), 1);
}

// Four releases leave the texture's count at 1 and each answers 0. They cover an unknown pointer,
// 0, the factory's default texture, and a real texture with no manager.
TEST_F(ReleaseTest, UnknownDataOrNoManagerChangesNothing) {
  const void *texture = manager->get_texture("pic.png");
  int unrelated = 0;
  EXPECT_EQ(
      service_release_gui_resource(reinterpret_cast<intptr_t>(&unrelated)), 0);
  EXPECT_EQ(service_release_gui_resource(0), 0);
  // The default texture belongs to no entry.
  EXPECT_EQ(service_release_gui_resource(
                reinterpret_cast<intptr_t>(textures.get_default_texture())),
            0);
  xcRESOURCE_MANAGER = nullptr;
  EXPECT_EQ(service_release_gui_resource(reinterpret_cast<intptr_t>(texture)),
            0);
  EXPECT_EQ(count("pic.png"), 1);
}

// --- Entry and exit ---------------------------------------------------------

int32_t game_main_done(intptr_t, intptr_t) {
  // Stands in for a game's main that ended normally.
  return XR_GAME_MAIN_DONE;
}

class ExitTest : public testing::Test {
protected:
  // The registrar overwrites both slots, so they are saved here and restored afterwards.
  void SetUp() override { saved_main = xcON_MAIN, saved_close = xcON_CLOSE; }
  void TearDown() override { xcON_MAIN = saved_main, xcON_CLOSE = saved_close; }
  XS_CALLBACK *saved_main = nullptr, *saved_close = nullptr;
};

TEST_F(ExitTest, StatusIsZeroForTheGamesNormalEndAndNeverAFalseSuccess) {
  struct CASE {
    int32_t result;
    int status;
  };
  // 0 and XR_GAME_MAIN_DONE map to 0, and 1 to 255 pass through. The system keeps only 8 bits of
  // an exit status, so 256 would read as success; it becomes 1 instead. Negative answers and
  // XR_DEFAULT_CLOSE also become 1.
  const CASE cases[] = {
      {XR_GAME_MAIN_DONE, 0},
      {0, 0},
      {3, 3},
      {255, 255},
      {256, 1}, // the system would cut it to 0
      {-108, 1},
      {XR_DEFAULT_CLOSE, 1},
  };
  for (const CASE &c : cases)
    EXPECT_EQ(exit_status(c.result), c.status) << c.result;
}

TEST_F(ExitTest, RegistrarFillsMainAndTheDefaultClose) {
  xcON_MAIN = xcON_CLOSE = nullptr;
  // With both slots empty, main answers XR_MISSING_CALLBACK.
  EXPECT_EQ(VEX::main(), XR_MISSING_CALLBACK);
  XC_MAIN_REGISTRAR registrar(game_main_done);
  ASSERT_NE(xcON_MAIN, nullptr);
  ASSERT_NE(xcON_CLOSE, nullptr);
  EXPECT_EQ(xcON_CLOSE->function, &service_default_close);
  EXPECT_EQ(VEX::main(), XR_GAME_MAIN_DONE);
  // The test frees both records the registrar made. TearDown then restores the saved pointers.
  delete xcON_MAIN;
  delete xcON_CLOSE;
}

TEST_F(ExitTest, ProcessEndsWithZeroAfterTheGamesMain) {
  // Runs in a child process, where the game's main answer becomes the exit status through
  // exit_status.
  EXPECT_EXIT(
      {
        XC_MAIN_REGISTRAR registrar(game_main_done);
        std::exit(exit_status(VEX::main()));
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(ExitTest, DefaultCloseEndsTheProcessAtOnceWithANonZeroStatus) {
  // The expected code is masked to the 8 bits the system keeps. Reaching std::exit(0) would give 0
  // and fail the check.
  EXPECT_EXIT(
      {
        XC_MAIN_REGISTRAR registrar(game_main_done);
        invoke_callback(xcON_CLOSE, 0);
        std::exit(0); // not reached
      },
      testing::ExitedWithCode(XR_DEFAULT_CLOSE & 0xFF), "");
}

} // namespace
} // namespace VEX
