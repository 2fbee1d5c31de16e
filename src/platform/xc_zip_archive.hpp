// Reads ZIP archives: the entry names and one entry's bytes.
//
// Entries without the encryption flag are read plainly through minizip.
// Protected entries (the traditional ZIP password) are read raw, decrypted
// here, checked by their check byte, inflated with zlib and checked against
// their CRC: Debian's minizip cannot decrypt. A wrong password, a bad check
// byte or a CRC mismatch is an error, never data. Sizes taken from an archive
// are capped before anything is allocated. Error texts name the archive and
// the entry, never the password.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VEX {

class XC_ZIP_ARCHIVE {
public:
  // Results of read.
  static constexpr int32_t READ_OK = 1;
  static constexpr int32_t READ_FAILED = -1;      // not openable, refused
  static constexpr int32_t READ_NOT_FOUND = -108; // no entry of that name
  static constexpr int32_t READ_BAD_DATA = -109;  // short, corrupt or CRC
  // Largest entry taken from an archive, packed or unpacked.
  static constexpr uint64_t MAX_ENTRY_SIZE = 64u << 20;

  explicit XC_ZIP_ARCHIVE(const std::string &path);
  ~XC_ZIP_ARCHIVE();
  XC_ZIP_ARCHIVE(const XC_ZIP_ARCHIVE &) = delete;
  XC_ZIP_ARCHIVE &operator=(const XC_ZIP_ARCHIVE &) = delete;

  bool is_open() const { return handle != nullptr; }

  // Appends every entry name in archive order, folder entries included;
  // appends nothing and answers false when the directory cannot be walked
  // to its end.
  bool list(std::vector<std::string> &names);

  // Reads the entry of exactly this name (byte for byte). On READ_OK, `data`
  // is a buffer from std::malloc of size + 1 bytes that the caller frees,
  // holding the entry's `size` bytes; otherwise both are left untouched and
  // `error` says why. An empty password reads only plain entries.
  int32_t read(const std::string &name, const std::string &password,
               uint8_t *&data, int32_t &size);

  std::string error;
  // The last failure's reason alone, without archive and entry: "wrong
  // password", "too large", ...
  std::string reason;

private:
  struct ENTRY;

  void *handle = nullptr;
  std::string path;

  int32_t fail(int32_t result, const std::string &name, const char *why);
  bool find(const std::string &name, ENTRY &entry);
  int32_t read_plain(const ENTRY &entry, uint8_t *buffer);
  int32_t read_protected(const ENTRY &entry, const std::string &password,
                         uint8_t *buffer);
};

} // namespace VEX
