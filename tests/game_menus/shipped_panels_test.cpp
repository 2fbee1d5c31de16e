// The shipped menu data: each of the ten window files builds its class with
// the widgets its code looks up; every filled label's text has as many
// "%d" as the code fills in; every item has levels, prices that are whole
// numbers and descriptions; the comic times are positive; the level
// buttons lie below the band of the comic pictures, each with its lock mark
// and stars on it. And every text that states a number or a rule says what
// the configuration and the rules do: the trophies' names, goals and
// rewards, the shop's effects, the pieces the tutorial names, the star the
// hurry line names and the rule of winning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <regex>
#include <sstream>

#include "game/field/pipe_kinds.hpp"
#include "game/level/rules/level_result.hpp"
#include "game/level/rules/trophy_rules.hpp"
#include "game/level/tutorial.hpp"
#include "game/menus/comics_window.hpp"
#include "game/menus/mn_finish_panel.hpp"
#include "game/menus/mn_main_panel.hpp"
#include "game/menus/mn_window_levels.hpp"
#include "game/menus/mn_window_shop.hpp"
#include "game/menus/mn_window_trophies.hpp"
#include "game/menus/mn_window_worlds.hpp"
#include "game/menus/shop_rules.hpp"
#include "game/shell/game_application.hpp"
#include "game_menus/panel_fixture.hpp"
#include "gui/xc_gui_button5.hpp"
#include "gui/xc_gui_container.hpp"
#include "gui/xc_gui_image.hpp"
#include "gui/xc_gui_panel.hpp"
#include "gui/xc_gui_wlabel.hpp"
#include "vector_matcher.hpp"

namespace menu_tests {
namespace {

const std::string SOURCE = FLUMARA_SOURCE_DIR;

std::map<std::string, std::string> shipped_strings() {
  std::ifstream in(SOURCE + "/data/strings/strings.tsv");
  std::map<std::string, std::string> table;
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (line.empty() || line[0] == '#' || tab == std::string::npos)
      continue;
    table.emplace(line.substr(0, tab), line.substr(tab + 1));
  }
  return table;
}

int count_numbers(const std::string &text) {
  int count = 0;
  for (size_t at = text.find("%d"); at != std::string::npos;
       at = text.find("%d", at + 2))
    ++count;
  return count;
}

pugi::xml_document document_of(const std::string &path) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_file(path.c_str())) << path;
  return document;
}

// The label of that id in the window file, its TEXT key.
std::string label_key(const pugi::xml_document &window, int32_t id) {
  const pugi::xpath_node found = window.select_node(
      ("//WLABEL[@ID='" + std::to_string(id) + "']").c_str());
  return found ? found.node().attribute("TEXT").value() : "";
}

pugi::xml_node config_value(const pugi::xml_document &config,
                            const std::string &key) {
  return config.document_element().child(key.c_str());
}

// The whole numbers written in a text, signs and "%" aside.
std::vector<int> numbers_in(const std::string &text) {
  std::vector<int> found;
  const std::regex number("[0-9]+");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
       it != std::sregex_iterator(); ++it)
    found.push_back(std::stoi(it->str()));
  return found;
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

using ShippedPanels = PanelTest;

