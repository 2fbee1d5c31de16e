// Sections: the instance and its folders; tests and folder operations;
// listings; reading entries; offered file operations.
#include "platform/xc_file_system.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>

#include "PRIMITIVES/string_helpers.hpp"
#include "PRIMITIVES/xc_resource.hpp"
#include "SERVICE/xc_globals.hpp"
#include "platform/write_whole_file.hpp"
#include "platform/xc_zip_archive.hpp"

namespace VEX {
namespace {

// Folder trees deeper than this are not copied: a link that leads back up
// the tree would never end otherwise.
constexpr int MAX_COPY_DEPTH = 32;

// A path made only of slashes, such as "/", comes back empty; "/a//" becomes "/a".
std::string without_trailing_slashes(std::string path) {
  while (!path.empty() && path.back() == '/')
    path.pop_back();
  return path;
}

// A null or relative value counts as unusable.
bool is_absolute(const char *path) {
  return path && path[0] == '/';
}

// Letters, digits, blank, '.', '_', '-' and every non-ASCII byte stay; the
// rest becomes '_'. Leading dots and blanks go, so the name is never "." or
// ".." and never hidden.
std::string safe_file_name(const std::string &name) {
  std::string safe;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    const bool keep = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') ||
                      (u >= '0' && u <= '9') || u == ' ' || u == '.' ||
                      u == '_' || u == '-' || u >= 0x80;
    safe += keep ? c : '_';
  }
  // Example: "../Game" maps '/' to '_', giving ".._Game", and dropping the leading dots leaves
  // "_Game"; a name of only dots and blanks ends as "_".
  const size_t first = safe.find_first_not_of(". ");
  safe = first == std::string::npos ? std::string() : safe.substr(first);
  while (!safe.empty() && safe.back() == ' ')
    safe.pop_back();
  return safe.empty() ? "_" : safe;
}

} // namespace

// ---- the instance and its folders -----------------------------------------

XC_FILE_SYSTEM *XC_FILE_SYSTEM::instance = nullptr;

// A function-local static, so the instance is built on the first call, which also makes it the
// registered instance, and is destroyed at program exit.
XC_FILE_SYSTEM *XC_FILE_SYSTEM::fGetFileSystem() {
  static XC_FILE_SYSTEM file_system(executable_folder());
  return &file_system;
}

// readlink writes no terminating 0, and a result that fills the buffer may be cut short, so only a
// shorter one is used. Otherwise the current folder plus a made-up "/program" is used, so that
// stripping the last part gives the current folder. With both failing, or for a program directly
// under the root, the answer is "/".
std::string XC_FILE_SYSTEM::executable_folder() {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  std::string path;
  if (length > 0 && static_cast<size_t>(length) < sizeof buffer)
    path.assign(buffer, static_cast<size_t>(length));
  else if (::getcwd(buffer, sizeof buffer))
    path = std::string(buffer) + "/program";
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
}

XC_FILE_SYSTEM::XC_FILE_SYSTEM(const std::string &start_folder) {
  // The instance is registered before any check, so a constructor that fails to create the folder
  // still leaves itself as the instance.
  instance = this;
  std::string start = start_folder;
  replace_backslashes(start);
  start = without_trailing_slashes(start);
  // current_folder records the start folder even when the change into the data folder below fails.
  current_folder = start.empty() ? "/" : start;
  base_folder = start + "/";
  resources_folder = start + "/Resources/";
  // A file of that name counts as missing: creating the folder then fails.
  if (exists(resources_folder) != 2 && !make_path(resources_folder)) {
    report_error("Cant create \"Resources\"directory");
    return;
  }
  // The result is not checked: a folder that exists but cannot be entered leaves the process where
  // it was.
  set_current_folder(resources_folder);
}

XC_FILE_SYSTEM::~XC_FILE_SYSTEM() {
  // Only the instance still registered clears the pointer, so destroying an older instance keeps a
  // newer one registered.
  if (instance == this)
    instance = nullptr;
}

