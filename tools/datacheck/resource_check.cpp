/*
 * Checks a built data folder through the game's own resource manager and returns every problem as
 * a line of text. One RESOURCE_CHECK owns a file system, the decoding texture and sound factories
 * and a resource manager built over them. run() mounts the repositories first, because every later
 * lookup of a resource name goes through them, then checks documents, pictures, atlases, fonts and
 * sounds in that order, never stopping at a problem. folder_mounted and texture are shared helpers
 * that note a problem themselves and tell the caller to skip the resource.
 */
#include "datacheck/resource_check.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include <pugixml.hpp>

#include "datacheck/decoding_factories.hpp"
#include "datacheck/required_data.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xs_image.hpp"
#include "resources/xc_resource_manager.hpp"
#include "resources/xc_string_table.hpp"

namespace datacheck {
namespace {

// Formats a character as its hex code and its UTF-8 form, e.g. 0x41 gives "U+0041 'A'"; %04X is a
// minimum width, so codes above 0xFFFF print more digits.
std::string code_point(wchar_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code));
  return std::string(text) + " '" + pugi::as_utf8(std::wstring(1, code)) + "'";
}

class RESOURCE_CHECK {
public:
  // manager_ is handed pointers to textures_ and sounds_; they are declared before it, so they are
  // already constructed when it is.
  RESOURCE_CHECK(const std::string &start_folder, const std::string &password)
      : files_(start_folder), manager_(files_, &textures_, &sounds_),
        password_(password) {}

  // Mounting must run first; each later step only adds to problems_, so one run returns every
  // problem at once.
  std::vector<std::string> run() {
    mount();
    documents();
    pictures();
    atlases();
    fonts();
    sound_list();
    return problems_;
  }

private:
  void problem(const std::string &text) { problems_.push_back(text); }

  // ---- mounting, as the game's start-up does ------------------------------
  void mount() {
    // The empty name is the main repository; any result other than MOUNTED is reported, yet the
    // check goes on with the other repositories.
    if (manager_.add_repository("") != VEX::XC_RESOURCE_MANAGER::MOUNTED)
      problem("the data folder " + files_.get_resources_folder() + " is empty");
    mount_one("xml", "");
    // The level files come with the levels; until then the archive may be
    // absent, which the game also survives until a level starts.
    if (std::filesystem::exists(files_.get_resources_folder() + "xml/Levels"))
      mount_one("xml/Levels", password_);
    // The configuration archive is always mounted with the password; its absence is reported
    // through mount_one.
    mount_one("xml/Config", password_);
    // Read through the "xml" repository mounted just above; when it is missing or does not parse,
    // no listed folder is mounted and nothing is reported here.
    pugi::xml_document *list = manager_.get_xml("xml resource_list.xml");
    if (!list)
      return;
    // Each child of the root element with a value attribute names a folder to mount; children
    // without one are skipped.
    for (pugi::xml_node entry : list->first_child().children())
      if (pugi::xml_attribute value = entry.attribute("value"))
        mount_one(value.as_string(), "");
  }

  // Only NOTHING_FOUND is a problem; any other result is accepted.
  void mount_one(const std::string &path, const std::string &password) {
    if (manager_.add_repository(path, password) ==
        VEX::XC_RESOURCE_MANAGER::NOTHING_FOUND)
      problem("repository " + path + ": missing or empty");
  }

  // A resource name's folder must be mounted, or the name is searched as a
  // bare file name and never found.
  bool folder_mounted(const std::string &name) {
    // A name with no blank has no folder part and passes; for "xml fonts.xml" the folder "xml"
    // must be a mounted repository.
    const std::size_t blank = name.find(' ');
    if (blank == std::string::npos ||
        manager_.find_repository(name.substr(0, blank)))
      return true;
    problem(name + ": the folder " + name.substr(0, blank) +
            " is not mounted (missing, or not listed in resource_list.xml)");
    return false;
  }

