// The game's drawing of the level field: the field sets it up through its
// host, it forwards to the renderer and draws the field's own pictures, and
// a frame costs one draw call per texture change.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "field_view_support/field_view_fixture.hpp"
#include "game/field/level_field.hpp"
#include "game/field_view/game_field_view.hpp"
#include "game_field/field_builder.hpp"

namespace game {
namespace {

using field_view_test::DRAWN_SPRITE;
using field_view_test::ids_of;
using IDS = std::vector<std::string>;

const std::string GUTTER = "graphics/main/interface pump_gutter.png";
const std::string WATER = "graphics/main/interface pump_water.png";

// A drawing object that notes, at the field's first origin, whether the
// renderer already had its level and sprites.
class PROBING_VIEW : public GAME_FIELD_VIEW {
public:
  using GAME_FIELD_VIEW::GAME_FIELD_VIEW;
  void set_origin(float x, float y) override {
    if (origins++ == 0)
      readyAtFirstOrigin = renderer().level_data() != nullptr &&
                           renderer().tile_count() == 1 &&
                           renderer().pipe_sprite(1) != nullptr;
    GAME_FIELD_VIEW::set_origin(x, y);
  }
  int32_t origins = 0;
  bool readyAtFirstOrigin = false;
};

class DRAWING_HOST : public test::TEST_FIELD_HOST {
public:
  std::unique_ptr<FIELD_VIEW> create_view(LEVEL_DATA &level) override {
    ++views;
    auto view = std::make_unique<PROBING_VIEW>(*this, level);
    probe = view.get();
    return view;
  }
  int32_t views = 0;
  PROBING_VIEW *probe = nullptr;
};

struct FieldDrawing : field_view_test::FIELD_VIEW_FIXTURE {
  void SetUp() override {
    FIELD_VIEW_FIXTURE::SetUp();
    mount();
  }
  // A 6 x 8 level scrolling up, starting at (2, 7).
  void make_level() {
    data = test::make_level(6, 8);
    data.timeFor3Stars = 10;
    data.stepOfWaterFlowingOut = 1.0f;
    test::put_pipe(data, 2, 7, 1, 0).isStarting = true;
    test::put_pipe(data, 2, 6, 1, 180).isFinal = true;
  }

