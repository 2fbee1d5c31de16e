// Sections: loading and layout; drawing, update and input; turning.
#include "framework/g_pages.hpp"

#include <cmath>
#include <pugixml.hpp>

#include "PRIMITIVES/text_numbers.hpp"
#include "SERVICE/xc_globals.hpp"
#include "bots/xc_bot_move_on.hpp"
#include "framework/engine_resolution.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX_GF {

// Answers the name's position in the list; an unknown or empty name, such as a missing attribute,
// gives TURN_NONE.
int32_t page_turn_from_name(const std::string &name) {
  const char *const names[] = {"MOMENTAL", "SLIDE_HORIZONTAL", "SLIDE_VERTICAL",
                               "SLIDE_TO_POINT"};
  for (int32_t i = 0; i < 4; ++i)
    if (name == names[i])
      return i;
  return TURN_NONE;
}

VEX::XT_BOT_SLEEP<int32_t> *create_bot_sleep_int(int32_t *target, int32_t value,
                                                 float delay) {
  // The constructor takes the delay before the value, hence the reordering.
  return new VEX::XT_BOT_SLEEP<int32_t>(target, delay, value);
}

VEX::XT_BOT_SLEEP<VEX::XS_TRANSFORM3> *
create_bot_sleep_transform(VEX::XS_TRANSFORM3 *target,
                           const VEX::XS_TRANSFORM3 &value, float delay) {
  return new VEX::XT_BOT_SLEEP<VEX::XS_TRANSFORM3>(target, delay, value);
}

gPages::~gPages() {
  // Items and pending turn bots are owned here; the bots point at page_transform and current_page,
  // which die with this object.
  items.delete_all();
  turn_bots.delete_all();
}

// ---- loading and layout ----------------------------------------------------

void gPages::set_rows(int32_t value) {
  rows = value;
  count_pages();
}

void gPages::set_cols(int32_t value) {
  cols = value;
  count_pages();
}

// Ceiling division: 7 items at 2x2 make 4 per page and 2 pages. Zero rows or columns give 0 pages,
// and page_items then refuses every page.
void gPages::count_pages() {
  items_per_page = cols * rows;
  if (items_per_page > 0)
    page_count = static_cast<int32_t>(
        (items.size() + size_t(items_per_page) - 1) / size_t(items_per_page));
  else
    page_count = 0;
}

void gPages::set_parent(VEX::XS_TRANSFORM3 *parent) {
  // Items are parented to page_transform in load, so moving it moves every page together.
  page_transform.parent = parent;
}

void gPages::set_offset(float x, float y) {
  page_transform.set_position(x, y, 0.0f);
}

void gPages::load(const std::string &name) {
  VEX::XC_RESOURCE_MANAGER *resources = VEX::xcRESOURCE_MANAGER;
  pugi::xml_document *document = resources ? resources->get_xml(name) : nullptr;
  if (!document)
    return;
  const pugi::xml_node root = document->document_element();
  // Each setter recounts, but no items exist yet; the count becomes right only at the final
  // count_pages.
  set_cols(root.attribute("cols").as_int());
  set_rows(root.attribute("rows").as_int());
  interval_x = root.attribute("interval_x").as_int();
  interval_y = root.attribute("interval_y").as_int();
  // Read always: a list without the attribute turns no page, whatever the
  // object held before.
  turn_type = page_turn_from_name(root.attribute("turn_type").as_string());
  turn_speed = VEX::text_to_float(root.attribute("turn_speed").as_string());
  // A turn_time attribute zeroes the speed, so the move bot gets only the time; without the
  // attribute, turn_time keeps its earlier value.
  if (const pugi::xml_attribute time = root.attribute("turn_time")) {
    turn_time = VEX::text_to_float(time.as_string());
    turn_speed = 0.0f;
  }
  float offset[2] = {0.0f, 0.0f};
  if (const pugi::xml_attribute given = root.attribute("turn_offset")) {
    VEX::read_floats(given.as_string(), offset, 2);
  } else {
    // Without turn_offset the slide covers the full screen: 1024x768 slides 1024 horizontally.
    const VEX::XS_POINT screen = engine_resolution();
    offset[0] = static_cast<float>(screen.x);
    offset[1] = static_cast<float>(screen.y);
  }
  turn_offset = VEX::XS_VECTOR2(offset[0], offset[1]);

  pugi::xml_node example;
  int32_t made = 0;
  for (const pugi::xml_node child : root.children()) {
    if (child.type() != pugi::node_element)
      continue;
    // gEXAMPLE becomes the template, not an item; made counts only the items created, so their
    // indices stay dense.
    if (std::string(child.name()) == "gEXAMPLE") {
      example = child;
      continue;
    }
    G_PAGES_ITEM *item = create_item(child, made);
    if (!item)
      continue;
    // Priority falls with creation order: item 0 gets 0 and item 3 gets -3. The parent goes
    // through the last message argument as an integer.
    item->priority = -static_cast<float>(made);
    item->message(PM_SET_PARENT, 0, 0, 0,
                  reinterpret_cast<intptr_t>(&page_transform));
    items.add(item);
    ++made;
  }
  if (example)
    set_item_template(example);
  // Recounts now that the items exist.
  count_pages();
  resources->release_xml(document);
  after_load();
}

