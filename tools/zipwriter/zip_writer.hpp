// Writes ZIP archives: stored or deflated entries, plain or protected with the
// traditional ZIP password (the form Debian's "unzip -P" reads).
//
// Used by the data build for the game's protected archives and by tests to
// make fixtures. Output is reproducible: every entry carries the same date
// (1 January 1980) and the encryption header is derived from the entry, not
// drawn at random. No ZIP64: entries and archives stay below 4 GiB and 65535
// entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zipwriter {

enum class ZIP_METHOD : uint16_t { STORED = 0, DEFLATED = 8 };

class ZIP_WRITER {
public:
  // Appends one entry; an empty password leaves it plain. False (and nothing
  // added) for an empty or over-long name, data too large, or a failed
  // compression; `error` then says why.
  bool add(const std::string &name, const std::vector<uint8_t> &data,
           ZIP_METHOD method, const std::string &password = std::string());

  // The whole archive: entries, central directory and its end record.
  std::vector<uint8_t> finish() const;

  // Writes the archive whole or not at all; `error` says why it failed.
  bool save(const std::string &path);

  std::string error;

private:
  struct CENTRAL_RECORD {
    std::string name;
    uint16_t flags;
    uint16_t method;
    uint32_t crc;
    uint32_t compressed_size;
    uint32_t size;
    uint32_t offset;
  };

  static void put_shared_fields(std::vector<uint8_t> &out,
                                const CENTRAL_RECORD &record);

  std::vector<uint8_t> body;
  std::vector<CENTRAL_RECORD> records;
};

} // namespace zipwriter
