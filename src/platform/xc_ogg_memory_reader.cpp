#include "platform/xc_ogg_memory_reader.hpp"

#include <cstdio>
#include <cstring>

namespace VEX {

XC_OGG_MEMORY_READER::XC_OGG_MEMORY_READER(const void *data, int32_t data_size)
    : data_(static_cast<const uint8_t *>(data)),
      data_size_(data && data_size > 0 ? data_size : 0) {}

size_t XC_OGG_MEMORY_READER::read(void *destination, size_t size,
                                  size_t count) {
  if (size == 0 || count == 0 || read_position_ >= data_size_)
    return 0;
  const size_t left = static_cast<size_t>(data_size_ - read_position_);
  // size * count may overflow; asking for more than is left is the same as
  // asking for what is left.
  const size_t wanted = count > left / size ? left : size * count;
  const size_t n = wanted < left ? wanted : left;
  std::memcpy(destination, data_ + read_position_, n);
  read_position_ += static_cast<int32_t>(n);
  return n;
}

int XC_OGG_MEMORY_READER::seek(int64_t offset, int whence) {
  int64_t base;
  switch (whence) {
  case SEEK_SET:
    base = 0;
    break;
  case SEEK_CUR:
    base = read_position_;
    break;
  case SEEK_END:
    base = data_size_;
    break;
  default:
    return -1;
  }
  // Both operands are bounded far below the overflow limit of int64_t only
  // when offset is; compare without adding first.
  if (offset < -base || offset > data_size_ - base)
    return -1;
  read_position_ = static_cast<int32_t>(base + offset);
  return 0;
}

size_t XC_OGG_MEMORY_READER::vorbis_read(void *destination, size_t size,
                                         size_t count, void *source) {
  return static_cast<XC_OGG_MEMORY_READER *>(source)->read(destination, size,
                                                           count);
}

int XC_OGG_MEMORY_READER::vorbis_seek(void *source, int64_t offset,
                                      int whence) {
  return static_cast<XC_OGG_MEMORY_READER *>(source)->seek(offset, whence);
}

int XC_OGG_MEMORY_READER::vorbis_close(void *) {
  return 0;
}

long XC_OGG_MEMORY_READER::vorbis_tell(void *source) {
  return static_cast<XC_OGG_MEMORY_READER *>(source)->tell();
}

} // namespace VEX
