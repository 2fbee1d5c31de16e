// The check of windows shown at one moment (levelrun --check-windows) over
// two small windows built from tests/gui_dump/covering_windows.xml: a
// widget of the window drawn later over a button of the one below is named
// with both windows; drawn the other way round, or hidden, it is not.
#include <gtest/gtest.h>

#include <memory>

#include "gui/xc_gui_object.hpp"
#include "gui_dump/layout_fit.hpp"
#include "gui_shot/layout_scene.hpp"
#include "platform/xc_recording_device.hpp"
#include "platform/xc_renderer.hpp"

namespace {

class CoveringWindows : public ::testing::Test {
protected:
  CoveringWindows() {
    auto recording = std::make_unique<VEX::XC_RECORDING_DEVICE>();
    device = recording.get();
    renderer = std::make_unique<VEX::XC_RENDERER>(std::move(recording));
    renderer->init(nullptr, 0.1f, 0.0f);
    scene = std::make_unique<gui_shot::LAYOUT_SCENE>(
        *renderer, FLUMARA_TEST_DATA_DIR "/gui", 1024,
        FLUMARA_SOURCE_DIR "/tests/gui_dump/covering_windows.xml");
  }

  // The board of that id as a window of that name.
  gui_dump::SHOWN_WINDOW window(const char *name, int32_t board) {
    return {name, scene->gui().find(board)};
  }
  std::vector<std::string>
  faults(const std::vector<gui_dump::SHOWN_WINDOW> &windows) {
    return gui_dump::covering_faults(windows, *renderer, *device);
  }

  VEX::XC_RECORDING_DEVICE *device = nullptr;
  std::unique_ptr<VEX::XC_RENDERER> renderer;
  std::unique_ptr<gui_shot::LAYOUT_SCENE> scene;
};

TEST_F(CoveringWindows, AWidgetOfTheUpperWindowOverAButtonOfTheLowerIsNamed) {
  ASSERT_EQ(scene->error(), "");
  EXPECT_EQ(faults({window("LOWER", 100), window("UPPER", 200)}),
            std::vector<std::string>{
                "UPPER id 201 drawn (77, 32)-(93, 48) covers LOWER button id "
                "1 drawn (-90, 10)-(90, 70)"});
}

TEST_F(CoveringWindows, TheOrderOfDrawingAndHiddenWindowsCount) {
  ASSERT_EQ(scene->error(), "");
  // The button drawn over the counter is in plain sight.
  EXPECT_TRUE(faults({window("UPPER", 200), window("LOWER", 100)}).empty());
  scene->gui().find(200)->set_visible(false);
  EXPECT_TRUE(faults({window("LOWER", 100), window("UPPER", 200)}).empty());
}

} // namespace
