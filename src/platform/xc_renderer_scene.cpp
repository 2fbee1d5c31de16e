// The renderer's free camera, device world, immediate draws, fixed-function
// lights and shader, display modes, quad buffer and full release.
#include <fstream>
#include <iterator>

#include "PRIMITIVES/xs_vertex_array.hpp"
#include "platform/render_math.hpp"
#include "platform/xc_renderer.hpp"

namespace VEX {

// --- Camera and device world ------------------------------------------------

std::unique_ptr<XC_CAMERA> XC_RENDERER::create_camera(int32_t width,
                                                      int32_t height) {
  // A zero width or height falls back to the back buffer's size: create_camera(0, 480) gives a
  // camera of back_width by 480.
  auto made = std::make_unique<XC_CAMERA>();
  made->init(this, float(width != 0 ? width : back_width),
             float(height != 0 ? height : back_height));
  return made;
}

void XC_RENDERER::use_camera(XC_CAMERA *given) {
  flush();
  camera = given;
  // A null camera puts the device back on the renderer's own view matrix.
  device_view = camera ? camera->view() : view;
  push_transform();
}

// Each change of what the device draws with flushes first: the batch was
// queued for the matrices before it.
void XC_RENDERER::set_view_matrix(const XS_MATRIX4 &matrix) {
  flush();
  device_view = matrix;
  push_transform();
}

void XC_RENDERER::set_device_world(const XS_MATRIX4 &matrix) {
  flush();
  device_world = matrix;
  push_transform();
}

void XC_RENDERER::compose_device_world(const XS_TRANSFORM3 *t) {
  if (!t)
    return;
  // Composed onto screen_world, so each call stacks on the ones before it: the pivot moves with
  // its x negated, then rotation takes y, x, z as yaw, pitch, roll, then the position moves with
  // its y negated, then scale.
  screen_world = then(
      then(then(then(screen_world,
                     translation_matrix(-t->pivot.x, t->pivot.y, t->pivot.z)),
                yaw_pitch_roll(t->rotation.y, t->rotation.x, t->rotation.z)),
           translation_matrix(t->position.x, -t->position.y, t->position.z)),
      scaling_matrix(t->scale.x, t->scale.y, t->scale.z));
  set_device_world(screen_world);
}

int32_t XC_RENDERER::draw_immediate(const XS_VERTEX *vertices,
                                    const XC_TEXTURE *texture,
                                    const XS_RENDER_STATE *next, int32_t n,
                                    const uint16_t *indices, int32_t m) {
  // Any answer but 1 is handed back without drawing or flushing.
  const int32_t admitted = admit_draw(next, vertices, n, indices, m);
  if (admitted != 1)
    return admitted;
  // The queued batch must go out under the old state before this draw's state replaces it.
  flush();
  apply_state(*next);
  bind(texture, *next);
  // The batch arrays must hold n vertices and m indices.
  std::copy(vertices, vertices + n, batch_vertices.begin());
  std::copy(indices, indices + m, batch_indices.begin());
  vertex_count = n;
  index_count = m;
  // The world matrix applies only to this one draw; afterwards the device goes back to
  // screen_world alone.
  device_world = then(world, screen_world);
  push_transform();
  const int32_t drawn = flush();
  device_world = screen_world;
  push_transform();
  return drawn;
}

void XC_RENDERER::draw_line_3d(float x0, float y0, float z0, float x1, float y1,
                               float z1, XS_COLOR color) {
  static const uint16_t indices[2] = {0, 1};
  static const XS_RENDER_STATE line_state(0, 0x10, 0x00);
  XS_VERTEX v[2];
  v[0].set_position(x0, y0, z0);
  v[1].set_position(x1, y1, z1);
  for (XS_VERTEX &vertex : v)
    vertex.color = color;
  // Resetting world keeps an earlier draw's matrix from moving the line.
  world = XS_MATRIX4();
  draw(v, nullptr, &line_state, 2, indices, 2);
}

// --- Lights and shader ------------------------------------------------------
// The shader pair has no fixed-function lighting and no way to run a
// Direct3D shader: what these are given is kept for whoever asks, and each
// answers the failure a device that refuses the call gives.

int32_t XC_RENDERER::set_light(int32_t index, const XS_LIGHT &light) {
  // Any index is stored, although -1 is still returned.
  lights[index] = light;
  return -1;
}

int32_t XC_RENDERER::enable_light(int32_t index, bool on) {
  if (on)
    lights_on.insert(index);
  else
    lights_on.erase(index);
  return -1;
}

int32_t XC_RENDERER::set_material(const XS_MATERIAL &given) {
  material = given;
  return -1;
}

void XC_RENDERER::set_lighting(bool on) {
  flush();
  lighting = on;
  // With no device the flag is still kept.
  if (device)
    device->set_lighting(on);
}

const XS_LIGHT *XC_RENDERER::get_light(int32_t index) const {
  auto found = lights.find(index);
  // Null for an index that set_light never stored.
  return found == lights.end() ? nullptr : &found->second;
}

int32_t XC_RENDERER::load_vertex_shader() {
  // The file is opened relative to the working directory; if it is missing, shader_source stays
  // empty and the answer is still -1.
  std::ifstream file("shader.txt", std::ios::binary);
  shader_source.clear();
  if (file)
    shader_source.assign(std::istreambuf_iterator<char>(file),
                         std::istreambuf_iterator<char>());
  return -1;
}

// --- Helpers ----------------------------------------------------------------

void XC_RENDERER::list_display_modes(std::vector<XS_POINT> &list) {
  list.clear();
  if (!device)
    return;
  // Only 32-bit XRGB modes at 60 Hz that are at least as wide as they are tall are kept: 1024x768
  // passes, 768x1024 does not.
  for (const XS_DISPLAY_MODE &mode : device->display_modes())
    if (mode.xrgb8888 && mode.width >= mode.height && mode.refresh_hz == 60)
      list.emplace_back(mode.width, mode.height);
}

uint32_t XC_RENDERER::create_quad_buffer() {
  // Returns 0 while the device is not ready; the old buffer is destroyed first, so repeated calls
  // leave only one.
  if (!device_ready)
    return 0;
  if (quad_buffer)
    device->destroy_vertex_buffer(quad_buffer);
  quad_buffer = device->create_vertex_buffer(4 * sizeof(XS_VERTEX));
  return quad_buffer;
}

int32_t XC_RENDERER::release_all() {
  // The batch counts are zeroed first, so no later flush draws vertices queued before the release.
  vertex_count = 0;
  index_count = 0;
  if (!device)
    return 1;
  // The active target is ended first, which puts the screen back before target objects go.
  if (active_target)
    end_render_target();
  for (auto &entry : targets)
    release_target_objects(*entry.second);
  // Removed from the table so the loop below does not visit it.
  if (default_texture) {
    textures.erase(default_texture->get_serial());
    default_texture = nullptr;
  }
  // Textures outlive their pictures: drawn with, they bind nothing.
  for (auto &entry : textures) {
    if (entry.second->handle)
      device->destroy_texture(entry.second->handle);
    entry.second->handle = 0;
  }
  if (quad_buffer)
    device->destroy_vertex_buffer(quad_buffer);
  quad_buffer = 0;
  // current_serial drops to 0, so no texture counts as bound afterwards.
  device->bind_texture(0);
  current_texture = nullptr;
  current_serial = 0;
  device->release();
  // While this is false, create_quad_buffer, create_render_target, begin_render_target and
  // clear_buffers give up.
  device_ready = false;
  return 1;
}

} // namespace VEX
