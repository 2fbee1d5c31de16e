/*
 * Runs the ZIP stream cipher. Three keys are seeded with fixed values and then the password. Each
 * output byte is XOR-ed with a byte drawn from keys[2], and the keys then advance on the plain
 * byte, so encryption and decryption walk the same state.
 */
#include "platform/xs_zip_cipher.hpp"

#include <array>

namespace VEX {
namespace {

// The reflected CRC-32 table of polynomial 0xEDB88320, as ZIP uses it.
constexpr std::array<uint32_t, 256> make_crc_table() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k)
      c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

// Built at compile time.
constexpr std::array<uint32_t, 256> CRC_TABLE = make_crc_table();

uint32_t crc_step(uint32_t crc, uint8_t byte) {
  return CRC_TABLE[(crc ^ byte) & 0xFF] ^ (crc >> 8);
}

} // namespace

XS_ZIP_CIPHER::XS_ZIP_CIPHER(const std::string &password)
    : keys{0x12345678u, 0x23456789u, 0x34567890u} {
  // Bytes go in unsigned, so characters above 127 count as 128 to 255.
  for (char c : password)
    update(static_cast<uint8_t>(c));
}

uint8_t XS_ZIP_CIPHER::stream_byte() const {
  // Bit 1 is forced on and the low 16 bits are kept; the product's second byte is the key byte.
  const uint32_t temp = (keys[2] | 2u) & 0xFFFFu;
  return static_cast<uint8_t>((temp * (temp ^ 1u)) >> 8);
}

void XS_ZIP_CIPHER::update(uint8_t plain) {
  keys[0] = crc_step(keys[0], plain);
  keys[1] = (keys[1] + (keys[0] & 0xFFu)) * 134775813u + 1u;
  // The top byte of keys[1] feeds keys[2], which alone gives the stream byte.
  keys[2] = crc_step(keys[2], static_cast<uint8_t>(keys[1] >> 24));
}

uint8_t XS_ZIP_CIPHER::encrypt(uint8_t plain) {
  const uint8_t cipher = plain ^ stream_byte();
  update(plain);
  return cipher;
}

uint8_t XS_ZIP_CIPHER::decrypt(uint8_t cipher) {
  // The plain byte is recovered before update, since the keys advance on plain text in both
  // directions.
  const uint8_t plain = cipher ^ stream_byte();
  update(plain);
  return plain;
}

// Works in place, one byte at a time; the key state carries over into the next call, so chunks
// must come in order.
void XS_ZIP_CIPHER::encrypt(uint8_t *data, size_t size) {
  for (size_t i = 0; i < size; ++i)
    data[i] = encrypt(data[i]);
}

void XS_ZIP_CIPHER::decrypt(uint8_t *data, size_t size) {
  for (size_t i = 0; i < size; ++i)
    data[i] = decrypt(data[i]);
}

} // namespace VEX
