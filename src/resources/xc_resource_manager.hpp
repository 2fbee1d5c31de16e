// The engine's registry of every data file the game reads.
//
// It mounts repositories (the data folder itself, folders below it and ZIP
// archives, optionally protected by a password), lists their files as
// entries without reading them, and hands out the loaded forms by name:
// textures, XML documents, sounds and raw bytes. Each entry loads on its
// first get, counts its references, and is unloaded only by a
// garbage-collection pass.
//
// Resource names: "<repository> <entry>" with exactly one blank names an
// entry of a mounted repository; a name without a blank (or whose first word
// names no mounted repository) is searched in the main repository and then
// in every repository in mount order; two or more blanks name nothing.
// Archive entries are named by their full path inside the archive.
//
// Entries replaced by a later mount, or left by an unmount, while loaded stay
// alive until a pass can unload them, so whatever they handed out stays
// valid for its holders. The file system and the factories must outlive the
// manager, whose end frees every loaded form. Main thread only; no lock.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "resources/xc_entry_loader.hpp"
#include "resources/xc_repository.hpp"

namespace pugi {
class xml_document;
}

namespace VEX {

class XC_FILE_SYSTEM;
class XC_TEXTURE;
class XC_SOUND;
class XC_TEXTURE_FACTORY;
class XC_SOUND_FACTORY;

class XC_RESOURCE_MANAGER {
public:
  // Results of mounting.
  static constexpr int32_t MOUNTED = 1;
  static constexpr int32_t NOTHING_FOUND = -1;
  static constexpr int32_t ALREADY_MOUNTED = -110;

  // Without a texture factory no texture loads and get_texture answers
  // null; without a sound factory no sound loads.
  XC_RESOURCE_MANAGER(const XC_FILE_SYSTEM &file_system,
                      XC_TEXTURE_FACTORY *textures, XC_SOUND_FACTORY *sounds);
  ~XC_RESOURCE_MANAGER();
  XC_RESOURCE_MANAGER(const XC_RESOURCE_MANAGER &) = delete;
  XC_RESOURCE_MANAGER &operator=(const XC_RESOURCE_MANAGER &) = delete;

  // ---- mounting -----------------------------------------------------------
  // An empty path mounts the main repository, any other path the folder or
  // archive of that path inside the data folder. An absolute path, or one
  // with a ".." part, is refused (reported, NOTHING_FOUND). MOUNTED;
  // NOTHING_FOUND for a missing path or an empty listing; ALREADY_MOUNTED
  // when mounted with the same number of files. Mounting a repository that
  // waits for removal keeps it.
  int32_t add_repository(const std::string &path,
                         const std::string &password = std::string());
  // Every file directly inside the data folder; sub-folders are not entered.
  // Reports "Main repository is empty" when there is none.
  int32_t add_main_repository();
  int32_t add_named_repository(const std::string &path,
                               const std::string &password);
  // An empty name unmounts the main repository (1 when it is now empty, else
  // 0); any other name that repository (always 1). Entries not loaded go at
  // once; loaded ones stay findable until a pass unloads them.
  int32_t remove_repository(const std::string &name);
  bool remove_main_repository();
  int32_t remove_named_repository(const std::string &name);
  XC_REPOSITORY *find_repository(const std::string &name) const;
  size_t repository_count() const { return repositories.size(); }
  size_t main_count() const { return main_entries.size(); }

  // ---- lookup -------------------------------------------------------------
  XC_RESOURCE *find(const std::string &name) const;
  // A bare entry name: the main repository, then each repository in order.
  XC_RESOURCE *find_anywhere(const std::string &name) const;
  // The entry whose loaded form is this pointer; null for null.
  XC_RESOURCE *find_by_data(const void *data) const;

  // ---- typed gets: one reference more, loading on first use ---------------
  // An entry loaded as another kind answers as a missing one.
  // Never null with a texture factory: the default texture when the name is
  // unknown or the file cannot be read (no reference taken then).
  XC_TEXTURE *get_texture(const std::string &name);
  pugi::xml_document *get_xml(const std::string &name);
  // The counts go to the sound factory at the first load only. Null, told
  // as a missing file, when the name is unknown or the file does not
  // decode.
  XC_SOUND *get_sound(const std::string &name, int32_t buffer_count,
                      bool streamed);
  // The file's bytes; their number is the entry's size.
  uint8_t *get_raw(const std::string &name);
  XC_TEXTURE *default_texture() const { return loader.default_texture(); }
  // The entry's bytes read afresh, whatever is loaded of it and without a
  // reference; empty when the name is unknown or the file cannot be read.
  // For messages that quote a line of a file already parsed.
  std::string read_text(const std::string &name) const;

  // ---- data that is not there ----------------------------------------------
  // Who hears of a picture, font or sound that could not be loaded; none
  // by default (tools and tests ask for names that may be missing).
  using MISSING_FILE_TELLER = std::function<void(const std::string &name)>;
  void set_missing_file_teller(MISSING_FILE_TELLER teller);
  // Passes the name on the first time only, so a picture drawn every frame
  // is told once.
  void tell_missing(const std::string &name);

  // ---- releases: one reference less, never an unload ----------------------
  // False for the default texture and for textures no entry holds.
  bool release_texture(XC_TEXTURE *texture);
  int32_t release_xml(const pugi::xml_document *document);
  int32_t release_sound(XC_SOUND *sound);
  bool release_by_name(const std::string &name);
  int32_t release_raw(const std::string &name);

  // ---- housekeeping -------------------------------------------------------
  // Unloads every loaded entry without references, deletes unloaded entries
  // of unmounted repositories and repositories that wait for removal once
  // nothing of theirs is loaded; the number of entries unloaded.
  int32_t collect_garbage();
  // Move every entry of a repository into the main repository (an empty
  // target) or into another repository, replacing entries of the same name;
  // moved entries still load from their container. Nothing happens when a
  // named repository is not mounted. Both answer -1.
  int32_t move_to_main(XC_REPOSITORY *repository);
  int32_t move_repository(const std::string &target, const std::string &source);

private:
  template <typename T, typename LOAD>
  T *get_typed(const std::string &name, int32_t kind, T *failure, LOAD load);
  void release_entry_of(const void *data);
  // Stores the entry under its name; a loaded entry it replaces is kept
  // aside until a pass can unload it.
  void store(XC_REPOSITORY::ENTRIES &entries,
             std::unique_ptr<XC_RESOURCE> entry);
  void move_entries(XC_REPOSITORY &source, XC_REPOSITORY::ENTRIES &target);

  const XC_FILE_SYSTEM &file_system;
  XC_ENTRY_LOADER loader;
  // The main repository.
  XC_REPOSITORY::ENTRIES main_entries;
  // In mount order.
  std::vector<std::unique_ptr<XC_REPOSITORY>> repositories;
  MISSING_FILE_TELLER missing_file_teller;
  std::set<std::string> told_missing;
  // Loaded entries that a mount replaced; no name reaches them.
  std::vector<std::unique_ptr<XC_RESOURCE>> replaced;
};

} // namespace VEX
