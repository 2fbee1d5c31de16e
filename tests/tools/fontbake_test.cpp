/*
 * Tests the font baker end to end: bake_font renders requested code points onto one page,
 * write_baked_font writes that page as a PNG plus an XML description, and read_png and
 * read_description read both back the way the engine does. expect_padded_layout is the shared page
 * check: power-of-two sides, a clear pixel to every edge, and a clear pixel between rectangles. It
 * is used both on baked glyphs and on pack_rectangles's output. Further tests cover baseline
 * placement, outline and shadow sizes and colours, missing characters and bad font files, UTF-8
 * and colour parsing, and the fontbake program's exit statuses and files.
 */
#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <png.h>
#include <pugixml.hpp>

#include "fontbake/bake_style.hpp"
#include "fontbake/character_set.hpp"
#include "fontbake/font_baker.hpp"
#include "fontbake/page_packer.hpp"
#include "tools/scratch_folder.hpp"

namespace {

using namespace fontbake;

struct rect {
  int x, y, width, height;
};

bool power_of_two(int n) {
  // n & (n - 1) clears the lowest set bit, so it is zero only when a single bit is set: 16 & 15 is
  // 0, but 24 & 23 is 16.
  return n > 0 && (n & (n - 1)) == 0;
}

// Every non-empty rectangle lies inside the page with a clear pixel to the
// edge, and no two come closer than one clear pixel.
void expect_padded_layout(const std::vector<rect> &rects, int width,
                          int height) {
  EXPECT_TRUE(power_of_two(width)) << width;
  EXPECT_TRUE(power_of_two(height)) << height;
  std::vector<rect> inked;
  for (const rect &r : rects) {
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.width, width);
    EXPECT_LE(r.y + r.height, height);
    // Zero-sized rectangles, such as a space's, take no room, so they get the bounds checks only
    // and are left out of the spacing checks.
    if (r.width > 0 && r.height > 0)
      inked.push_back(r);
  }
  for (std::size_t i = 0; i < inked.size(); ++i) {
    const rect &a = inked[i];
    // A clear pixel on every side: on a 16-wide page, a rectangle at x 1 may be at most 14 wide.
    EXPECT_TRUE(a.x >= 1 && a.y >= 1 && a.x + a.width <= width - 1 &&
                a.y + a.height <= height - 1)
        << "rectangle at " << a.x << "," << a.y << " touches the edge";
    for (std::size_t j = i + 1; j < inked.size(); ++j) {
      const rect &b = inked[j];
      // The + 1 demands a gap: a rectangle ending at x 10 (exclusive) lets the next one start at
      // 11, not at 10.
      const bool apart = a.x + a.width + 1 <= b.x || b.x + b.width + 1 <= a.x ||
                         a.y + a.height + 1 <= b.y || b.y + b.height + 1 <= a.y;
      EXPECT_TRUE(apart) << "rectangles at " << a.x << "," << a.y << " and "
                         << b.x << "," << b.y << " overlap or touch";
    }
  }
}

struct png_pixels {
  bool ok = false;
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  const std::uint8_t *at(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  }
};

png_pixels read_png(const std::string &path) {
  // The simplified libpng API needs a zeroed png_image with its version set before reading begins.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  png_pixels out;
  if (!png_image_begin_read_from_file(&image, path.c_str()))
    return out;
  // Asking for PNG_FORMAT_RGBA makes libpng convert whatever format is stored, so PNG_IMAGE_SIZE
  // gives width * height * 4 bytes, packed because the stride passed below is 0.
  image.format = PNG_FORMAT_RGBA;
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr))
    return out;
  // ok is set only after both steps succeed; on any failure, width and height stay 0.
  out.ok = true;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  return out;
}

// The description read the way the engine reads it: `common` lineHeight,
// then the first child of `chars` and every following sibling named `char`.
struct description {
  int line_height = 0, base = 0, page_width = 0, page_height = 0;
  int count_attribute = 0;
  std::string page_file;
  bool first_child_is_char = false;
  std::map<int, baked_glyph> glyphs;
  int elements = 0;
};

