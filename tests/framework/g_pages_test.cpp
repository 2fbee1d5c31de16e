// Page lists over page-list files read through the resource manager, with
// items that log what they are told: page counts, layout, drawing, input
// and turns at a fixed frame time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/g_pages.hpp"
#include "window_data.hpp"
#include "window_fixture.hpp"

namespace framework_tests {
namespace {

using namespace VEX_GF;

// 100 x 50; answers BR_STOP to the key its element names in `stop`.
class LOG_ITEM : public G_PAGES_ITEM {
public:
  // Every item of one list appends to the same vector through this reference, so the owning
  // TEST_PAGES must outlive its items; the shared log gives the tests one ordered record across
  // all items.
  LOG_ITEM(std::vector<std::string> &log, int32_t stop_key)
      : log(log), stop_key(stop_key) {}
  int32_t get_width() override { return 100; }
  int32_t get_height() override { return 50; }
  void load_resources() override { ++loads; }
  void unload_resources() override { ++unloads; }
  // Logs the world position, which includes the page transform and the list's offset, rounded to
  // whole pixels so expectations can compare exact strings.
  void draw() override {
    const VEX::XS_VECTOR3 at = transform.world().position;
    log.push_back("draw " + std::to_string(id) + " at " +
                  std::to_string(std::lround(at.x)) + "," +
                  std::to_string(std::lround(at.y)));
  }
  void tick() override { ++ticks; }
  // Logs every key-down it receives before deciding, so the log also shows the items that were
  // reached ahead of the one that stopped the key.
  int32_t on_key_down(int32_t key) override {
    log.push_back("down " + std::to_string(id));
    return key == stop_key ? VEX::BR_STOP : 0;
  }
  int32_t on_key_up(int32_t key) override {
    log.push_back("up " + std::to_string(id));
    return key == stop_key ? VEX::BR_STOP : 0;
  }
  // Counts without logging and returns 0, so the list goes on to the other items; the input test
  // expects one move on every item of every page.
  int32_t on_pointer_move() override {
    ++moves;
    return 0;
  }
  void after_load() override { ++after_loads; }

  std::vector<std::string> &log;
  int32_t stop_key;
  int loads = 0, unloads = 0, ticks = 0, moves = 0, after_loads = 0;
};

class TEST_PAGES : public gPages {
public:
  G_PAGES_ITEM *create_item(const pugi::xml_node &element,
                            int32_t index) override {
    // Returning nullptr refuses the element and no item is kept for it; the index given to the
    // next element counts only items made, so the item after a skip gets id 2.
    if (std::string(element.name()) == "skip")
      return nullptr;
    // An element without a stop attribute gets -1, a key the tests never send.
    auto *item = new LOG_ITEM(log, element.attribute("stop").as_int(-1));
    item->id = uint32_t(index);
    return item;
  }
  void on_item_chosen(G_PAGES_ITEM *item) override {
    chosen.push_back(int32_t(item->id));
  }
  void set_item_template(const pugi::xml_node &element) override {
    template_name = element.name();
  }
  // The cast holds only because create_item makes nothing but LOG_ITEM.
  LOG_ITEM &at(size_t i) { return static_cast<LOG_ITEM &>(*item(i)); }

  std::vector<std::string> log;
  std::vector<int32_t> chosen;
  std::string template_name;
};

class Pages : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    // A fixed frame time makes timed turns exact: a 0.4 s turn takes 8 updates of 0.05 s.
    VEX::xcFRAME_DELTA = 0.05f;
  }
  // A list of n items with the root's attributes; loaded and laid out.
  void load(int n, const std::string &attributes,
            const std::string &more = "") {
    std::string items;
    for (int i = 0; i < n; ++i)
      items += "<item/>";
    data.write("pages.xml",
               "<pages " + attributes + ">" + items + more + "</pages>");
    data.mount(*renderer);
    pages.load("xml pages.xml");
    // Calling load_resources after load is what makes each item count one load.
    pages.load_resources();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      pages.update();
  }
  std::vector<std::string> drawn() {
    // Cleared first, so only the draws of this render are returned.
    pages.log.clear();
    pages.render();
    return pages.log;
  }

  WINDOW_DATA data;
  TEST_PAGES pages;
};

