// The engine's access to files, folders and ZIP archives.
//
// The data folder is "Resources" beside the program (found through
// /proc/self/exe); the file system creates it when missing and makes it the
// current folder, so every data path of the program is relative to it. Tests
// construct their own instance over a folder of their choice. Paths use '/';
// names are case-sensitive and folder listings are sorted by name.
//
// Reads of resource entries answer 1, -109 (short or broken data), -108 (file
// or entry not found or not openable) or -1 (no container, archive or entry
// refused). A broken or refused archive also sets the engine's last-error text
// and raises its error slot. Main thread only.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/xc_zip_archive.hpp"

namespace VEX {

struct XC_RESOURCE;

class XC_FILE_SYSTEM {
public:
  static constexpr int32_t READ_OK = 1;
  static constexpr int32_t READ_NO_CONTAINER = -1;
  static constexpr int32_t READ_NOT_FOUND = -108;
  static constexpr int32_t READ_SHORT = -109;
  // Largest file read whole into memory, from a folder or an archive.
  static constexpr int64_t MAX_READ_SIZE = XC_ZIP_ARCHIVE::MAX_ENTRY_SIZE;
  // Values of file_magic.
  static constexpr int32_t MAGIC_ZIP = 0x04034B50;
  static constexpr int32_t MAGIC_RAR = 0x21726152;
  static constexpr int32_t MAGIC_PNG = 0x474E5089;

  // The most recently constructed instance, null when none lives.
  static XC_FILE_SYSTEM *instance;

  // The program's instance over the executable's folder, made on first call.
  static XC_FILE_SYSTEM *fGetFileSystem();
  // The folder of the running program, without a trailing '/'.
  static std::string executable_folder();

  // Fixes the data folder below start_folder, creates it when missing and
  // makes it the current folder; reports "Cant create \"Resources\"directory"
  // when that fails and leaves the current folder as it was.
  explicit XC_FILE_SYSTEM(const std::string &start_folder);
  ~XC_FILE_SYSTEM();
  XC_FILE_SYSTEM(const XC_FILE_SYSTEM &) = delete;
  XC_FILE_SYSTEM &operator=(const XC_FILE_SYSTEM &) = delete;

  // The start folder followed by '/'.
  const std::string &get_base_folder() const { return base_folder; }
  // The data folder followed by '/'.
  const std::string &get_resources_folder() const { return resources_folder; }
  void set_resources_folder(const std::string &folder);
  // 0 on success, -1 when the folder cannot be entered.
  int32_t set_current_folder(const std::string &path);
  const std::string &get_current_folder();

  // 0 missing, 1 file (anything but a folder), 2 folder.
  static int32_t exists(const std::string &path);
  // $XDG_DATA_HOME, or ~/.local/share; empty when there is no home.
  static std::string app_data_folder();
  // The per-user folder "<application data>/<company>/<product>/", the names
  // reduced to characters safe in a file name, created with mode 0700; empty
  // when it cannot be made.
  static std::string user_folder(const std::string &company,
                                 const std::string &product);
  // The name as user_folder makes it a folder name: one level, no
  // separator, never "." or "..", never hidden.
  static std::string folder_name(const std::string &name);
  // Creates every missing folder of the path; true when it ends a folder.
  static bool make_path(const std::string &path, mode_t mode = 0777);
  // A file is copied whole or not at all; a folder tree is copied file by
  // file, stopping at the first failure.
  static bool copy(const std::string &destination, const std::string &source);
  // Appends the sorted names of the folder's sub-folders (folders set) or of
  // its other entries, never "." or ".."; extension "*" or empty takes every
  // name, otherwise only names ending in "." + extension.
  static void list_folder(const std::string &folder,
                          std::vector<std::string> &names, bool folders,
                          const std::string &extension);
  // Appends every entry name of a ZIP archive in archive order; nothing for
  // a file that is no ZIP archive or whose directory is broken (reported).
  static void list_zip(const std::string &path,
                       std::vector<std::string> &names);
  // The first four bytes as a little-endian value when they are one of the
  // MAGIC_ values, 0 for anything else, -1 when the file cannot be opened.
  static int32_t file_magic(const std::string &path);

  // Reads one entry from the container `folder` (relative to the data
  // folder): a plain file of a folder (buffer of its size + 1 with a 0 after
  // the data, size counted with the 0) or an entry of a ZIP archive (exact
  // size). On success `data` is a buffer from std::malloc that the caller
  // frees; otherwise both are untouched and `why`, when given, receives the
  // reason in a few words ("wrong password", "too large", ...), or stays
  // empty when the result code says it all.
  int32_t read_entry(const std::string &folder, const std::string &name,
                     const std::string &password, uint8_t *&data, int32_t &size,
                     std::string *why = nullptr) const;

  // read_entry for a resource record: on success its data holds the bytes,
  // its size their number, its kind RES_BYTES. Bytes it held before are
  // freed first. -1 for a null record.
  int32_t read_resource(XC_RESOURCE *resource,
                        std::string *why = nullptr) const;
  // Frees the bytes of a record of kind RES_BYTES or RES_RAW and empties it
  // (kind RES_NONE, no data, size 0); other kinds are left alone.
  static void free_resource(XC_RESOURCE *resource);
  // For a folder container: opens the file, kept as the record's data with
  // kind RES_FILE and its length as size; 1, or -108 when it cannot be
  // opened. An archive container answers 1 and does nothing; no container,
  // or a null record, -1.
  int32_t open_resource_file(XC_RESOURCE *resource) const;
  // Closes the open file of a RES_FILE record and empties it: not loaded,
  // kind RES_NONE, no data, size and reference count 0.
  static void close_resource_file(XC_RESOURCE *resource);

  // Offered: plain file operations.
  static bool rename(const std::string &new_path,
                     const std::string &existing_path);
  // Writes the whole file or nothing: 1, or -1 for null bytes or a failure.
  static int32_t save_bytes(const std::string &path, const void *bytes,
                            size_t length);
  // Reads exactly length bytes: 1, or -1.
  static int32_t load_bytes(const std::string &path, void *buffer,
                            size_t length);
  // Deletes a file, or a folder with everything in it (symbolic links are
  // removed, never followed); false at the first failure.
  static bool remove(const std::string &path);
  // Empties an existing file, creating the folders of its path first: 1, or
  // 0 when the path has no folder part or the file cannot be opened.
  static int32_t truncate_file(const std::string &path);
  // Tries the password on the archive's second entry (its first when it has
  // only one): 0 when that entry reads whole with it, -1000 when the archive
  // cannot be opened, -49 when it has no entry, otherwise the failed read's
  // result (-1 for a wrong password, -109 for damaged data).
  static int32_t test_archive_password(const std::string &path,
                                       const std::string &password);

private:
  std::string base_folder;
  std::string resources_folder;
  std::string current_folder;

  static bool copy_tree(const std::string &destination,
                        const std::string &source, int depth);
  static int32_t read_folder_file(const std::string &path, uint8_t *&data,
                                  int32_t &size, std::string *why);
  static int32_t read_archive_entry(const std::string &archive,
                                    const std::string &name,
                                    const std::string &password, uint8_t *&data,
                                    int32_t &size, std::string *why);
};

} // namespace VEX
