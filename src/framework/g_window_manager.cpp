#include "framework/g_window_manager.hpp"

#include <algorithm>
#include <pugixml.hpp>

#include "SERVICE/xc_globals.hpp"
#include "framework/g_window_simple.hpp"
#include "framework/window_file_check.hpp"
#include "framework/window_left_out_widgets.hpp"
#include "platform/xc_message_box.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX_GF {

G_WINDOW_MANAGER::G_WINDOW_MANAGER(FACTORY factory)
    : factory(std::move(factory)) {}

G_WINDOW_MANAGER::~G_WINDOW_MANAGER() {
  remove_all();
}

void G_WINDOW_MANAGER::remove_all() {
  shown.clear();
  windows.clear();
  left_out = 0;
}

namespace {

// "line 9: BUTTON5 has no ID; line 14: ..." of the file's text.
std::string faults_by_line(const std::vector<WINDOW_FILE_FAULT> &faults,
                           const std::string &text) {
  std::string told;
  for (const WINDOW_FILE_FAULT &fault : faults)
    told += (told.empty() ? "line " : "; line ") +
            std::to_string(line_of(fault.node, text)) + ": " + fault.what;
  return told;
}

void tell(const std::string &file, const std::string &what) {
  VEX::message_box("The window file \"" + file + "\"" + what, "Flumara");
}

} // namespace

bool G_WINDOW_MANAGER::load_windows(const std::string &list_name) {
  VEX::XC_RESOURCE_MANAGER *resources = VEX::xcRESOURCE_MANAGER;
  pugi::xml_document *list =
      resources ? resources->get_xml(list_name) : nullptr;
  if (!list)
    return false;
  for (const pugi::xml_node entry : list->document_element().children()) {
    const pugi::xml_attribute file = entry.attribute("file");
    if (entry.type() != pugi::node_element || !file)
      continue;
    const std::string name = file.as_string();
    pugi::xml_document *document = resources->get_xml(name);
    if (!document) {
      ++left_out;
      tell(name, " is missing or damaged; its window is left out.");
      continue;
    }
    if (const WINDOW_FILE_FAULT fault = check_window_file(*document)) {
      ++left_out;
      tell(name, ", " + faults_by_line({fault}, resources->read_text(name)) +
                     "; its window is left out.");
    } else if (std::unique_ptr<G_WINDOW> window =
                   factory ? factory(*document) : nullptr) {
      // A window that reacts to none of its widgets may have none.
      const bool needs_gui =
          dynamic_cast<G_WINDOW_SIMPLE *>(window.get()) == nullptr;
      const std::vector<WINDOW_FILE_FAULT> lost =
          left_out_widgets(document->document_element(), needs_gui);
      if (!lost.empty())
        tell(name, ", " + faults_by_line(lost, resources->read_text(name)) +
                       "; the window is built without " +
                       (lost.size() == 1 ? "it." : "them."));
      windows.push_back(std::move(window));
    }
    resources->release_xml(document);
  }
  resources->release_xml(list);
  return true;
}

G_WINDOW *G_WINDOW_MANAGER::find(const std::string &name) const {
  for (const auto &window : windows)
    if (window->get_name() == name)
      return window.get();
  return nullptr;
}

G_WINDOW *G_WINDOW_MANAGER::find_shown(const std::string &name) const {
  for (G_WINDOW *window : shown)
    if (window->get_name() == name)
      return window;
  return nullptr;
}

G_WINDOW *G_WINDOW_MANAGER::show(const std::string &name) {
  G_WINDOW *window = find(name);
  if (!window || window->is_open())
    return window;
  if (!window->is_loaded())
    window->load_resources();
  shown.erase(std::remove(shown.begin(), shown.end(), window), shown.end());
  shown.insert(shown.begin(), window);
  // Before the sort, on purpose: the new modal window counts as the front
  // one even when a higher layer ends up above it.
  if (window->is_modal())
    update_activity();
  window->open();
  std::stable_sort(shown.begin(), shown.end(),
                   [](const G_WINDOW *a, const G_WINDOW *b) {
                     return a->get_layer() > b->get_layer();
                   });
  return window;
}

