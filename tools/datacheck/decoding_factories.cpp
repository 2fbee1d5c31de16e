/*
 * Gives the resource loader opaque tokens. Each token is the address of a one-byte allocation held
 * in the factory's tokens_ vector, so it stays distinct for the factory's lifetime. The texture
 * factory decodes each PNG and records its size against the token. The sound factory decodes the
 * whole Vorbis stream and issues a token only if that succeeds. decodes_as_vorbis reads the bytes
 * through the platform's in-memory Ogg reader.
 */
#include "datacheck/decoding_factories.hpp"

#include <vorbis/vorbisfile.h>

#include "platform/xc_ogg_memory_reader.hpp"
#include "platform/xs_image.hpp"

namespace datacheck {

// The default token is made first and is distinct from every texture made later.
DECODING_TEXTURES::DECODING_TEXTURES() : default_(make_token()) {}

VEX::XC_TEXTURE *DECODING_TEXTURES::make_token() {
  tokens_.push_back(std::make_unique<char>());
  return reinterpret_cast<VEX::XC_TEXTURE *>(tokens_.back().get());
}

VEX::XC_TEXTURE *DECODING_TEXTURES::texture_from_memory(const void *bytes,
                                                        size_t count) {
  VEX::XS_IMAGE image;
  // A PNG that fails to decode gets the shared default, with no size recorded, so size_of reports
  // 0x0 for it.
  if (!VEX::decode_png(bytes, count, image))
    return default_;
  VEX::XC_TEXTURE *texture = make_token();
  sizes_[texture] = {image.width, image.height};
  return texture;
}

void DECODING_TEXTURES::release_texture(VEX::XC_TEXTURE *texture) {
  // Only the size is forgotten; the token's allocation stays in tokens_, so a later texture never
  // gets the same address.
  sizes_.erase(texture);
}

picture_size DECODING_TEXTURES::size_of(const VEX::XC_TEXTURE *texture) const {
  const auto found = sizes_.find(texture);
  // An unknown texture or the default gives a zero size.
  return found == sizes_.end() ? picture_size{} : found->second;
}

VEX::XC_SOUND *DECODING_SOUNDS::create_sound(const void *bytes,
                                             int32_t byte_count, int32_t,
                                             bool) {
  // Buffer count and the whole flag are ignored; decoding is the only test.
  if (!decodes_as_vorbis(bytes, byte_count))
    return nullptr;
  tokens_.push_back(std::make_unique<char>());
  return reinterpret_cast<VEX::XC_SOUND *>(tokens_.back().get());
}

// Tokens are freed with the factory, so there is nothing to release here.
int32_t DECODING_SOUNDS::remove_sound(VEX::XC_SOUND *) {
  return 1;
}

bool decodes_as_vorbis(const void *bytes, int32_t byte_count) {
  VEX::XC_OGG_MEMORY_READER reader(bytes, byte_count);
  const ov_callbacks callbacks = {VEX::XC_OGG_MEMORY_READER::vorbis_read,
                                  VEX::XC_OGG_MEMORY_READER::vorbis_seek,
                                  VEX::XC_OGG_MEMORY_READER::vorbis_close,
                                  VEX::XC_OGG_MEMORY_READER::vorbis_tell};
  OggVorbis_File decoder;
  // Empty or negative input answers false before the decoder is opened.
  if (byte_count <= 0 ||
      ov_open_callbacks(&reader, &decoder, nullptr, 0, callbacks) < 0)
    return false;
  char buffer[8192];
  long samples = 0;
  bool broken = false;
  for (;;) {
    int section = 0;
    // Asks for little-endian, 16-bit, signed output; got is a count of bytes, and any positive
    // total counts as audio.
    const long got =
        ov_read(&decoder, buffer, sizeof buffer, 0, 2, 1, &section);
    if (got == 0)
      break;
    // A negative return means a decode error, which rejects the whole stream even after good
    // audio.
    if (got < 0) {
      broken = true;
      break;
    }
    samples += got;
  }
  // Reached only after a successful open, so the decoder always has something to clear.
  ov_clear(&decoder);
  // A stream that opens but yields nothing also fails.
  return !broken && samples > 0;
}

} // namespace datacheck
