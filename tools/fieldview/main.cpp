// fieldview: usage and options in help.txt beside this file (its --help).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "SERVICE/xc_globals.hpp"
#include "common/data_folder.hpp"
#include "common/tool_help.hpp"
#include "fieldview/tool_field_host.hpp"
#include "game/field/game_random.hpp"
#include "game/field/pipe_kinds.hpp"
#include "game/field/screen_geometry.hpp"
#include "levelcheck/level_archive.hpp"
#include "levelcheck/level_check.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xs_image.hpp"
#include "resources/archive_password.hpp"
#include "resources/g_font_manager.hpp"
#include "resources/game_config.hpp"
#include "resources/xc_renderer_texture_factory.hpp"
#include "resources/xc_resource_manager.hpp"

namespace fs = std::filesystem;

namespace {

// One frame at 60 per second, about 16.67 ms; with --time 40 the loop below runs two updates, as a
// third would end at 50 ms.
constexpr float FRAME_MS = 1000.0f / 60.0f;
// Effects count 0 as a clock not yet read, so the clock starts later.
constexpr float CLOCK_START_MS = 1000.0f;

// Defaults: data in "Resources", the narrow screen width, the first frame, no grid, one screen.
struct OPTIONS {
  std::string level, solution, data = "Resources", out;
  float time = 0.0f;
  int32_t width = game::NARROW_SCREEN_WIDTH;
  bool grid = false;
  bool whole = false;
};

// Exits with 2 for bad arguments, unlike fail's 1.
int usage(const char *why) {
  std::fprintf(
      stderr,
      "fieldview: %s\nusage: fieldview LEVEL.xml [--solution FILE] "
      "[--time MS] [--width 1024|1366] [--grid] [--whole] [--data DIR] "
      "--out PNG\n",
      why);
  return 2;
}

// An option that takes a value but comes last falls to the final branch and fails; a second
// positional argument fails too.
bool parse(int argc, char **argv, OPTIONS &options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--grid")
      options.grid = true;
    else if (arg == "--whole")
      options.whole = true;
    else if (arg == "--solution" && hasValue)
      options.solution = argv[++i];
    else if (arg == "--data" && hasValue)
      options.data = argv[++i];
    else if (arg == "--out" && hasValue)
      options.out = argv[++i];
    else if (arg == "--time" && hasValue)
      options.time = std::strtof(argv[++i], nullptr);
    else if (arg == "--width" && hasValue)
      options.width = std::atoi(argv[++i]);
    else if (!arg.empty() && arg[0] != '-' && options.level.empty())
      options.level = arg;
    else
      return false;
  }
  // Level and output are required, the width must be a screen width the game knows, and the time
  // may not be negative.
  return !options.level.empty() && !options.out.empty() &&
         game::is_screen_width(options.width) && options.time >= 0.0f;
}

// One frame of the field at its present origin, with the effects when
// asked, read back.
bool draw_frame(VEX::XC_RENDERER &renderer, game::LEVEL_FIELD &field,
                fieldview::TOOL_FIELD_HOST &host, float time, bool effects,
                VEX::XS_IMAGE &shot, VEX::XS_FRAME_COUNTS &counts) {
  renderer.begin_frame();
  field.draw(time, -1.0f, -1.0f);
  if (effects)
    host.effects.draw();
  // The target is read back and the counts copied before end_frame closes the frame.
  const bool read = renderer.read_target(shot);
  counts = renderer.counts;
  renderer.end_frame();
  return read;
}

