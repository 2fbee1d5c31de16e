/*
 * Traces one window file through the engine's window manager. The file is copied into a scratch
 * data folder beside a generated windows list that names it, and the resource manager is pointed
 * at that folder. The manager then builds a TRACED_WINDOW that reports its events to the stream.
 * trace_window shows the window and steps one frame at a time until it is opened and at its
 * target, then closes it and steps until it is no longer shown, printing a line per frame.
 */
#include "window_trace.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <pugixml.hpp>

#include "PRIMITIVES/screen_sizes.hpp"
#include "SERVICE/xc_globals.hpp"
#include "bots/screen_size.hpp"
#include "framework/g_window_manager.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_input.hpp"
#include "resources/g_sprite.hpp"
#include "resources/xc_resource_manager.hpp"

namespace windowtrace {
namespace {

using VEX_GF::G_WINDOW;

// Far more frames than any window file's effect needs.
constexpr int MAX_FRAMES = 100000;

const char *state_name(int32_t animation) {
  switch (animation) {
  case VEX_GF::ANIM_OPENED:
    return "opened";
  case VEX_GF::ANIM_OPENING:
    return "opening";
  case VEX_GF::ANIM_CLOSING:
    return "closing";
  case VEX_GF::ANIM_SLIDING:
    return "sliding";
  default:
    return "idle";
  }
}

// Every window class of the game answers its widgets; this one only says
// what reached it.
class TRACED_WINDOW : public G_WINDOW {
public:
  TRACED_WINDOW(const pugi::xml_node &root, std::ostream &out)
      : G_WINDOW(root), out(out) {}
  void on_opened() override { out << "event opened\n"; }
  void on_closed() override { out << "event closed\n"; }
  void on_gui_event(int32_t id) override {
    out << "event widget " << id << "\n";
  }

private:
  std::ostream &out;
};

// A scratch data folder holding the window file and a list naming it,
// removed with everything in it at the end.
class SCRATCH_DATA {
public:
  SCRATCH_DATA() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "windowtrace-XXXXXX")
            .string();
    // mkdtemp replaces the trailing XXXXXX in place and creates the folder. If it fails, folder
    // stays empty and ready() is false.
    if (::mkdtemp(pattern.data()))
      folder = pattern;
  }
  ~SCRATCH_DATA() {
    std::error_code ignored;
    if (!folder.empty())
      std::filesystem::remove_all(folder, ignored);
  }
  bool ready() const { return !folder.empty(); }
  std::string path(const std::string &name) const {
    return folder + "/Resources/" + name;
  }
  std::string folder;
};

void print_frame(std::ostream &out, int frame, float seconds,
                 const G_WINDOW &window) {
  char line[160];
  const VEX_GF::G_SPRITE *back = window.get_background();
  char colour[16] = "-";
  // Without a background sprite the colour column shows "-". Otherwise it shows the first vertex
  // colour as eight hex digits.
  if (back)
    std::snprintf(colour, sizeof colour, "%08X", back->get_vertex_color(0));
  std::snprintf(line, sizeof line,
                "frame %4d  %7.3f s  %-8s x %8.2f  y %8.2f  background %s\n",
                frame, seconds, state_name(window.get_animation()),
                window.get_transform().position.x,
                window.get_transform().position.y, colour);
  out << line;
}

bool at_target(const G_WINDOW &window) {
  const auto &now = window.get_transform().position;
  const auto &target = window.get_target().position;
  // Positions within 0.01 on both axes count as arrived, so float positions need not match
  // exactly.
  return std::fabs(now.x - target.x) < 0.01f &&
         std::fabs(now.y - target.y) < 0.01f;
}

} // namespace

int trace_window(const std::string &file, float frame_seconds,
                 std::ostream &out) {
  // The file is parsed here only to check that it is XML with a root element. A bad file returns
  // code 2 before any engine state is touched.
  pugi::xml_document probe;
  if (!probe.load_file(file.c_str()) || !probe.document_element()) {
    out << "cannot read a window from \"" << file << "\"\n";
    return 2;
  }
  SCRATCH_DATA data;
  if (!data.ready()) {
    out << "cannot make a scratch folder\n";
    return 2;
  }
  std::filesystem::create_directories(data.path(""));
  std::filesystem::copy_file(file, data.path("window.xml"));
  // The probe document is reused to write windows.xml, a list with one entry naming the copy.
  // load_windows reads that list.
  probe.reset();
  probe.append_child("windows").append_child("w").append_attribute("file") =
      "window.xml";
  probe.save_file(data.path("windows.xml").c_str());

  VEX::XC_INPUT input;
  VEX::set_logical_screen_size(VEX::NARROW_SCREEN_WIDTH, VEX::SCREEN_HEIGHT);
  VEX::set_gui_screen_size(VEX::NARROW_SCREEN_WIDTH, VEX::SCREEN_HEIGHT);
  VEX::XC_FILE_SYSTEM files(data.folder);
  VEX::XC_RESOURCE_MANAGER resources(files, nullptr, nullptr);
  resources.add_repository("");
  // A global now points at a local object, so each return after this clears it first.
  VEX::xcRESOURCE_MANAGER = &resources;

  int result = 1;
  {
    // The manager builds each window through this factory, so every window it loads is a
    // TRACED_WINDOW writing to out.
    VEX_GF::G_WINDOW_MANAGER manager([&out](
                                         const pugi::xml_document &document) {
      return std::make_unique<TRACED_WINDOW>(document.document_element(), out);
    });
    manager.load_windows("windows.xml");
    if (manager.all_windows().empty()) {
      out << "no window was built\n";
      VEX::xcRESOURCE_MANAGER = nullptr;
      return 2;
    }
    G_WINDOW &window = *manager.all_windows().front();
    out << "window \"" << window.get_name() << "\" layer " << window.get_layer()
        << " modal " << window.is_modal() << " open effect "
        << window.get_type_open() << " close effect " << window.get_type_close()
        << " time " << window.get_time_show() << " s, target "
        << window.get_target().position.x << " "
        << window.get_target().position.y << "\n";

    VEX::xcFRAME_DELTA = frame_seconds;
    int frame = 0;
    out << "show\n";
    manager.show(window.get_name());
    print_frame(out, frame, 0.0f, window);
    bool reached = false;
    // MAX_FRAMES bounds the loop, so a window that never settles ends with "target never reached"
    // and code 1.
    while (!reached && frame < MAX_FRAMES) {
      manager.update();
      ++frame;
      // The printed time is frame * frame_seconds, so frame 25 at 0.02 s prints 0.500 s.
      print_frame(out, frame, frame * frame_seconds, window);
      reached =
          window.get_animation() == VEX_GF::ANIM_OPENED && at_target(window);
    }
    if (reached) {
      out << "target reached at frame " << frame << "\n";
      out << "close\n";
      manager.close(window.get_name());
      // closed_at lets the report say how many frames the close effect took: removal at frame 140
      // after a close at frame 100 reports 40.
      const int closed_at = frame;
      while (manager.is_shown(window.get_name()) && frame < MAX_FRAMES) {
        manager.update();
        ++frame;
        print_frame(out, frame, frame * frame_seconds, window);
      }
      if (!manager.is_shown(window.get_name())) {
        out << "removed at frame " << frame << ", " << frame - closed_at
            << " frames after the close\n";
        result = 0;
      } else {
        out << "never removed\n";
      }
    } else {
      out << "target never reached\n";
    }
  }
  VEX::xcRESOURCE_MANAGER = nullptr;
  return result;
}

} // namespace windowtrace
