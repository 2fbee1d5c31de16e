// A real window with an OpenGL renderer for display tests (labelled "gl",
// headless under Xvfb with Mesa's software renderer).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "platform/xc_main_window.hpp"
#include "platform/xc_renderer.hpp"

namespace test_support {

// Opens a window of the given client size and a renderer in that mode. Call
// inside ASSERT_NO_FATAL_FAILURE: it fails the test when there is no display.
inline void open_gl_window(std::unique_ptr<VEX::XC_MAIN_WINDOW> &window,
                           std::unique_ptr<VEX::XC_RENDERER> &renderer,
                           int32_t width, int32_t height,
                           const char *title = "Flumara test") {
  window = std::make_unique<VEX::XC_MAIN_WINDOW>();
  window->client_width = width;
  window->client_height = height;
  ASSERT_EQ(window->create(title), 1)
      << "no window (" << window->open_failure()
      << "): the display tests (label gl) need a display; run them under "
         "xvfb-run -a (scripts/run-tests does), or leave them out with "
         "ctest -LE gl";
  renderer = std::make_unique<VEX::XC_RENDERER>();
  ASSERT_EQ(renderer->init(window.get(), 0.1f, 0.0f), 1);
  renderer->set_mode(width, height, false, false);
}

} // namespace test_support
