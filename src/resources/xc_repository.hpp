// One mounted folder or ZIP archive: its entries by name, the password its
// archive was mounted with, and whether it is marked for removal.
//
// The repository owns its entries. Names are compared byte by byte. A
// marked repository keeps answering lookups until a garbage-collection pass
// finds none of its entries loaded; then the manager deletes it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "PRIMITIVES/xc_resource.hpp"

namespace VEX {

class XC_ENTRY_LOADER;

class XC_REPOSITORY {
public:
  using ENTRIES = std::map<std::string, std::unique_ptr<XC_RESOURCE>>;

  XC_REPOSITORY(const std::string &name, const std::string &password);
  ~XC_REPOSITORY();
  XC_REPOSITORY(const XC_REPOSITORY &) = delete;
  XC_REPOSITORY &operator=(const XC_REPOSITORY &) = delete;

  int32_t count() const { return static_cast<int32_t>(entries.size()); }
  // Null when no entry has that name.
  XC_RESOURCE *find(const std::string &entry_name) const;
  // Marks the repository and every entry; sets them back without.
  void mark_for_removal(bool mark = true);
  bool has_loaded_entry() const;
  // Unloads every entry that holds no reference; the number unloaded.
  int32_t collect_garbage(XC_ENTRY_LOADER &loader);

  // The path as mounted, for example "xml/Levels".
  std::string name;
  // Empty for none.
  std::string password;
  ENTRIES entries;
  uint8_t marked = 0;
};

} // namespace VEX
