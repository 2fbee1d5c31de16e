/*
 * Keeps a font's glyphs sorted by code with one glyph per code, and hands out one shared,
 * unchanging table for equal glyph lists. The constructor sorts and removes repeated codes, share
 * compares the result with the live tables in a static list, and find does a binary search in the
 * sorted vector.
 */
#include "PRIMITIVES/FONT/xc_glyph_table.hpp"

#include <algorithm>
#include <utility>

namespace VEX {

namespace {

// Field-by-field equality, floats included; any difference gives a table of its own.
bool same(const XS_GLYPH &a, const XS_GLYPH &b) {
  return a.code == b.code && a.left == b.left && a.top == b.top &&
         a.right == b.right && a.bottom == b.bottom && a.width == b.width &&
         a.height == b.height && a.xoffset == b.xoffset &&
         a.yoffset == b.yoffset && a.xadvance == b.xadvance;
}

bool by_code(const XS_GLYPH &a, const XS_GLYPH &b) {
  return a.code < b.code;
}

// The tables handed out; expired ones are dropped as the next is asked for.
std::vector<std::weak_ptr<const XC_GLYPH_TABLE>> &shared_tables() {
  static std::vector<std::weak_ptr<const XC_GLYPH_TABLE>> tables;
  return tables;
}

} // namespace

XC_GLYPH_TABLE::XC_GLYPH_TABLE(std::vector<XS_GLYPH> given)
    : glyphs(std::move(given)) {
  // Stable, so the last of equal codes is the last of its run.
  std::stable_sort(glyphs.begin(), glyphs.end(), by_code);
  std::vector<XS_GLYPH> unique;
  unique.reserve(glyphs.size());
  // An element stays only when the next one has another code: codes 5, 5, 7 read as A, B, C keep B
  // and C.
  for (size_t i = 0; i < glyphs.size(); ++i)
    if (i + 1 == glyphs.size() || glyphs[i + 1].code != glyphs[i].code)
      unique.push_back(glyphs[i]);
  glyphs = std::move(unique);
}

std::shared_ptr<const XC_GLYPH_TABLE>
XC_GLYPH_TABLE::share(std::vector<XS_GLYPH> glyphs) {
  auto made = std::make_shared<const XC_GLYPH_TABLE>(std::move(glyphs));
  auto &tables = shared_tables();
  // Expired entries are dropped on each call, so the list holds only tables some font still owns.
  tables.erase(std::remove_if(tables.begin(), tables.end(),
                              [](const std::weak_ptr<const XC_GLYPH_TABLE> &t) {
                                return t.expired();
                              }),
               tables.end());
  // A linear scan, one comparison per live table.
  for (const auto &held : tables)
    if (auto table = held.lock())
      if (table->same_glyphs(*made))
        return table;
  tables.push_back(made);
  return made;
}

bool XC_GLYPH_TABLE::same_glyphs(const XC_GLYPH_TABLE &other) const {
  // The four-iterator form also compares lengths.
  return std::equal(glyphs.begin(), glyphs.end(), other.glyphs.begin(),
                    other.glyphs.end(), same);
}

const XS_GLYPH *XC_GLYPH_TABLE::find(int32_t code) const {
  XS_GLYPH key;
  key.code = code;
  const auto found =
      std::lower_bound(glyphs.begin(), glyphs.end(), key, by_code);
  // lower_bound gives the first code not below the key, which must still equal it.
  return found != glyphs.end() && found->code == code ? &*found : nullptr;
}

const XS_GLYPH *XC_GLYPH_TABLE::first() const {
  return glyphs.empty() ? nullptr : &glyphs.front();
}

} // namespace VEX
