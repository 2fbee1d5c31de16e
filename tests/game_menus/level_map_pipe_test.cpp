// Each world's level map shows the pipe the water takes through the world's
// levels: a player following it from the tap must meet the level tiles in
// the order of their numbers, 1 to 15, each once. The pipe is read from the
// map's picture source (its path named "level_way"), the tiles and the map
// from the levels window's file.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string SOURCE = FLUMARA_SOURCE_DIR;
const std::string LEVELS_WINDOW = "/data/files/xml/Windows/levels.xml";
constexpr int32_t TILE_COUNT = 15;
// Half the side of a level tile: the pipe passes a tile when it runs
// through the tile's square.
constexpr double TILE_HALF = 48.0;

struct POINT {
  double x, y;
};

POINT position_of(const pugi::xml_node &widget) {
  std::istringstream words(widget.child_value("POSITION"));
  POINT point{0, 0};
  words >> point.x >> point.y;
  return point;
}

// The corners of a path of absolute moves, lines and arcs; an arc counts by
// its chord, which is where it starts and ends on the map's grid of tiles.
std::vector<POINT> path_corners(const std::string &d) {
  std::vector<POINT> corners;
  std::istringstream in(d);
  char command = 0;
  POINT at{0, 0};
  while (in >> std::ws && !in.eof()) {
    if (std::isalpha(in.peek()))
      in >> command;
    switch (command) {
    case 'M':
    case 'L':
      in >> at.x >> at.y;
      break;
    case 'H':
      in >> at.x;
      break;
    case 'V':
      in >> at.y;
      break;
    case 'A': {
      double rx, ry, turn, large, sweep;
      in >> rx >> ry >> turn >> large >> sweep >> at.x >> at.y;
      break;
    }
    default:
      ADD_FAILURE() << "the pipe's path has a step this check cannot follow: "
                    << command << " in " << d;
      return {};
    }
    if (!in) {
      ADD_FAILURE() << "unreadable path: " << d;
      return {};
    }
    corners.push_back(at);
  }
  return corners;
}

// The tiles the way passes, in the order it meets them, each once.
std::vector<int32_t> tiles_along(const std::vector<POINT> &way,
                                 const std::map<int32_t, POINT> &tiles) {
  std::vector<int32_t> met;
  for (size_t i = 1; i < way.size(); ++i) {
    const POINT from = way[i - 1], to = way[i];
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length2 = dx * dx + dy * dy;
    std::multimap<double, int32_t> on_segment;
    for (const auto &[id, centre] : tiles) {
      double t =
          length2 > 0
              ? ((centre.x - from.x) * dx + (centre.y - from.y) * dy) / length2
              : 0.0;
      t = std::fmax(0.0, std::fmin(1.0, t));
      const double gap_x = std::fabs(from.x + t * dx - centre.x);
      const double gap_y = std::fabs(from.y + t * dy - centre.y);
      if (gap_x < TILE_HALF && gap_y < TILE_HALF)
        on_segment.emplace(t, id);
    }
    for (const auto &[t, id] : on_segment)
      if (met.empty() || met.back() != id)
        met.push_back(id);
  }
  return met;
}

TEST(LevelMapPipe, TheTilesAlongEachMapsPipeComeInLevelOrder) {
  pugi::xml_document window;
  ASSERT_TRUE(window.load_file((SOURCE + LEVELS_WINDOW).c_str()));
  const pugi::xml_node gui = window.document_element().child("GUI");
  std::map<int32_t, POINT> tiles;
  for (const pugi::xml_node button : gui.children("BUTTON5")) {
    const int32_t id = button.attribute("ID").as_int();
    if (id >= 1 && id <= TILE_COUNT)
      tiles[id] = position_of(button);
  }
  ASSERT_EQ(tiles.size(), size_t(TILE_COUNT));
  std::vector<int32_t> level_order;
  for (int32_t id = 1; id <= TILE_COUNT; ++id)
    level_order.push_back(id);

  int maps = 0;
  for (const pugi::xml_node image : gui.children("IMAGE")) {
    // "graphics/menus levels_board2_ahead.png" is drawn from
    // data/pictures/graphics/menus/levels_board2_ahead.svg.
    std::string texture = image.attribute("TEXTURE").value();
    if (texture.find("levels_board") == std::string::npos)
      continue;
    ++maps;
    texture[texture.find(' ')] = '/';
    const std::string source = SOURCE + "/data/pictures/" +
                               texture.substr(0, texture.rfind(".png")) +
                               ".svg";
    pugi::xml_document picture;
    ASSERT_TRUE(picture.load_file(source.c_str())) << source;
    const pugi::xml_node svg = picture.document_element();
    const pugi::xpath_node way = svg.select_node("//path[@id='level_way']");
    ASSERT_TRUE(way) << source << " names no path level_way";
    // The map's picture is centred on its position in the window.
    const POINT centre = position_of(image);
    std::vector<POINT> corners =
        path_corners(way.node().attribute("d").value());
    for (POINT &corner : corners) {
      corner.x += centre.x - svg.attribute("width").as_double() / 2.0;
      corner.y += centre.y - svg.attribute("height").as_double() / 2.0;
    }
    EXPECT_EQ(tiles_along(corners, tiles), level_order) << source;
  }
  EXPECT_EQ(maps, 6) << "three worlds, each reached and still ahead";
}

} // namespace
