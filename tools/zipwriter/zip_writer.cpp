/*
 * Builds a ZIP archive in memory. add checksums an entry's data, optionally deflates it, and,
 * given a password, prefixes a derived header and encrypts the result with the cipher; it then
 * appends a local header, the name and the payload to body, and keeps a directory record holding
 * the entry's offset. finish copies body and appends one central record per kept record, then the
 * end record. save writes finish's bytes through the whole-file writer and turns a thrown
 * exception into error.
 */
#include "zip_writer.hpp"

#include <limits>
#include <stdexcept>
#include <string_view>

#include <zlib.h>

#include "common/whole_file.hpp"
#include "platform/xs_zip_cipher.hpp"

namespace zipwriter {
namespace {

constexpr uint32_t LOCAL_SIGNATURE = 0x04034B50;
constexpr uint32_t CENTRAL_SIGNATURE = 0x02014B50;
constexpr uint32_t END_SIGNATURE = 0x06054B50;
constexpr uint16_t VERSION_NEEDED = 20;
// Made on Unix (3), format version 2.0.
constexpr uint16_t VERSION_MADE_BY = (3 << 8) | 20;
constexpr uint16_t FLAG_ENCRYPTED = 1 << 0;
constexpr uint16_t FLAG_UTF8 = 1 << 11;
// 1 January 1980, 00:00:00 in MS-DOS form.
constexpr uint16_t DOS_TIME = 0;
constexpr uint16_t DOS_DATE = (0 << 9) | (1 << 5) | 1;
// A regular file, rw-r--r--, in the high half of the external attributes.
constexpr uint32_t UNIX_FILE_ATTRIBUTES = 0100644u << 16;
constexpr uint32_t MAX_ENTRIES = 0xFFFF;

// Little-endian, as ZIP fields are: 0x1234 appends 0x34 then 0x12.
void put16(std::vector<uint8_t> &out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void put32(std::vector<uint8_t> &out, uint32_t value) {
  put16(out, static_cast<uint16_t>(value));
  put16(out, static_cast<uint16_t>(value >> 16));
}

// Raw deflate: negative window bits mean no zlib header or trailer. It runs as one Z_FINISH call
// into a buffer sized by deflateBound, trims out to the bytes written, and reports failure unless
// the stream ended.
bool deflate_raw(const std::vector<uint8_t> &data, std::vector<uint8_t> &out) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8,
                   Z_DEFAULT_STRATEGY) != Z_OK)
    return false;
  out.resize(deflateBound(&stream, static_cast<uLong>(data.size())));
  stream.next_in = const_cast<Bytef *>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return result == Z_STREAM_END;
}

// Eleven filler bytes from a small generator seeded by the entry, then the
// check byte: the high byte of the CRC.
std::vector<uint8_t> encryption_header(const std::string &name, uint32_t crc) {
  // The state mixes the CRC and every name byte, so the same name and data always give the same
  // header, keeping output reproducible.
  uint32_t state = crc ^ 0x9E3779B9u;
  for (unsigned char c : name)
    state = state * 31u + c;
  std::vector<uint8_t> header;
  // Writes HEADER_SIZE minus one filler bytes, each the top byte of the next step of a linear
  // congruential generator.
  for (size_t i = 0; i + 1 < VEX::XS_ZIP_CIPHER::HEADER_SIZE; ++i) {
    state = state * 1664525u + 1013904223u;
    header.push_back(static_cast<uint8_t>(state >> 24));
  }
  header.push_back(static_cast<uint8_t>(crc >> 24));
  return header;
}

bool is_ascii(const std::string &text) {
  for (unsigned char c : text)
    if (c >= 0x80)
      return false;
  return true;
}

} // namespace

