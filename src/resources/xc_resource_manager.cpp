// Sections: construction; mounting; unmounting; lookup; typed gets;
// releases; garbage collection and moving entries.
#include "resources/xc_resource_manager.hpp"

#include <pugixml.hpp>

#include "PRIMITIVES/string_helpers.hpp"
#include "SERVICE/xc_globals.hpp"
#include "platform/xc_file_system.hpp"

namespace VEX {
namespace {

// Repository paths come from data files: they must name something inside
// the data folder.
bool stays_inside_data_folder(const std::string &path) {
  // Precondition: path is not empty, as front() on an empty string is undefined;
  // add_named_repository checks this first.
  if (path.front() == '/' || path.front() == '\\')
    return false;
  std::string slashed = path;
  // Backslash separators become slashes before splitting, so every part between separators is
  // checked for "..".
  replace_backslashes(slashed);
  for (const std::string &part : split(slashed, '/', true))
    if (part == "..")
      return false;
  return true;
}

} // namespace

// ---- construction -----------------------------------------------------------

XC_RESOURCE_MANAGER::XC_RESOURCE_MANAGER(const XC_FILE_SYSTEM &file_system,
                                         XC_TEXTURE_FACTORY *textures,
                                         XC_SOUND_FACTORY *sounds)
    : file_system(file_system), loader(file_system, textures, sounds) {}

// Every entry is unloaded whatever its count: main entries first, then each repository's, then
// replaced ones. The maps and vectors then destroy the entries themselves.
XC_RESOURCE_MANAGER::~XC_RESOURCE_MANAGER() {
  for (auto &[name, entry] : main_entries)
    loader.force_unload(*entry);
  for (auto &repository : repositories)
    for (auto &[name, entry] : repository->entries)
      loader.force_unload(*entry);
  for (auto &entry : replaced)
    loader.force_unload(*entry);
}

// ---- mounting ---------------------------------------------------------------

int32_t XC_RESOURCE_MANAGER::add_repository(const std::string &path,
                                            const std::string &password) {
  // An empty path mounts the resources folder itself as the main repository, and the password goes
  // unused.
  return path.empty() ? add_main_repository()
                      : add_named_repository(path, password);
}

int32_t XC_RESOURCE_MANAGER::add_main_repository() {
  std::vector<std::string> names;
  XC_FILE_SYSTEM::list_folder(file_system.get_resources_folder(), names, false,
                              "*");
  if (names.empty()) {
    report_error("Main repository is empty");
    return NOTHING_FOUND;
  }
  // Names are stored last to first, so when a name is listed twice the earlier one is stored last
  // and kept.
  for (auto name = names.rbegin(); name != names.rend(); ++name)
    store(main_entries, XC_RESOURCE::create(*name));
  return MOUNTED;
}

int32_t XC_RESOURCE_MANAGER::add_named_repository(const std::string &path,
                                                  const std::string &password) {
  if (path.empty())
    return NOTHING_FOUND;
  if (!stays_inside_data_folder(path)) {
    report_error("Repository path leaves the data folder: " + path);
    return NOTHING_FOUND;
  }
  const std::string container = file_system.get_resources_folder() + path;
  std::vector<std::string> names;
  // An answer of 1 from exists is read as a file and listed as a ZIP; any other answer lists the
  // path as a folder.
  const bool archive = XC_FILE_SYSTEM::exists(container) == 1;
  if (archive)
    XC_FILE_SYSTEM::list_zip(container, names);
  else
    XC_FILE_SYSTEM::list_folder(container, names, false, "*");
  // An empty folder, an unreadable archive or a missing path all give NOTHING_FOUND without
  // creating a repository.
  if (names.empty())
    return NOTHING_FOUND;

  XC_REPOSITORY *repository = find_repository(path);
  if (repository) {
    // Mounting again cancels a pending removal.
    repository->mark_for_removal(false);
    // A remount with the same number of names counts as unchanged, and no entry is re-created. A
    // different count re-stores every listed name, and store moves loaded ones to replaced.
    if (repository->count() == static_cast<int32_t>(names.size()))
      return ALREADY_MOUNTED;
  } else {
    repositories.push_back(std::make_unique<XC_REPOSITORY>(path, password));
    repository = repositories.back().get();
  }
  // The first of two equal names wins, as when reading from the archive.
  for (auto listed = names.rbegin(); listed != names.rend(); ++listed) {
    std::unique_ptr<XC_RESOURCE> entry = XC_RESOURCE::create(*listed);
    entry->folder = path;
    // An archive entry is read by its full path inside the archive, so it
    // is named by it too.
    if (archive || !password.empty())
      entry->name = *listed;
    entry->password = password;
    store(repository->entries, std::move(entry));
  }
  return MOUNTED;
}

void XC_RESOURCE_MANAGER::store(XC_REPOSITORY::ENTRIES &entries,
                                std::unique_ptr<XC_RESOURCE> entry) {
  // operator[] makes an empty slot for a new name. An old entry that is loaded is kept in
  // replaced, so its data can still be released and collected. An unloaded one is destroyed by the
  // assignment.
  std::unique_ptr<XC_RESOURCE> &slot = entries[entry->name];
  if (slot && slot->loaded)
    replaced.push_back(std::move(slot));
  slot = std::move(entry);
}

// ---- unmounting -------------------------------------------------------------

int32_t XC_RESOURCE_MANAGER::remove_repository(const std::string &name) {
  if (name.empty())
    return remove_main_repository() ? 1 : 0;
  return remove_named_repository(name);
}

bool XC_RESOURCE_MANAGER::remove_main_repository() {
  // Unloaded main entries are dropped now; loaded ones stay marked and go in collect_garbage once
  // they unload. True only when none is left.
  for (auto entry = main_entries.begin(); entry != main_entries.end();) {
    entry->second->marked = 1;
    if (entry->second->loaded)
      ++entry;
    else
      entry = main_entries.erase(entry);
  }
  return main_entries.empty();
}

int32_t XC_RESOURCE_MANAGER::remove_named_repository(const std::string &name) {
  for (auto repository = repositories.begin(); repository != repositories.end();
       ++repository) {
    // Only the first repository with that name is handled; 1 is answered whether or not one was
    // found.
    if ((*repository)->name != name)
      continue;
    (*repository)->mark_for_removal();
    // The loop breaks right after the erase, so the erased iterator is never advanced. With
    // anything still loaded, the repository stays marked and keeps answering lookups until
    // collect_garbage removes it.
    if (!(*repository)->has_loaded_entry())
      repositories.erase(repository);
    break;
  }
  return 1;
}

XC_REPOSITORY *
XC_RESOURCE_MANAGER::find_repository(const std::string &name) const {
  for (const auto &repository : repositories)
    if (repository->name == name)
      return repository.get();
  return nullptr;
}

// ---- lookup -----------------------------------------------------------------

XC_RESOURCE *XC_RESOURCE_MANAGER::find(const std::string &name) const {
  // Example: "Levels level1.xml" has one space, so "Levels" picks the repository and "level1.xml"
  // the entry. When no repository has that name, the whole string, space included, is looked up
  // everywhere. Two or more spaces always give null.
  switch (count_spaces(name)) {
  case 0:
    return find_anywhere(name);
  case 1: {
    const size_t blank = name.find(' ');
    const XC_REPOSITORY *repository = find_repository(name.substr(0, blank));
    if (!repository)
      return find_anywhere(name);
    return repository->find(name.substr(blank + 1));
  }
  default:
    return nullptr;
  }
}

XC_RESOURCE *XC_RESOURCE_MANAGER::find_anywhere(const std::string &name) const {
  // Main entries are searched before repositories, which are searched in mounting order, so the
  // first holder of a name wins.
  const auto found = main_entries.find(name);
  if (found != main_entries.end())
    return found->second.get();
  for (const auto &repository : repositories)
    if (XC_RESOURCE *entry = repository->find(name))
      return entry;
  return nullptr;
}

XC_RESOURCE *XC_RESOURCE_MANAGER::find_by_data(const void *data) const {
  if (!data)
    return nullptr;
  // A linear scan over main entries, repositories, then replaced entries; the first entry holding
  // that pointer answers.
  for (const auto &[name, entry] : main_entries)
    if (entry->data == data)
      return entry.get();
  for (const auto &repository : repositories)
    for (const auto &[name, entry] : repository->entries)
      if (entry->data == data)
        return entry.get();
  for (const auto &entry : replaced)
    if (entry->data == data)
      return entry.get();
  return nullptr;
}

// ---- typed gets -------------------------------------------------------------

template <typename T, typename LOAD>
T *XC_RESOURCE_MANAGER::get_typed(const std::string &name, int32_t kind,
                                  T *failure, LOAD load) {
  // A loaded entry of another kind fails instead of being reloaded. Each success, cached or fresh,
  // adds one reference, so a fresh load ends with count 1 after mark_loaded set it to 0.
  XC_RESOURCE *entry = find(name);
  if (!entry)
    return failure;
  if (entry->loaded) {
    if (entry->kind != kind)
      return failure;
    ++entry->count;
    return static_cast<T *>(entry->data);
  }
  // A failed load leaves the entry unloaded, so the next get reads the file again.
  T *loaded = load(*entry);
  if (!loaded)
    return failure;
  ++entry->count;
  return loaded;
}

XC_TEXTURE *XC_RESOURCE_MANAGER::get_texture(const std::string &name) {
  XC_TEXTURE *texture = get_typed(
      name, RES_TEXTURE, default_texture(),
      [this](XC_RESOURCE &entry) { return loader.load_texture(entry); });
  // Any failure to find or load answers the default texture, so comparing with it detects the
  // miss; an empty name is never reported.
  if (texture == default_texture() && !name.empty())
    tell_missing(name);
  return texture;
}

pugi::xml_document *XC_RESOURCE_MANAGER::get_xml(const std::string &name) {
  return get_typed<pugi::xml_document>(
      name, RES_XML, nullptr,
      [this](XC_RESOURCE &entry) { return loader.load_xml(entry); });
}

XC_SOUND *XC_RESOURCE_MANAGER::get_sound(const std::string &name,
                                         int32_t buffer_count, bool streamed) {
  XC_SOUND *sound =
      get_typed<XC_SOUND>(name, RES_SOUND, nullptr, [&](XC_RESOURCE &entry) {
        return loader.load_sound(entry, buffer_count, streamed);
      });
  // Without a sound factory no sound loads, whatever its file holds.
  if (!sound && loader.loads_sounds())
    tell_missing(name);
  return sound;
}

uint8_t *XC_RESOURCE_MANAGER::get_raw(const std::string &name) {
  return get_typed<uint8_t>(name, RES_RAW, nullptr, [this](XC_RESOURCE &entry) {
    return loader.load_raw(entry);
  });
}

std::string XC_RESOURCE_MANAGER::read_text(const std::string &name) const {
  const XC_RESOURCE *entry = find(name);
  if (!entry)
    return std::string();
  // A temporary entry with only the name, folder and password reads the bytes afresh. The cached
  // entry's data, kind and count stay untouched, and no reference is taken.
  XC_RESOURCE copy(std::string{});
  copy.name = entry->name;
  copy.folder = entry->folder;
  copy.password = entry->password;
  if (file_system.read_resource(&copy) != XC_FILE_SYSTEM::READ_OK)
    return std::string();
  // The text holds exactly size bytes, embedded zeros included; its encoding is not checked.
  std::string text(static_cast<const char *>(copy.data),
                   static_cast<size_t>(copy.size));
  XC_FILE_SYSTEM::free_resource(&copy);
  return text;
}

void XC_RESOURCE_MANAGER::set_missing_file_teller(MISSING_FILE_TELLER teller) {
  missing_file_teller = std::move(teller);
}

void XC_RESOURCE_MANAGER::tell_missing(const std::string &name) {
  // Each name is told at most once per manager, since insert answers false for a name already
  // told. Without a teller, nothing is recorded.
  if (missing_file_teller && told_missing.insert(name).second)
    missing_file_teller(name);
}

// ---- releases ---------------------------------------------------------------

void XC_RESOURCE_MANAGER::release_entry_of(const void *data) {
  if (XC_RESOURCE *entry = find_by_data(data))
    entry->release();
}

bool XC_RESOURCE_MANAGER::release_texture(XC_TEXTURE *texture) {
  // Releasing the default texture is refused before any search.
  if (!texture || texture == default_texture())
    return false;
  XC_RESOURCE *entry = find_by_data(texture);
  if (!entry)
    return false;
  entry->release();
  return true;
}

int32_t XC_RESOURCE_MANAGER::release_xml(const pugi::xml_document *document) {
  release_entry_of(document);
  // 0 whether or not an entry held the document.
  return 0;
}

int32_t XC_RESOURCE_MANAGER::release_sound(XC_SOUND *sound) {
  release_entry_of(sound);
  return 0;
}

bool XC_RESOURCE_MANAGER::release_by_name(const std::string &name) {
  XC_RESOURCE *entry = find(name);
  if (!entry)
    return false;
  entry->release();
  return true;
}

int32_t XC_RESOURCE_MANAGER::release_raw(const std::string &name) {
  release_by_name(name);
  return 0;
}

// ---- garbage collection and moving entries ----------------------------------

int32_t XC_RESOURCE_MANAGER::collect_garbage() {
  int32_t unloaded = 0;
  for (auto repository = repositories.begin();
       repository != repositories.end();) {
    // Every repository is swept, marked or not.
    unloaded += (*repository)->collect_garbage(loader);
    // An unmounted repository goes as soon as nothing of it is loaded, even
    // when some of its entries were never loaded at all.
    if ((*repository)->marked && !(*repository)->has_loaded_entry())
      repository = repositories.erase(repository);
    else
      ++repository;
  }
  // Main entries marked by remove_main_repository are erased once they unload. Unmarked ones stay
  // listed, but empty.
  for (auto entry = main_entries.begin(); entry != main_entries.end();) {
    const bool now_unloaded = loader.unload(*entry->second);
    if (now_unloaded)
      ++unloaded;
    if (now_unloaded && entry->second->marked)
      entry = main_entries.erase(entry);
    else
      ++entry;
  }
  // Replaced entries no longer have a name slot. Each leaves the list once its last reference is
  // released and it unloads.
  for (auto entry = replaced.begin(); entry != replaced.end();) {
    if (loader.unload(**entry)) {
      ++unloaded;
      entry = replaced.erase(entry);
    } else {
      ++entry;
    }
  }
  return unloaded;
}

void XC_RESOURCE_MANAGER::move_entries(XC_REPOSITORY &source,
                                       XC_REPOSITORY::ENTRIES &target) {
  // Moving a map onto itself would empty the map being walked, so it is skipped.
  if (&source.entries == &target)
    return;
  XC_REPOSITORY::ENTRIES moving;
  // The source is emptied first by swapping, so store writes only into the target while the loop
  // walks the detached map. The source repository stays mounted with no entries.
  moving.swap(source.entries);
  for (auto &[name, entry] : moving)
    store(target, std::move(entry));
}

int32_t XC_RESOURCE_MANAGER::move_to_main(XC_REPOSITORY *repository) {
  if (repository)
    move_entries(*repository, main_entries);
  // -1 is answered in every case, moved or not.
  return -1;
}

int32_t XC_RESOURCE_MANAGER::move_repository(const std::string &target,
                                             const std::string &source) {
  XC_REPOSITORY *from = find_repository(source);
  if (!from)
    return -1;
  // An empty target means the main entries.
  if (target.empty())
    return move_to_main(from);
  // Nothing moves when no repository has the target name.
  if (XC_REPOSITORY *to = find_repository(target))
    move_entries(*from, to->entries);
  return -1;
}

} // namespace VEX
