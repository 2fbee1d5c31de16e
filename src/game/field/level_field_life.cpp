// The field's life as the level scene drives it: set-up, restart, the
// per-frame update and drawing, and the scene's questions about the network.
#include "game/field/level_field.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/field/pipe_kinds.hpp"
#include "game/field/screen_geometry.hpp"

namespace game {

namespace {

constexpr float FOLLOW_SPEED = 175.0f; // pixels per second
constexpr float QUARTER_TURN = 1.5707964f;
// The grid leaves by a whole screen for its close-up.
constexpr float CLOSE_UP_DISTANCE = float(SCREEN_HEIGHT);

// A world's last pack.
bool is_dark_pack(int32_t pack) {
  return pack == 3 || pack == 6 || pack == 9;
}

std::string pack_background_name(int32_t pack) {
  return "graphics/main/backs back" + std::to_string(pack) + ".png";
}

// The same picture as a file below the data folder.
std::string pack_background_file(int32_t pack) {
  return "graphics/main/backs/back" + std::to_string(pack) + ".png";
}

} // namespace

void LEVEL_FIELD::setup(LEVEL_DATA &data) {
  screenWidth_ = host_->screen_width();
  data_ = &data;
  showDebugGrid_ = false;
  view_ = host_->create_view(data);
  begin_level();
}

void LEVEL_FIELD::restart() {
  if (!data_)
    return;
  host_->stop_sound("sound_water_flow");
  view_->restart();
  begin_level();
}

// What set-up and restart share: everything that depends on the level.
void LEVEL_FIELD::begin_level() {
  waterFinished_ = waterStarted_ = scrollingToCloseUp_ = false;
  lastPlaced_[0] = lastPlaced_[1] = VEX::XS_VECTOR2(-1.0f, -1.0f);
  followedCell_ = VEX::XS_POINT(-1, -1);
  centredOriginX_ = 0.0f;
  widthPixels_ = CELL_SIZE * data_->grid_width();
  heightPixels_ = CELL_SIZE * data_->grid_height();
  set_origin(0.0f, 0.0f);
  compute_origins();
  network_ = std::make_unique<PIPE_NETWORK>();
  network_->setup(data_, this);
  rebuild_open_connections();
  make_pack_pictures();
  scrollState_ = FIELD_SCROLL_INTRO;
}

bool LEVEL_FIELD::is_pack_level() const {
  return host_->level_number() % 5 == 0;
}

float LEVEL_FIELD::close_up_target_y() const {
  return endOrigin_.y + float(closeUpOffset_) + CLOSE_UP_DISTANCE;
}

// Packs 3 and 9 close up nearer, pack 6 a little. Every pack has a
// background of its own; one the data lacks is told once, by the name a
// picture that cannot be loaded is told by. The first pack's background then
// stands in, but not at a world's end: there the background reaches into the
// grid's top row, where the first pack's would hide the final pipe, so the
// level goes on without one, as it does when the picture cannot be loaded.
void LEVEL_FIELD::make_pack_pictures() {
  const int32_t pack = host_->level_number() / 5;
  closeUpOffset_ = pack == 3 || pack == 9 ? -40 : pack == 6 ? -20 : 80;
  hasStripe_ = hasPackBackground_ = false;
  packPicture_ = 0;
  if (!is_pack_level()) {
    view_->set_pack_pictures(std::string(), false);
    return;
  }
  packPicture_ = pack;
  if (!host_->data_file_exists(pack_background_file(pack))) {
    host_->tell_missing_file(pack_background_name(pack));
    packPicture_ = is_dark_pack(pack) ? 0 : 1;
  }
  hasPackBackground_ = packPicture_ != 0;
  hasStripe_ = hasPackBackground_ && !is_dark_pack(packPicture_);
  view_->set_pack_pictures(
      hasPackBackground_ ? pack_background_name(packPicture_) : std::string(),
      hasStripe_);
}

void LEVEL_FIELD::update(float milliseconds) {
  if (!data_)
    return;
  bool arrived = false;
  if (scrollState_ == FIELD_SCROLL_TO_TARGET) {
    const int32_t direction = scrollDirection_;
    scroll_step(direction, FOLLOW_SPEED);
    const VEX::XS_VECTOR2 target = scrollTarget_;
    // Strictly past the target: landing on it exactly arrives next frame.
    arrived = (direction == 0 && target.y > originY_) ||
              (direction == 2 && originY_ > target.y) ||
              (direction == 1 && originX_ > target.x) ||
              (direction == 3 && target.x > originX_);
    if (arrived) {
      const bool vertical = direction == 0 || direction == 2;
      if (vertical)
        set_origin(originX_, target.y);
      else
        set_origin(target.x, originY_);
      if (vertical && host_->is_tutorial_running())
        host_->update_tutorial_arrows(0.0f, true);
      scrollState_ = FIELD_SCROLL_STILL;
    }
  }
  if (waterStarted_) {
    flow_water();
    view_->step_water_frame(milliseconds);
  }
  view_->update_timers(milliseconds);
  view_->update_water_animation(milliseconds);
  if (arrived && scrollingToCloseUp_) {
    scrollingToCloseUp_ = false;
    host_->open_close_up();
  }
}

void LEVEL_FIELD::draw(float waterMilliseconds, float selectedX,
                       float selectedY) {
  if (!view_ || !data_)
    return;
  view_->draw(selectedX, selectedY);
  if (showDebugGrid_)
    view_->draw_debug_grid();
  view_->draw_water_animation(float(heightPixels_) + originY_ - 10.0f);
  draw_pump(waterMilliseconds);
  if (is_pack_level())
    draw_pack_pictures();
}

// The gauge fills as the water time nears the three-star time. Kinds 2 and 3
// place the water as kinds 0 and 1 along the same axis.
void LEVEL_FIELD::draw_pump(float waterMilliseconds) {
  const VEX::XS_POINT start = start_cell();
  const VEX::XS_VECTOR2 centre = cell_centre(start.x, start.y);
  float fraction;
  if (data_->timeFor3Stars > 0)
    fraction = waterMilliseconds * data_->stepOfWaterFlowingOut / 1000.0f /
               float(data_->timeFor3Stars);
  else // no three-star time: any water at all fills the gauge
    fraction = waterMilliseconds > 0.0f ? 1.0f : 0.0f;
  if (!(fraction >= 0.0f))
    fraction = 0.0f;
  fraction = std::min(fraction, 1.0f);
  const int32_t height = int32_t(fraction * float(view_->pump_water_height()));
  const float h = float(height);
  const bool turned = data_->scrollingType == 1 || data_->scrollingType == 3;
  const float rotation = turned ? QUARTER_TURN : 0.0f;
  view_->draw_pump_gutter(centre.x, centre.y, rotation);
  if (turned)
    view_->draw_pump_water(centre.x - 25.0f + h, centre.y - 25.0f, rotation,
                           fraction, height);
  else
    view_->draw_pump_water(centre.x - 25.0f, centre.y + 25.0f - h, rotation,
                           fraction, height);
}

// The background stands above the grid's top edge and slides into view when
// the grid scrolls down for the close-up.
bool LEVEL_FIELD::pack_pictures_in_sight() const {
  const float margin = is_dark_pack(host_->level_number() / 5) ? 100.0f : 0.0f;
  return endOrigin_.y > 0.0f ||
         (endOrigin_.y == 0.0f && originY_ + margin > 0.0f);
}

VEX::XS_VECTOR2 LEVEL_FIELD::stripe_centre() const {
  return VEX::XS_VECTOR2(float(host_->screen_width() / 2),
                         originY_ - float(closeUpOffset_ / 2));
}

VEX::XS_VECTOR2 LEVEL_FIELD::pack_background_centre() const {
  return VEX::XS_VECTOR2(float(host_->screen_width() / 2),
                         originY_ - float(closeUpOffset_) -
                             view_->pack_background_height() / 2.0f);
}

void LEVEL_FIELD::draw_pack_pictures() {
  if (!pack_pictures_in_sight())
    return;
  if (hasStripe_) {
    const VEX::XS_VECTOR2 at = stripe_centre();
    view_->draw_stripe(at.x, at.y);
  }
  if (hasPackBackground_) {
    const VEX::XS_VECTOR2 at = pack_background_centre();
    view_->draw_pack_background(at.x, at.y);
  }
}

std::vector<LEVEL_FIELD::PICTURE_OVER_GRID>
LEVEL_FIELD::pictures_over_grid() const {
  std::vector<PICTURE_OVER_GRID> pictures;
  if (!view_ || !data_ || !is_pack_level() || !pack_pictures_in_sight())
    return pictures;
  const auto add = [&pictures](const char *what, const VEX::XS_VECTOR2 &at,
                               SHOWN_BOX box) {
    if (box.empty())
      return;
    box.left += at.x;
    box.right += at.x;
    box.top += at.y;
    box.bottom += at.y;
    pictures.push_back({what, box});
  };
  if (hasStripe_)
    add("stripe", stripe_centre(), view_->stripe_shown());
  if (hasPackBackground_)
    add("pack background", pack_background_centre(),
        view_->pack_background_shown());
  return pictures;
}

VEX::XS_POINT LEVEL_FIELD::start_cell() const {
  return network_ ? network_->start_cell() : VEX::XS_POINT(-1, -1);
}

VEX::XS_POINT LEVEL_FIELD::final_cell() const {
  return network_ ? network_->final_cell() : VEX::XS_POINT(-1, -1);
}

bool LEVEL_FIELD::is_final_cell_below_top_row() const {
  const VEX::XS_POINT cell = final_cell();
  return cell_centre(cell.x, cell.y).y > 50.0f;
}

int32_t LEVEL_FIELD::start_network_size() const {
  return network_ ? network_->start_network_size() : 0;
}

bool LEVEL_FIELD::is_equipment_reached() const {
  return network_ && network_->is_equipment_reached();
}

int32_t LEVEL_FIELD::update_equipment() {
  return network_ ? network_->update_equipment() : 0;
}

std::vector<LEVEL_FIELD::EQUIPMENT_JOIN> LEVEL_FIELD::join_equipment() {
  std::vector<EQUIPMENT_JOIN> joined;
  // Each report switches its pump on, and a pump on is not reported again
  // while its join lasts: the questions end after one a pump at most.
  for (int32_t number = update_equipment(); number > 0;
       number = update_equipment())
    joined.push_back({number, is_equipment_reached()});
  return joined;
}

} // namespace game