// The folder is neither created nor entered. An empty value becomes "/".
void XC_FILE_SYSTEM::set_resources_folder(const std::string &folder) {
  resources_folder = folder;
  replace_backslashes(resources_folder);
  if (resources_folder.empty() || resources_folder.back() != '/')
    resources_folder += '/';
}

int32_t XC_FILE_SYSTEM::set_current_folder(const std::string &path) {
  if (path.empty() || ::chdir(path.c_str()) != 0)
    return -1;
  // The path is stored as given, possibly relative; get_current_folder replaces it with the
  // absolute one.
  current_folder = path;
  replace_backslashes(current_folder);
  return 0;
}

const std::string &XC_FILE_SYSTEM::get_current_folder() {
  char buffer[PATH_MAX];
  // When getcwd fails, the last stored value is answered.
  if (::getcwd(buffer, sizeof buffer))
    current_folder = buffer;
  return current_folder;
}

// ---- tests and folder operations ------------------------------------------

int32_t XC_FILE_SYSTEM::exists(const std::string &path) {
  struct stat status;
  // stat follows symbolic links, so a link to a folder answers 2 and a dangling link 0.
  if (path.empty() || ::stat(path.c_str(), &status) != 0)
    return 0;
  return S_ISDIR(status.st_mode) ? 2 : 1;
}

std::string XC_FILE_SYSTEM::app_data_folder() {
  // A relative XDG_DATA_HOME is ignored. HOME is tried next, then the password-file entry of the
  // real user id.
  const char *data_home = std::getenv("XDG_DATA_HOME");
  if (is_absolute(data_home))
    return without_trailing_slashes(data_home);
  const char *home = std::getenv("HOME");
  if (!is_absolute(home)) {
    const passwd *user = ::getpwuid(::getuid());
    home = user ? user->pw_dir : nullptr;
  }
  if (!is_absolute(home))
    return std::string();
  return without_trailing_slashes(home) + "/.local/share";
}

std::string XC_FILE_SYSTEM::user_folder(const std::string &company,
                                        const std::string &product) {
  const std::string base = app_data_folder();
  if (base.empty())
    return std::string();
  // Example: company "My Co" and product "../Game" give "<base>/My Co/_Game/".
  const std::string folder = base + "/" + safe_file_name(company) + "/" +
                             safe_file_name(product) + "/";
  // The mode 0700 applies only to the folders this call creates; existing ones keep theirs.
  return make_path(folder, 0700) ? folder : std::string();
}

std::string XC_FILE_SYSTEM::folder_name(const std::string &name) {
  return safe_file_name(name);
}

bool XC_FILE_SYSTEM::make_path(const std::string &path, mode_t mode) {
  if (path.empty())
    return false;
  std::string clean = path;
  replace_backslashes(clean);
  // A file already at the path answers false at the end, since mkdir is skipped for any existing
  // prefix.
  if (exists(clean) == 2)
    return true;
  // Each part keeps its '/', so every prefix names a folder.
  std::string prefix;
  for (const std::string &part : split(clean, '/', false)) {
    prefix += part;
    // EEXIST is tolerated in case the folder appeared between the test and mkdir.
    if (exists(prefix) == 0 && ::mkdir(prefix.c_str(), mode) != 0 &&
        errno != EEXIST)
      return false;
  }
  return exists(clean) == 2;
}

bool XC_FILE_SYSTEM::copy(const std::string &destination,
                          const std::string &source) {
  if (destination.empty() || source.empty())
    return false;
  // The depth starts at 0, so at most MAX_COPY_DEPTH + 1 levels of folders below the source are
  // entered.
  return copy_tree(destination, source, 0);
}

bool XC_FILE_SYSTEM::copy_tree(const std::string &destination,
                               const std::string &source, int depth) {
  switch (exists(source)) {
  case 1: {
    uint8_t *data = nullptr;
    int32_t size = 0;
    // Files are read whole into memory, so a file above MAX_READ_SIZE cannot be copied.
    if (read_folder_file(source, data, size, nullptr) != READ_OK)
      return false;
    // The size counts the 0 that the read puts after the data.
    const bool written = write_whole_file(destination, data, size - 1);
    std::free(data);
    return written;
  }
  case 2: {
    if (depth > MAX_COPY_DEPTH)
      return false;
    // A file in place of the destination folder makes make_path fail and ends the copy.
    if (exists(destination) != 2 && !make_path(destination))
      return false;
    std::vector<std::string> names;
    // Sub-folders come first, then the other entries, each group sorted; entries already copied
    // stay when a later one fails.
    list_folder(source, names, true, "*");
    list_folder(source, names, false, "*");
    for (const std::string &name : names)
      if (!copy_tree(destination + "/" + name, source + "/" + name, depth + 1))
        return false;
    return true;
  }
  default:
    return false;
  }
}

