#include "platform/write_whole_file.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace VEX {
namespace {

constexpr int kNameTries = 16;

std::string folder_of(const std::string &path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Random, so two writers (or two processes of the same id in turn) never
// pick the same name; the exclusive creation or link catches the rest.
std::string temporary_name(const std::string &path) {
  uint64_t bits = 0;
  if (getrandom(&bits, sizeof bits, 0) != sizeof bits) {
    static uint64_t counter = 0;
    bits = (uint64_t(getpid()) << 32) ^ ++counter ^ uint64_t(uintptr_t(&bits));
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx",
                static_cast<unsigned long long>(bits));
  return path + "." + hex + TEMPORARY_SUFFIX;
}

bool ends_with(const std::string &text, const std::string &end) {
  return text.size() > end.size() &&
         text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool write_all(int file, const uint8_t *data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t written = ::write(file, data + done, size - done);
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      return false;
    done += static_cast<size_t>(written);
  }
  return true;
}

// An unnamed file in the folder, or -1 where the file system has none.
int open_unnamed(const std::string &folder) {
  return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
}

// A new named file that did not exist before; its name goes to `name`.
int create_named(const std::string &path, std::string &name) {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    name = temporary_name(path);
    const int file =
        ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file >= 0 || errno != EEXIST)
      return file;
  }
  return -1;
}

// Gives the unnamed file a fresh temporary name beside the target.
bool name_unnamed(int file, const std::string &path, std::string &name) {
  const std::string self = "/proc/self/fd/" + std::to_string(file);
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    name = temporary_name(path);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(),
                 AT_SYMLINK_FOLLOW) == 0)
      return true;
    if (errno != EEXIST)
      break;
  }
  name.clear();
  return false;
}

// So the rename itself survives a power cut; a folder that cannot be synced
// leaves the file written all the same.
void sync_folder(const std::string &folder) {
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle >= 0) {
    ::fsync(handle);
    ::close(handle);
  }
}

// One attempt: with an unnamed temporary (the folder's file system has
// them) or with a named one. `unnamed_refused` tells that the unnamed file
// could not be made or named, so the named way may still work.
bool write_once(const std::string &path, const uint8_t *data, size_t size,
                bool named, bool &unnamed_refused) {
  const std::string folder = folder_of(path);
  std::string temporary;
  const int file = named ? create_named(path, temporary) : open_unnamed(folder);
  if (file < 0) {
    unnamed_refused = !named;
    return false;
  }
  // Held until the file is closed, after the rename: while held, the
  // temporary belongs to a live writer and start-up cleaning leaves it.
  // A named temporary is unlocked for the moment between its creation and
  // this call; a cleaner that comes in just then makes this save fail, as
  // reported, and loses nothing.
  ::flock(file, LOCK_EX);
  bool ok = write_all(file, data, size) && ::fsync(file) == 0;
  if (ok && !named) {
    ok = name_unnamed(file, path, temporary);
    unnamed_refused = !ok;
  }
  ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok && !temporary.empty())
    ::unlink(temporary.c_str());
  ok = ::close(file) == 0 && ok;
  if (ok)
    sync_folder(folder);
  return ok;
}

} // namespace

bool write_whole_file(const std::string &path, const uint8_t *data,
                      size_t size) {
  if (path.empty() || (!data && size != 0))
    return false;
  bool unnamed_refused = false;
  if (write_once(path, data, size, false, unnamed_refused))
    return true;
  // No unnamed files here, or no way to name one (no /proc).
  return unnamed_refused && write_once(path, data, size, true, unnamed_refused);
}

int32_t remove_stale_temporaries(const std::string &folder) {
  DIR *listing = ::opendir(folder.c_str());
  if (!listing)
    return 0;
  int32_t removed = 0;
  while (const dirent *entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (!ends_with(name, TEMPORARY_SUFFIX))
      continue;
    const std::string path = folder + "/" + name;
    const int file =
        ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
      continue;
    // A writer that still lives holds the lock; one renamed away meanwhile
    // leaves nothing for the unlink to find.
    if (::flock(file, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.c_str()) == 0)
      ++removed;
    ::close(file);
  }
  ::closedir(listing);
  return removed;
}

} // namespace VEX
