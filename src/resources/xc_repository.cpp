/*
 * Lookup, marking and unloading over the name-ordered entry map; the manager passes its entry
 * loader into collect_garbage and erases marked repositories itself.
 */
#include "resources/xc_repository.hpp"

#include "PRIMITIVES/xc_resource.hpp"
#include "resources/xc_entry_loader.hpp"

namespace VEX {

XC_REPOSITORY::XC_REPOSITORY(const std::string &name,
                             const std::string &password)
    : name(name), password(password) {}

XC_REPOSITORY::~XC_REPOSITORY() = default;

XC_RESOURCE *XC_REPOSITORY::find(const std::string &entry_name) const {
  const auto found = entries.find(entry_name);
  return found == entries.end() ? nullptr : found->second.get();
}

void XC_REPOSITORY::mark_for_removal(bool mark) {
  // The flag is copied into every entry, so unmarking clears each entry too.
  marked = mark ? 1 : 0;
  for (auto &[entry_name, entry] : entries)
    entry->marked = marked;
}

bool XC_REPOSITORY::has_loaded_entry() const {
  for (const auto &[entry_name, entry] : entries)
    if (entry->loaded)
      return true;
  return false;
}

int32_t XC_REPOSITORY::collect_garbage(XC_ENTRY_LOADER &loader) {
  int32_t unloaded = 0;
  // Entries holding references or never loaded make unload answer false and are not counted.
  for (auto &[entry_name, entry] : entries)
    if (loader.unload(*entry))
      ++unloaded;
  return unloaded;
}

} // namespace VEX
