// The tutorial controller of levels 1 and 2: one layout record per step, the
// step on screen with its text in the "HUD_TUTORIAL" panel, two bobbing
// arrows on the piece, cell or HUD element to use, and the tape and scene
// locks each step sets. The level scene owns it and calls it from its
// update, render, input and bonus code; which action ends which step is the
// scene's.
//
// Arrow bobbing: every placement of an arrow starts a new move loop; the old
// ones stay in the container until the tutorial is destroyed, and the
// newest, ticked last, decides where the arrow is drawn.
//
// Sections: tutorial.cpp (life, steps, arrows), tutorial_layout.cpp (the
// per-step layout table).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "bots/xc_bot_container.hpp"
#include "game/level/level_tutorial.hpp"
#include "game/level/tutorial_step.hpp"

namespace VEX {
class XC_GUI_OBJECT;
class XC_MESH;
class XC_TEXTURE;
} // namespace VEX

namespace game {

class CScene_Level;
class HUD_PANEL_TUTORIAL;

class TUTORIAL : public LEVEL_TUTORIAL {
public:
  static constexpr const char *ARROW_TEXTURE =
      "graphics/main/interface tutorial_arrow.png";
  static constexpr float ARROW_GAP = 20.0f;

  explicit TUTORIAL(CScene_Level &scene);
  ~TUTORIAL() override;
  TUTORIAL(const TUTORIAL &) = delete;
  TUTORIAL &operator=(const TUTORIAL &) = delete;

  void init(LEVEL_FIELD &field) override;
  void go_to_step(int32_t step) override;
  void layout_step();
  void end_step() override;
  void hide() { go_to_step(TUTORIAL_DONE); }
  void finish() override;
  void restart() override;
  void refresh() override;
  void update_arrows(float offset, bool relayout) override;
  void hide_arrow(int32_t arrow) override;
  void tick_arrows() override;
  void draw_arrows() override;
  void hold_back(bool held) override;
  bool is_held_back() const { return heldBack_; }
  bool was_shown(int32_t step) override;
  static std::string text_id(const std::string &step);
  // A step's text names the piece it is about through this mark, which
  // becomes the name ("pipe_name_<type>") of the type the tape forces.
  static constexpr const wchar_t *PIECE_MARK = L"{piece}";
  static std::string piece_name_id(int32_t type);

  int32_t current_step() const override { return step_; }
  bool is_finished() const override { return finished_; }
  bool is_completed() const override { return completed_; }
  // Whether no step is on screen.
  bool is_idle() const { return step_ == TUTORIAL_DONE; }
  std::optional<VEX::XS_POINT> arrow_cell(int32_t arrow) const override;
  VEX::XS_VECTOR2 arrow_position(int32_t arrow) const override;
  // The record of a step; null before the first layout.
  const TUTORIAL_STEP *step_record(int32_t step) const;
  float arrow_width() const { return arrowWidth_; }
  float arrow_height() const { return arrowHeight_; }
  // Move loops started so far (they live until the tutorial goes).
  size_t move_loop_count() const { return behaviours_.size(); }

private:
  // The record of the current step from the layout table.
  void fill_record(TUTORIAL_STEP &record);
  VEX::XS_VECTOR2 centred_arrow(const VEX::XS_VECTOR2 &point) const;
  VEX::XS_VECTOR2 cell_arrow(const VEX::XS_POINT &cell) const;
  void set_scene_locks(int32_t step);
  // The step's text with the piece it names.
  std::wstring step_text(int32_t step) const;
  void set_tape_locks_for(int32_t step);
  // The arrow at its record's cell or position, turned by its angle.
  void place_arrow(int32_t index, const TUTORIAL_ARROW &arrow);
  void start_move_loop(int32_t index, const char *name);
  VEX::XC_MESH *arrow_mesh(int32_t index) const;
  // "HUD_TUTORIAL" and its panel (widget 2000); null without them.
  HUD_PANEL_TUTORIAL *panel_window() const;
  VEX::XC_GUI_OBJECT *panel_widget() const;
  // The panel at the place its step wants, moved as little as it takes to
  // lie wholly on the screen and clear of the HUD drawn over it.
  void place_panel(VEX::XC_GUI_OBJECT &panel, const VEX::XS_VECTOR2 &wanted);
  void follow_cell(int32_t index, bool relayout);
  void reset_shown_flags();

  CScene_Level &scene_;
  std::map<int32_t, TUTORIAL_STEP> steps_;
  int32_t step_ = TUTORIAL_DONE;
  bool completed_ = false;
  std::unique_ptr<VEX::XC_MESH> arrow1_;
  std::unique_ptr<VEX::XC_MESH> arrow2_;
  float arrowWidth_ = 0.0f;
  float arrowHeight_ = 0.0f;
  LEVEL_FIELD *field_ = nullptr;
  bool finished_ = false;
  bool heldBack_ = false;
  std::map<int32_t, bool> shown_;
  VEX::XC_BOT_CONTAINER behaviours_;
  VEX::XC_TEXTURE *texture_ = nullptr;
};

} // namespace game
