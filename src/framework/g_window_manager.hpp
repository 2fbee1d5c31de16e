// Owns a set of windows built once from a list of window files and keeps
// the ones on the screen, ordered by layer (front = topmost): shows and
// closes them by name, lets a modal window stop input and activation for
// the windows below it, updates them from the top and draws them from the
// bottom, takes a window off once its closing effect has ended (one per
// frame), and takes and gives back window textures.
//
// A window is never in the shown list twice: showing one that is still
// closing moves it to the front and opens it again, which cancels the end
// of its closing. Names compare exactly. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/g_window.hpp"

namespace pugi {
class xml_document;
}

namespace VEX_GF {

class G_WINDOW_MANAGER {
public:
  // Decides the window class from the window document; null for a type it
  // does not know.
  using FACTORY =
      std::function<std::unique_ptr<G_WINDOW>(const pugi::xml_document &)>;

  explicit G_WINDOW_MANAGER(FACTORY factory);
  ~G_WINDOW_MANAGER();
  G_WINDOW_MANAGER(const G_WINDOW_MANAGER &) = delete;
  G_WINDOW_MANAGER &operator=(const G_WINDOW_MANAGER &) = delete;

  // Builds a window for every child of the list's root that names a window
  // document in `file`; unknown types are skipped. A document that is
  // missing, does not parse or fails check_window_file is left out and the
  // player told once, with the file (and line) named. A window built without
  // some of its widgets (left_out_widgets) is kept, and the player told once
  // with the file and the lines. False when the list itself is missing.
  bool load_windows(const std::string &list_name);
  // Files the loads so far named and left out (missing, damaged, refused).
  int left_out_count() const { return left_out; }

  G_WINDOW *find(const std::string &name) const;
  G_WINDOW *find_shown(const std::string &name) const;
  bool is_shown(const std::string &name) const {
    return find_shown(name) != nullptr;
  }
  G_WINDOW *show(const std::string &name);
  // Starts the closing of a shown window; it stays shown until it ends.
  G_WINDOW *close(const std::string &name);
  void close_all();
  G_WINDOW *load_window(const std::string &name);
  G_WINDOW *unload_window(const std::string &name);
  // Gives back every held texture, then collects the repository's garbage;
  // answers the number of entries unloaded.
  int32_t unload_all();
  // Takes every window off the screen and destroys them all, with the count
  // of files left out: the next load builds its windows afresh.
  void remove_all();

  // From the front: activates every window down to the first modal one and
  // deactivates those below it.
  void update_activity();
  void update();
  void render();
  // The passes go from the front and stop at the first window that reports
  // a widget event, or at a modal window; closing windows take part too.
  // In the pointer pass a window whose widget only lost the pointer does
  // not stop it, a window whose widget keeps the pointer does, and the
  // windows behind the one that stopped it lose the pointer. A press first runs
  // the pointer pass where the pointer stands, so it meets the widgets as they
  // are now, moved or not.
  VEX::XS_GUI_EVENT *on_key_down(int32_t key);
  VEX::XS_GUI_EVENT *on_key_up(int32_t key);
  VEX::XS_GUI_EVENT *on_pointer_move();

  void relayout_for_width(int32_t previous_width);
  void refresh_all();

  // Front first.
  const std::vector<G_WINDOW *> &shown_windows() const { return shown; }
  // In the list file's order.
  const std::vector<std::unique_ptr<G_WINDOW>> &all_windows() const {
    return windows;
  }

private:
  template <typename PASS> VEX::XS_GUI_EVENT *input_pass(PASS pass);

  std::vector<G_WINDOW *> shown;
  std::vector<std::unique_ptr<G_WINDOW>> windows;
  FACTORY factory;
  int left_out = 0;
};

} // namespace VEX_GF