// Pages are items over cols times rows, rounded up: 13 items on 3 x 2 give 3 pages, and a zero
// column or row count gives none.
TEST_F(Pages, PageCountsAndTheTemplate) {
  const struct {
    int items, cols, rows, pages;
  } cases[] = {{12, 3, 2, 2}, {13, 3, 2, 3}, {6, 3, 2, 1}, {1, 3, 2, 1},
               {0, 3, 2, 0},  {5, 0, 2, 0},  {5, 2, 0, 0}};
  for (const auto &c : cases) {
    TEST_PAGES list;
    std::string items;
    for (int i = 0; i < c.items; ++i)
      items += "<item/>";
    data.write("count.xml", "<pages cols='" + std::to_string(c.cols) +
                                "' rows='" + std::to_string(c.rows) + "'>" +
                                items + "<gEXAMPLE/></pages>");
    data.mount(*renderer);
    list.load("xml count.xml");
    EXPECT_EQ(list.page_count, c.pages)
        << c.items << " items, " << c.cols << " x " << c.rows;
    // The gEXAMPLE element reaches set_item_template, not create_item, so it adds no item.
    EXPECT_EQ(list.item_count(), size_t(c.items)) << "the template is none";
    EXPECT_EQ(list.template_name, "gEXAMPLE");
    list.load_resources();
    // next_page on a list with no pages must still leave current_page non-negative.
    list.next_page();
    EXPECT_GE(list.current_page, 0);
  }
}

TEST_F(Pages, LoadingSkipsRefusedItemsAndAMissingFile) {
  data.mount(*renderer);
  pages.load("xml none.xml");
  EXPECT_EQ(pages.item_count(), 0u);
  load(2, "cols='2' rows='1'", "<skip/><item/>");
  ASSERT_EQ(pages.item_count(), 3u);
  EXPECT_EQ(pages.at(2).id, 2u) << "indices count the items made";
  EXPECT_EQ(pages.at(2).priority, -2.0f);
  EXPECT_EQ(pages.at(0).transform.parent, &pages.page_transform);
  EXPECT_EQ(pages.at(0).after_loads, 1);
  EXPECT_EQ(pages.at(0).loads, 1);
  pages.unload_resources();
  EXPECT_EQ(pages.at(0).unloads, 1);
}

// Page 3 x 100 + 2 x 10 = 320 wide and 2 x 50 + 10 = 110 high; column 0 centres at -160 + 50 =
// -110, row 0 at -55 + 25 = -30, and items 6 to 11 reuse the same cells on page 1.
TEST_F(Pages, EveryPageIsAGridCentredOnThePageTransform) {
  load(12, "cols='3' rows='2' interval_x='10' interval_y='10'");
  EXPECT_EQ(pages.page_width, 320);
  EXPECT_EQ(pages.page_height, 110);
  const struct {
    size_t item;
    float x, y;
  } expected[] = {{0, -110, -30}, {2, 110, -30},  {3, -110, 30},
                  {5, 110, 30},   {6, -110, -30}, {11, 110, 30}};
  for (const auto &e : expected) {
    EXPECT_EQ(pages.at(e.item).transform.position.x, e.x) << e.item;
    EXPECT_EQ(pages.at(e.item).transform.position.y, e.y) << e.item;
  }
  // With the offset, item 0 lands at 500 - 110 = 390 and 400 - 30 = 370; only page 0 is drawn.
  pages.set_offset(500, 400);
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "draw 0 at 390,370", "draw 1 at 500,370",
                         "draw 2 at 610,370", "draw 3 at 390,430",
                         "draw 4 at 500,430", "draw 5 at 610,430"}));
}

// Keys go to the current page's items in order until one stops them: item 1 stops key 1, so item 2
// on the next page never sees it, and the stopping key-down chooses item 1.
TEST_F(Pages, InputReachesTheCurrentPageOnly) {
  load(5, "cols='2' rows='1'", "");
  pages.at(1).stop_key = 1;
  pages.at(2).stop_key = 1;
  EXPECT_EQ(pages.on_key_down(1), 1);
  EXPECT_EQ(pages.log, (std::vector<std::string>{"down 0", "down 1"}));
  EXPECT_EQ(pages.chosen, (std::vector<int32_t>{1}));
  pages.log.clear();
  EXPECT_EQ(pages.on_key_up(1), VEX::BR_STOP);
  EXPECT_EQ(pages.on_key_up(2), 0);
  EXPECT_EQ(pages.chosen.size(), 1u) << "a release chooses nothing";
  pages.on_pointer_move();
  pages.update();
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(pages.at(i).moves, 1) << "every page";
    EXPECT_EQ(pages.at(i).ticks, 1);
  }
  // Page 3 is past the last of the three pages and -1 is before the first; neither reaches any
  // item.
  pages.current_page = 3;
  pages.log.clear();
  EXPECT_EQ(pages.on_key_down(1), 0);
  EXPECT_EQ(pages.on_key_up(1), 0);
  pages.current_page = -1;
  EXPECT_EQ(pages.on_key_down(1), 0);
  EXPECT_TRUE(pages.log.empty());
}

// Five items on 2 x 1 make 3 pages; the last holds only item 4, drawn in the left cell of the
// two-cell grid at -50.
TEST_F(Pages, MomentalTurnsStopAtTheEnds) {
  load(5, "cols='2' rows='1' turn_type='MOMENTAL'");
  EXPECT_EQ(pages.page_count, 3);
  pages.previous_page();
  EXPECT_EQ(pages.current_page, 0);
  pages.next_page();
  pages.next_page();
  EXPECT_EQ(pages.current_page, 2);
  EXPECT_FALSE(pages.can_go_next());
  pages.next_page();
  EXPECT_EQ(pages.current_page, 2);
  EXPECT_EQ(pages.target_page, 2);
  EXPECT_EQ(drawn(), (std::vector<std::string>{"draw 4 at -50,0"}));
}

