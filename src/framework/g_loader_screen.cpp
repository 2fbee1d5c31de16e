/*
 * Runs the loading screen. A static prefetch may start decoding the splash pictures before any
 * screen exists. The constructor reads the description through the resource manager and builds a
 * background texture and one mesh per splash, using a prefetched image where one waits, then drops
 * the prefetch. update counts each splash's time, starts a fade on each splash it leaves, and
 * after the last one clears gLoaderActive and runs the hand-over callback once. release_pictures
 * gives every texture back to the renderer.
 */
#include "framework/g_loader_screen.hpp"

#include <pugixml.hpp>

#include "PRIMITIVES/text_numbers.hpp"
#include "PRIMITIVES/xs_color.hpp"
#include "SERVICE/xc_globals.hpp"
#include "bots/screen_size.hpp"
#include "bots/xc_bot_color.hpp"
#include "framework/engine_resolution.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_png_prefetch.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xc_texture.hpp"
#include "resources/xc_resource_manager.hpp"

namespace game {

using namespace VEX;

// Starts true so that the game's callbacks drive the loader until update clears it at the
// hand-over.
bool gLoaderActive = true;

namespace {

// The resource-manager name the constructor reads through; the prefetch instead opens the file
// path below directly.
const char *const DESCRIPTION = "xml screen_loading.xml";
const char *const DESCRIPTION_FILE = "xml/screen_loading.xml";

// The pictures decoded ahead for the next screen built; dropped once it is.
std::unique_ptr<XC_PNG_PREFETCH> gSplashPrefetch;

} // namespace

void G_LOADER_SCREEN::prefetch_splashes() {
  pugi::xml_document document;
  if (!document.load_file(DESCRIPTION_FILE))
    return;
  std::vector<std::string> paths;
  // Each child's FILE text is collected; a child without FILE adds an empty path.
  for (pugi::xml_node node :
       document.document_element().child("splashes").children())
    paths.push_back(node.child("FILE").text().get());
  if (paths.empty())
    return;
  gSplashPrefetch = std::make_unique<XC_PNG_PREFETCH>();
  // When the thread cannot start, the prefetch is dropped, and add_splash then reads every picture
  // from its file.
  if (!gSplashPrefetch->start(std::move(paths)))
    gSplashPrefetch.reset();
}

XC_PNG_PREFETCH *G_LOADER_SCREEN::prefetched_splashes() {
  return gSplashPrefetch.get();
}

G_LOADER_SCREEN::G_LOADER_SCREEN(XF_LOAD_TASK given) : XC_LOADER(given) {
  read_description();
  // Dropped after read_description has taken what it could; any picture not taken is discarded
  // with it.
  gSplashPrefetch.reset();
}

G_LOADER_SCREEN::~G_LOADER_SCREEN() {
  release_pictures();
}

void G_LOADER_SCREEN::release_pictures() {
  // The fades point at the splash meshes.
  bots.delete_all();
  // The back texture was made here, not taken from the resource manager.
  back.unload_texture();
  // Without a renderer no texture is given back, but the pointers and meshes are still cleared.
  if (XC_RENDERER *renderer = XC_RENDERER::instance) {
    renderer->release_texture(back_texture);
    for (const auto &splash : splashes)
      renderer->release_texture(splash->get_texture());
  }
  back_texture = nullptr;
  splashes.clear();
}

void G_LOADER_SCREEN::read_description() {
  if (!xcRESOURCE_MANAGER)
    return;
  pugi::xml_document *document = xcRESOURCE_MANAGER->get_xml(DESCRIPTION);
  if (!document)
    return;
  const pugi::xml_node list = document->document_element().child("splashes");
  // Attributes that are absent keep the defaults, 2 s per splash and 0.2 s of fade; without
  // back_color there is no background texture.
  if (list) {
    if (pugi::xml_attribute a = list.attribute("time_per_splash"))
      time_per_splash = text_to_float(a.value());
    if (pugi::xml_attribute a = list.attribute("time_fade"))
      fade_time = text_to_float(a.value());
    if (pugi::xml_attribute a = list.attribute("back_color"))
      make_back(a.value());
    for (pugi::xml_node node : list.children())
      add_splash(node);
  }
  // Every splash sits at the middle of the logical screen.
  const XS_POINT screen = logical_screen_size();
  // Runs after add_splash, so every splash ends at the screen's middle even when it had a POS;
  // 1024x768 gives (512, 384).
  for (auto splash = splashes.rbegin(); splash != splashes.rend(); ++splash)
    (*splash)->set_position(float(screen.x / 2), float(screen.y / 2));
  xcRESOURCE_MANAGER->release_xml(document);
}

void G_LOADER_SCREEN::make_back(const char *color_text) {
  XC_RENDERER *renderer = XC_RENDERER::instance;
  if (!renderer)
    return;
  XS_COLOR color;
  color.by_str(color_text);
  // A 2x2 texture filled with one colour is stretched over the engine resolution to serve as the
  // background.
  back_texture = renderer->create_blank_texture(2, 2);
  if (!back_texture)
    return;
  const XS_COLOR texels[4] = {color, color, color, color};
  back_texture->upload(texels);
  back.init_from_texture(back_texture, nullptr);
  const XS_POINT size = VEX_GF::engine_resolution();
  back.set_size(size.x, size.y);
  back.set_hot_spot(HS_MID, 0, 0);
  back.set_position(float(size.x / 2), float(size.y / 2));
}

void G_LOADER_SCREEN::add_splash(const pugi::xml_node &node) {
  XC_RENDERER *renderer = XC_RENDERER::instance;
  const std::string path = node.child("FILE").text().get();
  // exists must answer exactly 1. A missing file, or no renderer, adds no mesh, so current counts
  // only the splashes that exist.
  if (!renderer || XC_FILE_SYSTEM::exists(path) != 1)
    return;
  XS_IMAGE prefetched;
  // An image taken from the prefetch becomes a texture from memory; otherwise the file is decoded
  // now.
  XC_TEXTURE *picture =
      gSplashPrefetch && gSplashPrefetch->take(path, prefetched)
          ? renderer->texture_from_image(prefetched)
          : renderer->texture_from_file(path);
  auto splash = std::make_unique<XC_MESH>(picture, nullptr);
  if (pugi::xml_node pos = node.child("POS")) {
    float xy[2];
    if (read_floats(pos.text().get(), xy, 2))
      splash->set_position(xy[0], xy[1]);
  }
  if (node.child("HOT_SPOT"))
    splash->set_hot_spot(HS_MID, 0, 0);
  splashes.push_back(std::move(splash));
}

void G_LOADER_SCREEN::next_splash() {
  timer = 0;
  if (size_t(current) < splashes.size())
    bots.add(create_bot_color(splashes[size_t(current)].get(), fade_time,
                              0x00FFFFFFu, 0));
  // current can pass the splash count; once it reaches it, update hands over.
  ++current;
}

void G_LOADER_SCREEN::skip_splash() {
  next_splash();
}

int32_t G_LOADER_SCREEN::update() {
  bots.update();
  // With three splashes of 2 s each, current moves 0→1→2→3 at 2, 4 and 6 s, and the hand-over
  // follows on the next update while the last fade still runs.
  if (size_t(current) < splashes.size()) {
    timer += xcFRAME_DELTA;
    if (timer >= time_per_splash)
      next_splash();
    return 0;
  }
  // handed_over keeps the callback to one run, although update keeps being called.
  if (!handed_over) {
    handed_over = true;
    gLoaderActive = false;
    invoke_callback(on_finished, 0);
  }
  return 0;
}

void G_LOADER_SCREEN::render() {
  // The windows go first, so the last fading splash stays over them.
  if (size_t(current) >= splashes.size() && on_render_windows)
    invoke_callback(on_render_windows, 0);
  for (auto splash = splashes.rbegin(); splash != splashes.rend(); ++splash) {
    // The top byte is alpha. With splashes 0, 1 and 2 and current at 1, splash 2 is drawn with the
    // background, then the background and splash 1 cover it, and the fading splash 0 is drawn over
    // splash 1 with no background.
    if (back_texture && ((*splash)->get_vertex_color(0) >> 24) == 0xFF)
      back.draw();
    (*splash)->draw();
  }
}

} // namespace game
