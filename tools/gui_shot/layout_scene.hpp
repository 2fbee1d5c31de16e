// One window layout on the screen, for looking at: a data folder mounted
// with every folder below it, the GUI node of a window file built into a
// container at the narrow or the wide screen width, its wide labels given the
// texts of the folder's string table as the game gives them (when it has
// one, xml/strings.xml), its textures loaded. Used by
// gui_shot and by the gallery's display test.
//
// While it lives the scene's resource manager and input state are the
// engine's and the logical screen has the scene's width; its end gives the
// textures back and puts the current folder and the globals back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "gui/xc_gui_container.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_input.hpp"
#include "resources/xc_renderer_texture_factory.hpp"
#include "resources/xc_resource_manager.hpp"

namespace gui_shot {

class LAYOUT_SCENE {
public:
  // Check error() afterwards: empty when the layout was built.
  LAYOUT_SCENE(VEX::XC_RENDERER &renderer, const std::string &data_folder,
               int32_t screen_width, const std::string &window_file);
  ~LAYOUT_SCENE();
  LAYOUT_SCENE(const LAYOUT_SCENE &) = delete;
  LAYOUT_SCENE &operator=(const LAYOUT_SCENE &) = delete;

  const std::string &error() const { return failure; }
  // Queues the widgets' quads in the renderer's current frame.
  void draw() { container.draw(); }
  // Input steps as a window's frame would run them, each followed by a
  // tick of the tree and the ageing of the keys: the pointer to (x, y) with
  // the pointer pass, the left button down with the press pass, the left
  // button up with the release pass.
  void move_pointer(int32_t x, int32_t y);
  void press();
  void release();
  VEX::XC_GUI_CONTAINER &gui() { return container; }

private:
  void end_step();
  void mount_below(const std::string &folder, const std::string &relative);

  std::string failure;
  std::string kept_folder;
  std::string scratch;
  pugi::xml_document window;
  VEX::XC_INPUT input;
  std::unique_ptr<VEX::XC_FILE_SYSTEM> files;
  std::unique_ptr<VEX::XC_RENDERER_TEXTURE_FACTORY> factory;
  std::unique_ptr<VEX::XC_RESOURCE_MANAGER> manager;
  VEX::XC_GUI_CONTAINER container;
};

} // namespace gui_shot
