/*
 * Reads ZIP entries through minizip. The constructor opens the archive and list walks its
 * directory. read finds an entry by walking the directory to it, caps its sizes, allocates the
 * caller's buffer and hands the buffer to read_plain or read_protected. find leaves minizip's
 * current entry on the match, so those two must run right after it, with no other walk in between.
 * Protected entries are read raw, decrypted with XS_ZIP_CIPHER, unpacked with zlib and checked
 * against their CRC here. Every failure goes through fail, which fills error and reason and passes
 * the result code back.
 */
#include "platform/xc_zip_archive.hpp"

#include <cstdlib>
#include <cstring>

#include <minizip/unzip.h>
#include <zlib.h>

#include "platform/xs_zip_cipher.hpp"

namespace VEX {
namespace {

// Bits of the entry's general purpose flag.
constexpr unsigned FLAG_ENCRYPTED = 1u << 0;
// Sizes and CRC follow the data; the check byte is then the high byte of
// the modification time.
constexpr unsigned FLAG_DATA_DESCRIPTOR = 1u << 3;
constexpr int METHOD_STORED = 0;
constexpr int METHOD_DEFLATED = Z_DEFLATED;

unzFile zip(void *handle) {
  return static_cast<unzFile>(handle);
}

// The current entry's information and its full name (minizip's own limit of
// 256 bytes would cut long names and make two of them equal).
bool current_entry(unzFile file, unz_file_info64 &info, std::string &name) {
  // A first call without a name buffer only learns size_filename; the string is then sized to it,
  // and the second call copies the name, with size + 1 giving room for the terminator that the
  // string already keeps.
  if (unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr,
                              0) != UNZ_OK)
    return false;
  name.assign(info.size_filename, '\0');
  return unzGetCurrentFileInfo64(file, &info, name.data(),
                                 static_cast<uLong>(name.size() + 1), nullptr,
                                 0, nullptr, 0) == UNZ_OK;
}

} // namespace

// What find leaves for the readers: the matched name, used in messages, and its directory
// information.
struct XC_ZIP_ARCHIVE::ENTRY {
  std::string name;
  unz_file_info64 info;
};

// A failed open leaves handle null, which is_open reports and which list and read check first.
XC_ZIP_ARCHIVE::XC_ZIP_ARCHIVE(const std::string &path) : path(path) {
  handle = unzOpen64(path.c_str());
  if (!handle) {
    reason = "the archive cannot be opened";
    error = "Archive " + path + " cannot be opened";
  }
}

XC_ZIP_ARCHIVE::~XC_ZIP_ARCHIVE() {
  if (handle)
    unzClose(zip(handle));
}

// Answers result unchanged, so that a caller can return fail(...) in one step.
int32_t XC_ZIP_ARCHIVE::fail(int32_t result, const std::string &name,
                             const char *why) {
  reason = why;
  error = "Archive " + path + ", entry " + name + ": " + why;
  return result;
}

bool XC_ZIP_ARCHIVE::list(std::vector<std::string> &names) {
  if (!handle)
    return false;
  // Names gather here first so that a walk that breaks part way appends nothing to the caller's
  // list.
  std::vector<std::string> found;
  unz_file_info64 info;
  std::string name;
  int step = unzGoToFirstFile(zip(handle));
  while (step == UNZ_OK) {
    // A failed info read leaves step at UNZ_OK, so the check below counts it as a broken
    // directory.
    if (!current_entry(zip(handle), info, name))
      break;
    found.push_back(name);
    step = unzGoToNextFile(zip(handle));
  }
  if (step != UNZ_END_OF_LIST_OF_FILE) {
    error = "Archive " + path + " has a broken directory";
    return false;
  }
  names.insert(names.end(), found.begin(), found.end());
  return true;
}

// A linear walk from the first entry, comparing names byte for byte; on success, minizip's current
// entry is the match. It does not check handle, which read checks before calling it.
bool XC_ZIP_ARCHIVE::find(const std::string &name, ENTRY &entry) {
  int step = unzGoToFirstFile(zip(handle));
  while (step == UNZ_OK) {
    if (!current_entry(zip(handle), entry.info, entry.name))
      return false;
    if (entry.name == name)
      return true;
    step = unzGoToNextFile(zip(handle));
  }
  return false;
}

int32_t XC_ZIP_ARCHIVE::read(const std::string &name,
                             const std::string &password, uint8_t *&data,
                             int32_t &size) {
  if (!handle)
    return fail(READ_FAILED, name, "the archive cannot be opened");
  ENTRY entry;
  // An empty name is refused without a walk.
  if (name.empty() || !find(name, entry))
    return fail(READ_NOT_FOUND, name, "not found");
  const unz_file_info64 &info = entry.info;
  // Sizes are checked before anything is allocated, and the packed cap leaves room for the
  // encryption header. With MAX_ENTRY_SIZE at 64 << 20 = 67108864, an entry that unpacks to
  // 67108865 bytes is refused, and every accepted size fits the int32_t size.
  if (info.uncompressed_size > MAX_ENTRY_SIZE ||
      info.compressed_size > MAX_ENTRY_SIZE + XS_ZIP_CIPHER::HEADER_SIZE)
    return fail(READ_FAILED, name, "too large");
  const bool encrypted = (info.flag & FLAG_ENCRYPTED) != 0;
  if (encrypted && password.empty())
    return fail(READ_FAILED, name, "protected, and no password was given");

  // One byte beyond the entry lets read_plain and inflate notice data longer than the directory
  // says; an empty entry still gets a one-byte buffer.
  auto *buffer =
      static_cast<uint8_t *>(std::malloc(info.uncompressed_size + 1));
  if (!buffer)
    return fail(READ_FAILED, name, "out of memory");
  const int32_t result = encrypted ? read_protected(entry, password, buffer)
                                   : read_plain(entry, buffer);
  // On failure the buffer is freed here, and data and size stay untouched.
  if (result != READ_OK) {
    std::free(buffer);
    return result;
  }
  data = buffer;
  size = static_cast<int32_t>(info.uncompressed_size);
  return READ_OK;
}

