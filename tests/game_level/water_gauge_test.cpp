// The water gauge's sectors, needle, warning and the flying inscription.
#include <gtest/gtest.h>

#include <cmath>

#include "game/level/hud/hud_panel_water_indicator.hpp"
#include "game/level/hud/hud_panel_water_inscription.hpp"
#include "hud_fixture.hpp"

namespace level_tests {
namespace {

using namespace game;

constexpr float PI = 3.14159265f;

// Each row lists the sector mesh's four corners for one needle angle. The shown half turns
// clockwise from the lower half (0), through the lower-left triangle, the left half and the
// upper-left triangle, to the upper half (PI). Where a row repeats a corner, the quad collapses to
// a triangle.
TEST(WaterGauge, RevealSectorClipsTheSquareToAHalfTurningClockwise) {
  struct ROW {
    float angle;
    float corners[4][2];
  };
  const ROW rows[] = {
      {0.0f, {{0, 65}, {130, 65}, {130, 130}, {0, 130}}},
      {PI / 4, {{0, 0}, {0, 0}, {130, 130}, {0, 130}}},
      {PI / 2, {{0, 0}, {65, 0}, {65, 130}, {0, 130}}},
      {3 * PI / 4, {{0, 0}, {130, 0}, {0, 130}, {0, 130}}},
      {PI, {{0, 0}, {130, 0}, {130, 65}, {0, 65}}},
  };
  pugi::xml_document document;
  SIZES sizes;
  HUD_PANEL_WATER_INDICATOR gauge(window_element(document, "<w/>"));
  VEX::XC_GUI_IMAGE &sector = add_image(gauge, sizes, 3, 130, 130, 0, 0);
  for (const ROW &row : rows) {
    SCOPED_TRACE(row.angle);
    gauge.reveal_sector(3, row.angle);
    const VEX::XS_VERTEX *v = sector.get_mesh()->vertex_array.vertices;
    for (int32_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(v[i].x, row.corners[i][0], 0.01f) << "vertex " << i;
      EXPECT_NEAR(v[i].y, row.corners[i][1], 0.01f) << "vertex " << i;
      // u and v always equal the corner divided by 130, so the picture is cut to the shape, not
      // stretched over it.
      EXPECT_NEAR(v[i].u, row.corners[i][0] / 130.0f, 1e-4f) << "vertex " << i;
      EXPECT_NEAR(v[i].v, row.corners[i][1] / 130.0f, 1e-4f) << "vertex " << i;
    }
  }
}

class Gauge : public ::testing::Test {
protected:
  Gauge()
      : gauge(window_element(gauge_document, "<w/>")),
        inscription(window_element(inscription_document, "<w/>"), host) {
    // Image 1 is placed at (40, 30), which gauge_position reports. Images 3 and 4 are the two
    // 130-pixel sectors, and image 6 is the 10 by 60 needle.
    add_image(gauge, sizes, 1, 200, 100, 40, 30);
    add_image(gauge, sizes, 3, 130, 130, 0, 0);
    add_image(gauge, sizes, 4, 130, 130, 0, 0);
    add_image(gauge, sizes, 6, 10, 60, 0, 0);
    add_label(inscription, 1, L"", 0, 300);
    host.texts["hurry_warning"] = L"Hurry!";
  }
  // Image 4's vertex 0 y: 65 while it shows nothing of the upper half.
  float second_sector_top() {
    return static_cast<VEX::XC_GUI_IMAGE *>(gauge.get_gui().find(4))
        ->get_mesh()
        ->vertex_array.vertices[0]
        .y;
  }
  // The needle's angle is the z rotation of image 6's mesh transform.
  float needle() {
    return static_cast<VEX::XC_GUI_IMAGE *>(gauge.get_gui().find(6))
        ->get_mesh()
        ->get_transform()
        ->rotation.z;
  }

