/*
 * Builds the contact sheet as one SVG document. Each atlas PNG is embedded once as a data URI in
 * defs, and each id in the atlas description becomes a nested svg whose viewBox crops that picture
 * to the id's rectangle. Cells flow left to right in rows that wrap at the sheet width, atlas
 * after atlas. The height is known only once every row is laid, so the checked ground is appended
 * first and sized last. read_atlases gathers the inputs from a Resources folder.
 */
#include "contactsheet/contact_sheet.hpp"

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include <glib.h>
#include <pugixml.hpp>

#include "common/whole_file.hpp"

namespace contactsheet {
namespace {

constexpr int SHEET_MARGIN = 16;
constexpr int CELL_GAP = 12;
constexpr int LABEL_HEIGHT = 26;
constexpr int HEADING_HEIGHT = 34;
// A label's width is estimated as its character count times this value.
constexpr int LABEL_CHAR_WIDTH = 6; // of the 10 px label font, generously

std::string read_file(const std::filesystem::path &path) {
  std::string bytes;
  if (!tool_common::read_whole_file(path.string(), bytes))
    throw std::runtime_error(path.string() + ": cannot be read");
  return bytes;
}

// glib allocates the encoded text, so it is copied into the string before g_free.
std::string data_uri(const std::string &png) {
  gchar *encoded =
      g_base64_encode(reinterpret_cast<const guchar *>(png.data()), png.size());
  std::string uri = std::string("data:image/png;base64,") + encoded;
  g_free(encoded);
  return uri;
}

struct cell {
  std::string id;
  double x, y, w, h;
};

void add_text(pugi::xml_node parent, double x, double y, int size,
              const std::string &text, const char *colour) {
  pugi::xml_node node = parent.append_child("text");
  node.append_attribute("x") = x;
  node.append_attribute("y") = y;
  node.append_attribute("font-family") = "DejaVu Sans";
  node.append_attribute("font-size") = size;
  node.append_attribute("fill") = colour;
  node.text() = text.c_str();
}

} // namespace

std::string sheet_svg(const std::vector<atlas_source> &atlases, int width) {
  pugi::xml_document document;
  pugi::xml_node svg = document.append_child("svg");
  svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
  pugi::xml_node defs = svg.append_child("defs");
  pugi::xml_node pattern = defs.append_child("pattern");
  pattern.append_attribute("id") = "checks";
  pattern.append_attribute("width") = 16;
  pattern.append_attribute("height") = 16;
  pattern.append_attribute("patternUnits") = "userSpaceOnUse";
  // A 16 px tile of four 8 px squares: i = 0 and 3 are the diagonal at (0, 0) and (8, 8), in the
  // darker grey.
  for (int i = 0; i < 4; ++i) {
    pugi::xml_node square = pattern.append_child("rect");
    square.append_attribute("x") = (i % 2) * 8;
    square.append_attribute("y") = (i / 2) * 8;
    square.append_attribute("width") = 8;
    square.append_attribute("height") = 8;
    square.append_attribute("fill") =
        (i == 0 || i == 3) ? "#8a8f96" : "#a4a9b0";
  }
  // Appended before the content group so it draws underneath; its width, height and fill are set
  // after the layout.
  pugi::xml_node ground = svg.append_child("rect");
  pugi::xml_node content = svg.append_child("g");

  // At the default width of 1600, widest is about 533.3, so a 900 px wide id is drawn at a scale
  // of about 0.59.
  const double widest = width / 3.0;
  double y = SHEET_MARGIN;
  for (std::size_t a = 0; a < atlases.size(); ++a) {
    const atlas_source &atlas = atlases[a];
    pugi::xml_document description;
    if (!description.load_string(atlas.description.c_str()))
      throw std::runtime_error(atlas.name + ": the description does not parse");
    // Ids are taken from the atlas's index, so two atlases with the same name still get distinct
    // ids.
    const std::string picture_id = "atlas" + std::to_string(a);
    pugi::xml_node picture = defs.append_child("image");
    picture.append_attribute("id") = picture_id.c_str();
    picture.append_attribute("xlink:href") = data_uri(atlas.picture).c_str();

    add_text(content, SHEET_MARGIN, y + 22, 20, atlas.name, "#ffffff");
    y += HEADING_HEIGHT;
    double x = SHEET_MARGIN, row_height = 0;
    for (pugi::xml_node image : description.child("images").children()) {
      const std::string id = image.attribute("id").as_string();
      const double aw = image.attribute("aW").as_double();
      const double ah = image.attribute("aH").as_double();
      // Only shrinks: a picture narrower than widest keeps scale 1.
      const double scale = aw > widest ? widest / aw : 1.0;
      const std::string label =
          id + "  " + std::to_string(int(aw)) + "x" + std::to_string(int(ah));
      // For an id "coin" of 40x40, the label "coin  40x40" has 11 characters, giving 66 px, so the
      // cell is 66 wide, not 40.
      const double cell_width =
          std::max(aw * scale, double(label.size() * LABEL_CHAR_WIDTH));
      // Wraps only when the row already holds a cell, so a cell wider than the sheet gets a row of
      // its own instead of wrapping again.
      if (x > SHEET_MARGIN && x + cell_width > width - SHEET_MARGIN) {
        x = SHEET_MARGIN;
        y += row_height + CELL_GAP;
        row_height = 0;
      }
      pugi::xml_node view = content.append_child("svg");
      view.append_attribute("x") = x;
      view.append_attribute("y") = y;
      view.append_attribute("width") = aw * scale;
      view.append_attribute("height") = ah * scale;
      // The viewBox takes the attribute text as written, so the crop matches the description
      // exactly; the nested svg's width and height then scale it to the cell.
      const std::string box = image.attribute("aX").as_string() +
                              std::string(" ") +
                              image.attribute("aY").as_string() + " " +
                              image.attribute("aW").as_string() + " " +
                              image.attribute("aH").as_string();
      view.append_attribute("viewBox") = box.c_str();
      view.append_child("use").append_attribute("xlink:href") =
          ("#" + picture_id).c_str();
      // The label's baseline sits 14 px below the picture, inside the LABEL_HEIGHT band that
      // row_height reserves.
      add_text(content, x, y + ah * scale + 14, 10, label, "#1b1f24");
      x += cell_width + CELL_GAP;
      row_height = std::max(row_height, ah * scale + LABEL_HEIGHT);
    }
    // Closes the atlas's last row and adds a double gap before the next heading.
    y += row_height + 2 * CELL_GAP;
  }
  // y is truncated, and the bottom margin is added.
  const int height = static_cast<int>(y) + SHEET_MARGIN;
  svg.append_attribute("width") = width;
  svg.append_attribute("height") = height;
  ground.append_attribute("width") = width;
  ground.append_attribute("height") = height;
  ground.append_attribute("fill") = "url(#checks)";
  std::ostringstream out;
  // format_raw writes the document with no indentation or line breaks.
  document.save(out, "", pugi::format_raw);
  return out.str();
}

std::vector<atlas_source> read_atlases(const std::string &resources) {
  namespace fs = std::filesystem;
  const fs::path root(resources);
  std::vector<fs::path> descriptions;
  // A missing xml/atlas folder leaves the list empty, so it ends in the "no atlas" error below
  // rather than in the directory iterator.
  if (fs::is_directory(root / "xml/atlas"))
    for (const fs::directory_entry &entry :
         fs::directory_iterator(root / "xml/atlas"))
      if (entry.path().extension() == ".xml")
        descriptions.push_back(entry.path());
  // Sorting by path gives name order, whatever order the directory lists its entries in.
  std::sort(descriptions.begin(), descriptions.end());
  if (descriptions.empty())
    throw std::runtime_error(resources + ": no atlas in xml/atlas");
  std::vector<atlas_source> atlases;
  for (const fs::path &description : descriptions) {
    const std::string name = description.stem().string();
    // Each picture is found by its description's stem under graphics/main; if one is missing,
    // read_file throws and names it.
    atlases.push_back({name, read_file(description),
                       read_file(root / "graphics/main" / (name + ".png"))});
  }
  return atlases;
}

} // namespace contactsheet