description read_description(const std::string &path) {
  pugi::xml_document document;
  description d;
  if (!document.load_file(path.c_str()))
    return d;
  const pugi::xml_node font = document.child("font");
  const pugi::xml_node common = font.child("common");
  d.line_height = common.attribute("lineHeight").as_int();
  d.base = common.attribute("base").as_int();
  d.page_width = common.attribute("scaleW").as_int();
  d.page_height = common.attribute("scaleH").as_int();
  // Only the first page is read, as the baker is expected to write a single page.
  d.page_file = font.child("pages").first_child().attribute("file").as_string();
  const pugi::xml_node chars = font.child("chars");
  d.count_attribute = chars.attribute("count").as_int();
  d.first_child_is_char = std::string(chars.first_child().name()) == "char";
  // The walk starts at first_child whatever its name, then steps only to char siblings; a first
  // child that is not a char would still be counted, which first_child_is_char reports.
  for (pugi::xml_node c = chars.first_child(); c; c = c.next_sibling("char")) {
    baked_glyph g;
    g.code = c.attribute("id").as_uint();
    g.x = c.attribute("x").as_int();
    g.y = c.attribute("y").as_int();
    g.width = c.attribute("width").as_int();
    g.height = c.attribute("height").as_int();
    g.xoffset = c.attribute("xoffset").as_int();
    g.yoffset = c.attribute("yoffset").as_int();
    g.xadvance = c.attribute("xadvance").as_int();
    // Repeated ids collapse into one map entry while elements counts each one, so comparing the
    // two counts catches duplicates.
    d.glyphs[static_cast<int>(g.code)] = g;
    ++d.elements;
  }
  return d;
}

TEST(FontBakeTest, BakedFontHasEveryCharacterOnOnePaddedPage) {
  tool_tests::scratch_folder dir;
  bake_request request;
  request.style.size = 20;
  request.codes = latin_characters();
  std::vector<std::uint32_t> missing;
  write_baked_font(bake_font(request, &missing), dir.file("f20"));
  EXPECT_TRUE(missing.empty());
  // Exactly the two files named after the stem are written, and nothing else.
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"f20.png", "f20.xml"}));

  const description d = read_description(dir.file("f20.xml"));
  ASSERT_GT(d.elements, 0);
  EXPECT_TRUE(d.first_child_is_char);
  EXPECT_EQ(d.count_attribute, d.elements);
  EXPECT_EQ(d.elements, static_cast<int>(d.glyphs.size()));
  EXPECT_EQ(d.page_file, "f20.png");
  EXPECT_GT(d.base, 0);
  EXPECT_LE(d.base, d.line_height);
  // Every printable ASCII code, 32 to 126, must be present.
  for (int code = 32; code <= 126; ++code)
    EXPECT_TRUE(d.glyphs.count(code)) << code;
  for (int code : {0xE4, 0xF6, 0xFC, 0xDF, 0xC4, 0xE9, 0xE8, 0xEA, 0xE7, 0xF1,
                   0xBF, 0xA1, 0x153, 0x20AC})
    EXPECT_TRUE(d.glyphs.count(code)) << code;

  std::vector<rect> rects;
  for (const auto &[code, g] : d.glyphs)
    rects.push_back({g.x, g.y, g.width, g.height});
  expect_padded_layout(rects, d.page_width, d.page_height);

  const png_pixels page = read_png(dir.file("f20.png"));
  ASSERT_TRUE(page.ok);
  EXPECT_EQ(page.width, d.page_width);
  EXPECT_EQ(page.height, d.page_height);
  // Ink lies only inside glyph rectangles, every visible glyph has some, and
  // the glyphs are white so the engine can tint them.
  std::vector<bool> inside(static_cast<std::size_t>(page.width) * page.height);
  for (const auto &[code, g] : d.glyphs) {
    int strongest = 0;
    for (int y = g.y; y < g.y + g.height; ++y)
      for (int x = g.x; x < g.x + g.width; ++x) {
        inside[static_cast<std::size_t>(y) * page.width + x] = true;
        strongest = std::max<int>(strongest, page.at(x, y)[3]);
        // Fully opaque pixels must be white: the channels sum to 765 only when each one is 255.
        if (page.at(x, y)[3] == 255) {
          EXPECT_EQ(page.at(x, y)[0] + page.at(x, y)[1] + page.at(x, y)[2],
                    3 * 255);
        }
      }
    // A glyph with no width, such as the space, has no ink to require.
    if (g.width > 0) {
      EXPECT_GT(strongest, 128) << "glyph " << code << " has no ink";
    }
  }
  int stray = 0;
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x)
      if (!inside[static_cast<std::size_t>(y) * page.width + x] &&
          page.at(x, y)[3] != 0)
        ++stray;
  EXPECT_EQ(stray, 0);
}

