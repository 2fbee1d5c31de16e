// Serves Ogg Vorbis bytes that sit in memory to libvorbisfile, which asks for
// them through four callbacks (read, seek, close, tell) with the reader as its
// data source. The bytes belong to whoever loaded them (the resource); the
// reader never copies or frees them, so they must outlive it.
//
// Positions outside the data are refused, so a broken stream cannot make the
// decoder read past the end or before the start.
#pragma once

#include <cstddef>
#include <cstdint>

namespace VEX {

class XC_OGG_MEMORY_READER {
public:
  XC_OGG_MEMORY_READER() = default;
  XC_OGG_MEMORY_READER(const void *data, int32_t data_size);

  // Copies up to size * count bytes from the current position and answers how
  // many were copied (0 at or past the end).
  size_t read(void *destination, size_t size, size_t count);
  // SEEK_SET, SEEK_CUR or SEEK_END; 0 on success, -1 for any other whence or
  // for a target outside [0, data size] (the position is then unchanged).
  int seek(int64_t offset, int whence);
  long tell() const { return read_position_; }

  const uint8_t *data() const { return data_; }
  int32_t data_size() const { return data_size_; }

  // The decoder's callbacks; the data source is an XC_OGG_MEMORY_READER.
  static size_t vorbis_read(void *destination, size_t size, size_t count,
                            void *source);
  static int vorbis_seek(void *source, int64_t offset, int whence);
  // The bytes belong to the resource: nothing to release.
  static int vorbis_close(void *source);
  static long vorbis_tell(void *source);

private:
  const uint8_t *data_ = nullptr;
  int32_t data_size_ = 0;
  int32_t read_position_ = 0;
};

} // namespace VEX