void gPages::after_load() {
  items.send_message(PM_AFTER_LOAD);
}

void gPages::load_resources() {
  items.send_message(PM_LOAD_RESOURCES);
  // The layout needs item sizes, so it runs only after the resources have loaded.
  lay_out();
}

void gPages::unload_resources() {
  items.send_message(PM_UNLOAD_RESOURCES);
}

void gPages::lay_out() {
  if (items.empty())
    return;
  G_PAGES_ITEM *first = item(0);
  // Only the first item's size is read; the grid gives every item that cell size.
  const int32_t w = first->message(PM_WIDTH, 0, 0, 0, 0);
  const int32_t h = first->message(PM_HEIGHT, 0, 0, 0, 0);
  page_width = w * cols + (cols - 1) * interval_x;
  page_height = h * rows + (rows - 1) * interval_y;
  // The grid is centred on page_transform: w 100, 3 columns and interval 10 give a page width of
  // 320 and ox -110, so the columns sit at -110, 0 and 110.
  const int32_t ox = w / 2 - page_width / 2;
  const int32_t oy = h / 2 - page_height / 2;
  int32_t column = 0, row = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (column >= cols) {
      column = 0;
      ++row;
    }
    // Rows wrap to 0, so every page reuses the same slots; which page shows depends only on which
    // items are drawn.
    if (row >= rows)
      column = row = 0;
    item(i)->message(PM_SET_POSITION, (w + interval_x) * column + ox,
                     (h + interval_y) * row + oy, 0, 0);
    item(i)->message(PM_LAID_OUT, 0, 0, 0, 0);
    ++column;
  }
}

// ---- drawing, update and input ---------------------------------------------

bool gPages::page_items(int32_t page, size_t &first, size_t &end) const {
  // A negative page, an empty grid or a page past the last item fails. The last page may be short:
  // 7 items at 4 per page give page 1 the items 4..7.
  if (page < 0 || items_per_page <= 0)
    return false;
  first = size_t(page) * size_t(items_per_page);
  if (first >= items.size())
    return false;
  end = std::min(items.size(), first + size_t(items_per_page));
  return true;
}

void gPages::render_page(int32_t page) {
  size_t first = 0, end = 0;
  if (!page_items(page, first, end))
    return;
  for (size_t i = first; i < end; ++i)
    item(i)->message(VEX::BM_DRAW, 0, 0, 0, 0);
}

VEX::XS_VECTOR2 gPages::slide_offset() const {
  switch (turn_type) {
  case SLIDE_HORIZONTAL:
    return VEX::XS_VECTOR2(turn_offset.x, 0.0f);
  case SLIDE_VERTICAL:
    return VEX::XS_VECTOR2(0.0f, turn_offset.y);
  case SLIDE_TO_POINT:
    return turn_offset;
  default:
    return VEX::XS_VECTOR2(0.0f, 0.0f);
  }
}

