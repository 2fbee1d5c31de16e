// A list of items laid out in a grid page by page, one page shown at a
// time, turned at once or with a slide. A game derives a list that makes
// its own items (create_item) and acts on the chosen one (on_item_chosen).
//
// The page-list file's root gives `cols`, `rows`, `interval_x`,
// `interval_y`, `turn_type` ("MOMENTAL", "SLIDE_HORIZONTAL",
// "SLIDE_VERTICAL", "SLIDE_TO_POINT"; another name or none turns no page),
// `turn_speed` (pixels a second), `turn_time` (seconds; when given it wins)
// and `turn_offset` (the distance from one page to the next, by default the
// screen size); each child is an item, `gEXAMPLE` the item template.
//
// During a slide the current page moves away by the offset while the
// target page, drawn one offset further, moves into its place; then the
// target page is current and the page transform back where it was. A slide
// that has neither a time nor a speed turns at once, and a list without
// columns or rows has no page. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vector2.hpp"
#include "bots/xc_bot_container.hpp"
#include "bots/xt_bot_sleep.hpp"
#include "framework/g_pages_item.hpp"

namespace pugi {
class xml_node;
}

namespace VEX_GF {

enum PAGE_TURN : int32_t {
  MOMENTAL = 0,
  SLIDE_HORIZONTAL = 1,
  SLIDE_VERTICAL = 2,
  SLIDE_TO_POINT = 3,
  // Any other name: no page turns.
  TURN_NONE = 5,
};

int32_t page_turn_from_name(const std::string &name);

// The waits of a turn: after the delay they copy the value into the target.
VEX::XT_BOT_SLEEP<int32_t> *create_bot_sleep_int(int32_t *target, int32_t value,
                                                 float delay);
VEX::XT_BOT_SLEEP<VEX::XS_TRANSFORM3> *
create_bot_sleep_transform(VEX::XS_TRANSFORM3 *target,
                           const VEX::XS_TRANSFORM3 &value, float delay);

class gPages {
public:
  gPages() = default;
  // Deletes every item and every pending turn behaviour.
  virtual ~gPages();
  gPages(const gPages &) = delete;
  gPages &operator=(const gPages &) = delete;

  // The current page, and the target page while a slide runs.
  virtual void render();
  // Ticks the items and the turn. Answers 1.
  virtual int32_t update();
  // The current page's items in order; the first to answer BR_STOP is
  // chosen and the answer is 1, else 0.
  virtual int32_t on_key_down(int32_t key);
  // BR_STOP as soon as an item of the current page answers it, else 0.
  virtual int32_t on_key_up(int32_t key);
  // Every item of every page.
  virtual void on_pointer_move();
  // Nothing when the document is missing.
  virtual void load(const std::string &name);
  virtual void after_load();
  // The items take their textures, then are laid out.
  virtual void load_resources();
  virtual void unload_resources();
  virtual void next_page();
  virtual void previous_page();
  virtual void set_offset(float x, float y);
  virtual void set_item_template(const pugi::xml_node & /*element*/) {}
  // A new item for the element, or null.
  virtual G_PAGES_ITEM *create_item(const pugi::xml_node &element,
                                    int32_t index) = 0;
  virtual void on_item_chosen(G_PAGES_ITEM *item) = 0;
  virtual void render_page(int32_t page);

  void set_rows(int32_t value);
  void set_cols(int32_t value);
  void set_parent(VEX::XS_TRANSFORM3 *parent);
  bool can_go_next() const { return current_page + 1 < page_count; }
  bool can_go_previous() const { return current_page > 0; }
  void reset_pages() { current_page = target_page = 0; }
  bool is_turning() const { return target_page != current_page; }

  size_t item_count() const { return items.size(); }
  G_PAGES_ITEM *item(size_t i) const {
    return static_cast<G_PAGES_ITEM *>(items.at(i));
  }

  int32_t turn_type = MOMENTAL;
  float turn_speed = 0.0f;
  float turn_time = 0.0f;
  VEX::XS_VECTOR2 turn_offset;
  VEX::XS_TRANSFORM3 page_transform;
  int32_t current_page = 0;
  int32_t target_page = 0;
  int32_t cols = 0;
  int32_t rows = 0;
  int32_t interval_x = 0;
  int32_t interval_y = 0;
  int32_t page_width = 0;
  int32_t page_height = 0;
  int32_t items_per_page = 0;
  int32_t page_count = 0;

protected:
  void count_pages();
  void lay_out();
  // A turn by one page: +1 forward, -1 back.
  void turn(int32_t step);
  // The offset a slide moves the page transform by, going forward.
  VEX::XS_VECTOR2 slide_offset() const;
  // The range of items on a page; empty for a page outside the items.
  bool page_items(int32_t page, size_t &first, size_t &end) const;

  VEX::XC_BOT_CONTAINER items;
  VEX::XC_BOT_CONTAINER turn_bots;
};

} // namespace VEX_GF
