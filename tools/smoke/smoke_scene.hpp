// What the smoke program shows and plays: a few textured quads (a tiled
// background, three turning quads, an additive ring under the pointer) and a
// looping jingle streamed through the sound device.
//
// Everything is made in code at start-up (textures from pixel patterns, the
// Ogg Vorbis bytes by the Ogg writer), so the program needs no data files.
// Main thread only; made after service_init, released before the loop's
// exit callback returns.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace VEX {
class XC_MESH;
class XC_SOUND;
class XC_TEXTURE;
} // namespace VEX

namespace smoke {

class SMOKE_SCENE {
public:
  // Makes the textures and meshes through xcRENDERER and starts the jingle
  // on xcSOUND_DEVICE (silently when there is no sound device).
  SMOKE_SCENE();
  // Stops and removes the sound and gives the textures back.
  ~SMOKE_SCENE();
  SMOKE_SCENE(const SMOKE_SCENE &) = delete;
  SMOKE_SCENE &operator=(const SMOKE_SCENE &) = delete;

  void update(float seconds);
  void draw();
  void point_at(int32_t x, int32_t y);
  bool sound_started() const { return sound_playing; }

private:
  std::vector<VEX::XC_TEXTURE *> textures;
  std::vector<std::unique_ptr<VEX::XC_MESH>> meshes;
  // The ring that follows the pointer is the last mesh.
  float angle = 0.0f;
  // The sound decodes from these bytes while it lives.
  std::vector<unsigned char> jingle;
  VEX::XC_SOUND *sound = nullptr;
  bool sound_playing = false;
};

} // namespace smoke