// Asks for one byte more than the entry holds, so a longer entry shows, and
// reads to the end, so that closing checks the CRC.
int32_t XC_ZIP_ARCHIVE::read_plain(const ENTRY &entry, uint8_t *buffer) {
  if (unzOpenCurrentFile(zip(handle)) != UNZ_OK)
    return fail(READ_FAILED, entry.name, "cannot be opened");
  const uint64_t size = entry.info.uncompressed_size;
  const int got =
      unzReadCurrentFile(zip(handle), buffer, static_cast<unsigned>(size + 1));
  // The entry is closed before the checks so that every path leaves it closed. With a size of 10,
  // a read that yields 11 bytes is too long and one that yields 9 is short; both fail alike.
  const int closed = unzCloseCurrentFile(zip(handle));
  if (got < 0 || static_cast<uint64_t>(got) != size)
    return fail(READ_BAD_DATA, entry.name, "broken or short data");
  if (closed == UNZ_CRCERROR)
    return fail(READ_BAD_DATA, entry.name, "data does not match its CRC");
  return READ_OK;
}

int32_t XC_ZIP_ARCHIVE::read_protected(const ENTRY &entry,
                                       const std::string &password,
                                       uint8_t *buffer) {
  const unz_file_info64 &info = entry.info;
  int method = 0;
  int level = 0;
  // The final argument 1 opens the entry raw: its bytes come as stored, header included, and
  // method tells how they were packed.
  if (unzOpenCurrentFile2(zip(handle), &method, &level, 1) != UNZ_OK)
    return fail(READ_FAILED, entry.name, "cannot be opened");
  const size_t packed = static_cast<size_t>(info.compressed_size);
  // With fewer bytes than the header, the payload size computed below would wrap around.
  if (packed < XS_ZIP_CIPHER::HEADER_SIZE) {
    unzCloseCurrentFile(zip(handle));
    return fail(READ_BAD_DATA, entry.name, "too short for its header");
  }
  auto *raw = static_cast<uint8_t *>(std::malloc(packed));
  if (!raw) {
    unzCloseCurrentFile(zip(handle));
    return fail(READ_FAILED, entry.name, "out of memory");
  }
  const int got =
      unzReadCurrentFile(zip(handle), raw, static_cast<unsigned>(packed));
  // The entry is closed at once; the rest of the work uses raw alone.
  unzCloseCurrentFile(zip(handle));
  if (got < 0 || static_cast<size_t>(got) != packed) {
    std::free(raw);
    return fail(READ_BAD_DATA, entry.name, "broken or short data");
  }

  // The whole stream, header included, is decrypted, and the header's last byte must then equal
  // the check byte.
  XS_ZIP_CIPHER cipher(password);
  cipher.decrypt(raw, packed);
  const uint8_t check = (info.flag & FLAG_DATA_DESCRIPTOR)
                            ? static_cast<uint8_t>(info.dosDate >> 8)
                            : static_cast<uint8_t>(info.crc >> 24);
  // A mismatch is reported as READ_FAILED, not as bad data.
  if (raw[XS_ZIP_CIPHER::HEADER_SIZE - 1] != check) {
    std::free(raw);
    return fail(READ_FAILED, entry.name, "wrong password");
  }

  const uint8_t *payload = raw + XS_ZIP_CIPHER::HEADER_SIZE;
  const size_t payload_size = packed - XS_ZIP_CIPHER::HEADER_SIZE;
  const size_t size = static_cast<size_t>(info.uncompressed_size);
  int32_t result = READ_OK;
  if (method == METHOD_STORED) {
    // Stored data must be exactly as long as the directory says.
    if (payload_size == size)
      std::memcpy(buffer, payload, size);
    else
      result = fail(READ_BAD_DATA, entry.name, "broken or short data");
  } else if (method == METHOD_DEFLATED) {
    z_stream stream{};
    stream.next_in = const_cast<Bytef *>(payload);
    stream.avail_in = static_cast<uInt>(payload_size);
    stream.next_out = buffer;
    stream.avail_out = static_cast<uInt>(size + 1);
    // Negative window bits select raw deflate, with no zlib header. An output room of size + 1
    // makes longer data show as a total_out above size, and Z_STREAM_END makes shorter or cut data
    // fail.
    const bool inflated = inflateInit2(&stream, -MAX_WBITS) == Z_OK &&
                          inflate(&stream, Z_FINISH) == Z_STREAM_END &&
                          stream.total_out == size;
    inflateEnd(&stream);
    if (!inflated)
      result = fail(READ_BAD_DATA, entry.name, "broken or short data");
  } else {
    result = fail(READ_FAILED, entry.name, "unsupported compression method");
  }
  std::free(raw);
  // crc32(0, nullptr, 0) gives zlib's starting value, and only the size unpacked bytes are summed.
  if (result == READ_OK &&
      crc32(crc32(0, nullptr, 0), buffer, static_cast<uInt>(size)) != info.crc)
    result = fail(READ_BAD_DATA, entry.name, "data does not match its CRC");
  return result;
}

} // namespace VEX