// ---- listings ---------------------------------------------------------------

void XC_FILE_SYSTEM::list_folder(const std::string &folder,
                                 std::vector<std::string> &names, bool folders,
                                 const std::string &extension) {
  DIR *directory = ::opendir(folder.c_str());
  // An unreadable or missing folder appends nothing.
  if (!directory)
    return;
  const bool every_name = extension.empty() || extension == "*";
  // Example: extension "png" gives the suffix ".png"; "a.png" matches, while "png" is too short
  // and "a.PNG" differs in case.
  const std::string suffix = "." + extension;
  std::vector<std::string> found;
  while (const dirent *item = ::readdir(directory)) {
    const std::string name = item->d_name;
    if (name == "." || name == "..")
      continue;
    if (!every_name &&
        (name.size() < suffix.size() ||
         name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0))
      continue;
    // The test follows links, so a link to a folder is listed among the folders.
    if ((exists(folder + "/" + name) == 2) == folders)
      found.push_back(name);
  }
  ::closedir(directory);
  // Only the new names are sorted; names already in the vector keep their place.
  std::sort(found.begin(), found.end());
  names.insert(names.end(), found.begin(), found.end());
}

void XC_FILE_SYSTEM::list_zip(const std::string &path,
                              std::vector<std::string> &names) {
  // Checking the signature first means a missing file or a non-ZIP file yields nothing and no
  // error report.
  if (file_magic(path) != MAGIC_ZIP)
    return;
  XC_ZIP_ARCHIVE archive(path);
  if (!archive.is_open() || !archive.list(names))
    report_error(archive.error);
}

int32_t XC_FILE_SYSTEM::file_magic(const std::string &path) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0)
    return -1;
  struct stat status;
  uint8_t bytes[4];
  // Opening a folder read-only succeeds, so fstat is what tells a folder apart and makes it answer
  // -1.
  const bool is_folder = ::fstat(file, &status) == 0 && S_ISDIR(status.st_mode);
  const ssize_t got = is_folder ? -1 : ::read(file, bytes, sizeof bytes);
  ::close(file);
  if (is_folder)
    return -1;
  if (got != 4)
    return 0;
  // Byte 0 is the lowest: 0x50, 0x4B, 0x03, 0x04 give 0x04034B50, which is MAGIC_ZIP.
  const int32_t value =
      static_cast<int32_t>(uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 |
                           uint32_t{bytes[2]} << 16 | uint32_t{bytes[3]} << 24);
  return value == MAGIC_ZIP || value == MAGIC_RAR || value == MAGIC_PNG ? value
                                                                        : 0;
}

// ---- reading entries --------------------------------------------------------

int32_t XC_FILE_SYSTEM::read_entry(const std::string &folder,
                                   const std::string &name,
                                   const std::string &password, uint8_t *&data,
                                   int32_t &size, std::string *why) const {
  // The container is looked up under the data folder: a folder means a plain file inside it, and
  // anything else that exists is treated as an archive.
  const std::string container = resources_folder + folder;
  switch (exists(container)) {
  case 2:
    return read_folder_file(container + "/" + name, data, size, why);
  case 1:
    return read_archive_entry(container, name, password, data, size, why);
  default:
    return READ_NO_CONTAINER;
  }
}

