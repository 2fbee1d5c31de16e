// The traditional ZIP password cipher (the one "zip -P" and "unzip -P" use).
//
// A protected entry's data starts with a 12-byte header encrypted along with
// it; the header's last plain byte is the check byte that tells a wrong
// password early (the high byte of the entry's CRC, or of its modification
// time when the entry's sizes follow its data). The cipher is weak: it keeps
// the data out of plain sight, nothing more.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace VEX {

class XS_ZIP_CIPHER {
public:
  static constexpr size_t HEADER_SIZE = 12;

  explicit XS_ZIP_CIPHER(const std::string &password);

  uint8_t encrypt(uint8_t plain);
  uint8_t decrypt(uint8_t cipher);
  void encrypt(uint8_t *data, size_t size);
  void decrypt(uint8_t *data, size_t size);

private:
  uint32_t keys[3];

  uint8_t stream_byte() const;
  void update(uint8_t plain);
};

} // namespace VEX
