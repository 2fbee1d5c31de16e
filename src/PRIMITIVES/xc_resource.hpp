// The record of one data file known to the engine: where it lives (its
// container and its name in it), the archive password, and its loaded form
// with a reference count.
//
// The resource manager owns the records; the file system fills data with
// the file's bytes and the manager turns them into a typed form. The record
// itself never frees data: whoever unloads it frees it by kind first. No
// lock; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace VEX {

// What XC_RESOURCE::data holds.
constexpr int32_t RES_NONE = 0;
constexpr int32_t RES_BYTES = 1;   // the file's bytes, before a typed load
constexpr int32_t RES_TEXTURE = 2; // an XC_TEXTURE
constexpr int32_t RES_SOUND = 3;   // an XC_SOUND over the file's bytes
constexpr int32_t RES_XML = 4;     // a parsed XML document
constexpr int32_t RES_RAW = 5;     // the file's bytes, as read
constexpr int32_t RES_FILE = 6;    // an open file

struct XC_RESOURCE {
  // The entry's name inside its repository.
  std::string name;
  // The container path handed to the file system.
  std::string folder;
  // Empty unless the repository was mounted with one.
  std::string password;
  // Bytes the file system delivered; 0 when nothing is loaded.
  int32_t size = 0;
  // The loaded form (see kind); null when nothing is loaded. Not owned.
  void *data = nullptr;
  // May go below 0 when releases outnumber gets.
  int32_t count = 0;
  int32_t kind = RES_NONE;
  uint8_t loaded = 0;
  uint8_t marked = 0;

  // Splits a listed path at its last '/': the rest is the name, the part up
  // to and including the '/' the folder. A path without '/', or ending in
  // '/' (a folder entry of an archive), is the name as a whole with an empty
  // folder.
  explicit XC_RESOURCE(const std::string &listed_path);

  static std::unique_ptr<XC_RESOURCE> create(const std::string &listed_path);

  // One reference less; answers whether none is left (0 or below).
  bool release() { return --count <= 0; }
};

} // namespace VEX