  pugi::xml_document gauge_document, inscription_document;
  SIZES sizes;
  RECORDING_HUD_HOST host;
  HUD_PANEL_WATER_INDICATOR gauge;
  HUD_PANEL_WATER_INSCRIPTION inscription;
};

// Level times are given in seconds and the timer in milliseconds, as 150 and 150000 pair up here.
// The needle turns from -PI/2 at the start to PI/2 at the first time.
TEST_F(Gauge, WarningAtOneHundredTwentyDegreesAndTheHurryAtTheTwoStarTime) {
  gauge.set_level_times(150, 200);
  EXPECT_NEAR(gauge.get_warning_angle(), 2 * PI / 3, 1e-5f);
  EXPECT_NEAR(needle(), -PI / 2, 1e-5f);
  EXPECT_EQ(gauge.gauge_position(), VEX::XS_VECTOR2(40, 30));

  gauge.set_timer(99000, &inscription);
  // Image 4 still shows nothing of the upper half at 99000 but shows it at 100000.
  EXPECT_FLOAT_EQ(second_sector_top(), 65.0f);
  gauge.set_timer(100000, &inscription);
  EXPECT_FLOAT_EQ(second_sector_top(), 0.0f);
  gauge.set_timer(150000, &inscription);
  EXPECT_EQ(gauge.get_phase(), 1);
  EXPECT_NEAR(needle(), PI / 2, 1e-5f);

  // One millisecond past the first time the phase becomes 2. The inscription stays idle until the
  // timer reaches the second time, 200000, exactly.
  gauge.set_timer(150001, &inscription);
  EXPECT_EQ(gauge.get_phase(), 2);
  gauge.set_timer(199999, &inscription);
  EXPECT_EQ(inscription.flight_state(), HUD_PANEL_WATER_INSCRIPTION::IDLE);
  gauge.set_timer(200000, &inscription);
  EXPECT_EQ(inscription.flight_state(), HUD_PANEL_WATER_INSCRIPTION::FLYING_IN);
  EXPECT_EQ(static_cast<VEX::XC_GUI_WLABEL *>(inscription.get_gui().find(1))
                ->get_text(),
            L"Hurry!");
  // Back below the three-star time the phase stays 2.
  gauge.set_timer(1000, nullptr);
  EXPECT_EQ(gauge.get_phase(), 2);
}

// With 150 and 300 the warning angle is 0. The inscription flies only when the timer reaches
// 300000, twice the first time, and not at 299999.
TEST_F(Gauge, DefaultLimitsWarnOnlyAtExactlyTwiceTheThreeStarTime) {
  gauge.set_level_times(150, 300);
  EXPECT_FLOAT_EQ(gauge.get_warning_angle(), 0.0f);
  gauge.set_timer(200000, &inscription);
  gauge.set_timer(299999, &inscription);
  EXPECT_EQ(inscription.flight_state(), HUD_PANEL_WATER_INSCRIPTION::IDLE);
  gauge.set_timer(300000, &inscription);
  EXPECT_EQ(inscription.flight_state(), HUD_PANEL_WATER_INSCRIPTION::FLYING_IN);
}

TEST(WaterInscription, AFourSecondFlightInWaitAndOut) {
  pugi::xml_document document;
  RECORDING_HUD_HOST host;
  host.config["totalWaterInscriptionFlyTime"] = 4.5f;
  host.config["waterInscriptionDelayTimeInCenter"] = 2;
  host.texts["equipment_connect"] = L"+%d s";
  HUD_PANEL_WATER_INSCRIPTION inscription(window_element(document, "<w/>"),
                                          host);
  VEX::XC_GUI_WLABEL &label = add_label(inscription, 1, L"", 0, 300);
  label.set_visible(false);
  // 15999 milliseconds fill the %d as 15, so whole seconds are shown with the remainder dropped.
  inscription.show_equipment_message(15999);
  EXPECT_EQ(label.get_text(), L"+15 s");
  EXPECT_TRUE(label.visible);
  const struct {
    int32_t clock;
    float x;
    int32_t state;
  } rows[] = {{1000, -150, 1}, {1500, 181, 1}, {2000, 512, 2}, {3000, 512, 2},
              {4000, 512, 3},  {4500, 843, 3}, {5000, 1174, 0}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.clock);
    inscription.update(row.clock);
    EXPECT_FLOAT_EQ(label.transform.position.x, row.x);
    EXPECT_FLOAT_EQ(label.transform.position.y, 300.0f);
    EXPECT_EQ(inscription.flight_state(), row.state);
  }
  EXPECT_FALSE(label.visible);
  // A reset during a flight returns the state to 0 and hides the label again.
  inscription.start_flight();
  inscription.reset();
  EXPECT_EQ(inscription.flight_state(), 0);
  EXPECT_FALSE(label.visible);
}

} // namespace
} // namespace level_tests
