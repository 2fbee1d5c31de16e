/*
 * Builds the scene in its constructor from three 64-pixel textures painted by pattern lambdas, the
 * meshes that use them, and a looping jingle encoded to Ogg bytes at start-up. update turns and
 * pulses the meshes between the first and the last, draw draws every mesh in order, and point_at
 * moves the last. The destructor removes the sound, then clears the meshes before releasing the
 * textures they were made from.
 */
#include "smoke/smoke_scene.hpp"

#include <cmath>
#include <cstdio>
#include <exception>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/screen_sizes.hpp"
#include "PRIMITIVES/xs_color.hpp"
#include "SERVICE/xc_globals.hpp"
#include "oggwriter/ogg_writer.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xc_sound.hpp"
#include "platform/xc_sound_device.hpp"

namespace smoke {
namespace {

using VEX::XC_MESH;
using VEX::XC_TEXTURE;
using VEX::XS_COLOR;

// The engine starts on the narrow screen, and the scene fills it.
constexpr int32_t WIDTH = VEX::NARROW_SCREEN_WIDTH;
constexpr int32_t HEIGHT = VEX::SCREEN_HEIGHT;

// A texture whose pixels a function of (x, y) gives, as ARGB words.
template <typename PATTERN>
XC_TEXTURE *make_texture(int32_t size, PATTERN pattern) {
  XC_TEXTURE *texture = VEX::xcRENDERER->create_blank_texture(size, size);
  if (!texture)
    return nullptr;
  // Pixels are stored row by row: pixel (x, y) lands at y * size + x, so with size 64 the pixel
  // (3, 2) is index 131.
  std::vector<XS_COLOR> pixels(size_t(size) * size_t(size));
  for (int32_t y = 0; y < size; ++y)
    for (int32_t x = 0; x < size; ++x)
      pixels[size_t(y) * size_t(size) + size_t(x)] = XS_COLOR(pattern(x, y));
  texture->upload(pixels.data());
  return texture;
}

// Four notes, C E G C, a quarter second each.
std::vector<unsigned char> make_jingle() {
  oggwriter::sound_recipe recipe;
  recipe.name = "smoke_jingle";
  recipe.rate = 22050;
  for (double frequency : {261.63, 329.63, 392.0, 523.25}) {
    oggwriter::sound_part note;
    note.wave = oggwriter::waveform::triangle;
    note.frequency = frequency;
    note.seconds = 0.25;
    note.volume = 0.3;
    recipe.parts.push_back(note);
  }
  return oggwriter::encode_sound(recipe);
}

} // namespace

SMOKE_SCENE::SMOKE_SCENE() {
  if (VEX::xcRENDERER) {
    textures.push_back(make_texture(64, [](int32_t x, int32_t y) {
      // This draws 32-pixel squares in two alternating dark shades. For (40, 10), 40/32 + 10/32 =
      // 1, which is odd, so it gets the first colour.
      return ((x / 32 + y / 32) % 2) ? 0xFF24303Cu : 0xFF2C3A48u;
    }));
    textures.push_back(make_texture(64, [](int32_t x, int32_t y) {
      // Red grows with x and green with y, 4 per pixel, so x = 63 gives red 252, which still fits
      // in its byte.
      return 0xFF000000u | uint32_t(x * 4) << 16 | uint32_t(y * 4) << 8 | 0x60u;
    }));
    textures.push_back(make_texture(64, [](int32_t x, int32_t y) {
      const float d = std::hypot(float(x) - 31.5f, float(y) - 31.5f);
      const uint32_t alpha = d > 20.0f && d < 30.0f ? 0xC0u : 0u;
      return alpha << 24 | 0x40C0FFu;
    }));
  }
  // Meshes are built only when all three textures exist. Otherwise the scene draws nothing but can
  // still play its sound.
  if (textures.size() == 3 && textures[0] && textures[1] && textures[2]) {
    auto background = std::make_unique<XC_MESH>(textures[0]);
    background->set_size(WIDTH, HEIGHT);
    background->set_wrap(3);
    background->set_filter(0);
    background->set_uv_rect(0, 0, float(WIDTH) / 64, float(HEIGHT) / 64);
    meshes.push_back(std::move(background));
    for (int i = 0; i < 3; ++i) {
      auto quad = std::make_unique<XC_MESH>(textures[1]);
      quad->set_size(160, 160);
      quad->set_hot_spot(VEX::HS_MID, 0, 0);
      // The quads are centred at a quarter, a half and three quarters of the width: i = 0, 1, 2
      // give WIDTH/4 times 1, 2 and 3.
      quad->set_position(float(WIDTH / 4 * (i + 1)), float(HEIGHT / 2));
      meshes.push_back(std::move(quad));
    }
    auto ring = std::make_unique<XC_MESH>(textures[2]);
    ring->render_state.word |= 0x04; // additive
    ring->set_size(96, 96);
    ring->set_hot_spot(VEX::HS_MID, 0, 0);
    ring->set_position(float(WIDTH / 2), float(HEIGHT / 2));
    meshes.push_back(std::move(ring));
  }

  if (!VEX::xcSOUND_DEVICE)
    return;
  try {
    jingle = make_jingle();
  } catch (const std::exception &e) {
    std::fprintf(stderr, "flumara_smoke: no jingle: %s\n", e.what());
    return;
  }
  sound = VEX::xcSOUND_DEVICE->create_sound(jingle.data(),
                                            int32_t(jingle.size()), 2, false);
  if (sound) {
    sound->set_looping(true);
    sound->play();
    sound_playing = sound->playing();
  }
}

SMOKE_SCENE::~SMOKE_SCENE() {
  if (sound && VEX::xcSOUND_DEVICE)
    VEX::xcSOUND_DEVICE->remove_sound(sound);
  meshes.clear();
  if (VEX::xcRENDERER)
    for (XC_TEXTURE *texture : textures)
      if (texture)
        VEX::xcRENDERER->release_texture(texture);
}

void SMOKE_SCENE::update(float seconds) {
  angle += seconds * 1.5f;
  // This skips the first mesh (the background) and the last (the ring), so only the quads move.
  // Quad i spins i times as fast, and its scale swings between 0.75 and 1.25.
  for (size_t i = 1; i + 1 < meshes.size(); ++i) {
    meshes[i]->set_rotation(angle * float(i));
    meshes[i]->set_scale(1.0f + 0.25f * std::sin(angle + float(i)), 0);
  }
}

void SMOKE_SCENE::draw() {
  for (const auto &mesh : meshes)
    mesh->draw();
}

void SMOKE_SCENE::point_at(int32_t x, int32_t y) {
  // With no meshes built, a pointer move does nothing.
  if (!meshes.empty())
    meshes.back()->set_position(float(x), float(y));
}

} // namespace smoke
