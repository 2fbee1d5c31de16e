/*
 * Keeps named handles to GUI widgets and sprites so menu code can reach them by string. Each add_
 * call takes the next nextId, places the widget, and hands it to the gui container (a label may go
 * under a parent instead) or, for a sprite, to madeSprites, then records the raw pointer under its
 * name. Setters on an unknown name do nothing, and getters return zero, false or empty. show, hide
 * and update move everything through HIDDEN, SLIDING_IN, SHOWN and SLIDING_OUT.
 */
#include "game/menus/widget_registry.hpp"

#include <algorithm>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/point_math.hpp"
#include "PRIMITIVES/xs_color.hpp"
#include "SERVICE/xc_globals.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_checkbox5.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_linebox.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "platform/xc_input.hpp"
#include "resources/xc_resource_manager.hpp"

namespace game {
namespace {

// Each line box made by add_line_box takes at most this many characters.
constexpr int32_t LINE_BOX_LENGTH = 12;

// Null when no resource manager is set; widgets and meshes then get a null texture.
VEX::XC_TEXTURE *texture_named(const std::string &name) {
  return VEX::xcRESOURCE_MANAGER ? VEX::xcRESOURCE_MANAGER->get_texture(name)
                                 : nullptr;
}

// Uses find rather than operator[], so looking up an unknown name returns null without inserting
// an entry; mapped_type must be a pointer.
template <typename MAP>
typename MAP::mapped_type lookup(const MAP &map, const std::string &name) {
  const auto found = map.find(name);
  return found == map.end() ? nullptr : found->second;
}

VEX::XS_VECTOR2 position_of(const VEX::XC_GUI_OBJECT *widget) {
  return widget ? widget->transform.get_position() : VEX::XS_VECTOR2{};
}

// Clamps before the cast and truncates: 300 gives 255, -4 gives 0, 127.9 gives 127.
uint8_t channel(float value) {
  return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

} // namespace

const std::wstring WIDGET_REGISTRY::PUNCTUATION =
    L"!@#$%^&*()><\"'[]{}|?/+=~`.,;:-_ ";

// Every widget except sprites goes into this container, which takes each one as a unique_ptr.
WIDGET_REGISTRY::WIDGET_REGISTRY()
    : gui(std::make_unique<VEX::XC_GUI_CONTAINER>()) {}

// The maps hold borrowed pointers only; the widgets go with gui, and the meshes go with
// madeSprites.
WIDGET_REGISTRY::~WIDGET_REGISTRY() {
  sprites.clear();
  spriteLayers.clear();
  buttons.clear();
  labels.clear();
  lineBoxes.clear();
  checkBoxes.clear();
  radioBoxes.clear();
  radioGroups.clear();
  basePositions.clear();
}

void WIDGET_REGISTRY::place(VEX::XC_GUI_OBJECT &widget, float x, float y) {
  widget.set_position(x, y, 0.0f);
}

// ---- creation ---------------------------------------------------------------

VEX::XC_GUI_BUTTON5 *WIDGET_REGISTRY::add_button(const std::string &name,
                                                 const std::string &texture,
                                                 float x, float y) {
  // The id is taken before construction, so ids count up from nextId in creation order across
  // every widget kind. A second add under the same name replaces the map entry, but the first
  // button stays in the container.
  auto button =
      std::make_unique<VEX::XC_GUI_BUTTON5>(nextId++, texture_named(texture));
  place(*button, x, y);
  auto *added = static_cast<VEX::XC_GUI_BUTTON5 *>(gui->add(std::move(button)));
  buttons[name] = added;
  return added;
}

VEX::XC_GUI_CHECKBOX5 *WIDGET_REGISTRY::add_checkbox(const std::string &name,
                                                     const std::string &texture,
                                                     bool checked, float x,
                                                     float y) {
  auto box =
      std::make_unique<VEX::XC_GUI_CHECKBOX5>(nextId++, texture_named(texture));
  place(*box, x, y);
  box->set_checked(checked, true);
  auto *added = static_cast<VEX::XC_GUI_CHECKBOX5 *>(gui->add(std::move(box)));
  checkBoxes[name] = added;
  return added;
}

// Same widget type as add_checkbox, but recorded in radioBoxes, so only the radio and group
// functions reach it.
VEX::XC_GUI_CHECKBOX5 *
WIDGET_REGISTRY::add_radio_checkbox(const std::string &name,
                                    const std::string &texture, bool checked,
                                    float x, float y) {
  auto box =
      std::make_unique<VEX::XC_GUI_CHECKBOX5>(nextId++, texture_named(texture));
  place(*box, x, y);
  box->set_checked(checked, true);
  auto *added = static_cast<VEX::XC_GUI_CHECKBOX5 *>(gui->add(std::move(box)));
  radioBoxes[name] = added;
  return added;
}

VEX::XC_GUI_WLABEL *
WIDGET_REGISTRY::add_label(const std::string &name, const std::wstring &text,
                           float x, float y, VEX::XC_GUI_OBJECT *parent,
                           VEX::XC_FONT *font, int32_t anchor) {
  auto label = std::make_unique<VEX::XC_GUI_WLABEL>(nextId++, font, text);
  place(*label, x, y);
  label->set_alignment(anchor);
  VEX::XC_GUI_WLABEL *added = nullptr;
  // With a parent, the label is placed 10 units higher and becomes the parent's child rather than
  // a container entry; this overwrites the earlier place.
  if (parent) {
    place(*label, x, y - 10.0f);
    added =
        static_cast<VEX::XC_GUI_WLABEL *>(parent->add_child(std::move(label)));
  } else {
    added = static_cast<VEX::XC_GUI_WLABEL *>(gui->add(std::move(label)));
  }
  labels[name] = added;
  return added;
}

VEX::XC_GUI_LINEBOX *WIDGET_REGISTRY::add_line_box(
    const std::string &name, const std::string &background,
    const std::wstring &text, float x, float y, VEX::XC_FONT *font) {
  auto box = std::make_unique<VEX::XC_GUI_LINEBOX>(
      nextId++, texture_named(background), font);
  place(*box, x, y);
  box->set_max_length(LINE_BOX_LENGTH);
  box->set_accepted_chars(PUNCTUATION);
  box->set_text(text);
  auto *added = static_cast<VEX::XC_GUI_LINEBOX *>(gui->add(std::move(box)));
  lineBoxes[name] = added;
  return added;
}

// The mesh is owned by madeSprites and never joins the container; draw() draws it by layer. nextId
// still advances, one id per add call. The stored base position is what the slide offsets. A
// repeated name leaves the older mesh owned but no longer drawn or found.
VEX::XC_MESH *WIDGET_REGISTRY::add_sprite(const std::string &name,
                                          const std::string &texture, float x,
                                          float y, int32_t anchor,
                                          int32_t layer) {
  madeSprites.push_back(std::make_unique<VEX::XC_MESH>(texture_named(texture)));
  VEX::XC_MESH *sprite = madeSprites.back().get();
  sprite->set_position(x, y, 0.0f);
  sprite->set_hot_spot(anchor, 0.0f, 0.0f);
  ++nextId;
  sprites[name] = sprite;
  spriteLayers[name] = layer;
  maxLayer = std::max(maxLayer, layer);
  basePositions[name] = VEX::XS_VECTOR2{x, y};
  return sprite;
}

// ---- buttons ----------------------------------------------------------------

VEX::XC_GUI_BUTTON5 *
WIDGET_REGISTRY::find_button(const std::string &name) const {
  return lookup(buttons, name);
}

VEX::XS_VECTOR2 WIDGET_REGISTRY::button_size(const std::string &name) const {
  const VEX::XC_GUI_BUTTON5 *button = find_button(name);
  return button ? VEX::XS_VECTOR2{button->get_width(), button->get_height()}
                : VEX::XS_VECTOR2{};
}

VEX::XS_VECTOR2
WIDGET_REGISTRY::button_position(const std::string &name) const {
  return position_of(find_button(name));
}

void WIDGET_REGISTRY::set_button_position(const std::string &name, float x,
                                          float y) {
  if (auto *button = find_button(name))
    place(*button, x, y);
}

void WIDGET_REGISTRY::show_button(const std::string &name, bool flag) {
  if (auto *button = find_button(name))
    button->set_visible(flag);
}

void WIDGET_REGISTRY::enable_button(const std::string &name) {
  if (auto *button = find_button(name))
    button->enable();
}

void WIDGET_REGISTRY::disable_button(const std::string &name) {
  if (auto *button = find_button(name))
    button->disable();
}

int32_t WIDGET_REGISTRY::button_id(const std::string &name) const {
  const VEX::XC_GUI_BUTTON5 *button = find_button(name);
  return button ? button->get_id() : 0;
}

// ---- check boxes ------------------------------------------------------------

void WIDGET_REGISTRY::set_checkbox_size(const std::string &name, int32_t width,
                                        int32_t height) {
  if (auto *box = lookup(checkBoxes, name))
    box->set_size(width, height);
}

bool WIDGET_REGISTRY::is_checkbox_checked(const std::string &name) const {
  const auto *box = lookup(checkBoxes, name);
  return box && box->is_checked();
}

void WIDGET_REGISTRY::set_checkbox_checked(const std::string &name, bool flag) {
  if (auto *box = lookup(checkBoxes, name))
    box->set_checked(flag, true);
}

void WIDGET_REGISTRY::set_checkbox_position(const std::string &name, float x,
                                            float y) {
  if (auto *box = lookup(checkBoxes, name))
    place(*box, x, y);
}

void WIDGET_REGISTRY::show_checkbox(const std::string &name, bool flag) {
  if (auto *box = lookup(checkBoxes, name))
    box->set_visible(flag);
}

void WIDGET_REGISTRY::set_radio_size(const std::string &name, int32_t width,
                                     int32_t height) {
  if (auto *box = lookup(radioBoxes, name))
    box->set_size(width, height);
}

bool WIDGET_REGISTRY::radio_checked(const std::string &name) const {
  const auto *box = lookup(radioBoxes, name);
  return box && box->is_checked();
}

bool WIDGET_REGISTRY::is_radio_checked(const std::string &name) const {
  return radio_checked(name);
}

void WIDGET_REGISTRY::set_radio_checked(const std::string &name, bool flag) {
  if (auto *box = lookup(radioBoxes, name))
    box->set_checked(flag, true);
}

void WIDGET_REGISTRY::set_radio_position(const std::string &name, float x,
                                         float y) {
  if (auto *box = lookup(radioBoxes, name))
    place(*box, x, y);
}

// ---- labels and line boxes --------------------------------------------------

void WIDGET_REGISTRY::set_label_position(const std::string &name, float x,
                                         float y) {
  if (auto *label = lookup(labels, name))
    place(*label, x, y);
}

void WIDGET_REGISTRY::set_label_text(const std::string &name,
                                     const std::wstring &text) {
  if (auto *label = lookup(labels, name))
    label->set_text(text);
}

void WIDGET_REGISTRY::show_label(const std::string &name, bool flag) {
  if (auto *label = lookup(labels, name))
    label->set_visible(flag);
}

void WIDGET_REGISTRY::set_line_box_position(const std::string &name, float x,
                                            float y) {
  if (auto *box = lookup(lineBoxes, name))
    place(*box, x, y);
}

std::wstring WIDGET_REGISTRY::line_box_text(const std::string &name) const {
  const auto *box = lookup(lineBoxes, name);
  return box ? box->get_text() : std::wstring();
}

void WIDGET_REGISTRY::set_line_box_text(const std::string &name,
                                        const std::wstring &text) {
  if (auto *box = lookup(lineBoxes, name))
    box->set_text(text);
}

void WIDGET_REGISTRY::show_line_box(const std::string &name, bool flag) {
  if (auto *box = lookup(lineBoxes, name))
    box->set_visible(flag);
}

// ---- sprites ----------------------------------------------------------------

VEX::XC_MESH *WIDGET_REGISTRY::find_sprite(const std::string &name) const {
  return lookup(sprites, name);
}

// Reads the mesh's current position, which includes any slide offset, not the stored base
// position; a mesh without a transform gives zero.
VEX::XS_VECTOR2
WIDGET_REGISTRY::sprite_position(const std::string &name) const {
  const VEX::XC_MESH *sprite = find_sprite(name);
  return sprite && sprite->get_transform()
             ? sprite->get_transform()->get_position()
             : VEX::XS_VECTOR2{};
}

// basePositions is not updated, so the next move_all puts the sprite back at its add_sprite
// position plus the offset.
void WIDGET_REGISTRY::set_sprite_position(const std::string &name, float x,
                                          float y) {
  if (auto *sprite = find_sprite(name))
    sprite->set_position(x, y, 0.0f);
}

// Rotation is kept in radians about z and turned into degrees here; the setter converts the other
// way.
float WIDGET_REGISTRY::sprite_rotation(const std::string &name) const {
  const VEX::XC_MESH *sprite = find_sprite(name);
  return sprite && sprite->get_transform()
             ? sprite->get_transform()->rotation.z * VEX::DEGREES_PER_RADIAN
             : 0.0f;
}

void WIDGET_REGISTRY::set_sprite_rotation(const std::string &name,
                                          float degrees) {
  if (auto *sprite = find_sprite(name))
    sprite->set_rotation(degrees * VEX::RADIANS_PER_DEGREE);
}

void WIDGET_REGISTRY::set_sprite_scale(const std::string &name, float x,
                                       float y) {
  if (auto *sprite = find_sprite(name))
    sprite->set_scale(x, y, 1.0f);
}

void WIDGET_REGISTRY::set_sprite_size(const std::string &name, float width,
                                      float height) {
  // Width and height are truncated to whole numbers: 10.9 becomes 10.
  if (auto *sprite = find_sprite(name))
    sprite->set_size(static_cast<int32_t>(width), static_cast<int32_t>(height));
}

void WIDGET_REGISTRY::set_sprite_colour(const std::string &name, float alpha,
                                        float red, float green, float blue) {
  if (auto *sprite = find_sprite(name))
    sprite->set_color(VEX::XS_COLOR(channel(alpha), channel(red),
                                    channel(green), channel(blue)));
}

void WIDGET_REGISTRY::set_sprite_alpha(const std::string &name, float alpha) {
  // Resets red, green and blue to 255, so any tint set through set_sprite_colour is lost.
  set_sprite_colour(name, alpha, 255.0f, 255.0f, 255.0f);
}

void WIDGET_REGISTRY::show_sprite(const std::string &name, bool flag) {
  // Hiding only sets alpha to 0: the sprite is still drawn, and sprite_at_pointer can still return
  // it.
  set_sprite_alpha(name, flag ? 255.0f : 0.0f);
}

int32_t WIDGET_REGISTRY::sprite_layer(const std::string &name) const {
  const auto found = spriteLayers.find(name);
  return found == spriteLayers.end() ? 0 : found->second;
}

void WIDGET_REGISTRY::set_sprite_layer(const std::string &name, int32_t layer) {
  // Only a name added through add_sprite gets a new layer; count avoids operator[] creating an
  // entry.
  if (spriteLayers.count(name))
    spriteLayers[name] = layer;
}

// The sprite stops being drawn, found or slid; its mesh stays in madeSprites until the registry
// goes.
void WIDGET_REGISTRY::remove_sprite(const std::string &name) {
  sprites.erase(name);
  spriteLayers.erase(name);
}

// Returns the first sprite hit in the map's iteration order, whatever its layer. Scale counts,
// rotation does not, and only HS_MID and HS_UL anchors can be hit. For example, an HS_MID sprite
// at (100, 50), 40 wide at scale 1, covers x 80 to 120. No mouse or no hit gives an empty string.
std::string WIDGET_REGISTRY::sprite_at_pointer() const {
  if (!VEX::xcMOUSE)
    return {};
  const float px = static_cast<float>(VEX::xcMOUSE->x);
  const float py = static_cast<float>(VEX::xcMOUSE->y);
  for (const auto &[name, sprite] : sprites) {
    const VEX::XS_TRANSFORM3 *transform = sprite->get_transform();
    if (!transform)
      continue;
    const float width = sprite->width() * transform->scale.x;
    const float height = sprite->height() * transform->scale.y;
    const float x = transform->position.x;
    const float y = transform->position.y;
    const int32_t anchor = sprite->get_hot_spot();
    bool hit = false;
    if (anchor == VEX::HS_MID)
      hit = px >= x - width / 2 && px <= x + width / 2 &&
            py >= y - height / 2 && py <= y + height / 2;
    else if (anchor == VEX::HS_UL)
      hit = px >= x && px <= x + width && py >= y && py <= y + height;
    if (hit)
      return name;
  }
  return {};
}

// ---- radio groups -----------------------------------------------------------

void WIDGET_REGISTRY::add_to_group(const std::string &group,
                                   const std::string &name) {
  // Key 0 holds the current selection and keys 1 upwards hold the members; the first member fills
  // both keys and is checked. Later members go at key size(), the next free member key, because
  // key 0 takes one slot: adding B after A puts B at 2.
  auto &members = radioGroups[group];
  if (members.empty()) {
    members[1] = name;
    members[0] = name;
    set_radio_checked(name, true);
    return;
  }
  members[static_cast<int32_t>(members.size())] = name;
  // A member added already checked takes over the selection and unchecks the previous one.
  if (radio_checked(name)) {
    set_radio_checked(members[0], false);
    members[0] = name;
  }
}

// An unknown group is ignored; the name is not checked to be a member, yet it becomes key 0.
void WIDGET_REGISTRY::select_in_group(const std::string &group,
                                      const std::string &name) {
  auto found = radioGroups.find(group);
  if (found == radioGroups.end())
    return;
  set_radio_checked(found->second[0], false);
  found->second[0] = name;
  set_radio_checked(name, true);
}

// Reconciles the selection with the boxes. If no member is checked, key 0 is checked again. If
// more than one is checked, the selection passes to the last checked member in key order that is
// not the current selection. For example, with A selected and B also checked, A ends unchecked and
// B selected.
void WIDGET_REGISTRY::update_group(const std::string &group) {
  auto found = radioGroups.find(group);
  if (found == radioGroups.end() || found->second.size() < 2)
    return;
  auto &members = found->second;
  int32_t checked = 0;
  std::string last_other;
  for (const auto &[key, name] : members) {
    // Key 0 only repeats a member, so it is skipped to avoid counting the selection twice.
    if (key == 0 || !radio_checked(name))
      continue;
    ++checked;
    if (name != members[0])
      last_other = name;
  }
  if (checked == 0)
    set_radio_checked(members[0], true);
  else if (checked > 1 && !last_other.empty()) {
    set_radio_checked(members[0], false);
    members[0] = last_other;
    set_radio_checked(last_other, true);
  }
}

std::string WIDGET_REGISTRY::group_selection(const std::string &group) const {
  const auto found = radioGroups.find(group);
  if (found == radioGroups.end())
    return {};
  const auto selected = found->second.find(0);
  return selected == found->second.end() ? std::string() : selected->second;
}

// ---- visibility and the slide ----------------------------------------------

void WIDGET_REGISTRY::set_visibility_state(int32_t state) {
  // SHOWN puts the container straight back at the origin but does not move sprites; other states
  // only record the value.
  visibility = state;
  if (state == SHOWN)
    gui->set_position(0.0f, 0.0f, 0.0f);
}

void WIDGET_REGISTRY::move_all(double gui_y, double sprite_offset) {
  // The slide is vertical only: the container moves as a whole, and each sprite is set to its base
  // position plus the offset.
  gui->set_position(0.0f, static_cast<float>(gui_y), 0.0f);
  for (const auto &[name, sprite] : sprites) {
    const auto base = basePositions.find(name);
    if (base != basePositions.end())
      sprite->set_position(base->second.x,
                           static_cast<float>(base->second.y + sprite_offset),
                           0.0f);
  }
}

void WIDGET_REGISTRY::hide() {
  if (visibility != SHOWN)
    return;
  slideProgress = 0.0;
  visibility = SLIDING_OUT;
}

void WIDGET_REGISTRY::show() {
  if (visibility != HIDDEN)
    return;
  slideProgress = 0.0;
  // Everything jumps to an offset of -slideDistance, where sliding in starts; sliding out had left
  // it at +slideDistance.
  move_all(-slideDistance, -slideDistance);
  visibility = SLIDING_IN;
}

void WIDGET_REGISTRY::update(bool tick_widgets) {
  if (visibility == SLIDING_IN || visibility == SLIDING_OUT) {
    // Progress grows by twice the frame delta and stops at 1, so the slide ends once the deltas
    // add up to 0.5; at 0.1 per frame that takes 5 frames.
    slideProgress = std::min(1.0, slideProgress + 2.0 * VEX::xcFRAME_DELTA);
    const double moved = slideProgress * slideDistance;
    if (visibility == SLIDING_IN) {
      // The offset runs from -slideDistance to 0 when sliding in and from 0 to +slideDistance when
      // sliding out: slideDistance 600 at progress 0.5 gives -300 or +300.
      move_all(moved - slideDistance, moved - slideDistance);
      if (slideProgress >= 1.0)
        visibility = SHOWN;
    } else {
      move_all(moved, moved);
      if (slideProgress >= 1.0)
        visibility = HIDDEN;
    }
  }
  // The slide runs even when the caller skips the container's own update.
  if (tick_widgets)
    gui->update();
}

void WIDGET_REGISTRY::draw() {
  if (visibility == HIDDEN)
    return;
  // Layers 0 to maxLayer are drawn in order, each pass scanning every sprite, so a negative layer
  // is never drawn; the container is drawn last, over all sprites.
  for (int32_t layer = 0; layer <= maxLayer; ++layer)
    for (const auto &[name, sprite] : sprites) {
      const auto found = spriteLayers.find(name);
      if (found != spriteLayers.end() && found->second == layer)
        sprite->draw();
    }
  gui->draw();
}

} // namespace game
