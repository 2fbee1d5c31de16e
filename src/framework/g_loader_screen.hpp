// The game's loading screen: after the start-up load it shows the splash
// images of "xml screen_loading.xml" one after another over a background
// colour, each for a fixed time and faded out in turn, lets a key skip to
// the next, and hands over to the title once the last is done.
//
// While gLoaderActive is set the game's update, render and key-down
// callbacks drive this screen instead of the game. The hand-over to the
// title (show the title windows and play the title music, then one update
// of the window manager) and drawing the windows under the last fading
// splash are the game shell's: it sets `on_finished` and `on_render_windows`
// (not owned). The hand-over runs once. Splash images are read straight from
// their files in the data folder, not through the resource manager; the
// screen owns its splash meshes and gives their textures back to the
// renderer when destroyed. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/xs_callback.hpp"
#include "bots/xc_bot_container.hpp"
#include "resources/g_sprite.hpp"
#include "resources/xc_loader.hpp"

namespace VEX {
class XC_PNG_PREFETCH;
}

namespace game {

// Set at start; cleared by the loading screen when it hands over.
extern bool gLoaderActive;

class G_LOADER_SCREEN : public VEX::XC_LOADER {
public:
  // Builds the screen from "xml screen_loading.xml" through the engine's
  // resource manager; without the file (or its `splashes` element) the
  // screen has no splash and finishes on its first update.
  explicit G_LOADER_SCREEN(XF_LOAD_TASK task);
  ~G_LOADER_SCREEN() override;

  // Starts decoding the splash pictures named in "xml/screen_loading.xml"
  // in the data folder (the current folder) on a thread, so that they are
  // ready when the next loading screen is built after the window and the
  // start-up load. Called before the engine starts; without the file nothing
  // is prefetched and the screen reads its pictures itself.
  static void prefetch_splashes();
  // The pictures prefetched for the next screen; null when none wait.
  static VEX::XC_PNG_PREFETCH *prefetched_splashes();

  // One frame: the fades run, the current splash's time counts; after the
  // last splash the hand-over. Answers 0.
  int32_t update() override;
  // The windows (once every splash is done), then the splashes from the
  // last to the first, the background under each opaque one.
  void render() override;
  // On to the next splash at once, the current one fading out.
  void skip_splash();
  // Gives the splash pictures and the background back to the renderer and
  // drops the fades: the game calls it once the screen has handed over and
  // is never drawn again (the splashes are screen-sized pictures, 4 MiB
  // each on the device). Afterwards the screen draws only the windows.
  void release_pictures();

  size_t splash_count() const { return splashes.size(); }
  VEX::XC_MESH *splash(size_t i) const { return splashes[i].get(); }

  VEX::XS_CALLBACK *on_finished = nullptr;
  VEX::XS_CALLBACK *on_render_windows = nullptr;

  float fade_time = 0.2f;
  float time_per_splash = 2.0f;
  // The background colour over the whole screen; no texture without a
  // `back_color` attribute.
  VEX_GF::G_SPRITE back;
  int32_t current = 0;
  float timer = 0;
  VEX::XC_BOT_CONTAINER bots;

private:
  void read_description();
  void make_back(const char *color_text);
  void add_splash(const pugi::xml_node &node);
  void next_splash();

  std::vector<std::unique_ptr<VEX::XC_MESH>> splashes;
  VEX::XC_TEXTURE *back_texture = nullptr;
  bool handed_over = false;
};

} // namespace game
