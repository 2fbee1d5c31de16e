#include "datacheck/required_data.hpp"

#include <set>

#include "PRIMITIVES/screen_sizes.hpp"

namespace datacheck {
namespace {

const char GAME_ELEMENTS[] = "game_elements_atlas";
const char PIPES[] = "main_elements_pipes_pipe";
const char OBSTACLES[] = "main_elements_obstacles_";

constexpr int PACK_COUNT = LEVEL_COUNT / 5;
constexpr int WORLD_COUNT = PACK_COUNT / 3;
constexpr int CLOSEUP_WIDTH = 800;
constexpr int CLOSEUP_HEIGHT = 520;
constexpr int CLOSEUP_FRAMES = 8;
constexpr int COMIC_COUNT = 4;
constexpr int COMIC_PANELS = 4;
constexpr int HELP_PICTURES = 4;

std::string text(int number) {
  return std::to_string(number);
}

size_rule any_size() {
  return {};
}
size_rule exact(int width, int height) {
  return {size_rule::KIND::EXACT, width, height};
}

// The water picture of each kind: the channel is 24 px wide and centred in
// the 50 px cell, the end piece's channel is 21 px long and the bends sit in
// 36 x 36 corners; the water layer's fixed offsets assume these sizes.
size_rule water_size(int kind) {
  switch (kind) {
  case 1:
    return exact(24, 50);
  case 2:
    return exact(50, 24);
  case 3:
    return exact(24, 21);
  default:
    return exact(36, 36);
  }
}

// The decor atlas of a decor group, and the group of a tile theme.
std::string decor_atlas(int group) {
  if (group == 1 || group == 2)
    return "decor_1_2_atlas";
  if (group == 3 || group == 4)
    return "decor_3_4_atlas";
  if (group == 5 || group == 6)
    return "decor_5_6_atlas";
  return "decor_7_atlas";
}
int decor_group(int tile_theme) {
  if (tile_theme == 4)
    return 2;
  if (tile_theme == 6)
    return 3;
  return tile_theme;
}

} // namespace

std::string size_rule::violation(int cell_width, int cell_height) const {
  const std::string size = text(cell_width) + "x" + text(cell_height);
  switch (kind) {
  case KIND::ANY:
    return {};
  case KIND::EXACT:
    if (cell_width != width || cell_height != height)
      return "is " + size + " pixels, must be " + text(width) + "x" +
             text(height);
    return {};
  case KIND::MULTIPLE_OF:
    if (cell_width % width != 0 || cell_height % height != 0)
      return "is " + size + " pixels, must be a multiple of " + text(width) +
             "x" + text(height);
    return {};
  case KIND::MIN_WIDTH:
    if (cell_width < width)
      return "is " + size + " pixels, must be at least " + text(width) +
             " wide";
    return {};
  }
  return {};
}

std::vector<atlas_requirement> field_atlas_ids(const config_int &config) {
  std::vector<atlas_requirement> ids;
  auto add = [&](const std::string &atlas, const std::string &id,
                 size_rule size) {
    ids.push_back({atlas, id, size});
  };

  // Pipe bodies; the rims of the plain pipes and the bonus pictures of the
  // pieces the tape hands out; the special pipes' frames.
  for (int type = 1; type <= 17; ++type) {
    add(GAME_ELEMENTS, PIPES + text(type), any_size());
    if (type <= 12) {
      add(GAME_ELEMENTS, PIPES + text(type) + "_frame", any_size());
      add(GAME_ELEMENTS, PIPES + text(type) + "_bonus", any_size());
    }
  }
  for (const char *frame :
       {"14_active1", "15_active1", "16_active1", "16_active2", "17_active1",
        "17_active2", "17_active3"})
    add(GAME_ELEMENTS, PIPES + std::string(frame), any_size());

  // Obstacles: variant 1 of every type is its own sprite; the walls are
  // tiled from the 23 variants of type 3, themed per level.
  for (int type = 1; type <= 8; ++type)
    add(GAME_ELEMENTS, OBSTACLES + ("obstacle" + text(type)) + "_1",
        any_size());
  std::set<int> wall_themes{1};
  for (int level = 1; level <= LEVEL_COUNT; ++level)
    wall_themes.insert(config("obstacle3_type_level" + text(level)));
  for (int theme : wall_themes)
    for (int variant = 2; variant <= 23; ++variant)
      add(GAME_ELEMENTS,
          OBSTACLES + (theme > 1 ? text(theme) : std::string()) + "obstacle3_" +
              text(variant),
          any_size());
  // The rocks and plants each later world draws for itself (a world without
  // them would fall back to the meadow's).
  for (int theme : wall_themes)
    if (theme > 1)
      for (int type : {1, 4, 7, 8})
        add(GAME_ELEMENTS,
            OBSTACLES + text(theme) + "obstacle" + text(type) + "_1",
            any_size());

  // Water inside the pipes, the open connections and their glow, coins.
  for (int kind = 1; kind <= 7; ++kind)
    for (int frame = 1; frame <= 16; ++frame)
      add(GAME_ELEMENTS,
          "main_elements_water_" + text(kind) + "_" + text(frame),
          water_size(kind));
  add(GAME_ELEMENTS, "main_elements_open_connection", any_size());
  for (int frame = 1; frame <= 3; ++frame)
    add(GAME_ELEMENTS, "main_elements_open_connection_glow" + text(frame),
        any_size());
  for (int frame = 1; frame <= 4; ++frame)
    add(GAME_ELEMENTS, "main_elements_coin" + text(frame), any_size());

  // The ground tile of every level's theme (the tiling steps in whole
  // cells) and the decor of the theme's group.
  std::set<int> tile_themes;
  for (int level = 1; level <= LEVEL_COUNT; ++level) {
    const int theme = config("tile_level" + text(level));
    tile_themes.insert(theme == 0 ? 1 : theme);
  }
  std::set<int> decor_groups;
  for (int theme : tile_themes) {
    add(GAME_ELEMENTS, "main_elements_tiles_tile" + text(theme) + "_1",
        {size_rule::KIND::MULTIPLE_OF, 50, 50});
    decor_groups.insert(decor_group(theme));
  }
  for (int group : decor_groups)
    for (int type = 1; type <= 18; ++type)
      add(decor_atlas(group),
          "main_elements_decor_" + text(group) + "_" + text(type), any_size());

  // The water band under the field: eight copies 172 px apart must meet.
  for (int frame = 1; frame <= 15; ++frame)
    add(GAME_ELEMENTS, "main_animations_water_" + text(frame),
        {size_rule::KIND::MIN_WIDTH, 172, 0});
  // The explosion of a destroyed pipe.
  for (int frame = 1; frame <= 9; ++frame)
    add(GAME_ELEMENTS, "main_animations_explosion_" + text(frame), any_size());
  return ids;
}

const std::vector<picture_requirement> &required_pictures() {
  static const std::vector<picture_requirement> pictures = [] {
    // The widgets cut their strips into equal frames: the button and the
    // check box into five, the progress bar into its empty and full halves.
    const size_rule five_frames{size_rule::KIND::MULTIPLE_OF, 5, 1};
    const size_rule two_cells{size_rule::KIND::MULTIPLE_OF, 2, 1};
    std::vector<picture_requirement> all = {
        {"graphics/gui destruction.png", any_size()},
        {"graphics/gui white_pixel.png", any_size()},
        {"graphics/main/interface coin.png", any_size()},
        {"graphics/main/interface star.png", any_size()},
        {"graphics/main/interface destruction_icon.png", any_size()},
        {"graphics/main/interface completion_icon.png", any_size()},
        {"graphics/main/interface pump_gutter.png", any_size()},
        {"graphics/main/interface pump_water.png", any_size()},
        {"graphics/main/interface stripe.png", any_size()},
        // The GUI widgets' art.
        {"graphics/gui button.png", five_frames},
        {"graphics/gui checkbox.png", five_frames},
        {"graphics/gui switch_panel.png", any_size()},
        {"graphics/gui switch_knob.png", any_size()},
        {"graphics/gui panel.png", any_size()},
        {"graphics/gui progress_bar.png", two_cells},
        // The menu windows of the shell: the backdrop fills the wide screen.
        {"graphics/gui menu_back.png",
         exact(VEX::WIDE_SCREEN_WIDTH, VEX::SCREEN_HEIGHT)},
        {"graphics/gui logo.png", any_size()},
        {"graphics/gui dialog.png", any_size()},
        {"graphics/gui linebox.png", any_size()},
    };
    // A background of its own for every pack (pack 1's is the one the
    // others fall back to).
    for (int pack = 1; pack <= PACK_COUNT; ++pack)
      all.push_back(
          {"graphics/main/backs back" + text(pack) + ".png", any_size()});
    // The close-up of every pack: its picture and the animation frames the
    // window lays over it at the same corner, so all of one size.
    for (int pack = 1; pack <= PACK_COUNT; ++pack) {
      const std::string name = "graphics/closeups closeup_" + text(pack);
      all.push_back({name + ".png", exact(CLOSEUP_WIDTH, CLOSEUP_HEIGHT)});
      for (int frame = 1; frame <= CLOSEUP_FRAMES; ++frame)
        all.push_back({name + "_" + text(frame) + ".png",
                       exact(CLOSEUP_WIDTH, CLOSEUP_HEIGHT)});
    }
    // The levels window's picture of every pack, reached and still ahead.
    for (int pack = 1; pack <= PACK_COUNT; ++pack)
      for (const char *kind : {"", "_ahead"})
        all.push_back(
            {"graphics/comics pack" + text(pack) + kind + ".png", any_size()});
    // Each world's level map, with its middle pack reached and still ahead.
    for (int world = 1; world <= WORLD_COUNT; ++world)
      for (const char *kind : {"", "_ahead"})
        all.push_back(
            {"graphics/menus levels_board" + text(world) + kind + ".png",
             any_size()});
    // The story's four comics and the help pages' pictures.
    for (int comic = 1; comic <= COMIC_COUNT; ++comic)
      for (int panel = 1; panel <= COMIC_PANELS; ++panel)
        all.push_back(
            {"graphics/comics comic" + text(comic) + "_" + text(panel) + ".png",
             any_size()});
    for (int page = 1; page <= HELP_PICTURES; ++page)
      all.push_back({"graphics/help help_" + text(page) + ".png", any_size()});
    for (const picture_grid &grid : required_picture_grids())
      for (const std::vector<std::string> &row : grid)
        for (const std::string &name : row)
          all.push_back({name, any_size()});
    return all;
  }();
  return pictures;
}

const std::vector<picture_grid> &required_picture_grids() {
  // PANEL9 repeats its edges and centre between the corners.
  static const std::vector<picture_grid> grids = {
      {{"graphics/gui panel9_tl.png", "graphics/gui panel9_t.png",
        "graphics/gui panel9_tr.png"},
       {"graphics/gui panel9_l.png", "graphics/gui panel9_c.png",
        "graphics/gui panel9_r.png"},
       {"graphics/gui panel9_bl.png", "graphics/gui panel9_b.png",
        "graphics/gui panel9_br.png"}},
  };
  return grids;
}

const std::vector<std::string> &required_documents() {
  static const std::vector<std::string> documents = {
      "xml resource_list.xml",
      "xml fonts.xml",
      "xml sounds.xml",
      "xml strings.xml",
      "xml screen_loading.xml",
      "xml gCursor.xml",
      "xml/Config Config/config.xml",
      "objects.xml",
  };
  return documents;
}

const std::vector<std::string> &required_fonts() {
  static const std::vector<std::string> fonts = {"font_cg_25_orange",
                                                 "font_cg_14_white"};
  return fonts;
}

const std::vector<std::string> &required_sounds() {
  static const std::vector<std::string> sounds = {
      "sound_button_click",
      "sound_gui_window",
      "sound_tube_place",
      "sound_tube_wrong",
      "sound_tube_box",
      "sound_water_flow",
      "sound_equip_connect",
      "sound_money_received",
      "sound_bonus_destroy",
      "sound_bonus_fill",
      "sound_receive_bonus_reward",
      "sound_get_trophy",
      "sound_level_finished",
      "music_title",
      "music_track1",
      "music_track2",
      "music_track3",
  };
  return sounds;
}

std::vector<std::string> required_config_keys() {
  std::vector<std::string> keys = {
      // the field, its water and the press
      "timeOfScrollingFieldBeforeLevelStart",
      "flowingWaterOneCycleTime",
      "flowingWaterPauseTime",
      "baseSpeedOfCoolDownOfPressInSeconds",
      "pressMovingTime",
      "pressAnimationFrameTime",
      // the field's drawing and effects
      "equipmentAnimationFrameTime",
      "bottomOpenConnectionGlowAnimationFrameTimeRender",
      "coinAnimationFrameTime",
      "coinAnimationDelay",
      "waterAnimationFrameTime",
      "explosionAnimationFrameTime",
      "fadeEffectDistance",
      "fadeEffectTotalTime",
  };
  // The shop upgrades the field and the press read, at each of their levels.
  for (int item : {5, 9})
    for (int level = 1; level <= 3; ++level)
      keys.push_back("shop_" + text(item) + "_upgrade" + text(level) +
                     "_value");
  for (int level = 1; level <= LEVEL_COUNT; ++level) {
    keys.push_back("tile_level" + text(level));
    keys.push_back("obstacle3_type_level" + text(level));
  }
  return keys;
}

std::vector<piece_offset> required_piece_offsets() {
  std::vector<piece_offset> pieces;
  auto add = [&](const char *section, const char *side,
                 std::vector<std::string> names) {
    for (const std::string &name : names)
      pieces.push_back({section, side, name});
  };
  add("obstacles", "left_side",
      {"obstacle3_2", "obstacle3_5", "obstacle3_6", "obstacle3_7",
       "obstacle3_8", "obstacle3_11", "obstacle3_13", "empty_obstacle3_9",
       "empty_obstacle3_5", "empty_obstacle3_6", "empty_obstacle3_7",
       "empty_obstacle3_8"});
  add("obstacles", "center",
      {"obstacle3_4", "obstacle3_5", "obstacle3_6", "obstacle3_7",
       "obstacle3_8", "obstacle3_13_right", "obstacle3_13_left"});
  add("obstacles", "right_side",
      {"obstacle3_3", "obstacle3_5", "obstacle3_6", "obstacle3_7",
       "obstacle3_8", "obstacle3_12", "obstacle3_13", "empty_obstacle3_10",
       "empty_obstacle3_5", "empty_obstacle3_6", "empty_obstacle3_7",
       "empty_obstacle3_8"});
  add("shadows", "left_side",
      {"obstacle3_14", "obstacle3_15", "obstacle3_16", "obstacle3_17",
       "obstacle3_18", "obstacle3_19", "obstacle3_20", "obstacle3_22",
       "obstacle3_23"});
  add("shadows", "right_side",
      {"obstacle3_14", "obstacle3_15", "obstacle3_16", "obstacle3_17",
       "obstacle3_18", "obstacle3_19", "obstacle3_20", "obstacle3_22",
       "obstacle3_21"});
  return pieces;
}

} // namespace datacheck