  // ---- documents and pictures ---------------------------------------------
  void documents() {
    // When the folder is not mounted, folder_mounted has already noted it and get_xml is not
    // tried, so each name gives at most one problem.
    for (const std::string &name : required_documents())
      if (folder_mounted(name) && !manager_.get_xml(name))
        problem(name + ": missing or does not parse");
    // The wall pieces' offsets: two top-level elements, 49 pieces.
    if (pugi::xml_document *objects = manager_.get_xml("objects.xml"))
      for (const piece_offset &offset : required_piece_offsets()) {
        // A missing section or side yields an empty node down the chain, so the piece then lacks
        // both attributes and is reported.
        const pugi::xml_node piece = objects->child(offset.section.c_str())
                                         .child(offset.side.c_str())
                                         .child(offset.piece.c_str());
        if (!piece.attribute("offsetX") || !piece.attribute("offsetY"))
          problem("objects.xml: " + offset.section + "/" + offset.side + "/" +
                  offset.piece + " lacks offsetX or offsetY");
      }
  }

  // The texture of a resource name; null (with the problem noted) when it
  // falls back to the default texture.
  VEX::XC_TEXTURE *texture(const std::string &name, const std::string &user) {
    // The problem for an unmounted folder is already noted by folder_mounted.
    if (!folder_mounted(name))
      return nullptr;
    VEX::XC_TEXTURE *texture = manager_.get_texture(name);
    // A failed load does not come back as null but as the manager's default texture, so that is
    // what marks a failure.
    if (texture == manager_.default_texture()) {
      problem(name + " (" + user + "): missing or not a PNG picture");
      return nullptr;
    }
    return texture;
  }

  void pictures() {
    // Holds the decoded size of each required picture that loaded, for the grid comparison below.
    std::map<std::string, picture_size> sizes;
    for (const picture_requirement &required : required_pictures())
      if (VEX::XC_TEXTURE *picture = texture(required.name, "a picture")) {
        const picture_size size = textures_.size_of(picture);
        sizes[required.name] = size;
        // An empty text from violation means the size passes.
        if (const std::string why =
                required.size.violation(size.width, size.height);
            !why.empty())
          problem(required.name + " " + why);
      }
    for (const picture_grid &grid : required_picture_grids())
      lined_up(grid, sizes);
    // Only the presence of the cursor picture is checked, not its size.
    if (pugi::xml_document *cursor = manager_.get_xml("xml gCursor.xml"))
      texture(cursor->first_child().child("file").text().as_string(),
              "the cursor of gCursor.xml");
    // The window icon and the splashes are read by their path, not through
    // the repositories.
    const VEX::XS_IMAGE icon =
        picture_file("graphics/icon.png", "the window icon");
    // A failed decode leaves pixels empty and is already reported, so the size check is skipped
    // then.
    if (!icon.pixels.empty() && (icon.width != 64 || icon.height != 64))
      problem("graphics/icon.png (the window icon) is " +
              std::to_string(icon.width) + "x" + std::to_string(icon.height) +
              " pixels, must be 64x64");
    pugi::xml_document *loading = manager_.get_xml("xml screen_loading.xml");
    if (!loading)
      return;
    // Each child of splashes names its picture in FILE, as a path under the data folder.
    for (pugi::xml_node splash :
         loading->first_child().child("splashes").children())
      picture_file(splash.child("FILE").text().as_string(),
                   "a splash of screen_loading.xml");
  }

  // Pieces missing from `sizes` were already named as missing.
  void lined_up(const picture_grid &grid,
                const std::map<std::string, picture_size> &sizes) {
    // Compares one side of piece with the same side of first; either size missing means that
    // picture was already reported, so nothing more is said.
    auto compare = [&](const std::string &piece, const std::string &first,
                       bool by_width) {
      const auto one = sizes.find(piece), other = sizes.find(first);
      if (one == sizes.end() || other == sizes.end())
        return;
      const int side = by_width ? one->second.width : one->second.height;
      const int wanted = by_width ? other->second.width : other->second.height;
      if (side != wanted)
        problem(piece + " is " + std::to_string(side) +
                (by_width ? " pixels wide, must be as wide as "
                          : " pixels high, must be as high as ") +
                first + " (" + std::to_string(wanted) + ")");
    };
    for (std::size_t row = 0; row < grid.size(); ++row)
      for (std::size_t column = 0; column < grid[row].size(); ++column) {
        // Each piece must be as high as the first of its row and as wide as the first of its
        // column: in a 3x3 grid, piece [1][2] is checked against [1][0] for height and [0][2] for
        // width.
        compare(grid[row][column], grid[row][0], false);
        compare(grid[row][column], grid[0][column], true);
      }
  }