// The whole field along its scrolling axis, frame after frame moved one
// screen on and laid side by side: a vertical level as wide as the screen
// and as high as the field, a horizontal one as high as the screen and as
// wide as the field. The effects, which follow the screen, are left out.
bool draw_whole_field(VEX::XC_RENDERER &renderer, game::LEVEL_FIELD &field,
                      fieldview::TOOL_FIELD_HOST &host, float time,
                      VEX::XS_IMAGE &whole, VEX::XS_FRAME_COUNTS &counts) {
  const game::LEVEL_DATA &data = *field.level_data();
  // Scrolling types 0 and 2 scroll vertically; every other type is taken as horizontal.
  const bool vertical = data.scrollingType == 0 || data.scrollingType == 2;
  // The play origin is kept to be restored once the strips are drawn.
  const VEX::XS_VECTOR2 play = field.origin();
  VEX::XS_IMAGE shot;
  // The first frame only gives the screen size in pixels.
  if (!draw_frame(renderer, field, host, time, false, shot, counts))
    return false;
  const int32_t length =
      (vertical ? data.grid_height() : data.grid_width()) * game::CELL_SIZE;
  const int32_t screen = vertical ? shot.height : shot.width;
  whole.width = vertical ? shot.width : length;
  whole.height = vertical ? length : shot.height;
  // A field too large for one image makes the whole call fail.
  if (int64_t(whole.width) * whole.height > VEX::XC_IMAGE_MAX_PIXELS)
    return false;
  whole.pixels.assign(size_t(whole.width) * whole.height * 4, 0);
  // E.g. a screen of 600 and a length of 1500 give offsets 0, 600 and 1200; the last strip copies
  // min(600, 300) = 300 rows.
  for (int32_t offset = 0; offset < length; offset += screen) {
    if (vertical)
      field.set_origin(play.x, float(-offset));
    else
      field.set_origin(float(-offset), play.y);
    if (!draw_frame(renderer, field, host, time, false, shot, counts))
      return false;
    const int32_t span = std::min(screen, length - offset);
    // A vertical strip copies span full rows; a horizontal one copies span columns of each screen
    // row into its place offset columns on.
    for (int32_t row = 0; row < (vertical ? span : shot.height); ++row) {
      const int32_t columns = vertical ? shot.width : span;
      const uint8_t *from = &shot.pixels[size_t(row) * shot.width * 4];
      uint8_t *to =
          &whole.pixels[(size_t(vertical ? offset + row : row) * whole.width +
                         (vertical ? 0 : offset)) *
                        4];
      std::copy(from, from + size_t(columns) * 4, to);
    }
  }
  field.set_origin(play.x, play.y);
  return true;
}

int fail(const std::string &what) {
  std::fprintf(stderr, "fieldview: %s\n", what.c_str());
  return 1;
}

} // namespace

