#include "platform/xs_image.hpp"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace VEX {
namespace {

bool fail(XS_IMAGE &image, std::string *error, const std::string &why) {
  image = XS_IMAGE();
  if (error)
    *error = why;
  return false;
}

// The bytes libpng reads, and what went wrong when it gives up.
struct PNG_SOURCE {
  const png_byte *data;
  size_t size;
  size_t at;
  char message[160];
};

void read_bytes(png_structp png, png_bytep out, png_size_t count) {
  auto *source = static_cast<PNG_SOURCE *>(png_get_io_ptr(png));
  if (count > source->size - source->at)
    png_error(png, "the file ends early");
  std::memcpy(out, source->data + source->at, count);
  source->at += count;
}

[[noreturn]] void on_error(png_structp png, png_const_charp message) {
  auto *source = static_cast<PNG_SOURCE *>(png_get_error_ptr(png));
  std::snprintf(source->message, sizeof source->message, "%s", message);
  png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

// Every form of PNG becomes 8-bit red, green, blue, alpha.
void ask_for_rgba(png_structp png, png_infop info) {
  const int type = png_get_color_type(png, info);
  const int depth = png_get_bit_depth(png, info);
  if (type == PNG_COLOR_TYPE_PALETTE)
    png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && depth < 8)
    png_set_expand_gray_1_2_4_to_8(png);
  const bool keyed = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (keyed)
    png_set_tRNS_to_alpha(png);
  if (depth == 16)
    png_set_strip_16(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA)
    png_set_gray_to_rgb(png);
  if (!(type & PNG_COLOR_MASK_ALPHA) && !keyed)
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
}

// What the header asks for must fit a texture of ours and be something the
// file's compressed data could fill; empty when it does.
std::string size_refusal(png_structp png, png_infop info, size_t count) {
  const uint64_t width = png_get_image_width(png, info);
  const uint64_t height = png_get_image_height(png, info);
  if (width == 0 || height == 0 || width > uint64_t(XC_IMAGE_MAX_SIDE) ||
      height > uint64_t(XC_IMAGE_MAX_SIDE) ||
      width * height > uint64_t(XC_IMAGE_MAX_PIXELS))
    return "PNG image too large: " + std::to_string(width) + " x " +
           std::to_string(height);
  // Each row is its filter byte and its packed samples, all inflated from
  // the file's data.
  const uint64_t raw = (uint64_t(png_get_rowbytes(png, info)) + 1) * height;
  if (raw > uint64_t(count) * uint64_t(XC_PNG_MAX_INFLATE_RATIO))
    return "PNG image of " + std::to_string(width) + " x " +
           std::to_string(height) + " cannot come from " +
           std::to_string(count) + " bytes";
  return std::string();
}

struct DECODE_STATE {
  std::vector<uint8_t> pixels;
  std::vector<png_bytep> rows;
  std::string refusal;
  bool reading_data = false;
  int32_t width = 0;
  int32_t height = 0;
};

// Allocates only once the header has passed size_refusal.
void read_rgba(png_structp png, png_infop info, DECODE_STATE &state) {
  ask_for_rgba(png, info);
  const size_t width = png_get_image_width(png, info);
  const size_t height = png_get_image_height(png, info);
  if (png_get_rowbytes(png, info) != width * 4) {
    state.refusal = "PNG image in a form that cannot be read";
    return;
  }
  state.reading_data = true;
  state.pixels.resize(width * height * 4);
  state.rows.resize(height);
  for (size_t y = 0; y < height; ++y)
    state.rows[y] = state.pixels.data() + y * width * 4;
  png_read_image(png, state.rows.data());
  // The chunks after the pixels are checked too.
  png_read_end(png, nullptr);
  state.width = int32_t(width);
  state.height = int32_t(height);
}

} // namespace

bool decode_png(const void *bytes, size_t count, XS_IMAGE &image,
                std::string *error) {
  if (bytes == nullptr || count < 8 ||
      png_sig_cmp(static_cast<png_const_bytep>(bytes), 0, 8) != 0)
    return fail(image, error, "not a PNG image");

  PNG_SOURCE source = {static_cast<const png_byte *>(bytes), count, 0, {0}};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source,
                                           on_error, on_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return fail(image, error, "no memory for the PNG decoder");
  }
  // Everything the decoding changes lives behind a pointer made before the
  // jump point: a jump back skips no destructor and finds no local variable
  // in an unknown state.
  const auto state = std::make_unique<DECODE_STATE>();
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return fail(image, error,
                std::string(state->reading_data ? "broken PNG data: "
                                                : "broken PNG header: ") +
                    source.message);
  }
  png_set_read_fn(png, &source, read_bytes);
  // libpng's default drops an ancillary chunk whose checksum is wrong (a
  // tRNS) and the picture silently changes: any damaged chunk is an error.
  png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
  png_read_info(png, info);
  state->refusal = size_refusal(png, info, count);
  if (state->refusal.empty())
    read_rgba(png, info, *state);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!state->refusal.empty())
    return fail(image, error, state->refusal);
  image.width = state->width;
  image.height = state->height;
  image.pixels = std::move(state->pixels);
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

bool decode_png_file(const std::string &path, XS_IMAGE &image) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
  return decode_png(bytes.data(), bytes.size(), image);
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
