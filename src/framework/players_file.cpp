/*
 * Reads, serialises and writes the players document. A read has four outcomes: missing, read with
 * a root element, damaged (the file is set aside with a notice), or unreadable (a message box,
 * with the file left in place). A write first serialises the document to bytes, creates the folder
 * when needed, writes the bytes in one call and tells the player when any step fails.
 */
#include "framework/players_file.hpp"

#include <sstream>

#include "framework/damaged_file.hpp"
#include "platform/write_whole_file.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_message_box.hpp"

namespace VEX_GF {

PLAYERS_FILE_READ read_players_file(const std::string &path,
                                    pugi::xml_document &document) {
  if (VEX::XC_FILE_SYSTEM::exists(path) != 1)
    return PLAYERS_FILE_READ::MISSING;
  // A parse that succeeds but yields no root element is handled like damage below, so only a tree
  // with a root is ever answered as READ.
  const pugi::xml_parse_result parsed = document.load_file(path.c_str());
  if (parsed && document.document_element())
    return PLAYERS_FILE_READ::READ;
  // Resetting drops whatever pugixml recovered, so the caller never works on a partial tree.
  document.reset();
  // Reaching here with parsed true means the file parsed but held no element; otherwise
  // is_damaged's answer decides between setting the file aside and a plain read failure.
  if (parsed || is_damaged(parsed)) {
    set_damaged_file_aside(path, "The game starts without players.");
    return PLAYERS_FILE_READ::DAMAGED;
  }
  VEX::message_box("The players cannot be read from \"" + path + "\".",
                   "Reading failed");
  return PLAYERS_FILE_READ::UNREADABLE;
}

std::string players_file_bytes(const pugi::xml_document &document) {
  std::ostringstream bytes;
  document.save(bytes, "\t", pugi::format_indent | pugi::format_write_bom,
                pugi::encoding_utf8);
  return bytes.str();
}

bool write_players_file(const std::string &folder,
                        const pugi::xml_document &document) {
  // The name is appended without a separator, so the folder must already end with one.
  const std::string path = folder + PLAYERS_FILE_NAME;
  const std::string bytes = players_file_bytes(document);
  // The steps run in order and stop at the first failure: an empty folder fails at once, a folder
  // that exists (answer 2) skips make_path, and the file is written only once the folder is there.
  const bool saved =
      !folder.empty() &&
      (VEX::XC_FILE_SYSTEM::exists(folder) == 2 ||
       VEX::XC_FILE_SYSTEM::make_path(folder, 0700)) &&
      VEX::write_whole_file(
          path, reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
  if (!saved)
    VEX::message_box("The players could not be saved to \"" + path +
                         "\". Your progress since the last save will be lost "
                         "when the game ends.",
                     "Saving failed");
  return saved;
}

} // namespace VEX_GF