TEST_F(ShippedPanels, EachWindowBuildsItsClassWithItsWidgets) {
  using namespace game;
  auto has = [](VEX_GF::G_WINDOW *window, auto *type, int32_t id) {
    using WIDGET = std::remove_pointer_t<decltype(type)>;
    return window && dynamic_cast<WIDGET *>(window->get_gui().find(id));
  };
  const VEX::XC_GUI_WLABEL *label = nullptr;
  const VEX::XC_GUI_IMAGE *image = nullptr;
  const VEX::XC_GUI_BUTTON5 *button = nullptr;
  const VEX::XC_GUI_PANEL *panel = nullptr;

  VEX_GF::G_WINDOW *main = find(MN_MAIN_PANEL::NAME);
  ASSERT_NE(dynamic_cast<MN_MAIN_PANEL *>(main), nullptr);
  for (int32_t id : {1, 4})
    EXPECT_TRUE(has(main, label, id)) << id;
  for (int32_t id : {2, 9})
    EXPECT_TRUE(has(main, image, id)) << id;
  for (int32_t id : {5, 6, 7, 8})
    EXPECT_TRUE(has(main, button, id)) << id;

  VEX_GF::G_WINDOW *worlds = find(MN_WINDOW_WORLDS::NAME);
  ASSERT_NE(dynamic_cast<MN_WINDOW_WORLDS *>(worlds), nullptr);
  EXPECT_EQ(dynamic_cast<MN_WINDOW_WORLDS *>(worlds)->count_world_buttons(), 3);
  for (int32_t w = 1; w <= 3; ++w)
    for (int32_t k = 1; k <= 3; ++k)
      EXPECT_TRUE(has(worlds, image, MN_WINDOW_WORLDS::medal_id(w, k)));

  VEX_GF::G_WINDOW *levels = find(MN_WINDOW_LEVELS::NAME);
  ASSERT_NE(dynamic_cast<MN_WINDOW_LEVELS *>(levels), nullptr);
  for (int32_t i = 1; i <= 15; ++i) {
    EXPECT_TRUE(has(levels, button, i)) << i;
    EXPECT_TRUE(has(levels, button, MN_WINDOW_LEVELS::lock_id(i))) << i;
    EXPECT_TRUE(has(levels, label, MN_WINDOW_LEVELS::number_label_id(i)));
    for (int32_t k = 1; k <= 3; ++k)
      EXPECT_TRUE(has(levels, image, MN_WINDOW_LEVELS::star_id(i, k)));
  }
  for (int32_t p = 1; p <= 9; ++p) {
    EXPECT_TRUE(has(levels, image, MN_WINDOW_LEVELS::reached_picture_id(p)));
    EXPECT_TRUE(has(levels, image, MN_WINDOW_LEVELS::ahead_picture_id(p)));
  }

  VEX_GF::G_WINDOW *shop = find(MN_WINDOW_SHOP::NAME);
  ASSERT_NE(dynamic_cast<MN_WINDOW_SHOP *>(shop), nullptr);
  for (int32_t i = 1; i <= 16; ++i) {
    EXPECT_TRUE(has(shop, panel, i)) << i;
    EXPECT_TRUE(has(shop, label, MN_WINDOW_SHOP::description_id(i))) << i;
    EXPECT_TRUE(has(shop, button, MN_WINDOW_SHOP::buy_id(i))) << i;
    EXPECT_TRUE(has(shop, label, MN_WINDOW_SHOP::price_id(i))) << i;
  }
  for (int32_t id : {10000, 100002, 100005, 100006})
    EXPECT_TRUE(has(shop, label, id)) << id;
  for (int32_t id : {20000, 30000})
    EXPECT_TRUE(has(shop, button, id)) << id;
  EXPECT_TRUE(has(shop, panel, 100000));
  EXPECT_TRUE(has(shop, image, 1112));

  VEX_GF::G_WINDOW *trophies = find(MN_WINDOW_TROPHIES::NAME);
  ASSERT_NE(dynamic_cast<MN_WINDOW_TROPHIES *>(trophies), nullptr);
  for (int32_t n = 1; n <= 18; ++n) {
    EXPECT_TRUE(has(trophies, panel, n)) << n;
    for (int32_t k : {1, 2, 3})
      EXPECT_TRUE(has(trophies, label, 100 * n + k)) << n;
    for (int32_t k : {4, 5, 6, 7, 8, 12, 14, 16})
      EXPECT_TRUE(has(trophies, image, 100 * n + k)) << n << " " << k;
  }

  VEX_GF::G_WINDOW *finish = find(MN_FINISH_PANEL::NAME);
  ASSERT_NE(dynamic_cast<MN_FINISH_PANEL *>(finish), nullptr);
  for (int32_t id : {5, 6, 7})
    EXPECT_TRUE(has(finish, label, id)) << id;
  for (int32_t id : {112, 114, 116})
    EXPECT_TRUE(has(finish, image, id)) << id;

  for (int32_t c = 1; c <= 4; ++c) {
    VEX_GF::G_WINDOW *comic = find("WINDOW_COMICS" + std::to_string(c));
    ASSERT_NE(dynamic_cast<COMICS_WINDOW *>(comic), nullptr) << c;
    EXPECT_TRUE(has(comic, image, 1));
    EXPECT_TRUE(has(comic, button, COMICS_WINDOW::ID_CLOSE));
  }
}

