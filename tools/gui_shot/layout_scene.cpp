/*
 * Builds a window's widgets from its file outside the game. The constructor checks the width and
 * the data folder and parses the file. It points a file system made in a new scratch folder at the
 * data folder, mounts every folder below it on a new resource manager that it installs as the
 * global one, then loads the layout, localises the wide labels and loads the textures. A failed
 * step sets failure and stops the constructor there. move_pointer, press and release each feed one
 * input event to the container and then end the step. The destructor undoes the global changes:
 * manager, scratch folder, working folder and screen size.
 */
#include "gui_shot/layout_scene.hpp"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "PRIMITIVES/screen_sizes.hpp"
#include "SERVICE/xc_globals.hpp"
#include "bots/screen_size.hpp"
#include "gui/gui_layout_loader.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "resources/xc_string_table.hpp"

namespace gui_shot {

using namespace VEX;

namespace {

std::string absolute(const std::string &path) {
  char resolved[PATH_MAX];
  // realpath fails on a missing path, and the empty result is reported as no data folder.
  return ::realpath(path.c_str(), resolved) ? std::string(resolved)
                                            : std::string();
}

std::string current_folder() {
  char buffer[PATH_MAX];
  return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

// The texts the game puts in the wide labels: the string table's text for
// each label's key.
void localise_labels(const XC_STRING_TABLE &table, XC_GUI_OBJECT &widget) {
  if (auto *label = dynamic_cast<XC_GUI_WLABEL *>(&widget))
    label->set_text(table.get_wide(pugi::as_utf8(label->get_text())));
  for (auto &child : widget.children)
    localise_labels(table, *child);
}

} // namespace

LAYOUT_SCENE::LAYOUT_SCENE(XC_RENDERER &renderer, const std::string &data,
                           int32_t screen_width, const std::string &file)
    : kept_folder(current_folder()) {
  if (!is_screen_width(screen_width)) {
    failure = "the screen width is " + screen_widths_text();
    return;
  }
  const std::string data_folder = absolute(data);
  if (data_folder.empty() || XC_FILE_SYSTEM::exists(data_folder) != 2) {
    failure = "no data folder " + data;
    return;
  }
  const pugi::xml_parse_result parsed = window.load_file(file.c_str());
  if (!parsed) {
    failure = file + ": " + parsed.description();
    return;
  }
  const pugi::xml_node root = window.document_element();
  const pugi::xml_node gui =
      std::string(root.name()) == "GUI" ? root : root.child("GUI");
  if (!gui) {
    failure = file + ": no GUI node";
    return;
  }

  // The file system wants a start folder with a data folder of its own; the
  // scene points it at the given folder instead.
  char scratch_template[] = "/tmp/gui_shot.XXXXXX";
  // mkdtemp rewrites the trailing XXXXXX inside the array itself, so it must be a writable array;
  // the rewritten name becomes scratch.
  if (!::mkdtemp(scratch_template)) {
    failure = "no scratch folder";
    return;
  }
  scratch = scratch_template;
  files = std::make_unique<XC_FILE_SYSTEM>(scratch);
  files->set_resources_folder(data_folder);
  factory = std::make_unique<XC_RENDERER_TEXTURE_FACTORY>(renderer);
  manager =
      std::make_unique<XC_RESOURCE_MANAGER>(*files, factory.get(), nullptr);
  // The empty path mounts the data folder itself; mount_below then adds each folder below it by
  // relative path, so data/gfx/ui gives "gfx" and "gfx/ui".
  manager->add_repository("");
  mount_below(data_folder, "");
  // The global manager is set before the layout and textures load below; the destructor clears it
  // again.
  xcRESOURCE_MANAGER = manager.get();

  set_logical_screen_size(screen_width, SCREEN_HEIGHT);
  load_gui_layout(container, gui);
  pugi::xml_document strings;
  // Without a strings.xml the wide labels keep the texts of the window file.
  if (strings.load_file((data_folder + "/xml/strings.xml").c_str())) {
    XC_STRING_TABLE table;
    table.load(&strings);
    localise_labels(table, container.get_root());
  }
  container.load_textures();
}

namespace {
constexpr int32_t LEFT_BUTTON = 1;
}

void LAYOUT_SCENE::move_pointer(int32_t x, int32_t y) {
  input.on_mouse_move(x, y);
  container.on_pointer_move();
  end_step();
}

void LAYOUT_SCENE::press() {
  // Button 1 is reported to the input as the left button.
  input.on_key_down(LEFT_BUTTON);
  container.on_key_down();
  end_step();
}

void LAYOUT_SCENE::release() {
  input.on_key_up(LEFT_BUTTON);
  container.on_key_up();
  end_step();
}

// The update runs after the event, and the input's frame ends after it, so each call is one whole
// frame.
void LAYOUT_SCENE::end_step() {
  container.update();
  input.end_frame();
}

void LAYOUT_SCENE::mount_below(const std::string &folder,
                               const std::string &relative) {
  std::vector<std::string> names;
  XC_FILE_SYSTEM::list_folder(folder, names, true, "*");
  for (const std::string &name : names) {
    const std::string path = relative.empty() ? name : relative + "/" + name;
    manager->add_repository(path);
    mount_below(folder + "/" + name, path);
  }
}

LAYOUT_SCENE::~LAYOUT_SCENE() {
  // The manager exists only when construction got past the scratch folder. Textures and widgets go
  // before the global pointer is cleared and the manager is destroyed.
  if (manager) {
    container.release_textures();
    container.clear();
    xcRESOURCE_MANAGER = nullptr;
  }
  manager.reset();
  factory.reset();
  files.reset();
  if (!scratch.empty())
    XC_FILE_SYSTEM::remove(scratch);
  // Returns to the folder that was current when the scene was built.
  if (!kept_folder.empty() && ::chdir(kept_folder.c_str()) != 0)
    kept_folder.clear();
  set_logical_screen_size(NARROW_SCREEN_WIDTH, SCREEN_HEIGHT);
}

} // namespace gui_shot