  DRAWING_HOST drawingHost;
};

TEST_F(FieldDrawing, SetUpReachesTheRendererBeforeTheFirstOrigin) {
  make_level();
  LEVEL_FIELD field(&drawingHost);
  field.setup(data);
  ASSERT_NE(drawingHost.probe, nullptr);
  EXPECT_TRUE(drawingHost.probe->readyAtFirstOrigin);
  EXPECT_EQ(drawingHost.probe->renderer().origin(), field.origin());
  EXPECT_EQ(drawingHost.probe->cell_centre(2, 7), field.cell_centre(2, 7));
  EXPECT_EQ(drawingHost.probe->renderer().open_connections().size(),
            field.open_connections().size());
  EXPECT_EQ(drawingHost.probe->pump_water_height(), 64);
}

TEST_F(FieldDrawing, FieldFrameThroughTheView) {
  make_level();
  LEVEL_FIELD field(&drawingHost);
  field.setup(data);
  sprites();
  field.draw(5000.0f, 2.0f, 6.0f); // half the three-star time
  const std::vector<DRAWN_SPRITE> drawn = sprites();
  const IDS ids = ids_of(drawn);
  ASSERT_GE(ids.size(), 13u);
  // Ends with the pipes' rims, the mark on the selected cell, the water
  // band's eight copies and the pump.
  const IDS tail(ids.end() - 13, ids.end());
  IDS expected{"main_elements_pipes_pipe1_frame",
               "main_elements_pipes_pipe1_frame",
               "graphics/gui destruction.png"};
  expected.insert(expected.end(), 8, "main_animations_water_1");
  expected.insert(expected.end(), {GUTTER, WATER});
  EXPECT_EQ(tail, expected);
  const VEX::XS_VECTOR2 start = field.cell_centre(2, 7);
  const DRAWN_SPRITE &water = drawn.back();
  EXPECT_FLOAT_EQ(water.height, 32.0f);
  EXPECT_FLOAT_EQ(water.x, start.x - 25.0f + 20.0f);
  EXPECT_FLOAT_EQ(water.y, start.y + 25.0f - 32.0f + 16.0f);
}

TEST_F(FieldDrawing, PumpWaterShowsTheLowerFraction) {
  make_level();
  GAME_FIELD_VIEW view(host, data);
  view.draw_pump_water(100.0f, 200.0f, 0.0f, 0.25f, 16);
  const std::vector<DRAWN_SPRITE> drawn = sprites();
  ASSERT_EQ(ids_of(drawn), (IDS{WATER}));
  EXPECT_FLOAT_EQ(drawn[0].width, 40.0f);
  EXPECT_FLOAT_EQ(drawn[0].height, 16.0f);
  EXPECT_FLOAT_EQ(drawn[0].x, 120.0f); // anchored at the upper-left corner
  EXPECT_FLOAT_EQ(drawn[0].y, 208.0f);
  const VEX::XS_VERTEX *v = view.pump_water()->vertex_array.vertices;
  EXPECT_FLOAT_EQ(v[0].v, 0.75f);
  EXPECT_FLOAT_EQ(v[2].v, 1.0f);
  EXPECT_FLOAT_EQ(v[2].u, 1.0f);

  view.draw_pump_gutter(100.0f, 200.0f, 1.5707964f);
  view.draw_pump_water(100.0f, 200.0f, 1.5707964f, 1.0f, 64);
  const std::vector<DRAWN_SPRITE> turned = sprites();
  ASSERT_EQ(ids_of(turned), (IDS{GUTTER, WATER}));
  EXPECT_FLOAT_EQ(turned[0].x, 100.0f);
  EXPECT_NEAR(turned[0].angle, 90.0f, 0.01f);
  EXPECT_NEAR(turned[1].angle, 90.0f, 0.01f);
  EXPECT_FLOAT_EQ(turned[1].height, 64.0f);
}

TEST_F(FieldDrawing, PackPicturesFollowTheLevel) {
  make_level();
  GAME_FIELD_VIEW view(host, data);
  EXPECT_EQ(view.pack_background_height(), 0.0f);
  view.set_pack_pictures("graphics/main/backs back2.png", true);
  EXPECT_EQ(view.pack_background_height(), 240.0f);
  view.draw_stripe(512.0f, 10.0f);
  view.draw_pack_background(512.0f, -200.0f);
  const std::vector<DRAWN_SPRITE> drawn = sprites();
  ASSERT_EQ(ids_of(drawn), (IDS{"graphics/main/interface stripe.png",
                                "graphics/main/backs back2.png"}));
  EXPECT_FLOAT_EQ(drawn[1].x, 512.0f);
  EXPECT_FLOAT_EQ(drawn[1].y, -200.0f);
  view.set_pack_pictures(std::string(), false);
  view.draw_stripe(512.0f, 10.0f);
  view.draw_pack_background(512.0f, 10.0f);
  EXPECT_TRUE(sprites().empty());
  EXPECT_EQ(files.references("graphics/main/backs back2.png"), 0);
  EXPECT_EQ(files.references("graphics/main/interface stripe.png"), 0);
}

// Where a pack picture shows anything is read from its pixels; the field
// reports its pictures over the grid where it draws them, cut to that.
TEST_F(FieldDrawing, PackPicturesShowWhereTheirPixelsAreNotClear) {
  make_level();
  drawingHost.level = 10; // pack 2: its background and the stripe
  drawingHost.dataFiles.push_back("graphics/main/backs/back2.png");
  drawingHost.screenWidth = 1024;
  LEVEL_FIELD field(&drawingHost);
  field.setup(data);
  GAME_FIELD_VIEW &view = *drawingHost.probe;
  const SHOWN_BOX back = view.pack_background_shown();
  EXPECT_EQ(std::vector<float>({back.left, back.top, back.right, back.bottom}),
            std::vector<float>({-159.0f, -119.0f, 141.0f, 119.0f}));
  const SHOWN_BOX stripe = view.stripe_shown();
  EXPECT_EQ(std::vector<float>(
                {stripe.left, stripe.top, stripe.right, stripe.bottom}),
            std::vector<float>({-200.0f, -10.0f, 200.0f, 10.0f}));

  field.set_origin(100.0f, 30.0f); // the grid's top in sight
  sprites();
  field.draw(0.0f, -1.0f, -1.0f);
  std::vector<std::string> drawn;
  for (const DRAWN_SPRITE &sprite : sprites())
    if (sprite.id == "graphics/main/interface stripe.png" ||
        sprite.id == "graphics/main/backs back2.png")
      drawn.push_back(sprite.id + " at " + std::to_string(int(sprite.x)) +
                      ", " + std::to_string(int(sprite.y)));
  std::vector<std::string> reported;
  const auto name = [](const std::string &what) {
    return what == "stripe" ? std::string("graphics/main/interface stripe.png")
                            : std::string("graphics/main/backs back2.png");
  };
  for (const LEVEL_FIELD::PICTURE_OVER_GRID &picture :
       field.pictures_over_grid()) {
    const SHOWN_BOX &shown = picture.what == "stripe" ? stripe : back;
    reported.push_back(name(picture.what) + " at " +
                       std::to_string(int(picture.box.left - shown.left)) +
                       ", " + std::to_string(int(picture.box.top - shown.top)));
  }
  // Centred across the screen; the stripe half the close-up offset above
  // the grid, the background the whole offset.
  EXPECT_EQ(drawn, (IDS{"graphics/main/interface stripe.png at 512, -10",
                        "graphics/main/backs back2.png at 512, -170"}));
  EXPECT_EQ(reported, drawn);

  view.set_pack_pictures(std::string(), false);
  EXPECT_TRUE(view.pack_background_shown().empty());
  EXPECT_TRUE(view.stripe_shown().empty());
}

// The data lacks level 15's own background (only the first two packs' are
// there; the fixture's other gaps aside): the player hears of it once, by the
// name a picture that cannot be loaded is told by, however often the level
// restarts, and the field draws neither the first pack's background nor the
// stripe over its grid.
TEST_F(FieldDrawing, AWorldEndBackgroundTheDataLacksIsToldOnceAndLeftOut) {
  make_level();
  std::vector<std::string> told;
  files.manager->set_missing_file_teller([&told](const std::string &name) {
    if (name.rfind("graphics/main/backs", 0) == 0)
      told.push_back(name);
  });
  drawingHost.level = 15;
  LEVEL_FIELD field(&drawingHost);
  field.setup(data);
  field.restart();
  field.restart();
  EXPECT_EQ(told, (IDS{"graphics/main/backs back3.png"}));

  field.set_origin(100.0f, 30.0f); // the grid's top in sight
  sprites();
  field.draw(0.0f, -1.0f, -1.0f);
  for (const DRAWN_SPRITE &sprite : sprites()) {
    EXPECT_NE(sprite.id, "graphics/main/interface stripe.png");
    EXPECT_NE(sprite.id, "graphics/main/backs back1.png");
  }
  EXPECT_TRUE(field.pictures_over_grid().empty());
}

TEST_F(FieldDrawing, TimesAreCutToWholeMilliseconds) {
  make_level();
  GAME_FIELD_VIEW view(host, data);
  view.step_water_frame(1000.9f);
  view.step_water_frame(1062.9f); // 62 whole ms later
  EXPECT_EQ(view.renderer().water_frame(), 1);
  view.step_water_frame(1063.0f);
  EXPECT_EQ(view.renderer().water_frame(), 2);
  host.config["coinAnimationFrameTime"] = 0.1f;
  view.update_timers(0.5f);
  view.update_timers(100.7f);
  EXPECT_EQ(view.renderer().coin_frame(), 2);
  // What no whole number holds changes nothing, as -1 does.
  view.update_timers(std::nanf(""));
  view.step_water_frame(1e20f);
  EXPECT_EQ(view.renderer().coin_frame(), 2);
  EXPECT_EQ(view.renderer().water_frame(), 2);
  view.set_hovered_cell(std::nanf(""), 3.0f);
  EXPECT_EQ(view.renderer().hovered_cell(), VEX::XS_VECTOR2(-1.0f, 3.0f));
  view.draw(1e20f, 2.0f); // no destruction mark
  for (const DRAWN_SPRITE &sprite : sprites())
    EXPECT_NE(sprite.id, "graphics/gui destruction.png");
}

// The pump pictures stay over a restart, the renderer is new, and every
// reference goes back with the view.
TEST_F(FieldDrawing, ReferencesBalancedOverARestart) {
  make_level();
  const int32_t baseline = files.picture_references();
  {
    LEVEL_FIELD field(&drawingHost);
    drawingHost.level = 10; // a pack level: background and stripe
    field.setup(data);
    PROBING_VIEW *view = drawingHost.probe;
    ASSERT_NE(view->pack_background(), nullptr);
    ASSERT_NE(view->stripe(), nullptr);
    // Marks what the restart keeps and what it makes anew, each by its own
    // state: an address tells nothing, since the allocator may hand a freed
    // block to the next. A new renderer's set-up turns every layer on, and
    // the field never switches one; a gutter taken anew is white.
    constexpr uint32_t TINT = 0xff336699u;
    view->pump_gutter()->set_color(TINT);
    view->renderer().drawTiles = false;
    drawingHost.won = true;
    field.start_water();
    const int32_t held = files.picture_references();
    field.restart();
    EXPECT_EQ(drawingHost.views, 1);
    EXPECT_EQ(view->pump_gutter()->get_vertex_color(0), TINT);
    EXPECT_TRUE(view->renderer().drawTiles);
    EXPECT_FALSE(view->renderer().is_water_visible());
    EXPECT_EQ(files.picture_references(), held);
    field.draw(0.0f, -1.0f, -1.0f);
    EXPECT_FALSE(sprites().empty());
  }
  // The destruction mark's slot outlives every drawing.
  EXPECT_EQ(files.picture_references(), baseline + 1);
}

// Every sprite of one texture runs in one batch, so a frame costs one draw
// call per texture change along the layer order, however many cells.
TEST_F(FieldDrawing, DrawCallsFollowTextureChangesNotCells) {
  for (const int32_t side : {3, 10, 20}) {
    data = test::make_level(side, side);
    for (int32_t x = 0; x < side; ++x)
      for (int32_t y = 0; y < side; ++y)
        if ((x + y) % 3)
          test::put_pipe(data, x, y, 1 + (x + y) % 5, 90 * (x % 4));
        else
          data.cell(x, y).isSpecial = true;
    for (int32_t k = 1; k <= side; ++k)
      data.decor[k] = {1 + k % 18, k % side, (k * 7) % side,
                       0.0f,       0.0f,     float(k)};
    GAME_FIELD_VIEW view(host, data);
    view.set_origin(0.0f, 0.0f);
    OPEN_CONNECTION_MAP connections(side);
    for (int32_t i = 0; i < side; ++i) {
      connections[size_t(i)].x = i;
      connections[size_t(i)].sides[i % 4] = true;
    }
    view.set_open_connections(connections);
    sprites();
    renderer->counts = VEX::XS_FRAME_COUNTS();
    view.draw(1.0f, 1.0f);
    renderer->flush();
    // tiles | decor | marks, bodies and rims | destruction mark
    EXPECT_EQ(renderer->counts.flushes, 4) << side;
    const std::vector<DRAWN_SPRITE> drawn = sprites();
    EXPECT_LE(renderer->counts.vertices, VEX::XC_RENDERER::BATCH_CAPACITY);
    EXPECT_GT(drawn.size(), size_t(side * side)) << side;
  }
}

} // namespace
} // namespace game
