/*
 * Turns the recording device's call log into DRAWN_SPRITE values. decode walks the calls in order
 * and tracks the last bound texture. It pairs each draw call with the next entry in the device's
 * draw list and cuts that entry's vertices into quads of four. Position, size and turn come from
 * the corner positions, and the id comes from the bound texture's synthetic atlas when one was
 * added. atlas_id_of does the same id lookup for a single mesh, and ids_of lists the ids for
 * comparisons.
 */
#include "field_view_support/drawn_quads.hpp"

#include <cmath>

namespace field_view_test {

std::ostream &operator<<(std::ostream &out, const DRAWN_SPRITE &sprite) {
  return out << "{" << sprite.id << " at " << sprite.x << "," << sprite.y
             << " size " << sprite.width << "x" << sprite.height << " turned "
             << sprite.angle << " alpha " << sprite.alpha << "}";
}

std::vector<DRAWN_SPRITE>
QUAD_DECODER::decode(const VEX::XC_RECORDING_DEVICE &device) {
  std::vector<DRAWN_SPRITE> sprites;
  // A reference to the member, so the binding carries over into the next decode call.
  uint32_t &bound = bound_;
  size_t drawIndex = 0;
  for (const VEX::XS_DEVICE_CALL &call : device.calls) {
    if (call.kind == VEX::XS_DEVICE_CALL::BIND_TEXTURE)
      bound = uint32_t(call.a);
    // Draw calls with no recorded draw left are skipped, and the draw index advances only for the
    // draws that are used.
    if (call.kind != VEX::XS_DEVICE_CALL::DRAW ||
        drawIndex >= device.draws.size())
      continue;
    const auto found = atlases_.find(bound);
    const SYNTHETIC_ATLAS *atlas =
        found == atlases_.end() ? nullptr : found->second;
    const std::vector<VEX::XS_VERTEX> &v = device.draws[drawIndex++].vertices;
    // Vertices left over after the last full group of four are ignored.
    for (size_t i = 0; i + 3 < v.size(); i += 4) {
      DRAWN_SPRITE sprite;
      sprite.x = (v[i].x + v[i + 1].x + v[i + 2].x + v[i + 3].x) / 4.0f;
      sprite.y = (v[i].y + v[i + 1].y + v[i + 2].y + v[i + 3].y) / 4.0f;
      // Width is the length of the edge from corner 0 to corner 1, and height is the length of the
      // edge from corner 0 to corner 3, so a turned quad keeps its own sizes.
      sprite.width = std::hypot(v[i + 1].x - v[i].x, v[i + 1].y - v[i].y);
      sprite.height = std::hypot(v[i + 3].x - v[i].x, v[i + 3].y - v[i].y);
      if (sprite.width > 0.0f) {
        float degrees = std::atan2(v[i + 1].y - v[i].y, v[i + 1].x - v[i].x) *
                        180.0f / float(M_PI);
        // For example, an edge from (0,0) to (0,-10) gives -90, which is stored as 270. Values
        // below 0 by less than 0.001 are left to round to 0, and a result that rounds to 360 folds
        // back to 0.
        if (degrees < -0.001f)
          degrees += 360.0f;
        sprite.angle = std::round(degrees * 1000.0f) / 1000.0f;
        if (sprite.angle >= 360.0f)
          sprite.angle -= 360.0f;
      }
      // Alpha is the top byte of the first corner's colour.
      sprite.alpha = int32_t(v[i].color.get() >> 24);
      sprite.cornerX = v[i].x;
      sprite.cornerY = v[i].y;
      sprite.spanX = v[i + 1].x - v[i].x;
      sprite.spanY = v[i + 3].y - v[i].y;
      sprite.u0 = v[i].u;
      sprite.v0 = v[i].v;
      sprite.u2 = v[i + 2].u;
      sprite.v2 = v[i + 2].v;
      if (atlas)
        sprite.id = atlas->id_at(
            (v[i].u + v[i + 1].u + v[i + 2].u + v[i + 3].u) / 4.0f,
            (v[i].v + v[i + 1].v + v[i + 2].v + v[i + 3].v) / 4.0f);
      sprites.push_back(sprite);
    }
  }
  return sprites;
}

std::string atlas_id_of(const VEX::XC_MESH &sprite,
                        const SYNTHETIC_ATLAS &atlas) {
  const VEX::XS_VERTEX *v = sprite.vertex_array.vertices;
  // Too few vertices for a quad give an empty id.
  if (sprite.vertex_array.num_vertices < 4)
    return std::string();
  return atlas.id_at((v[0].u + v[1].u + v[2].u + v[3].u) / 4.0f,
                     (v[0].v + v[1].v + v[2].v + v[3].v) / 4.0f);
}

std::vector<std::string> ids_of(const std::vector<DRAWN_SPRITE> &sprites) {
  std::vector<std::string> ids;
  for (const DRAWN_SPRITE &sprite : sprites)
    ids.push_back(sprite.id);
  return ids;
}

} // namespace field_view_test