void gPages::render() {
  render_page(current_page);
  if (!is_turning())
    return;
  // While turning, the target page is drawn one offset further in the turn's direction, and the
  // position is then put back. The move bot shifts page_transform the other way, so the target
  // slides in as the current page slides out.
  const VEX::XS_VECTOR3 kept = page_transform.position;
  const float sign = target_page > current_page ? 1.0f : -1.0f;
  const VEX::XS_VECTOR2 shift = slide_offset();
  page_transform.move(sign * shift.x, sign * shift.y);
  render_page(target_page);
  page_transform.position = kept;
}

int32_t gPages::update() {
  items.update();
  turn_bots.update();
  // Always answers 1.
  return 1;
}

int32_t gPages::on_key_down(int32_t key) {
  size_t first = 0, end = 0;
  if (!page_items(current_page, first, end))
    return 0;
  for (size_t i = first; i < end; ++i)
    if (item(i)->message(PM_KEY_DOWN, 0, 0, 0, key) == VEX::BR_STOP) {
      on_item_chosen(item(i));
      return 1;
    }
  return 0;
}

int32_t gPages::on_key_up(int32_t key) {
  size_t first = 0, end = 0;
  if (!page_items(current_page, first, end))
    return 0;
  for (size_t i = first; i < end; ++i)
    if (item(i)->message(PM_KEY_UP, 0, 0, 0, key) == VEX::BR_STOP)
      return VEX::BR_STOP;
  return 0;
}

void gPages::on_pointer_move() {
  // Every item on every page gets the pointer move.
  items.send_message(PM_POINTER_MOVE);
}

// ---- turning ---------------------------------------------------------------

void gPages::next_page() {
  turn(1);
}

void gPages::previous_page() {
  turn(-1);
}

void gPages::turn(int32_t step) {
  // No new turn starts while one is running.
  if (is_turning())
    return;
  if (turn_type == MOMENTAL) {
    // Momental turns clamp: page 0 with step -1 stays at 0, and with no pages the last page is 0.
    const int32_t last = std::max(page_count - 1, 0);
    current_page = std::min(std::max(current_page + step, 0), last);
    target_page = current_page;
    return;
  }
  if (turn_type != SLIDE_HORIZONTAL && turn_type != SLIDE_VERTICAL &&
      turn_type != SLIDE_TO_POINT)
    return;
  const int32_t next = current_page + step;
  // Slides do not clamp; a turn past either end is ignored.
  if (next < 0 || next >= page_count)
    return;
  const VEX::XS_VECTOR2 shift = slide_offset();
  const float length = std::sqrt(shift.x * shift.x + shift.y * shift.y);
  // With a horizontal offset of 1024, no time and a speed of 512, the turn takes 2 s.
  const float duration = turn_time > 0.0f    ? turn_time
                         : turn_speed > 0.0f ? length / turn_speed
                                             : 0.0f;
  // Neither a time nor a speed: a slide would never end and block every
  // later turn, so the page turns at once.
  if (!(duration > 0.0f)) {
    current_page = target_page = next;
    return;
  }
  target_page = next;
  // The transform moves against the step: turning forward pulls the content by minus the offset.
  const float sign = -static_cast<float>(step);
  VEX::XC_BOT_MOVE_ON *move =
      VEX::create_bot_move_on(&page_transform, turn_time, turn_speed,
                              sign * shift.x, sign * shift.y, 0.0f, 0.0f);
  // current_page changes only when the wait ends; until then render draws both pages.
  VEX::XC_BASE *to_page = create_bot_sleep_int(&current_page, next, duration);
  // Level with the waits and ahead of them, so the move's last share never
  // lands after the transform was put back.
  move->priority = to_page->priority;
  turn_bots.add(move);
  turn_bots.add(to_page);
  // Snapshots the transform now and writes it back after the duration, undoing the move so the
  // next turn starts from the same place.
  turn_bots.add(
      create_bot_sleep_transform(&page_transform, page_transform, duration));
}

} // namespace VEX_GF