// At 0.05 s a frame the 0.4 s turn takes 8 frames; after 4 the page transform is half of the 1024
// offset across.
TEST_F(Pages, AHorizontalSlideByTimeMovesAPageAndComesBack) {
  load(4, "cols='1' rows='2' turn_type='SLIDE_HORIZONTAL' turn_time='0.4' "
          "turn_offset='1024 768'");
  pages.next_page();
  EXPECT_EQ(pages.target_page, 1);
  frames(4);
  EXPECT_NEAR(pages.page_transform.position.x, -512.0f, 0.5f);
  pages.next_page();
  EXPECT_EQ(pages.target_page, 1) << "a turn runs";
  // The current page slides away, the next comes one offset behind it.
  EXPECT_EQ(drawn(), (std::vector<std::string>{
                         "draw 0 at -512,-25", "draw 1 at -512,25",
                         "draw 2 at 512,-25", "draw 3 at 512,25"}));
  // Nine frames in all pass the 8 the turn needs; the page becomes current and the transform
  // returns to the origin.
  frames(5);
  EXPECT_EQ(pages.current_page, 1);
  EXPECT_EQ(pages.page_transform.position.x, 0.0f);
  EXPECT_EQ(pages.page_transform.position.y, 0.0f);
  frames(2);
  EXPECT_EQ(pages.page_transform.position.x, 0.0f) << "nothing moves on";
  pages.previous_page();
  frames(10);
  EXPECT_EQ(pages.current_page, 0);
  EXPECT_EQ(pages.page_transform.position.x, 0.0f);
}

// Speed 2048 over the vertical offset of 768: 2 frames of 0.125 s move 512, and the third reaches
// 768 at 0.375 s.
TEST_F(Pages, AVerticalSlideBySpeedTakesItsLengthOverTheSpeed) {
  load(4, "cols='1' rows='2' turn_type='SLIDE_VERTICAL' turn_speed='2048' "
          "turn_offset='1024 768'");
  VEX::xcFRAME_DELTA = 0.125f;
  pages.next_page();
  frames(2);
  EXPECT_EQ(pages.current_page, 0);
  EXPECT_NEAR(pages.page_transform.position.y, -512.0f, 0.5f);
  frames(1);
  EXPECT_EQ(pages.current_page, 1) << "0.375 s";
  EXPECT_EQ(pages.page_transform.position.y, 0.0f);
}

TEST_F(Pages, ASlideWithNeitherTimeNorSpeedTurnsAtOnce) {
  load(6, "cols='1' rows='2' turn_type='SLIDE_TO_POINT'");
  // Without time or speed the turn completes inside next_page itself.
  pages.next_page();
  EXPECT_EQ(pages.current_page, 1);
  EXPECT_FALSE(pages.is_turning());
  pages.next_page();
  EXPECT_EQ(pages.current_page, 2) << "later turns are not blocked";
}

TEST_F(Pages, ATurnTypeOutsideTheFourNamesTurnsNothing) {
  // A list without the attribute turns nothing either, though a new list
  // object starts with MOMENTAL.
  const char *const types[] = {"turn_type='slide_horizontal'", "turn_type=''",
                               ""};
  // Type names are matched exactly, so lower case, empty or absent gives TURN_NONE; load
  // overwrites the MOMENTAL set before it.
  for (const char *type : types) {
    pages.turn_type = MOMENTAL;
    load(6, std::string("cols='1' rows='2' turn_time='0.1' ") + type);
    EXPECT_EQ(pages.turn_type, TURN_NONE) << "[" << type << "]";
    pages.next_page();
    frames(5);
    EXPECT_EQ(pages.current_page, 0) << "[" << type << "]";
    pages.current_page = 1;
    pages.target_page = 1;
    pages.previous_page();
    frames(5);
    EXPECT_EQ(pages.current_page, 1) << "[" << type << "]";
    // Reset between types so each starts from page 0.
    pages.current_page = pages.target_page = 0;
  }
}

TEST_F(Pages, TheOffsetDefaultsToTheScreen) {
  // Without turn_offset the list uses 1024 x 768, and without turn_speed the speed is 0.
  load(2, "cols='1' rows='1' turn_type='SLIDE_TO_POINT' turn_time='0.1'");
  EXPECT_EQ(pages.turn_offset.x, 1024.0f);
  EXPECT_EQ(pages.turn_offset.y, 768.0f);
  EXPECT_EQ(pages.turn_speed, 0.0f);
}

} // namespace
} // namespace framework_tests
