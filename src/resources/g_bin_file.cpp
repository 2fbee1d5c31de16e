/*
 * Implements the binary record file over one std::fstream. Each fixed-size value is copied into an
 * unsigned word of its size and moved one byte at a time, lowest byte first, so the layout does
 * not depend on the machine's byte order. Strings use the same path: an int32_t length, then the
 * raw bytes. Reading a string checks that length against the bytes still in the file before
 * allocating. Each public read or write first checks is_open_, so calls on a closed file return
 * without touching the stream.
 */
#include "resources/g_bin_file.hpp"

#include <cstring>
#include <limits>

namespace VEX_GF {

namespace {

// The unsigned integer type of a value's size, to lay its bytes out in a
// fixed order whatever the machine's own order is.
template <size_t SIZE> struct WORD_OF;
template <> struct WORD_OF<1> { using type = uint8_t; };
template <> struct WORD_OF<4> { using type = uint32_t; };
template <> struct WORD_OF<8> { using type = uint64_t; };

} // namespace

G_BIN_FILE::~G_BIN_FILE() {
  close();
}

bool G_BIN_FILE::open(const std::string &path) {
  close();
  const std::ios::openmode mode =
      std::ios::in | std::ios::out | std::ios::binary;
  // Read-and-write without truncation is tried first so an existing file keeps its contents; it
  // fails when the file is missing or cannot be written.
  stream_.open(path, mode);
  // A file we may only read is opened for reading: it is read, and writes
  // fail the stream. Truncation (creation) comes last, when the file cannot
  // be opened at all; it cannot succeed on a file that is there.
  if (!stream_.is_open())
    stream_.open(path, std::ios::in | std::ios::binary);
  if (!stream_.is_open())
    stream_.open(path, mode | std::ios::trunc);
  // is_open_ is the flag every other method checks, so it mirrors whatever the last open attempt
  // left.
  is_open_ = stream_.is_open() ? 1 : 0;
  return is_open();
}

void G_BIN_FILE::close() {
  if (!is_open())
    return;
  stream_.close();
  is_open_ = 0;
}

template <typename T> void G_BIN_FILE::write_value(T value) {
  using WORD = typename WORD_OF<sizeof(T)>::type;
  WORD word;
  // Copying the bits rather than converting keeps floats and signed values exact; a float goes out
  // as its raw bit pattern.
  std::memcpy(&word, &value, sizeof word);
  char bytes[sizeof word];
  // Byte i holds bits 8*i upward: the uint32_t 0x11223344 is written as 44 33 22 11.
  for (size_t i = 0; i < sizeof word; ++i)
    bytes[i] = static_cast<char>((word >> (8 * i)) & 0xFF);
  write(bytes, sizeof bytes);
}

template <typename T> void G_BIN_FILE::read_value(T &value) {
  using WORD = typename WORD_OF<sizeof(T)>::type;
  unsigned char bytes[sizeof(WORD)];
  // A short read fails the stream and returns before value is touched, so the caller's value is
  // kept.
  if (!is_open() ||
      !stream_.read(reinterpret_cast<char *>(bytes), sizeof bytes))
    return;
  WORD word = 0;
  for (size_t i = 0; i < sizeof word; ++i)
    word |= static_cast<WORD>(static_cast<WORD>(bytes[i]) << (8 * i));
  std::memcpy(&value, &word, sizeof word);
}

void G_BIN_FILE::write(uint8_t value) {
  write_value(value);
}
void G_BIN_FILE::write(int32_t value) {
  write_value(value);
}
void G_BIN_FILE::write(uint32_t value) {
  write_value(value);
}
void G_BIN_FILE::write(float value) {
  write_value(value);
}
void G_BIN_FILE::write(int64_t value) {
  write_value(value);
}
void G_BIN_FILE::write(double value) {
  write_value(value);
}

void G_BIN_FILE::write(const void *bytes, size_t count) {
  if (!is_open() || count == 0)
    return;
  stream_.write(static_cast<const char *>(bytes),
                static_cast<std::streamsize>(count));
}

void G_BIN_FILE::write_string(const std::string &text) {
  if (!is_open())
    return;
  // The length goes out as an int32_t, so longer text could not be described by it.
  if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    stream_.setstate(std::ios::failbit);
    return;
  }
  write(static_cast<int32_t>(text.size()));
  write(text.data(), text.size());
}

void G_BIN_FILE::write_newline() {
  if (!is_open())
    return;
  stream_.put('\n');
  stream_.flush();
}

void G_BIN_FILE::read(uint8_t &value) {
  read_value(value);
}
void G_BIN_FILE::read(int32_t &value) {
  read_value(value);
}
void G_BIN_FILE::read(uint32_t &value) {
  read_value(value);
}
void G_BIN_FILE::read(float &value) {
  read_value(value);
}
void G_BIN_FILE::read(int64_t &value) {
  read_value(value);
}
void G_BIN_FILE::read(double &value) {
  read_value(value);
}

void G_BIN_FILE::read(void *bytes, size_t count) {
  if (!is_open() || count == 0)
    return;
  stream_.read(static_cast<char *>(bytes), static_cast<std::streamsize>(count));
}

int64_t G_BIN_FILE::bytes_left() {
  const std::streampos here = stream_.tellg();
  // The position is remembered before seeking to the end and restored afterwards, so the caller's
  // read position is unchanged; -1 when either position cannot be told. At byte 40 of a 100-byte
  // file the answer is 60.
  if (here == std::streampos(-1) || !stream_.seekg(0, std::ios::end))
    return -1;
  const std::streampos end = stream_.tellg();
  stream_.seekg(here);
  if (end == std::streampos(-1) || !stream_)
    return -1;
  return static_cast<int64_t>(end - here);
}

void G_BIN_FILE::read_string(std::string &text) {
  if (!is_open())
    return;
  int32_t length = -1;
  read(length);
  text.clear();
  if (!stream_)
    return;
  // When bytes_left answers -1, every non-negative length exceeds it, so an untellable position
  // fails here too. A length of 0 passes and reads nothing, as read returns early on a count of 0.
  if (length < 0 || length > bytes_left()) {
    stream_.setstate(std::ios::failbit);
    return;
  }
  text.resize(static_cast<size_t>(length));
  read(&text[0], text.size());
  // A short read leaves the string empty rather than partly filled.
  if (!stream_)
    text.clear();
}

} // namespace VEX_GF