  // The decoded picture; empty (with the problem noted) when it fails.
  VEX::XS_IMAGE picture_file(const std::string &path, const std::string &user) {
    // Opened straight from the data folder; a missing file leaves bytes empty and is_open false.
    std::ifstream in(files_.get_resources_folder() + path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in),
                            std::istreambuf_iterator<char>()};
    VEX::XS_IMAGE image;
    if (!in.is_open() || !VEX::decode_png(bytes.data(), bytes.size(), image))
      problem(path + " (" + user + "): missing or not a PNG picture");
    return image;
  }

  // ---- atlases
  // ---------------------------------------------------------------
  void atlases() {
    // Read through the "xml/Config" repository, which is the password-protected archive.
    pugi::xml_document *config =
        manager_.get_xml("xml/Config Config/config.xml");
    // Without config.xml this is an empty node, so every required key is reported and every value
    // reads as 0.
    const pugi::xml_node keys =
        config ? config->child("config") : pugi::xml_node();
    for (const std::string &key : required_config_keys())
      if (!keys.child(key.c_str()).attribute("text"))
        problem("config.xml: the key " + key + " is missing");
    // as_int gives 0 for a missing attribute, as config_int promises.
    const config_int config_value = [&](const std::string &key) {
      return keys.child(key.c_str()).attribute("text").as_int();
    };

    // descriptions loads each atlas description once; broken holds atlases whose description or
    // picture failed, so their other ids are skipped and each atlas is reported once.
    std::map<std::string, pugi::xml_document> descriptions;
    std::set<std::string> broken;
    for (const atlas_requirement &required : field_atlas_ids(config_value)) {
      if (broken.count(required.atlas))
        continue;
      auto found = descriptions.find(required.atlas);
      if (found == descriptions.end()) {
        const std::string path = "xml/atlas/" + required.atlas + ".xml";
        // The entry is made before loading and stays even when loading fails; broken keeps it from
        // being used.
        found =
            descriptions.emplace(required.atlas, pugi::xml_document()).first;
        // The description is read by its path, not through the resource manager.
        if (!found->second.load_file(
                (files_.get_resources_folder() + path).c_str())) {
          problem(path + ": missing or does not parse");
          broken.insert(required.atlas);
          continue;
        }
      }
      const std::string picture = "graphics/main " + required.atlas + ".png";
      VEX::XC_TEXTURE *atlas = texture(picture, "the atlas picture");
      if (!atlas) {
        broken.insert(required.atlas);
        continue;
      }
      // The cell is checked against the size of the whole atlas picture.
      cell(found->second.child("images"), required, textures_.size_of(atlas));
    }
  }

  void cell(pugi::xml_node images, const atlas_requirement &required,
            picture_size picture) {
    const std::string subject =
        "atlas " + required.atlas + ": the id " + required.id;
    const pugi::xml_node cell =
        images.find_child_by_attribute("id", required.id.c_str());
    // Checks run in order (missing, empty, outside, size rule) and only the first that fails is
    // reported.
    if (!cell) {
      problem(subject + " is missing");
      return;
    }
    // A missing coordinate reads as 0, so a cell without aW or aH is reported as empty.
    const int x = cell.attribute("aX").as_int();
    const int y = cell.attribute("aY").as_int();
    const int width = cell.attribute("aW").as_int();
    const int height = cell.attribute("aH").as_int();
    // E.g. aX 100 and aW 40 in a 128-wide picture give 140 > 128: outside.
    if (width <= 0 || height <= 0)
      problem(subject + " is empty");
    else if (x < 0 || y < 0 || x + width > picture.width ||
             y + height > picture.height)
      problem(subject + " reaches outside the atlas picture");
    else if (const std::string why = required.size.violation(width, height);
             !why.empty())
      problem(subject + " " + why);
  }

  // ---- fonts
  // -----------------------------------------------------------------
  void fonts() {
    // Gathers every code point of every row of strings.xml from 0x20 up; control characters such
    // as a line break are left out.
    std::set<wchar_t> characters;
    if (pugi::xml_document *strings = manager_.get_xml("xml strings.xml")) {
      VEX::XC_STRING_TABLE table;
      table.load(strings);
      // Rows are counted from 1 to get_row_count inclusive.
      for (int32_t row = 1; row <= table.get_row_count(); ++row)
        for (wchar_t code : pugi::as_wide(table.get_by_row(row)))
          if (code >= 0x20)
            characters.insert(code);
    }
    pugi::xml_document *list = manager_.get_xml("xml fonts.xml");
    if (!list)
      return;
    std::set<std::string> names;
    // Names are collected before any check, so a font listed with a broken page or description
    // still counts as present in fonts.xml.
    for (pugi::xml_node entry : list->child("fonts").children()) {
      const std::string name = entry.attribute("name").as_string();
      names.insert(name);
      texture(entry.attribute("texture").as_string(), "the page of " + name);
      const std::string xml = entry.attribute("xml").as_string();
      // With an unmounted folder the glyph coverage of this font is not checked.
      if (!folder_mounted(xml))
        continue;
      pugi::xml_document *description = manager_.get_xml(xml);
      if (!description) {
        problem(xml + " (the description of " + name +
                "): missing or does not parse");
        continue;
      }
      std::set<wchar_t> glyphs;
      for (pugi::xml_node glyph :
           description->child("font").child("chars").children("char"))
        glyphs.insert(static_cast<wchar_t>(glyph.attribute("id").as_uint()));
      // Without strings.xml the set is empty and no font is said to lack a character.
      for (wchar_t code : characters)
        if (!glyphs.count(code))
          problem("font " + name + " lacks " + code_point(code) +
                  ", which strings.xml uses");
    }
    for (const std::string &name : required_fonts())
      if (!names.count(name))
        problem("font " + name + " is not in fonts.xml");
  }

  // ---- sounds
  // ----------------------------------------------------------------
  void sound_list() {
    pugi::xml_document *list = manager_.get_xml("xml sounds.xml");
    if (!list)
      return;
    std::set<std::string> names;
    for (pugi::xml_node entry : list->child("sounds").children()) {
      const std::string name = entry.attribute("name").as_string();
      const std::string path = entry.attribute("path").as_string();
      names.insert(name);
      if (!folder_mounted(path))
        continue;
      // buffcount and streamed are passed as listed; missing ones read as 0 and false.
      if (!manager_.get_sound(path, entry.attribute("buffcount").as_int(),
                              entry.attribute("streamed").as_bool()))
        problem("sound " + name + " (" + path +
                "): missing or does not decode");
    }
    for (const std::string &name : required_sounds())
      if (!names.count(name))
        problem("sound " + name + " is not in sounds.xml");
  }

  // Declaration order is construction order: the file system and both factories must precede
  // manager_.
  VEX::XC_FILE_SYSTEM files_;
  DECODING_TEXTURES textures_;
  DECODING_SOUNDS sounds_;
  VEX::XC_RESOURCE_MANAGER manager_;
  std::string password_;
  std::vector<std::string> problems_;
};

} // namespace

// Returns the problems of one full check; the manager and all loaded resources go away with the
// temporary checker.
std::vector<std::string> check_resources(const std::string &start_folder,
                                         const std::string &password) {
  // The file system moves into the data folder; a relative start would then
  // point elsewhere.
  return RESOURCE_CHECK(std::filesystem::absolute(start_folder).string(),
                        password)
      .run();
}

} // namespace datacheck