TEST(ShippedPanelData, LabelTemplatesHoldTheNumbersTheCodeFillsIn) {
  const auto strings = shipped_strings();
  const std::string folder = SOURCE + "/data/files/xml/Windows/";
  struct FILLED {
    const char *file;
    int32_t id;
    int numbers;
  };
  std::vector<FILLED> filled = {
      {"main_panel.xml", 1, 1},   {"main_panel.xml", 4, 2},
      {"shop.xml", 10000, 2},     {"shop.xml", 100002, 1},
      {"trophies.xml", 10000, 2}, {"finish.xml", 5, 2},
      {"finish.xml", 6, 1},       {"finish.xml", 7, 1}};
  for (int32_t n = 1; n <= 18; ++n) {
    filled.push_back({"trophies.xml", 100 * n + 1, 1});
    filled.push_back({"trophies.xml", 100 * n + 2, 1});
    filled.push_back({"trophies.xml", 100 * n + 3, 2});
  }
  for (int32_t i = 13; i <= 16; ++i)
    filled.push_back({"shop.xml", 100 * i + 2, 1});
  for (const FILLED &f : filled) {
    const pugi::xml_document window = document_of(folder + f.file);
    const std::string key = label_key(window, f.id);
    ASSERT_TRUE(strings.count(key)) << f.file << " " << f.id << " " << key;
    EXPECT_EQ(count_numbers(strings.at(key)), f.numbers)
        << f.file << " " << f.id << " " << key;
  }
}

TEST(ShippedPanelData, ItemsHaveLevelsPricesAndDescriptions) {
  const auto strings = shipped_strings();
  const pugi::xml_document config =
      document_of(SOURCE + "/data/archives/Config/config.xml");
  auto value = [&config](const std::string &key) {
    return config.document_element().child(key.c_str()).attribute("text");
  };
  for (int32_t i = 1; i <= game::SHOP_ITEM_COUNT; ++i) {
    SCOPED_TRACE(i);
    const std::string item = std::to_string(i);
    const int32_t n = value("shop_" + item + "_numberOfUpgrades").as_int();
    EXPECT_GE(n, 1);
    for (int32_t k = 1; k <= n; ++k) {
      const std::string price =
          "shop_item" + item + "_price" + std::to_string(k);
      ASSERT_TRUE(strings.count(price)) << price;
      const std::string &text = strings.at(price);
      EXPECT_TRUE(game::parse_price(std::wstring(text.begin(), text.end())))
          << price;
      if (n > 1) {
        EXPECT_TRUE(strings.count("shop_item" + item + "_description" +
                                  std::to_string(k)));
      }
    }
  }
  EXPECT_GT(value("comicsFrameTime").as_float(), 0.0f);
  EXPECT_GT(value("comicsTimeTillNextFrame").as_float(), 0.0f);
  EXPECT_GT(value("shop_11_upgrade1_value").as_int(), 0);
}

// The tab's card and the in-level pop-up show one name, goal and reward per
// trophy; only the trophies that pay money have a reward; a goal reads
// right at each of its conditions ("1 bombs" does not).
TEST(ShippedPanelData, TrophyTextsFollowWhatEachTrophyCountsAndPays) {
  const auto strings = shipped_strings();
  const pugi::xml_document tab =
      document_of(SOURCE + "/data/files/xml/Windows/trophies.xml");
  const pugi::xml_document config =
      document_of(SOURCE + "/data/archives/Config/config.xml");
  const std::regex plural_after_one("(^|[^0-9])1 [A-Za-z]+s\\b");
  for (int32_t n = 1; n <= game::TROPHY_COUNT; ++n) {
    SCOPED_TRACE("trophy " + std::to_string(n));
    const std::string key = "trophy_item" + std::to_string(n);
    EXPECT_EQ(label_key(tab, 100 * n + 50), key + "_title");
    EXPECT_EQ(label_key(tab, 100 * n + 1), key + "_description");
    EXPECT_EQ(label_key(tab, 100 * n + 2), key + "_reward");
    ASSERT_TRUE(strings.count(key + "_description"));
    const std::string goal = strings.at(key + "_description");
    const int ranks = config_value(config, game::trophy_rank_count_key(n))
                          .attribute("text")
                          .as_int();
    for (int32_t rank = 1; rank <= 3; ++rank) {
      SCOPED_TRACE("rank " + std::to_string(rank));
      const pugi::xml_node reward =
          config_value(config, game::trophy_reward_key(n, rank));
      if (game::trophy_pays_reward(n) && rank <= ranks)
        EXPECT_GT(reward.attribute("text").as_int(), 0) << "a paid rank";
      else
        EXPECT_FALSE(reward) << "a reward that is never paid";
      if (rank > ranks)
        continue;
      const std::string condition =
          config_value(config, game::trophy_condition_key(n, rank))
              .attribute("text")
              .value();
      // The goal with the condition, and the pop-up's progress with the
      // condition reached as both count and target.
      std::string shown = goal;
      shown.replace(shown.find("%d"), 2, condition);
      EXPECT_FALSE(std::regex_search(shown, plural_after_one)) << shown;
      ASSERT_TRUE(strings.count(key + "_progress"));
      std::string progress = strings.at(key + "_progress");
      for (size_t at; (at = progress.find("%d")) != std::string::npos;)
        progress.replace(at, 2, condition);
      EXPECT_FALSE(std::regex_search(progress, plural_after_one)) << progress;
    }
  }
}