int32_t XC_FILE_SYSTEM::read_folder_file(const std::string &path,
                                         uint8_t *&data, int32_t &size,
                                         std::string *why) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0)
    return READ_NOT_FOUND;
  struct stat status;
  // Anything but a regular file, such as a folder or a device, counts as not found.
  if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(file);
    return READ_NOT_FOUND;
  }
  if (status.st_size > MAX_READ_SIZE) {
    ::close(file);
    report_error("File " + path + " is too large");
    if (why)
      *why = "too large";
    return READ_NOT_FOUND;
  }
  const size_t length = static_cast<size_t>(status.st_size);
  // One extra byte holds a terminating 0, so text data can be read as a C string; the size
  // answered counts it.
  auto *buffer = static_cast<uint8_t *>(std::malloc(length + 1));
  if (!buffer) {
    ::close(file);
    return READ_NOT_FOUND;
  }
  size_t done = 0;
  while (done < length) {
    const ssize_t got = ::read(file, buffer + done, length - done);
    // A read interrupted by a signal is retried. A read of 0 means the file ended early, for
    // example because it shrank after fstat.
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      break;
    done += static_cast<size_t>(got);
  }
  ::close(file);
  if (done < length) {
    // A short read frees the buffer and leaves data and size untouched.
    std::free(buffer);
    return READ_SHORT;
  }
  buffer[length] = 0;
  data = buffer;
  size = static_cast<int32_t>(length + 1);
  return READ_OK;
}

int32_t XC_FILE_SYSTEM::read_archive_entry(const std::string &archive,
                                           const std::string &name,
                                           const std::string &password,
                                           uint8_t *&data, int32_t &size,
                                           std::string *why) {
  // An empty name is refused without opening the archive.
  if (name.empty())
    return READ_NOT_FOUND;
  XC_ZIP_ARCHIVE zip(archive);
  const int32_t read = zip.is_open() ? zip.read(name, password, data, size)
                                     : XC_ZIP_ARCHIVE::READ_FAILED;
  // A missing entry is answered quietly. Damaged data becomes READ_SHORT, and every other failure,
  // including an archive that cannot be opened, becomes READ_NO_CONTAINER, with the archive's
  // error reported and its reason passed on.
  if (read == XC_ZIP_ARCHIVE::READ_OK)
    return READ_OK;
  if (read == XC_ZIP_ARCHIVE::READ_NOT_FOUND)
    return READ_NOT_FOUND;
  report_error(zip.error);
  if (why)
    *why = zip.reason;
  return read == XC_ZIP_ARCHIVE::READ_BAD_DATA ? READ_SHORT : READ_NO_CONTAINER;
}

int32_t XC_FILE_SYSTEM::read_resource(XC_RESOURCE *resource,
                                      std::string *why) const {
  if (!resource)
    return READ_NO_CONTAINER;
  uint8_t *data = nullptr;
  int32_t size = 0;
  const int32_t result = read_entry(resource->folder, resource->name,
                                    resource->password, data, size, why);
  // The old bytes are freed only after a successful read, so a failed read leaves the record as it
  // was.
  if (result != READ_OK)
    return result;
  free_resource(resource);
  resource->data = data;
  resource->size = size;
  resource->kind = RES_BYTES;
  return READ_OK;
}

void XC_FILE_SYSTEM::free_resource(XC_RESOURCE *resource) {
  // Records of other kinds, such as an open RES_FILE, are left alone here.
  if (!resource || (resource->kind != RES_BYTES && resource->kind != RES_RAW))
    return;
  std::free(resource->data);
  resource->data = nullptr;
  resource->size = 0;
  resource->kind = RES_NONE;
}

int32_t XC_FILE_SYSTEM::open_resource_file(XC_RESOURCE *resource) const {
  if (!resource)
    return READ_NO_CONTAINER;
  const std::string container = resources_folder + resource->folder;
  switch (exists(container)) {
  // An archive container returns success without opening anything or changing the record.
  case 1:
    return READ_OK;
  case 2:
    break;
  default:
    return READ_NO_CONTAINER;
  }
  const std::string path = container + "/" + resource->name;
  struct stat status;
  // Files too long for the int32_t size are refused as not found.
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
      status.st_size > INT32_MAX)
    return READ_NOT_FOUND;
  std::FILE *file = std::fopen(path.c_str(), "rb");
  if (!file)
    return READ_NOT_FOUND;
  resource->data = file;
  resource->size = static_cast<int32_t>(status.st_size);
  resource->kind = RES_FILE;
  return READ_OK;
}