// Order matters: help, arguments, absolute output paths, level, data folder, window and renderer,
// then the mounted resources and globals the field needs.
int main(int argc, char **argv) {
  if (tool_common::asked_for_help(argc, argv))
    return 0;
  OPTIONS options;
  if (!parse(argc, argv, options))
    return usage("bad arguments");
  // Messages the platform would show in a box go to stderr.
  VEX::set_message_hook([](const std::string &text, const std::string &title) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
  });
  // The file system makes the data folder current: paths are fixed first.
  const std::string out = fs::absolute(options.out).string();
  // An empty solution stays empty, so no pipes are placed.
  const std::string solution = options.solution.empty()
                                   ? std::string()
                                   : fs::absolute(options.solution).string();

  game::LEVEL_DESCRIPTION level;
  // The level is loaded by the path as given, before the data folder becomes current.
  const std::string loadError = levelcheck::load_level(options.level, level);
  if (!loadError.empty())
    return fail(options.level + ": " + loadError);
  const tool_common::DATA_FOLDER folder =
      tool_common::find_data_folder(options.data);
  // An empty start means no data folder was found; error tells why.
  if (folder.start.empty())
    return fail(folder.error);
  std::printf("data: %s\n", folder.resources.c_str());
  const std::string &start = folder.start;

  VEX::XC_MAIN_WINDOW window;
  window.client_width = options.width;
  window.client_height = game::SCREEN_HEIGHT;
  // create reports success with 1.
  if (window.create("Flumara field view") != 1)
    return fail("no window (is there a display?)");
  VEX::XC_RENDERER renderer;
  if (renderer.init(&window, 0.1f, 0.0f) != 1)
    return fail("no renderer");
  renderer.set_mode(options.width, game::SCREEN_HEIGHT, false, false);
  renderer.clear_color = VEX::XS_COLOR(0xFF000000u);

  VEX::XC_FILE_SYSTEM files(start);
  VEX::XC_RENDERER_TEXTURE_FACTORY factory(renderer);
  VEX::XC_RESOURCE_MANAGER manager(files, &factory, nullptr);
  manager.add_repository("");
  // As the game mounts them (the data's resource_list.xml).
  for (const char *repository :
       {"xml", "graphics/main", "graphics/main/interface",
        "graphics/main/backs", "graphics/gui", "fonts"})
    manager.add_repository(repository);
  // The configuration archive needs the archive password; the configuration is then loaded from
  // it.
  manager.add_repository("xml/Config", VEX::archive_password());
  // The globals must point at this manager and file system before the configuration and fonts
  // load; they are cleared before main returns.
  VEX::xcRESOURCE_MANAGER = &manager;
  VEX::xcFILE_SYSTEM = &files;
  VEX::fGetConfig()->load(&manager);
  VEX_GF::fGetFontManager()->load("xml fonts.xml");

  // The effects seed the game's generator from the clock and the side walls
  // draw their layout from it: a fixed seed makes two runs on the same input
  // give the same frame.
  game::GAME_RANDOM::set_seed_source([]() -> uint32_t { return 1u; });
  // The block ends host and field before the font textures are released below.
  int status = 0;
  {
    fieldview::TOOL_FIELD_HOST host(
        options.width, files.get_resources_folder(),
        std::max(1, levelcheck::level_number_of(options.level)));
    game::LEVEL_DATA &data = level.data();
    game::LEVEL_FIELD field(&host);
    field.setup(data);
    if (options.grid)
      field.toggle_debug_grid();
    // The intro is skipped before the solution is placed.
    levelcheck::skip_intro(field);
    std::string error;
    if (!solution.empty())
      error = levelcheck::place_solution(field, data, host.pointer, solution,
                                         nullptr, host.screen_width());
    if (!error.empty()) {
      status = fail(options.level + ": " + error);
    } else {
      // won records whether the placed pipes already solve the field, before the water starts.
      host.won = field.is_solved();
      field.start_water();
      // The effects get an absolute clock, starting at CLOCK_START_MS, while the field gets each
      // frame's step.
      float clock = CLOCK_START_MS;
      for (float t = 0.0f; t + FRAME_MS <= options.time; t += FRAME_MS) {
        field.update(FRAME_MS);
        clock += FRAME_MS;
        host.effects.update(int32_t(clock));
      }
      // The driver takes the window's size at the first presentation.
      renderer.begin_frame();
      renderer.end_frame();
      VEX::XS_IMAGE shot;
      VEX::XS_FRAME_COUNTS counts;
      // --whole gives the stitched field without effects; otherwise one screen with effects.
      const bool read = options.whole
                            ? draw_whole_field(renderer, field, host,
                                               options.time, shot, counts)
                            : draw_frame(renderer, field, host, options.time,
                                         true, shot, counts);
      // A failed read-back and a failed write give the same message.
      if (!read || !VEX::write_png(out, shot)) {
        status = fail("could not write \"" + out + "\"");
      } else {
        // Every sprite and glyph is one quad of six indices.
        std::printf("%s: %dx%d, %d quads, %d draw calls, %d textures\n",
                    out.c_str(), shot.width, shot.height, counts.indices / 6,
                    counts.flushes, counts.textures);
      }
    }
  }
  // Font textures are released while the renderer still exists; it and the window go only as main
  // returns.
  VEX_GF::fGetFontManager()->release_textures();
  VEX::xcRESOURCE_MANAGER = nullptr;
  VEX::xcFILE_SYSTEM = nullptr;
  return status;
}