// Each upgrade's description at each level states the value that level
// gives (percent, seconds or bonuses), so a changed value fails here until
// its text follows.
TEST(ShippedPanelData, ShopDescriptionsStateTheConfiguredEffects) {
  const auto strings = shipped_strings();
  const pugi::xml_document config =
      document_of(SOURCE + "/data/archives/Config/config.xml");
  for (int32_t item = 5; item <= 12; ++item) {
    const std::string number = std::to_string(item);
    const int levels =
        config_value(config, "shop_" + number + "_numberOfUpgrades")
            .attribute("text")
            .as_int();
    for (int32_t level = 1; level <= levels; ++level) {
      const std::string suffix = std::to_string(level);
      SCOPED_TRACE("item " + number + " level " + suffix);
      const pugi::xml_node value = config_value(
          config, "shop_" + number + "_upgrade" + suffix + "_value");
      ASSERT_TRUE(value);
      const std::string key = "shop_item" + number + "_description" + suffix;
      ASSERT_TRUE(strings.count(key));
      const std::vector<int> stated = numbers_in(strings.at(key));
      EXPECT_EQ(stated,
                std::vector<int>{std::abs(value.attribute("text").as_int())})
          << strings.at(key);
    }
  }
}

// The tutorial names a piece only through its mark, which the game fills
// with the name of the type the tape hands out for the step.
TEST(ShippedPanelData, TutorialTextsNamePiecesOnlyThroughTheirMark) {
  const auto strings = shipped_strings();
  std::vector<std::string> names;
  for (int32_t type = 1; type <= 5; ++type) {
    const std::string key = game::TUTORIAL::piece_name_id(type);
    ASSERT_TRUE(strings.count(key)) << key;
    names.push_back(lower(strings.at(key)));
  }
  for (int32_t step = 1; step <= 10; ++step) {
    const std::string key = game::TUTORIAL::text_id(std::to_string(step));
    ASSERT_TRUE(strings.count(key)) << key;
    const std::string text = lower(strings.at(key));
    for (const std::string &name : names)
      EXPECT_EQ(text.find(name), std::string::npos)
          << key << " names \"" << name << "\" itself";
  }
}

// The name the tutorial gives a one-cell pipe type says the shape its open
// sides make: a wrong name ("bend" for the T piece) tells the player to
// look for a piece the belt does not hold.
TEST(ShippedPanelData, PieceNamesSayTheShapeOfTheirOpenSides) {
  const auto strings = shipped_strings();
  for (int32_t type = 1; type <= 5; ++type) {
    SCOPED_TRACE(type);
    bool open[4] = {};
    int32_t sides = 0;
    for (int32_t side = game::SIDE_UP; side <= game::SIDE_LEFT; ++side)
      sides += open[side] = game::one_cell_pipe_opens(type, 0, side);
    const bool straight =
        sides == 2 && open[game::SIDE_UP] == open[game::SIDE_DOWN];
    const char *const shape_by_sides[] = {
        "", "end", straight ? "straight" : "bend", "t piece", "cross"};
    const std::string key = game::TUTORIAL::piece_name_id(type);
    ASSERT_TRUE(strings.count(key)) << key;
    EXPECT_NE(lower(strings.at(key)).find(shape_by_sides[sides]),
              std::string::npos)
        << key << " \"" << strings.at(key) << "\" opens " << sides << " sides";
  }
}

// The hurry line flies in when the water timer reaches the level's
// two-star time; on every level it names the star the rules take at that
// moment (and names no other star but the one still kept).
TEST(ShippedPanelData, TheHurryLineNamesTheStarTheRulesTakeThen) {
  const std::string text = lower(shipped_strings().at("hurry_warning"));
  const std::vector<std::string> ordinals = {"first", "second", "third"};
  std::vector<int32_t> named; // star numbers, in the order the text has them
  for (size_t at = 0; at < text.size(); ++at)
    for (size_t i = 0; i < ordinals.size(); ++i)
      if (text.compare(at, ordinals[i].size(), ordinals[i]) == 0)
        named.push_back(int32_t(i) + 1);
  ASSERT_FALSE(named.empty()) << text;
  for (int32_t level = 1; level <= 45; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const pugi::xml_document file = document_of(SOURCE + "/data/levels/level_" +
                                                std::to_string(level) + ".xml");
    const pugi::xml_node root = file.child("level");
    const game::STAR_LIMITS limits{root.attribute("timeFor3Stars").as_int(),
                                   root.attribute("timeFor2Stars").as_int(),
                                   0.0f};
    const int32_t moment = limits.timeFor2Stars * 1000;
    const int32_t before = game::stars_for_water_time(moment - 1, limits);
    const int32_t after = game::stars_for_water_time(moment, limits);
    ASSERT_EQ(before, after + 1) << "the moment takes one star";
    EXPECT_EQ(named.front(), before) << text;
    for (int32_t star : named)
      EXPECT_TRUE(star == before || star == after) << text;
  }
}

