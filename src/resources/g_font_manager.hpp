// The game's named fonts: one bitmap font per entry of the font list
// (fonts.xml), each built from a page texture and a font description, handed
// out by name.
//
// The list's root element is `fonts`; every child element, whatever its
// name, names a font with three attributes, all required: `name`, `texture`
// (resource name of the page) and `xml` (resource name of the description,
// whose root element `font` the font reads). An entry lacking one of them,
// or whose description is missing, is skipped silently; of two entries with
// one name only the first is built, and the second's description and
// texture are not even taken. A missing page gives the default texture.
//
// Each font keeps one reference of its texture until release_textures, which
// the game calls once at shutdown; the fonts themselves live until the
// manager dies. Textures and documents come from xcRESOURCE_MANAGER, which
// must outlive the fonts' use. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "PRIMITIVES/FONT/xc_font.hpp"

namespace VEX_GF {

class G_FONT_MANAGER {
public:
  // Every font gets a print buffer of this many characters.
  static constexpr int32_t BUFFER_SIZE = 600;

  G_FONT_MANAGER() = default;
  G_FONT_MANAGER(const G_FONT_MANAGER &) = delete;
  G_FONT_MANAGER &operator=(const G_FONT_MANAGER &) = delete;

  // False when the list is missing, unreadable or has no root `fonts`.
  bool load(const std::string &list);
  // Null when there is no font of that name.
  VEX::XC_FONT *find(const std::string &name) const;
  bool has_font(const std::string &name) const;
  size_t font_count() const { return fonts.size(); }
  // Gives back every font's texture and runs a garbage-collection pass; the
  // number of entries the pass unloaded. The fonts stay known.
  int32_t release_textures();
  // Forgets every font, for a resource manager that goes away with their
  // textures (tools that mount the data more than once in a process).
  void clear() { fonts.clear(); }

private:
  std::map<std::string, std::unique_ptr<VEX::XC_FONT>> fonts;
};

// The game's one font manager, made by the first call and destroyed, with
// every font, when the process ends.
G_FONT_MANAGER *fGetFontManager();

} // namespace VEX_GF