TEST(FontBakeTest, GlyphsArePlacedOnTheBaseline) {
  bake_request request;
  request.style.size = 32;
  request.codes = ascii_characters();
  const baked_font font = bake_font(request);
  std::map<int, baked_glyph> glyphs;
  for (const baked_glyph &g : font.glyphs)
    glyphs[static_cast<int>(g.code)] = g;
  const baked_glyph &a = glyphs['A'], &x = glyphs['x'], &g = glyphs['g'];
  // yoffset + height is the bottom of a glyph's box measured from the line top, so letters without
  // descenders must end on base, within a pixel of rounding.
  EXPECT_NEAR(a.yoffset + a.height, font.base, 1);
  EXPECT_NEAR(x.yoffset + x.height, font.base, 1);
  EXPECT_GT(x.yoffset, a.yoffset + 3); // a lower-case letter is lower
  EXPECT_GT(g.yoffset + g.height, font.base + 3); // a descender
  EXPECT_GE(a.yoffset, 0);
  EXPECT_GT(glyphs['M'].xadvance, glyphs['i'].xadvance);
  const baked_glyph &space = glyphs[' '];
  EXPECT_EQ(space.width, 0);
  EXPECT_GT(space.xadvance, 0);
  EXPECT_GE(font.line_height, 32);
}

TEST(FontBakeTest, OutlineShadowAndColourAreDrawn) {
  bake_request plain;
  plain.style.size = 40;
  plain.codes = {'O'};
  bake_request styled = plain;
  styled.style.fill = {255, 0, 0, 255};
  styled.style.outline = 2;
  styled.style.shadow = true;
  styled.style.shadow_x = 3;
  styled.style.shadow_y = 3;
  styled.style.shadow_color = {0, 0, 255, 255};
  // The 2-pixel outline adds 2 on each side, hence + 4 to width, height, advance and line height;
  // the shadow adds its 3-pixel shift to the glyph box only.
  const baked_font a = bake_font(plain), b = bake_font(styled);
  // "?" joins every font, asked for or not.
  ASSERT_EQ(b.glyphs.size(), 2u);
  EXPECT_EQ(b.glyphs[0].code, std::uint32_t{'?'});
  // Index 1 is the 'O', because the '?' checked above comes first.
  const baked_glyph &o_plain = a.glyphs[1], &o = b.glyphs[1];
  EXPECT_EQ(o.xadvance, o_plain.xadvance + 4);
  EXPECT_EQ(b.line_height, a.line_height + 4);
  EXPECT_EQ(o.width, o_plain.width + 4 + 3);
  EXPECT_EQ(o.height, o_plain.height + 4 + 3);

  int red = 0, black = 0, blue = 0;
  for (int y = o.y; y < o.y + o.height; ++y)
    for (int x = o.x; x < o.x + o.width; ++x) {
      const std::uint8_t *p =
          &b.page[(static_cast<std::size_t>(y) * b.page_width + x) * 4];
      // Only fully opaque pixels count, so blended edge pixels match none of the three colours.
      if (p[3] != 255)
        continue;
      red += p[0] == 255 && p[1] == 0 && p[2] == 0;
      // Counting red, black and blue pixels separately shows that each drawn layer left opaque
      // pixels of its own colour.
      black += p[0] == 0 && p[1] == 0 && p[2] == 0;
      blue += p[0] == 0 && p[1] == 0 && p[2] == 255;
    }
  EXPECT_GT(red, 20);
  EXPECT_GT(black, 20);
  EXPECT_GT(blue, 20);
}

TEST(FontBakeTest, MissingCharactersAreLeftOutAndBadFontsRefused) {
  bake_request request;
  request.style.size = 16;
  // The last two codes are expected to be absent from the default font and reported in missing in
  // request order, while '?' is still added ahead of 'A'.
  request.codes = {'A', 0x4E2D, 0x1F600};
  std::vector<std::uint32_t> missing;
  const baked_font font = bake_font(request, &missing);
  EXPECT_EQ(missing, (std::vector<std::uint32_t>{0x4E2D, 0x1F600}));
  ASSERT_EQ(font.glyphs.size(), 2u);
  EXPECT_EQ(font.glyphs[1].code, std::uint32_t{'A'});

  tool_tests::scratch_folder dir;
  dir.write("not-a-font.ttf", "plain text");
  request.font_path = dir.file("not-a-font.ttf");
  // A file that is not a font and a path that does not exist both throw.
  EXPECT_THROW(bake_font(request), std::runtime_error);
  request.font_path = dir.file("absent.ttf");
  EXPECT_THROW(bake_font(request), std::runtime_error);
}

