// A file of raw binary records: whole numbers of one, four and eight bytes,
// length-prefixed strings and plain byte blocks, read and written in the
// order the caller chooses.
//
// Record formats, all little-endian:
//   one-byte value      1 byte
//   four-byte value     4 bytes (int32_t, uint32_t or float)
//   eight-byte value    8 bytes (int64_t or double)
//   string              int32_t length n, then the n bytes, no terminator
//   raw block           exactly the bytes given, no length
//   line end            one '\n', after which the file is flushed
//
// Every operation does nothing while no file is open. A read that fails
// leaves the stream failed and the value unchanged (a string empty); a failed
// stream does nothing more until it is opened again. Reads and writes share
// one position, which starts at the beginning of the file. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace VEX_GF {

class G_BIN_FILE {
public:
  G_BIN_FILE() = default;
  ~G_BIN_FILE();
  G_BIN_FILE(const G_BIN_FILE &) = delete;
  G_BIN_FILE &operator=(const G_BIN_FILE &) = delete;

  // Closes any open file, then opens the path for reading and writing,
  // keeping its contents; a file that may be read but not written is opened
  // for reading only (a write then fails the stream); a path that cannot be
  // opened at all (it does not exist) is created empty. Answers whether a
  // file is open.
  bool open(const std::string &path);
  // A close that fails leaves the stream failed.
  void close();
  bool is_open() const { return is_open_ != 0; }
  // True once a read or write went wrong (or the close did).
  bool failed() const { return stream_.fail(); }

  void write(uint8_t value);
  void write(int32_t value);
  void write(uint32_t value);
  void write(float value);
  void write(int64_t value);
  void write(double value);
  void write(const void *bytes, size_t count);
  // A text longer than an int32_t length can say is refused: the stream
  // fails and nothing is written.
  void write_string(const std::string &text);
  void write_newline();

  void read(uint8_t &value);
  void read(int32_t &value);
  void read(uint32_t &value);
  void read(float &value);
  void read(int64_t &value);
  void read(double &value);
  void read(void *bytes, size_t count);
  // A length below 0 or beyond the end of the file fails the stream without
  // reading further, so a damaged file cannot ask for a huge string.
  void read_string(std::string &text);

private:
  template <typename T> void write_value(T value);
  template <typename T> void read_value(T &value);
  // Bytes from the read position to the end of the file.
  int64_t bytes_left();

  std::fstream stream_;
  uint8_t is_open_ = 0;
};

} // namespace VEX_GF