G_WINDOW *G_WINDOW_MANAGER::close(const std::string &name) {
  G_WINDOW *window = find_shown(name);
  if (window)
    window->close();
  return window;
}

void G_WINDOW_MANAGER::close_all() {
  for (size_t i = 0; i < shown.size(); ++i)
    shown[i]->close();
}

G_WINDOW *G_WINDOW_MANAGER::load_window(const std::string &name) {
  G_WINDOW *window = find(name);
  if (window)
    window->load_resources();
  return window;
}

G_WINDOW *G_WINDOW_MANAGER::unload_window(const std::string &name) {
  G_WINDOW *window = find(name);
  if (window)
    window->unload_resources();
  return window;
}

int32_t G_WINDOW_MANAGER::unload_all() {
  for (const auto &window : windows)
    if (window->is_loaded())
      window->unload_resources();
  return VEX::xcRESOURCE_MANAGER ? VEX::xcRESOURCE_MANAGER->collect_garbage()
                                 : 0;
}

void G_WINDOW_MANAGER::update_activity() {
  bool below_modal = false;
  for (size_t i = 0; i < shown.size(); ++i) {
    G_WINDOW *window = shown[i];
    if (below_modal) {
      window->deactivate();
      continue;
    }
    window->activate();
    below_modal = window->is_modal();
  }
}

void G_WINDOW_MANAGER::update() {
  // The length is read again at each step: a window may show or close
  // others from its update.
  for (size_t i = 0; i < shown.size(); ++i) {
    G_WINDOW *window = shown[i];
    const int32_t result = window->update();
    if (result == WINDOW_UPDATE_CLOSED) {
      shown.erase(std::remove(shown.begin(), shown.end(), window), shown.end());
      if (window->is_modal())
        update_activity();
      return;
    }
    if (result == WINDOW_UPDATE_STOP)
      return;
  }
}

void G_WINDOW_MANAGER::render() {
  for (size_t i = shown.size(); i-- > 0;)
    shown[i]->render();
}

template <typename PASS>
VEX::XS_GUI_EVENT *G_WINDOW_MANAGER::input_pass(PASS pass) {
  for (size_t i = 0; i < shown.size(); ++i) {
    G_WINDOW *window = shown[i];
    VEX::XS_GUI_EVENT *event = pass(*window);
    if (event || window->is_modal())
      return event;
  }
  return nullptr;
}

VEX::XS_GUI_EVENT *G_WINDOW_MANAGER::on_key_down(int32_t key) {
  // Widgets learn that the pointer is over them only in the pointer pass,
  // and a button a page turn re-enabled (or a window that opened or moved
  // under a resting pointer) has not heard of it since: without this pass a
  // second click at the same place would be lost.
  on_pointer_move();
  return input_pass([key](G_WINDOW &w) { return w.on_key_down(key); });
}

VEX::XS_GUI_EVENT *G_WINDOW_MANAGER::on_key_up(int32_t key) {
  return input_pass([key](G_WINDOW &w) { return w.on_key_up(key); });
}

VEX::XS_GUI_EVENT *G_WINDOW_MANAGER::on_pointer_move() {
  // As within a window: a leave must not keep the news from the window the
  // pointer jumped to, and a window the pointer jumped away from must not
  // keep a button highlighted behind the one that took it.
  VEX::XS_GUI_EVENT *answer = nullptr;
  size_t i = 0;
  for (; i < shown.size(); ++i) {
    G_WINDOW *window = shown[i];
    VEX::XS_GUI_EVENT *event = window->on_pointer_move();
    const bool taken = event && event->type != VEX::GE_LEAVE;
    if (taken || !answer)
      answer = event;
    if (taken || window->is_modal() || window->keeps_pointer())
      break;
  }
  for (++i; i < shown.size(); ++i)
    shown[i]->pointer_lost();
  return answer;
}

void G_WINDOW_MANAGER::relayout_for_width(int32_t previous_width) {
  for (const auto &window : windows)
    window->relayout_for_width(previous_width);
}

void G_WINDOW_MANAGER::refresh_all() {
  for (const auto &window : windows)
    window->refresh();
}

} // namespace VEX_GF