TEST(PagePackerTest, PacksTightlyPaddedOrRefuses) {
  const std::vector<std::vector<rect_size>> cases = {
      {{14, 14}},                 // fills a 16 x 16 page exactly
      {{14, 14}, {0, 0}, {0, 5}}, // empty ones need no room
      {{15, 3}},                  // one pixel too wide for 16
      std::vector<rect_size>(300, {7, 9}),
      {{1, 40}, {30, 2}, {5, 5}, {5, 6}, {100, 1}, {2, 2}, {2, 2}},
  };
  // A width of -1 means only the layout is checked: 300 rectangles of 7 x 9, or the mixed set, may
  // land on any power-of-two size.
  const int expected_width[] = {16, 16, 32, -1, -1};
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const packed_page page = pack_rectangles(cases[k]);
    ASSERT_EQ(page.places.size(), cases[k].size());
    if (expected_width[k] > 0) {
      EXPECT_EQ(page.width, expected_width[k]) << "case " << k;
    }
    std::vector<rect> rects;
    for (std::size_t i = 0; i < cases[k].size(); ++i)
      rects.push_back({page.places[i].x, page.places[i].y, cases[k][i].width,
                       cases[k][i].height});
    expect_padded_layout(rects, page.width, page.height);
  }
  // With 64 as the second argument, a 64 x 64 rectangle plus a clear pixel on each side cannot
  // fit, and the packer throws.
  EXPECT_THROW(pack_rectangles({{64, 64}}, 64), std::runtime_error);
}

TEST(CharacterSetTest, ReadsUtf8AndColours) {
  // One-, two- and three-byte sequences decode to the three code points listed.
  EXPECT_EQ(utf8_code_points("A\xC3\xA9\xE2\x82\xAC"),
            (std::vector<std::uint32_t>{0x41, 0xE9, 0x20AC}));
  for (const char *bad :
       {"\xC3", "\xC0\xAF", "\xF0\x9F\x98\x80", "\xED\xA0\x80", "\xE2\x28\xA1"})
    EXPECT_THROW(utf8_code_points(bad), std::runtime_error) << bad;

  const std::vector<std::uint32_t> latin = latin_characters();
  // '?' appears exactly once, although every font gets it whether it was asked for or not.
  EXPECT_EQ(std::count(latin.begin(), latin.end(), std::uint32_t{'?'}), 1);

  rgba c;
  // Six hex digits give an opaque colour; eight digits, with or without '#', set alpha as well;
  // wrong lengths, non-hex digits and empty input are refused.
  ASSERT_TRUE(parse_color("FF8000", c));
  EXPECT_EQ((std::vector<int>{c.r, c.g, c.b, c.a}),
            (std::vector<int>{255, 128, 0, 255}));
  ASSERT_TRUE(parse_color("#1a2B3c44", c));
  EXPECT_EQ((std::vector<int>{c.r, c.g, c.b, c.a}),
            (std::vector<int>{0x1A, 0x2B, 0x3C, 0x44}));
  for (const char *bad : {"GG0000", "12345", "", "#", "1234567"})
    EXPECT_FALSE(parse_color(bad, c)) << bad;
}

TEST(FontbakeProgramTest, WritesPageAndDescriptionOrNothing) {
  tool_tests::scratch_folder dir;
  // The program exits with 0 on success, 1 when the font cannot be read, and 2 for bad arguments
  // such as a zero size or no --out.
  EXPECT_EQ(
      tool_tests::run_program(FONTBAKE_PROGRAM,
                              {"--size", "12", "--chars", "ascii", "--color",
                               "FFD020", "--out", dir.file("small")}),
      0);
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"small.png", "small.xml"}));
  const description d = read_description(dir.file("small.xml"));
  // The ascii set gives 95 elements, codes 32 to 126; '?' adds none because it is already among
  // them.
  EXPECT_EQ(d.elements, 95);
  EXPECT_EQ(d.page_file, "small.png");
  const png_pixels page = read_png(dir.file("small.png"));
  ASSERT_TRUE(page.ok);
  EXPECT_EQ(page.width, d.page_width);

  tool_tests::scratch_folder empty;
  EXPECT_EQ(
      tool_tests::run_program(FONTBAKE_PROGRAM, {"--size", "12", "--font",
                                                 empty.file("absent.ttf"),
                                                 "--out", empty.file("f")}),
      1);
  EXPECT_EQ(tool_tests::run_program(FONTBAKE_PROGRAM,
                                    {"--size", "0", "--out", empty.file("f")}),
            2);
  EXPECT_EQ(tool_tests::run_program(FONTBAKE_PROGRAM, {"--size", "12"}), 2);
  // Neither failing run may leave a file behind.
  EXPECT_TRUE(empty.names().empty());
}

} // namespace
