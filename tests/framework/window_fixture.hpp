// The ground of the window suites: an input state (widgets read the pointer
// through it), a recording renderer, a 1024 x 768 logical and GUI screen,
// a fixed frame time, and a window class that logs its hooks and the
// widget events it is given.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "SERVICE/xc_globals.hpp"
#include "bots/screen_size.hpp"
#include "framework/g_window.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_object.hpp"
#include "platform/recording_renderer.hpp"
#include "platform/xc_input.hpp"

namespace framework_tests {

// Logs every lifecycle and key hook by name in call order and counts update calls. The key hooks
// and update still call G_WINDOW's own, so the window behaves as usual while being watched.
class TEST_WINDOW : public VEX_GF::G_WINDOW {
public:
  explicit TEST_WINDOW(const pugi::xml_node &root) : G_WINDOW(root) {}

  void on_open_begin() override { log.push_back("open_begin"); }
  void on_open() override { log.push_back("open"); }
  void on_opened() override { log.push_back("opened"); }
  void on_close_begin() override { log.push_back("close_begin"); }
  void on_close() override { log.push_back("close"); }
  void on_closed() override { log.push_back("closed"); }
  void on_activate() override { log.push_back("activate"); }
  void on_deactivate() override { log.push_back("deactivate"); }
  void on_refresh() override { log.push_back("refresh"); }
  void on_load() override { log.push_back("load"); }
  void on_unload() override { log.push_back("unload"); }
  // Only stores the id; G_WINDOW's handler is not called.
  void on_gui_event(int32_t id) override { gui_events.push_back(id); }
  VEX::XS_GUI_EVENT *on_key_down(int32_t key) override {
    log.push_back("key_down");
    return G_WINDOW::on_key_down(key);
  }
  VEX::XS_GUI_EVENT *on_key_up(int32_t key) override {
    log.push_back("key_up");
    return G_WINDOW::on_key_up(key);
  }
  int32_t update() override {
    ++updates;
    return G_WINDOW::update();
  }

  // Counts log entries equal to hook, so count("open") is 2 after two opens and 0 if it never ran.
  int count(const std::string &hook) const {
    int n = 0;
    for (const std::string &entry : log)
      n += entry == hook;
    return n;
  }
  std::vector<std::string> log;
  std::vector<int32_t> gui_events;
  int updates = 0;
};

// A widget that answers every pass with an event of a fixed type, or none.
class REPORTING_WIDGET : public VEX::XC_GUI_OBJECT {
public:
  // A type of VEX::GE_NONE makes that pass return no event.
  REPORTING_WIDGET(int32_t id, int32_t down_type, int32_t up_type)
      : XC_GUI_OBJECT(id), down_type(down_type), up_type(up_type) {}
  VEX::XS_GUI_EVENT *on_key_down() override { return report(down_type); }
  VEX::XS_GUI_EVENT *on_key_up() override { return report(up_type); }

private:
  // Every report reuses the one member event, so a returned pointer stays valid only while the
  // widget lives and the next pass overwrites its type.
  VEX::XS_GUI_EVENT *report(int32_t type) {
    event.type = type;
    return type == VEX::GE_NONE ? nullptr : &event;
  }
  int32_t down_type, up_type;
};

class WindowTest : public VEX::RecordingRenderer {
protected:
  void SetUp() override {
    RecordingRenderer::SetUp();
    VEX::set_logical_screen_size(1024, 768);
    VEX::set_gui_screen_size(1024, 768);
    // A fixed frame time makes every update advance animations by the same step, so frame counts
    // in the tests repeat exactly.
    VEX::xcFRAME_DELTA = 0.02f;
  }
  // Only the logical size is set back; the GUI size and xcFRAME_DELTA keep whatever the test left.
  void TearDown() override { VEX::set_logical_screen_size(1024, 768); }

  // The document lives only in this call, so TEST_WINDOW has to take what it needs from the root
  // during construction. A parse failure is not checked: bad xml gives a null root node.
  std::unique_ptr<TEST_WINDOW> window_of(const std::string &xml) {
    pugi::xml_document document;
    document.load_string(xml.c_str());
    return std::make_unique<TEST_WINDOW>(document.document_element());
  }
  // Runs n updates; n of zero or less runs none.
  static void frames(VEX_GF::G_WINDOW &window, int n) {
    for (int i = 0; i < n; ++i)
      window.update();
  }
  // Reads the transform's position, where the window is drawn this frame.
  static float x_of(const VEX_GF::G_WINDOW &w) {
    return w.get_transform().position.x;
  }
  static float y_of(const VEX_GF::G_WINDOW &w) {
    return w.get_transform().position.y;
  }

  VEX::XC_INPUT input;
};

} // namespace framework_tests
