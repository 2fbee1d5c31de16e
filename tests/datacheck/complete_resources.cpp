/*
 * Builds, under a start folder, a Resources tree that meets datacheck's requirement lists, so
 * tests can break one part of it at a time. Each writer reads one requirement list (config keys,
 * fonts, piece offsets, sounds, pictures or field atlas ids) and writes just enough data for it:
 * flat PNGs, XML indexes, atlas descriptions laid out by atlaspack, short Ogg tones and a
 * password-protected zip holding config.xml. write_complete_resources calls the writers in turn.
 * write_picture and write_config_archive are also public, so a test can rewrite one picture or the
 * configuration afterwards. Resource names put a blank between folder and file, while the files on
 * disk use a slash.
 */
#include "datacheck/complete_resources.hpp"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <pugixml.hpp>

#include "atlaspack/atlas_image.hpp"
#include "atlaspack/atlas_layout.hpp"
#include "datacheck/required_data.hpp"
#include "oggwriter/ogg_writer.hpp"
#include "platform/xs_image.hpp"
#include "stringsgen/string_sheet.hpp"
#include "zip_writer.hpp"

namespace datacheck_tests {
namespace {

using namespace datacheck;

// Creates any missing parent folders first, because the ofstream alone cannot open a path inside a
// folder that does not exist.
void write(const std::string &path, const std::string &bytes) {
  std::filesystem::create_directories(
      std::filesystem::path(path).parent_path());
  // Binary mode keeps the PNG, Ogg and zip bytes unchanged on every platform.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Every channel of every pixel is 200, so the picture is flat. A 4x4 picture holds 64 such bytes
// before encoding.
std::string png(int width, int height) {
  VEX::XS_IMAGE image{width, height,
                      std::vector<uint8_t>(size_t(width) * height * 4, 200)};
  const std::vector<uint8_t> bytes = VEX::encode_png(image);
  return {bytes.begin(), bytes.end()};
}

// "graphics/gui cursor.png" -> "graphics/gui/cursor.png"
std::string path_of(std::string name) {
  // Only the first blank becomes a slash, and a name without a blank comes back unchanged.
  const size_t blank = name.find(' ');
  if (blank != std::string::npos)
    name[blank] = '/';
  return name;
}

std::string xml_text(const pugi::xml_document &document) {
  std::ostringstream out;
  document.save(out);
  return out.str();
}

// A side of a picture or atlas cell that keeps `rule`.
int cell_side(const size_rule &rule, bool width) {
  // Chooses sides that pass each kind of rule. An EXACT rule of 24x50 gives 24x50, and a MIN_WIDTH
  // rule of 172 gives 172x20. A MULTIPLE_OF rule gets 50 on both sides, which fits a multiple of
  // 5x1. Every other kind gets 6, the side the tests give the PANEL9 pieces.
  switch (rule.kind) {
  case size_rule::KIND::EXACT:
    return width ? rule.width : rule.height;
  case size_rule::KIND::MULTIPLE_OF:
    return 50;
  case size_rule::KIND::MIN_WIDTH:
    return width ? rule.width : 20;
  default:
    return 6;
  }
}

void write_atlases(const std::string &resources) {
  // Groups the required ids by atlas name, each with a cell of a size its rule accepts. The lookup
  // passed to field_atlas_ids answers 1 for every name, which is the value write_config_archive
  // stores for keys it is not given.
  std::map<std::string, std::vector<atlaspack::cell_request>> atlases;
  for (const atlas_requirement &required :
       field_atlas_ids([](const std::string &) { return 1; }))
    atlases[required.atlas].push_back({required.id,
                                       cell_side(required.size, true),
                                       cell_side(required.size, false)});
  for (const auto &[name, cells] : atlases) {
    // Each atlas gets a picture exactly as large as its layout, plus the XML description of where
    // the layout put each id.
    const atlaspack::atlas_layout layout = atlaspack::lay_out_atlas(cells, 2);
    write(resources + "/graphics/main/" + name + ".png",
          png(layout.width, layout.height));
    write(resources + "/xml/atlas/" + name + ".xml",
          atlaspack::atlas_description(layout));
  }
}

} // namespace

void write_picture(const std::string &path, int width, int height) {
  write(path, png(width, height));
}

void write_config_archive(const std::string &start_folder,
                          const std::map<std::string, std::string> &values) {
  // Keys in values that are not required are ignored, and required keys missing from values get
  // "1".
  const std::string resources = start_folder + "/Resources";
  pugi::xml_document config;
  pugi::xml_node root = config.append_child("config");
  for (const std::string &key : required_config_keys()) {
    const auto value = values.find(key);
    root.append_child(key.c_str()).append_attribute("text") =
        value == values.end() ? "1" : value->second.c_str();
  }
  const std::string text = xml_text(config);
  // add runs before save and the condition short-circuits, so a failing add throws without writing
  // any archive. The archive is saved without an extension at xml/Config and holds one deflated,
  // password-protected entry.
  zipwriter::ZIP_WRITER archive;
  if (!archive.add("Config/config.xml",
                   std::vector<uint8_t>(text.begin(), text.end()),
                   zipwriter::ZIP_METHOD::DEFLATED, PASSWORD) ||
      !archive.save(resources + "/xml/Config"))
    throw std::runtime_error("the configuration archive: " + archive.error);
}

namespace {

void write_fonts(const std::string &resources) {
  pugi::xml_document list;
  pugi::xml_node fonts = list.append_child("fonts");
  // Each font gets a list entry that names its texture and description in blank form. It also gets
  // a description with one char for each character of STRING_TEXT.
  for (const std::string &name : required_fonts()) {
    pugi::xml_node entry = fonts.append_child("font");
    entry.append_attribute("name") = name.c_str();
    entry.append_attribute("texture") = ("fonts " + name + ".png").c_str();
    entry.append_attribute("xml") = ("fonts " + name + ".xml").c_str();
    pugi::xml_document description;
    pugi::xml_node chars =
        description.append_child("font").append_child("chars");
    // as_wide decodes the UTF-8 text, so the ids are code points: "Hé!" yields 72, 233 and 33.
    for (wchar_t code : pugi::as_wide(STRING_TEXT))
      chars.append_child("char").append_attribute("id") = unsigned(code);
    write(resources + "/fonts/" + name + ".xml", xml_text(description));
    write(resources + "/fonts/" + name + ".png", png(8, 8));
  }
  write(resources + "/xml/fonts.xml", xml_text(list));
}

void write_objects(const std::string &resources) {
  pugi::xml_document objects;
  // Sections and sides are looked up before they are appended, so offsets that share a section or
  // side share one node, while each piece gets its own element.
  for (const piece_offset &offset : required_piece_offsets()) {
    pugi::xml_node section = objects.child(offset.section.c_str());
    if (!section)
      section = objects.append_child(offset.section.c_str());
    pugi::xml_node side = section.child(offset.side.c_str());
    if (!side)
      side = section.append_child(offset.side.c_str());
    pugi::xml_node piece = side.append_child(offset.piece.c_str());
    piece.append_attribute("offsetX") = 1;
    piece.append_attribute("offsetY") = -1;
  }
  write(resources + "/objects.xml", xml_text(objects));
}

void write_sounds(const std::string &resources) {
  pugi::xml_document list;
  pugi::xml_node sounds = list.append_child("sounds");
  for (const std::string &name : required_sounds()) {
    pugi::xml_node entry = sounds.append_child("sound");
    entry.append_attribute("name") = name.c_str();
    entry.append_attribute("path") = ("sounds " + name + ".ogg").c_str();
    entry.append_attribute("buffcount") = 2;
    entry.append_attribute("streamed") = false;
    // Every sound file holds the same tone, generated anew for each name.
    const std::vector<unsigned char> ogg = oggwriter::ogg_tone(440.0, 0.05);
    write(resources + "/sounds/" + name + ".ogg",
          std::string(ogg.begin(), ogg.end()));
  }
  write(resources + "/xml/sounds.xml", xml_text(list));
}

} // namespace

void write_complete_resources(const std::string &start_folder) {
  const std::string resources = start_folder + "/Resources";
  write(resources + "/LICENSES.txt", "fixture\n");
  write_objects(resources);
  // The resource list names the folders to mount. When a folder is left out, the check reports the
  // pictures under it as not mounted.
  write(resources + "/xml/resource_list.xml",
        "<resources><r value='graphics/main'/><r "
        "value='graphics/main/interface'/><r value='graphics/main/backs'/>"
        "<r value='graphics/closeups'/><r value='graphics/comics'/>"
        "<r value='graphics/help'/>"
        "<r value='graphics/gui'/><r value='graphics/menus'/><r value='fonts'/>"
        "<r value='sounds'/>"
        "</resources>");
  // The cursor document names its picture in blank form, and the next line writes that picture at
  // the slash path.
  write(resources + "/xml/gCursor.xml",
        "<cursor><file>graphics/gui cursor.png</file></cursor>");
  write(resources + "/graphics/gui/cursor.png", png(4, 4));
  write(resources + "/xml/screen_loading.xml",
        "<s><splashes><splash><FILE>graphics/splash.png</FILE></splash>"
        "</splashes></s>");
  write(resources + "/graphics/splash.png", png(16, 12));
  write(resources + "/graphics/icon.png", png(64, 64));
  // Each required picture is written at its slash path, with sides its size rule accepts.
  for (const picture_requirement &required : required_pictures())
    write(resources + "/" + path_of(required.name),
          png(cell_side(required.size, true), cell_side(required.size, false)));
  write(resources + "/xml/strings.xml",
        stringsgen::workbook_xml({{"greeting", STRING_TEXT}}));
  write_atlases(resources);
  // An empty map writes every required configuration key as 1, which matches the lookup
  // write_atlases used.
  write_config_archive(start_folder, {});
  write_fonts(resources);
  write_sounds(resources);
}

} // namespace datacheck_tests