void XC_FILE_SYSTEM::close_resource_file(XC_RESOURCE *resource) {
  if (!resource || resource->kind != RES_FILE)
    return;
  if (resource->data)
    std::fclose(static_cast<std::FILE *>(resource->data));
  resource->data = nullptr;
  resource->kind = RES_NONE;
  resource->loaded = 0;
  resource->size = 0;
  resource->count = 0;
}

// ---- offered file operations -----------------------------------------------

bool XC_FILE_SYSTEM::rename(const std::string &new_path,
                            const std::string &existing_path) {
  // The new path comes first, the reverse of std::rename's order.
  return !new_path.empty() && !existing_path.empty() &&
         std::rename(existing_path.c_str(), new_path.c_str()) == 0;
}

int32_t XC_FILE_SYSTEM::save_bytes(const std::string &path, const void *bytes,
                                   size_t length) {
  if (!bytes)
    return -1;
  return write_whole_file(path, static_cast<const uint8_t *>(bytes), length)
             ? 1
             : -1;
}

int32_t XC_FILE_SYSTEM::load_bytes(const std::string &path, void *buffer,
                                   size_t length) {
  if (!buffer)
    return -1;
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return -1;
  in.read(static_cast<char *>(buffer), static_cast<std::streamsize>(length));
  // Only the first length bytes are read, so a longer file still answers 1, while a shorter one
  // answers -1 with the buffer partly filled.
  return static_cast<size_t>(in.gcount()) == length ? 1 : -1;
}

int32_t XC_FILE_SYSTEM::truncate_file(const std::string &path) {
  std::string normalised = path;
  replace_backslashes(normalised);
  const size_t slash = normalised.rfind('/');
  // A bare name with no '/' answers 0 even when the file exists in the current folder.
  if (slash == std::string::npos)
    return 0;
  // The result is ignored; if the folders could not be made, the open below fails and answers 0.
  make_path(normalised.substr(0, slash + 1));
  // Without O_CREAT, a missing file is not created and the call answers 0.
  const int descriptor = ::open(normalised.c_str(), O_RDWR | O_TRUNC);
  if (descriptor < 0)
    return 0;
  ::close(descriptor);
  return 1;
}

int32_t XC_FILE_SYSTEM::test_archive_password(const std::string &path,
                                              const std::string &password) {
  XC_ZIP_ARCHIVE archive(path);
  if (!archive.is_open())
    return -1000;
  std::vector<std::string> names;
  // A failed listing leaves the names empty and answers -49.
  archive.list(names);
  if (names.empty())
    return -49;
  // Reading the whole entry checks the password by its check byte and the
  // data by its CRC, which opening alone would not.
  uint8_t *data = nullptr;
  int32_t size = 0;
  const int32_t result =
      archive.read(names[names.size() > 1 ? 1 : 0], password, data, size);
  if (result != XC_ZIP_ARCHIVE::READ_OK)
    return result;
  std::free(data);
  return 0;
}

bool XC_FILE_SYSTEM::remove(const std::string &path) {
  struct stat status;
  // lstat does not follow links, so a link to a folder is unlinked, never descended into.
  if (path.empty() || ::lstat(path.c_str(), &status) != 0)
    return false;
  if (!S_ISDIR(status.st_mode))
    return ::unlink(path.c_str()) == 0;
  std::vector<std::string> names;
  // The names are gathered before anything is deleted, so the folder is not changed while it is
  // being read; a folder that cannot be opened goes straight to rmdir.
  if (DIR *directory = ::opendir(path.c_str())) {
    while (const dirent *item = ::readdir(directory)) {
      const std::string name = item->d_name;
      if (name != "." && name != "..")
        names.push_back(name);
    }
    ::closedir(directory);
  }
  for (const std::string &name : names)
    if (!remove(path + "/" + name))
      return false;
  // The folder itself is removed only after all its contents were.
  return ::rmdir(path.c_str()) == 0;
}

} // namespace VEX