bool ZIP_WRITER::add(const std::string &name, const std::vector<uint8_t> &data,
                     ZIP_METHOD method, const std::string &password) {
  error.clear();
  // The name length must fit the 16-bit field written by put_shared_fields.
  if (name.empty() || name.size() > 0xFFFF) {
    error = "entry name is empty or too long";
    return false;
  }
  // The end record stores the entry count in 16 bits.
  if (records.size() >= MAX_ENTRIES) {
    error = "too many entries";
    return false;
  }
  // LIMIT keeps sizes, and the offsets built from them, inside the 32-bit record fields.
  constexpr size_t LIMIT = std::numeric_limits<uint32_t>::max() - 64;
  if (data.size() > LIMIT) {
    error = "entry " + name + " is too large";
    return false;
  }
  // crc32 of nothing gives the seed. The CRC covers the original data, before deflate or
  // encryption.
  const uint32_t crc = static_cast<uint32_t>(
      crc32(crc32(0, nullptr, 0), data.data(), static_cast<uInt>(data.size())));

  std::vector<uint8_t> payload;
  if (method == ZIP_METHOD::DEFLATED) {
    if (!deflate_raw(data, payload)) {
      error = "entry " + name + " could not be compressed";
      return false;
    }
  } else {
    payload = data;
  }
  // FLAG_UTF8 is set only for a name with any byte of 0x80 or above.
  uint16_t flags = is_ascii(name) ? 0 : FLAG_UTF8;
  if (!password.empty()) {
    flags |= FLAG_ENCRYPTED;
    // The header and payload are encrypted as one run, so compressed_size below includes the
    // header's bytes.
    std::vector<uint8_t> sealed = encryption_header(name, crc);
    sealed.insert(sealed.end(), payload.begin(), payload.end());
    VEX::XS_ZIP_CIPHER cipher(password);
    cipher.encrypt(sealed.data(), sealed.size());
    payload.swap(sealed);
  }
  // Checked after encryption, because the header grew the payload. 30 is the local header length:
  // 4 signature bytes plus the 26 from put_shared_fields.
  if (payload.size() > LIMIT ||
      body.size() + payload.size() + name.size() + 30 > LIMIT) {
    error = "archive would be too large";
    return false;
  }

  // offset is body's size before this entry's local header; finish writes it so readers can find
  // the entry.
  CENTRAL_RECORD record{name,
                        flags,
                        static_cast<uint16_t>(method),
                        crc,
                        static_cast<uint32_t>(payload.size()),
                        static_cast<uint32_t>(data.size()),
                        static_cast<uint32_t>(body.size())};
  put32(body, LOCAL_SIGNATURE);
  put_shared_fields(body, record);
  body.insert(body.end(), name.begin(), name.end());
  body.insert(body.end(), payload.begin(), payload.end());
  // The record is kept only after every check has passed, so a failed add leaves body and records
  // unchanged.
  records.push_back(record);
  return true;
}

// The fields that the local header and the directory record share, from the
// version needed to the length of the extra field (none).
void ZIP_WRITER::put_shared_fields(std::vector<uint8_t> &out,
                                   const CENTRAL_RECORD &record) {
  put16(out, VERSION_NEEDED);
  put16(out, record.flags);
  put16(out, record.method);
  put16(out, DOS_TIME);
  put16(out, DOS_DATE);
  put32(out, record.crc);
  put32(out, record.compressed_size);
  put32(out, record.size);
  put16(out, static_cast<uint16_t>(record.name.size()));
  put16(out, 0);
}

std::vector<uint8_t> ZIP_WRITER::finish() const {
  // finish works on a copy of body, so it can be called again and add can continue afterwards.
  std::vector<uint8_t> out = body;
  const uint32_t directory_offset = static_cast<uint32_t>(out.size());
  for (const CENTRAL_RECORD &r : records) {
    put32(out, CENTRAL_SIGNATURE);
    put16(out, VERSION_MADE_BY);
    put_shared_fields(out, r);
    put16(out, 0); // comment
    put16(out, 0); // disk number
    put16(out, 0); // internal attributes
    put32(out, UNIX_FILE_ATTRIBUTES);
    put32(out, r.offset);
    out.insert(out.end(), r.name.begin(), r.name.end());
  }
  // Each central record is 46 bytes plus its name. For example, names of 5 and 7 bytes give 51 +
  // 53 = 104.
  const uint32_t directory_size =
      static_cast<uint32_t>(out.size()) - directory_offset;
  put32(out, END_SIGNATURE);
  put16(out, 0); // this disk
  put16(out, 0); // disk of the directory
  // The count on this disk and the total are the same, and add keeps both at or under 0xFFFF.
  put16(out, static_cast<uint16_t>(records.size()));
  put16(out, static_cast<uint16_t>(records.size()));
  put32(out, directory_size);
  put32(out, directory_offset);
  put16(out, 0); // comment
  return out;
}

// Saving leaves body and records untouched, so a failed save can be retried.
bool ZIP_WRITER::save(const std::string &path) {
  const std::vector<uint8_t> bytes = finish();
  try {
    tool_common::write_whole_file(
        path, std::string_view(reinterpret_cast<const char *>(bytes.data()),
                               bytes.size()));
  } catch (const std::exception &failure) {
    error = failure.what();
    return false;
  }
  return true;
}

} // namespace zipwriter