// Each text that tells how a level is won names both halves of the rule the
// field keeps: the way joined up to the end pipe, and no open end left.
// And no text speaks of things the game does not have or do.
TEST(ShippedPanelData, WinningTextsNameTheOpenEndRuleInTheGamesWords) {
  const auto strings = shipped_strings();
  std::ifstream in(SOURCE + "/README.md");
  const std::string readme((std::istreambuf_iterator<char>(in)),
                           std::istreambuf_iterator<char>());
  const size_t winning = readme.find("**Winning:**");
  ASSERT_NE(winning, std::string::npos);
  std::string bullet =
      readme.substr(winning, readme.find("\n- ", winning) - winning);
  const std::map<std::string, std::string> texts = {
      {"README", std::regex_replace(bullet, std::regex("\n +"), " ")},
      {"help_text", strings.at("help_text")},
      {"tutorial_text_task_7", strings.at("tutorial_text_task_7")}};
  for (const auto &[name, text] : texts) {
    const std::string flat =
        lower(std::regex_replace(text, std::regex("\\|"), " "));
    EXPECT_NE(flat.find("end pipe"), std::string::npos) << name << ": " << text;
    EXPECT_NE(flat.find("open end"), std::string::npos) << name << ": " << text;
  }
  for (const auto &[key, text] : strings)
    for (const char *word : {"tape", "outlet", "spill"})
      EXPECT_EQ(lower(text).find(word), std::string::npos)
          << key << " says \"" << word << "\": " << text;
}

TEST_F(ShippedPanels, LevelButtonsLieBelowTheBandOfComicPictures) {
  game::gCurrentWorld = 1;
  show(game::MN_WINDOW_LEVELS::NAME);
  settle();
  VEX_GF::G_WINDOW &levels = *find(game::MN_WINDOW_LEVELS::NAME);
  auto *picture = dynamic_cast<VEX::XC_GUI_IMAGE *>(levels.get_gui().find(31));
  ASSERT_NE(picture, nullptr);
  // Its lower edge with the height the shipped picture has.
  const float lower = picture->transform.get_position().y + 130.0f / 2.0f;
  for (int32_t i = 1; i <= 15; ++i) {
    const VEX::XC_GUI_OBJECT *button = levels.get_gui().find(i);
    EXPECT_GT(button->transform.get_position().y - 96.0f / 2.0f, lower) << i;
  }
}

// Each tile of the level maps carries its own lock mark and stars: the lock
// stands on the tile it locks and each star on the tile whose result it
// shows, so a player reads every mark off the tile it belongs to. The three
// worlds' maps share these tiles.
TEST_F(ShippedPanels, EachTilesLockAndStarsStandOnThatTile) {
  using game::MN_WINDOW_LEVELS;
  show(MN_WINDOW_LEVELS::NAME);
  settle();
  VEX_GF::G_WINDOW &levels = *find(MN_WINDOW_LEVELS::NAME);
  const auto centre = [&levels](int32_t id) {
    const VEX::XC_GUI_OBJECT *widget = levels.get_gui().find(id);
    EXPECT_NE(widget, nullptr) << "no widget " << id;
    return widget ? widget->transform.get_position() : VEX::XS_VECTOR2();
  };
  constexpr float TILE_HALF = 96.0f / 2.0f;
  for (int32_t tile = 1; tile <= 15; ++tile) {
    SCOPED_TRACE("tile " + std::to_string(tile));
    const VEX::XS_VECTOR2 at = centre(tile);
    EXPECT_THAT(centre(MN_WINDOW_LEVELS::lock_id(tile)), IsVector(at));
    for (int32_t star = 1; star <= 3; ++star) {
      const VEX::XS_VECTOR2 shown =
          centre(MN_WINDOW_LEVELS::star_id(tile, star));
      EXPECT_LT(std::fabs(shown.x - at.x), TILE_HALF) << "star " << star;
      EXPECT_LT(std::fabs(shown.y - at.y), TILE_HALF) << "star " << star;
    }
  }
}

} // namespace
} // namespace menu_tests
