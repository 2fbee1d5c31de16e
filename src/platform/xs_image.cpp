#include "platform/xs_image.hpp"

#include <png.h>

#include <cstdio>
#include <cstring>

namespace VEX {
namespace {

bool fail(XS_IMAGE &image, std::string *error, const char *why) {
  image = XS_IMAGE();
  if (error)
    *error = why;
  return false;
}

} // namespace

bool decode_png(const void *bytes, size_t count, XS_IMAGE &image,
                std::string *error) {
  if (bytes == nullptr || count < 8 ||
      png_sig_cmp(static_cast<png_const_bytep>(bytes), 0, 8) != 0)
    return fail(image, error, "not a PNG image");

  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes, count))
    return fail(image, error, "broken PNG header");
  if (png.width == 0 || png.height == 0 || png.width > XC_IMAGE_MAX_SIDE ||
      png.height > XC_IMAGE_MAX_SIDE) {
    png_image_free(&png);
    return fail(image, error, "PNG image too large");
  }

  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    return fail(image, error, "broken PNG data");
  }
  image.width = int32_t(png.width);
  image.height = int32_t(png.height);
  image.pixels = std::move(pixels);
  return true;
}

std::vector<uint8_t> encode_png(const XS_IMAGE &image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() < size_t(image.width) * size_t(image.height) * 4)
    return {};
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = png_uint_32(image.width);
  png.height = png_uint_32(image.height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(),
                                 0, nullptr))
    return {};
  std::vector<uint8_t> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0,
                                 image.pixels.data(), 0, nullptr))
    return {};
  bytes.resize(size);
  return bytes;
}

bool write_png(const std::string &path, const XS_IMAGE &image) {
  const std::vector<uint8_t> bytes = encode_png(image);
  if (bytes.empty())
    return false;
  std::FILE *file = std::fopen(path.c_str(), "wb");
  if (!file)
    return false;
  const bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

} // namespace VEX
