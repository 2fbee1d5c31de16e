// The tutorial controller's life, its steps with their locks and texts, and
// the two arrows: placed on a step, following their cells while the field
// scrolls, hidden, ticked and drawn.
#include "game/level/tutorial.hpp"

#include <cwchar>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/point_math.hpp"
#include "SERVICE/xc_globals.hpp"
#include "bots/xc_bot_move_loop.hpp"
#include "game/field/level_field.hpp"
#include "game/level/c_scene_level.hpp"
#include "game/level/hud/hud_panel_tutorial.hpp"
#include "game/level/tutorial_panel_place.hpp"
#include "game/profile/g_player_pluvo.hpp"
#include "game/shell/game_state.hpp"
#include "game/shell/screen_settings.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_panel.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "resources/xc_resource_manager.hpp"

namespace game {

namespace {

constexpr const char *PANEL_WINDOW = "HUD_TUTORIAL";
// Widget ids inside that window: the label that takes the step text and the panel that is moved
// about.
constexpr int32_t TEXT_WIDGET = 3;
constexpr int32_t PANEL_WIDGET = 2000;
// A loop bobs its arrow this far along the arrow's up, back and forth.
constexpr float BOB_DURATION = 0.5f;
constexpr float BOB_SPEED = 5.0f;
constexpr float BOB_DISTANCE = 5.0f;
// The panel follows a scrolled cell this far above it (higher for the
// bonus steps, whose panels are taller).
constexpr float PANEL_ABOVE_CELL = 220.0f;
constexpr float PANEL_ABOVE_BONUS_CELL = 260.0f;

} // namespace

// Holds only the scene; init sets the field and makes both arrow meshes that the step and arrow
// methods use.
TUTORIAL::TUTORIAL(CScene_Level &scene) : scene_(scene) {}

TUTORIAL::~TUTORIAL() {
  // The loops move the arrows' transforms: they go first.
  behaviours_.delete_all();
  arrow1_.reset();
  arrow2_.reset();
  // The texture is released only when this controller fetched one.
  if (texture_ && VEX::xcRESOURCE_MANAGER)
    VEX::xcRESOURCE_MANAGER->release_texture(texture_);
}

// End_step sets a step's flag when it ends, except for the step that completes the tutorial.
void TUTORIAL::reset_shown_flags() {
  for (int32_t step = 1; step <= 10; ++step)
    shown_[step] = false;
}

// The texture is fetched once and kept across inits, but both arrow meshes are made anew each time
// from it; their size is read from the first, since both share the texture.
void TUTORIAL::init(LEVEL_FIELD &field) {
  field_ = &field;
  completed_ = false;
  step_ = 1;
  finished_ = false;
  if (!texture_ && VEX::xcRESOURCE_MANAGER)
    texture_ = VEX::xcRESOURCE_MANAGER->get_texture(ARROW_TEXTURE);
  arrow1_ = std::make_unique<VEX::XC_MESH>(texture_);
  arrow1_->set_hot_spot(VEX::HS_MID, 0.0f, 0.0f);
  arrow2_ = std::make_unique<VEX::XC_MESH>(texture_);
  arrow2_->set_hot_spot(VEX::HS_MID, 0.0f, 0.0f);
  arrowWidth_ = arrow1_->width();
  arrowHeight_ = arrow1_->height();
  reset_shown_flags();
}

// ---- steps ------------------------------------------------------------------

void TUTORIAL::set_tape_locks_for(int32_t step) {
  // Each step switches on its own tape lock and end_step switches it off; step 8 goes through
  // reset_tutorial_locks, which turns a, b, d and the feed stop off, sets c and zeroes the taken
  // count. Steps 1 and 9 both use lock a.
  TAPE *tape = scene_.tape();
  if (!tape)
    return;
  switch (step) {
  case 1:
  case 9:
    tape->set_tutorial_lock_a(true);
    break;
  case 2:
    tape->set_tutorial_lock_b(true);
    break;
  case 4:
    tape->set_tutorial_lock_d(true);
    break;
  case 6:
    tape->set_feed_stopped(true);
    break;
  case 8:
    tape->reset_tutorial_locks(true);
    break;
  default:
    break;
  }
}

void TUTORIAL::set_scene_locks(int32_t step) {
  const bool running = step != TUTORIAL_DONE;
  // Each scene lock holds for its listed steps while the tutorial runs: step 4 keeps the
  // completion and press locks but frees destruction, and step 7 frees all four.
  scene_.set_destruction_lock(
      running && (step <= 3 || step == 6 || step == 8 || step == 9));
  scene_.set_completion_lock(running && (step <= 4 || step == 8 || step == 9));
  scene_.set_press_lock(running && (step <= 5 || step == 9));
  scene_.set_tape_lock(step == 5);
}

HUD_PANEL_TUTORIAL *TUTORIAL::panel_window() const {
  // Null when the window is missing or not the tutorial panel type; callers then skip their work.
  return dynamic_cast<HUD_PANEL_TUTORIAL *>(scene_.hud().find(PANEL_WINDOW));
}

VEX::XC_GUI_OBJECT *TUTORIAL::panel_widget() const {
  HUD_PANEL_TUTORIAL *window = panel_window();
  if (!window)
    return nullptr;
  // Null when the widget is absent or is not a panel.
  return dynamic_cast<VEX::XC_GUI_PANEL *>(
      window->get_gui().find(PANEL_WIDGET));
}

// Works in screen space so panel_in_sight can keep the panel in sight and clear of the boxes other
// windows draw over it, then converts back into the window's space.
void TUTORIAL::place_panel(VEX::XC_GUI_OBJECT &panel,
                           const VEX::XS_VECTOR2 &wanted) {
  // The parked panel of the idle tutorial stays off the screen.
  if (step_ == TUTORIAL_DONE) {
    panel.set_position(wanted.x, wanted.y, 0.0f);
    return;
  }
  // The panel's place is given in its window, which may stand off the
  // screen's origin.
  const VEX::XS_VECTOR3 window =
      panel.transform.world().position - panel.transform.position;
  const VEX::XS_VECTOR2 screen(float(scene_.services().screen_width()),
                               float(SCREEN_HEIGHT));
  const VEX::XS_VECTOR2 at =
      panel_in_sight(VEX::XS_VECTOR2(wanted.x + window.x, wanted.y + window.y),
                     VEX::XS_VECTOR2(panel.get_width(), panel.get_height()),
                     screen, boxes_drawn_over(scene_.hud(), PANEL_WINDOW));
  // A window at (100, 50) turns a wanted (20, 30) into screen (120, 80); the clamped result is
  // shifted back by the same offset.
  panel.set_position(at.x - window.x, at.y - window.y, 0.0f);
}

// The tape locks go on before the text is built because step_text reads the forced type they set;
// the scene locks go last. Without the window or panel the step and all locks still change.
void TUTORIAL::go_to_step(int32_t step) {
  set_tape_locks_for(step);
  step_ = step;
  layout_step();
  if (HUD_PANEL_TUTORIAL *window = panel_window()) {
    if (step != TUTORIAL_DONE)
      if (auto *label = dynamic_cast<VEX::XC_GUI_WLABEL *>(
              window->get_gui().find(TEXT_WIDGET)))
        label->set_text(step_text(step));
    if (VEX::XC_GUI_OBJECT *panel = panel_widget()) {
      const TUTORIAL_STEP &record = steps_[step];
      place_panel(*panel, VEX::XS_VECTOR2(record.panelX, record.panelY));
      place_arrow(0, record.arrows[0]);
      place_arrow(1, record.arrows[1]);
      // Each call adds a fresh bob loop for each arrow to the behaviours.
      start_move_loop(0, "bot_move_arrow1");
      start_move_loop(1, "bot_move_arrow2");
    }
  }
  set_scene_locks(step);
}

// Replaces the first piece mark with the name of the type the tape forces; with no tape or no
// forced type the text stays as loaded. Step 2, with lock b on, gets the name under pipe_name_2.
std::wstring TUTORIAL::step_text(int32_t step) const {
  std::wstring text = scene_.hud_host().text(text_id(std::to_string(step)));
  const TAPE *tape = scene_.tape();
  const size_t mark = text.find(PIECE_MARK);
  if (mark != std::wstring::npos && tape && tape->forced_type() != 0)
    text.replace(mark, std::wcslen(PIECE_MARK),
                 scene_.hud_host().text(piece_name_id(tape->forced_type())));
  return text;
}

// Clears the locks its step set, so lock b set by step 2 lasts until step 3 ends, and ending step
// 9 clears every lock but c.
void TUTORIAL::end_step() {
  const int32_t step = step_;
  if (TAPE *tape = scene_.tape()) {
    switch (step) {
    case 1:
      tape->set_tutorial_lock_a(false);
      break;
    case 3:
      tape->set_tutorial_lock_b(false);
      break;
    case 4:
      tape->set_tutorial_lock_d(false);
      break;
    case 6:
      tape->set_feed_stopped(false);
      break;
    case 8:
      tape->reset_tutorial_locks(false);
      break;
    case 9:
      tape->set_tutorial_lock_a(false);
      tape->set_tutorial_lock_b(false);
      tape->set_tutorial_lock_d(false);
      tape->set_feed_stopped(false);
      break;
    default:
      break;
    }
  }
  // Only step 10 on level 2 completes the tutorial, in the profile and the global flag, and that
  // step is not marked shown; every other ended step is.
  if (step == 10 && gCurrentLevel == 2) {
    completed_ = true;
    if (gPlayer_Pluvo *player = scene_.services().profile())
      player->tutorialCompleted = true;
    gTutorialRunning = false;
  } else {
    shown_[step] = true;
  }
  hide();
}

// Marks finished and moves to the done step, whose panel placement skips the in-sight clamp; all
// four scene locks end off.
void TUTORIAL::finish() {
  finished_ = true;
  go_to_step(TUTORIAL_DONE);
  scene_.set_destruction_lock(false);
  scene_.set_completion_lock(false);
  scene_.set_press_lock(false);
  scene_.set_tape_lock(false);
}

// Clears every tape lock, c included through reset_tutorial_locks, which also zeroes the taken
// count, then reruns from step 1 with no step shown and the profile's completion undone.
void TUTORIAL::restart() {
  if (TAPE *tape = scene_.tape()) {
    tape->set_tutorial_lock_a(false);
    tape->set_tutorial_lock_b(false);
    tape->reset_tutorial_locks(false);
    tape->set_tutorial_lock_d(false);
    tape->set_feed_stopped(false);
  }
  if (gPlayer_Pluvo *player = scene_.services().profile())
    player->tutorialCompleted = false;
  gTutorialRunning = true;
  completed_ = false;
  step_ = 1;
  finished_ = false;
  reset_shown_flags();
  go_to_step(1);
  scene_.hud().show("HUD_TUTORIAL");
}

// The done step stays where finish parked it.
void TUTORIAL::refresh() {
  if (step_ == TUTORIAL_DONE)
    return;
  // Lays the step out anew for the new width.
  go_to_step(step_);
}

bool TUTORIAL::was_shown(int32_t step) {
  return shown_[step];
}

std::string TUTORIAL::text_id(const std::string &step) {
  return "tutorial_text_task_" + step;
}

std::string TUTORIAL::piece_name_id(int32_t type) {
  return "pipe_name_" + std::to_string(type);
}

// Null for a step without a record.
const TUTORIAL_STEP *TUTORIAL::step_record(int32_t step) const {
  const auto found = steps_.find(step);
  return found != steps_.end() ? &found->second : nullptr;
}

// Arrows are numbered 1 and 2 here but indexed 0 and 1 inside; any other number, or a step without
// a record, gives no cell.
std::optional<VEX::XS_POINT> TUTORIAL::arrow_cell(int32_t arrow) const {
  const TUTORIAL_STEP *record = step_record(step_);
  if (!record || (arrow != 1 && arrow != 2))
    return std::nullopt;
  return record->arrows[arrow - 1].cell();
}

// ---- arrows -----------------------------------------------------------------

VEX::XC_MESH *TUTORIAL::arrow_mesh(int32_t index) const {
  // Any index but 0 gives the second arrow.
  return index == 0 ? arrow1_.get() : arrow2_.get();
}

// The origin for an arrow number other than 1 or 2 or a mesh without a transform; otherwise the
// transform's current position, bob included.
VEX::XS_VECTOR2 TUTORIAL::arrow_position(int32_t arrow) const {
  const VEX::XC_MESH *mesh =
      arrow == 1 || arrow == 2 ? arrow_mesh(arrow - 1) : nullptr;
  if (!mesh || !mesh->get_transform())
    return VEX::XS_VECTOR2();
  const VEX::XS_VECTOR3 &at = mesh->get_transform()->position;
  return VEX::XS_VECTOR2(at.x, at.y);
}

// The arrow sits up and left of the cell centre by ARROW_GAP on both axes.
VEX::XS_VECTOR2 TUTORIAL::cell_arrow(const VEX::XS_POINT &cell) const {
  const VEX::XS_VECTOR2 centre = field_->cell_centre(cell.x, cell.y);
  return VEX::XS_VECTOR2(centre.x - ARROW_GAP, centre.y - ARROW_GAP);
}

// An arrow on a cell takes that cell's position once the field is set, otherwise its fixed x and
// y; the angle is kept in degrees and turned into radians here.
void TUTORIAL::place_arrow(int32_t index, const TUTORIAL_ARROW &arrow) {
  VEX::XC_MESH *mesh = arrow_mesh(index);
  if (!mesh)
    return;
  const VEX::XS_VECTOR2 at =
      arrow.onCell && field_
          ? cell_arrow(VEX::XS_POINT(arrow.column, arrow.row))
          : VEX::XS_VECTOR2(arrow.x, arrow.y);
  mesh->set_position(at.x, at.y, 0.0f);
  mesh->set_rotation(arrow.angle * VEX::RADIANS_PER_DEGREE);
}

// The loop bobs the mesh's transform along its up with the file's bob constants; the name only
// labels the loop, and null leaves it unnamed.
void TUTORIAL::start_move_loop(int32_t index, const char *name) {
  VEX::XC_MESH *mesh = arrow_mesh(index);
  if (!mesh)
    return;
  VEX::XC_BOT_MOVE_LOOP *loop = VEX::create_bot_move_loop_up(
      mesh->get_transform(), BOB_DURATION, BOB_SPEED, BOB_DISTANCE, 0.0f);
  if (!loop)
    return;
  if (name)
    loop->name = name;
  behaviours_.add(loop);
}

// A hidden arrow is moved to the HIDDEN spot and still gets a bob loop.
void TUTORIAL::hide_arrow(int32_t arrow) {
  if (arrow != 1 && arrow != 2)
    return;
  if (VEX::XC_MESH *mesh = arrow_mesh(arrow - 1))
    mesh->set_position(TUTORIAL_ARROW::HIDDEN, TUTORIAL_ARROW::HIDDEN, 0.0f);
  start_move_loop(arrow - 1, nullptr);
}

// Moves one cell arrow to its scrolled cell and, outside step 7, puts the panel above that cell:
// in step 5 a cell centre at y 500 places it at y 240. On relayout the bob loops restart and the
// other arrow returns to its step position unless it is hidden.
void TUTORIAL::follow_cell(int32_t index, bool relayout) {
  const TUTORIAL_STEP &record = steps_[step_];
  const TUTORIAL_ARROW &arrow = record.arrows[index];
  const TUTORIAL_ARROW &other = record.arrows[1 - index];
  const VEX::XS_POINT cell(arrow.column, arrow.row);
  const VEX::XS_VECTOR2 at = cell_arrow(cell);
  arrow_mesh(index)->set_position(at.x, at.y, 0.0f);
  if (step_ != 7)
    if (VEX::XC_GUI_OBJECT *panel = panel_widget()) {
      const VEX::XS_VECTOR2 centre = field_->cell_centre(cell.x, cell.y);
      const float above =
          step_ == 5 || step_ == 6 ? PANEL_ABOVE_BONUS_CELL : PANEL_ABOVE_CELL;
      place_panel(*panel, VEX::XS_VECTOR2(centre.x, centre.y - above));
    }
  if (!relayout)
    return;
  // The arrow on the cell bobs from its new place; the other one, placed
  // by position, is put back where its step placed it.
  if (index == 0)
    start_move_loop(0, nullptr);
  if (other.x != TUTORIAL_ARROW::HIDDEN) {
    arrow_mesh(1 - index)->set_position(other.x, other.y, 0.0f);
    start_move_loop(1 - index, nullptr);
  }
  if (index == 1)
    start_move_loop(1, nullptr);
}

// Nothing to do when nothing scrolled and no relayout asks, when the tutorial is done, or before
// init sets the field.
void TUTORIAL::update_arrows(float offset, bool relayout) {
  if ((offset == 0.0f && !relayout) || step_ == TUTORIAL_DONE || !field_)
    return;
  const TUTORIAL_STEP &record = steps_[step_];
  if (record.arrows[0].onCell)
    follow_cell(0, relayout);
  if (record.arrows[1].onCell)
    follow_cell(1, relayout);
}

// Advances the bob loops, which move the arrow meshes.
void TUTORIAL::tick_arrows() {
  behaviours_.update();
}

// Holding back hides the panel and stops draw_arrows drawing; the loops still tick, so the arrows
// keep moving.
void TUTORIAL::hold_back(bool held) {
  heldBack_ = held;
  if (VEX::XC_GUI_OBJECT *panel = panel_widget())
    panel->set_visible(!held);
}

void TUTORIAL::draw_arrows() {
  if (heldBack_)
    return;
  if (arrow1_)
    arrow1_->draw();
  if (arrow2_)
    arrow2_->draw();
}

} // namespace game
