/*
 * Implements the batching renderer on top of whichever XC_RENDER_DEVICE it holds. Each draw is
 * checked by admit_draw, moved by the CPU world matrix and appended to fixed-size vertex and index
 * buffers; a change of render state, texture serial or room first flushes the batch as one device
 * draw, then apply_state sends only the differing device states and bind binds the texture.
 * begin_frame and end_frame move frame_state between FRAME_BETWEEN and FRAME_INSIDE around a
 * device scene, and reset rebuilds render-target objects and returns the device to a baseline that
 * `state` mirrors. The device draws with device world x view x projection, pushed again whenever
 * one of them changes. Textures are owned in a map keyed by serial, and failed loads fall back to
 * the default texture.
 */
#include "platform/xc_renderer.hpp"

#include <cmath>
#include <cstring>

#include "PRIMITIVES/xs_vertex_array.hpp"
#include "platform/render_math.hpp"
#include "platform/xc_frame_filter_device.hpp"
#include "platform/xc_gl_device.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xs_image.hpp"

namespace VEX {

// Set by each constructor; the destructor clears it only while it still points at that renderer.
XC_RENDERER *XC_RENDERER::instance = nullptr;

namespace {

// Turns the batch's primitive into a device draw kind and a primitive count from `items` (indices
// when there are any, else vertices): 7 triangle indices give count 2 with the spare index left
// out, and an unknown primitive gives count 0.
XE_DRAW_KIND draw_kind(uint32_t primitive, int32_t items, int32_t &count) {
  switch (primitive) {
  case PRIM_POINTS:
  case PRIM_POINT_SPRITES:
    count = items;
    return XE_DRAW_KIND::points;
  case PRIM_LINES:
    count = items / 2;
    return XE_DRAW_KIND::lines;
  case PRIM_TRIANGLES:
    count = items / 3;
    return XE_DRAW_KIND::triangles;
  default:
    count = 0;
    return XE_DRAW_KIND::triangles;
  }
}

} // namespace

// Without a window or its handle there is no device, so create_device later fails and init answers
// -1.
std::unique_ptr<XC_RENDER_DEVICE> make_render_device(XC_MAIN_WINDOW *window) {
  if (window && window->get_handle())
    return std::make_unique<XC_FRAME_FILTER_DEVICE>(
        std::make_unique<XC_GL_DEVICE>(window));
  return nullptr;
}

XC_RENDERER::XC_RENDERER() : XC_RENDERER(nullptr) {}

// Both buffers are sized to capacity up front so draw writes into them by pointer; vertex_count
// and index_count mark how much is in use.
XC_RENDERER::XC_RENDERER(std::unique_ptr<XC_RENDER_DEVICE> given)
    : device(std::move(given)), batch_vertices(BATCH_CAPACITY),
      batch_indices(INDEX_CAPACITY) {
  instance = this;
}

XC_RENDERER::~XC_RENDERER() {
  // Everything gives its handles back while the device still exists.
  for (auto &entry : targets)
    release_target_objects(*entry.second);
  targets.clear();
  textures.clear();
  if (device && quad_buffer)
    device->destroy_vertex_buffer(quad_buffer);
  // Checked so that destroying an older renderer does not null the pointer a newer one set.
  if (instance == this)
    instance = nullptr;
}

// --- Frame and modes --------------------------------------------------------

int32_t XC_RENDERER::init(XC_MAIN_WINDOW *window, float near, float far) {
  // A device handed to the constructor is kept, and the window is then not consulted.
  if (!device)
    device = make_render_device(window);
  near_plane = near;
  far_plane = far;
  // The first call always passes set_mode's early return because mode_set starts false, so this
  // reset is what creates the device.
  set_mode(NARROW_SCREEN_WIDTH, SCREEN_HEIGHT, false, false);
  // Made only after the device exists; its pixels are left unset.
  default_texture = create_blank_texture(16, 16);
  if (default_texture)
    default_texture->stand_in = true;
  if (!device_ready || !default_texture)
    return -1;
  // The 3D transforms are pushed only when init succeeds.
  set_3d_transforms();
  return 1;
}

void XC_RENDERER::set_mode(int32_t width, int32_t height, bool full,
                           bool with_letterbox) {
  // Repeating the same mode costs nothing; any change rebuilds through reset.
  if (mode_set && width == back_width && height == back_height &&
      full == fullscreen && with_letterbox == letterbox)
    return;
  mode_set = true;
  fullscreen = full;
  letterbox = with_letterbox;
  // The requested size drives the camera; only the back and target sizes follow the desktop.
  // Example: 800x600 full screen on a 1920x1080 desktop keeps requested 800x600 while target and
  // back become 1920x1080.
  requested_width = back_width = width;
  requested_height = back_height = height;
  target_width = width;
  target_height = height;
  if (fullscreen) {
    // Full screen is a desktop-sized window: the picture is always
    // letterboxed into it, whatever the letterbox flag says.
    get_desktop_size(target_width, target_height);
    // When no desktop size is known the requested size is used.
    if (target_width <= 0 || target_height <= 0) {
      target_width = width;
      target_height = height;
    }
    back_width = target_width;
    back_height = target_height;
  }
  reset();
}

void XC_RENDERER::reset() {
  // Any pending batch is dropped, not drawn.
  vertex_count = 0;
  index_count = 0;
  if (!device)
    return;
  // Render targets are remade with the device, as a device that loses its
  // memory needs; a reset that fails leaves them without a picture.
  if (device_ready)
    for (auto &entry : targets)
      release_target_objects(*entry.second);
  // A failed create or device reset returns before state is reset, leaving render targets without
  // their objects.
  if (!device_ready && !create_device())
    return;
  if (!device->reset(target_width, target_height))
    return;
  for (auto &entry : targets)
    make_target_objects(*entry.second);

  // The renderer's state and the device are set to the same baseline, since apply_state later
  // sends only differences from `state`.
  state.clear();
  state.set_alpha_blend(true);
  state.set_full_transform(true);
  // Forgets the bound texture so the next textured draw binds again.
  current_texture = nullptr;
  current_serial = 0;
  device->set_depth_test(false);
  device->set_lighting(false);
  device->set_blend(true);
  device->set_additive(false);
  device->set_filter(XE_FILTER::point);
  device->set_wrap(false, false, false);
  device->bind_texture(0);
  // Must precede set_camera, which multiplies the projection by letterbox_matrix.
  set_letterbox();
  set_camera();
}

void XC_RENDERER::picture_lost() {
  if (device)
    device->picture_lost();
}

bool XC_RENDERER::create_device() {
  device_ready = device && device->create();
  return device_ready;
}

int32_t XC_RENDERER::begin_frame() {
  // Also refuses a nested call while a frame or a render-target pass is open.
  if (frame_state != FRAME_BETWEEN || !device_ready)
    return -1;
  switch (device->status()) {
  case XE_DEVICE_STATUS::lost:
    return -1;
  // The frame is skipped after the reset; the caller tries again with the next begin_frame.
  case XE_DEVICE_STATUS::needs_reset:
    reset();
    return XR_DEVICE_RESET;
  case XE_DEVICE_STATUS::ready:
    break;
  }
  // frame_state stays FRAME_BETWEEN, so a later begin_frame may try again.
  if (!device->begin_scene())
    return 0;
  if (clear() != 1) {
    // A scene left open would make every later begin fail: close it.
    device->end_scene();
    return -1;
  }
  frame_state = FRAME_INSIDE;
  // Counts and the per-frame texture set start afresh only once the frame has really begun.
  counts = XS_FRAME_COUNTS();
  frame_textures.clear();
  return 1;
}

int32_t XC_RENDERER::clear() {
  // -1 also covers having no device at all.
  return device && device->clear(XF_CLEAR_TARGET | XF_CLEAR_DEPTH,
                                 clear_color.get())
             ? 1
             : -1;
}

int32_t XC_RENDERER::end_frame() {
  if (frame_state != FRAME_INSIDE)
    return -1;
  // The last batch has to reach the device before the scene is closed.
  if (vertex_count > 0)
    flush();
  device->end_scene();
  device->present();
  frame_state = FRAME_BETWEEN;
  return 0;
}

// --- Queuing and flushing ---------------------------------------------------

void XC_RENDERER::set_world(const XS_TRANSFORM3 *t) {
  // A null transform means the identity world.
  if (!t) {
    world = XS_MATRIX4();
    return;
  }
  // Read left to right: the vertex is moved by the pivot (x and y negated, z as given), rotated
  // (yaw from rotation.y, pitch from rotation.x, roll from rotation.z), scaled, then moved to the
  // position.
  world = then(
      then(then(translation_matrix(-t->pivot.x, -t->pivot.y, t->pivot.z),
                yaw_pitch_roll(t->rotation.y, t->rotation.x, t->rotation.z)),
           scaling_matrix(t->scale.x, t->scale.y, t->scale.z)),
      translation_matrix(t->position.x, t->position.y, t->position.z));
}

int32_t XC_RENDERER::draw(const XS_VERTEX *vertices, const XC_TEXTURE *texture,
                          const XS_RENDER_STATE *next, int32_t n,
                          const uint16_t *indices, int32_t m) {
  const int32_t admitted = admit_draw(next, vertices, n, indices, m);
  // Refused draws (0 or -1) leave the batch untouched.
  if (admitted != 1)
    return admitted;

  // Untextured draws use serial 0, so they batch together whatever texture was passed.
  const uint64_t serial = texture ? texture->get_serial() : 0;
  // Example: with 8190 vertices pending, a 4-vertex draw exceeds 8192, so the batch is sent first
  // and the new one starts at 0; apply_state then answers 0 when only room was short.
  if (XS_RENDER_STATE::differs(*next, state) || serial != current_serial ||
      vertex_count + n > BATCH_CAPACITY || index_count + m > INDEX_CAPACITY) {
    flush();
    apply_state(*next);
    bind(texture, *next);
  }

  XS_VERTEX *out = batch_vertices.data() + vertex_count;
  for (int32_t i = 0; i < n; ++i) {
    out[i] = vertices[i];
    // Transforming on the CPU lets draws under different world matrices share one device draw.
    transform_coord(out[i].x, out[i].y, out[i].z, world);
  }
  uint16_t *out_indices = batch_indices.data() + index_count;
  for (int32_t i = 0; i < m; ++i)
    out_indices[i] = uint16_t(indices[i] + vertex_count);
  vertex_count += n;
  index_count += m;
  return 1;
}

int32_t XC_RENDERER::admit_draw(const XS_RENDER_STATE *next,
                                const XS_VERTEX *vertices, int32_t n,
                                const uint16_t *indices, int32_t &m) {
  if (!next)
    return 0;
  // Without a device a queued draw could never be flushed anywhere.
  if (!device_ready)
    return -1;
  // Counted before validation, so refused draws still count; a null state does not.
  ++counts.draw_requests;
  if (!indices)
    m = 0;
  // A draw that could never fit the buffers is refused whole rather than
  // written past their ends.
  if (n < 0 || m < 0 || n > BATCH_CAPACITY || m > INDEX_CAPACITY ||
      (n > 0 && !vertices))
    return -1;
  return 1;
}

void XC_RENDERER::bind(const XC_TEXTURE *texture, const XS_RENDER_STATE &with) {
  // An untextured state binds 0 even when a texture is given.
  if (with.textured() && texture) {
    device->bind_texture(texture->get_handle());
    current_texture = texture;
    current_serial = texture->get_serial();
    // counts.textures grows only the first time a serial is seen this frame.
    if (frame_textures.insert(current_serial).second)
      counts.textures = int32_t(frame_textures.size());
  } else {
    device->bind_texture(0);
    current_texture = nullptr;
    current_serial = 0;
  }
}

int32_t XC_RENDERER::flush() {
  if (vertex_count == 0 && index_count == 0)
    return 0;
  ++counts.flushes;
  counts.vertices += vertex_count;
  counts.indices += index_count;
  int32_t count = 0;
  // Example: 6 indices of triangles give count 2; without indices, 9 vertices of triangles give 3.
  const XE_DRAW_KIND kind = draw_kind(
      state.primitive(), index_count > 0 ? index_count : vertex_count, count);
  const bool drawn = device->draw(
      kind, batch_vertices.data(), vertex_count,
      index_count > 0 ? batch_indices.data() : nullptr, index_count, count);
  // The batch is emptied even when the device refuses it, so a refused batch is lost.
  vertex_count = 0;
  index_count = 0;
  return drawn ? 1 : -1;
}

void XC_RENDERER::draw_point_sprites(const XS_POINT_SPRITE *list,
                                     const XC_TEXTURE *texture,
                                     const XS_RENDER_STATE *with) {
  // The pending batch is sent first, even when the call then does nothing.
  flush();
  if (!list || !with || !device_ready)
    return;
  apply_state(*with);
  bind(texture, *with);
  std::vector<XS_POINT_VERTEX> block;
  block.reserve(POINT_BLOCK);
  // Sends one device draw per full block; 1100 sprites go out as 512, 512 and 76.
  auto send = [&] {
    ++counts.flushes;
    counts.vertices += int32_t(block.size());
    device->draw_points(block.data(), int32_t(block.size()));
    block.clear();
  };
  for (const XS_POINT_SPRITE *p = list; p; p = p->next) {
    XS_POINT_VERTEX v{p->x, p->y, p->z, p->size, p->color.get()};
    transform_coord(v.x, v.y, v.z, world);
    block.push_back(v);
    if (int32_t(block.size()) == POINT_BLOCK)
      send();
  }
  if (!block.empty())
    send();
}

void XC_RENDERER::draw_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                            XS_COLOR color) {
  static const uint16_t indices[2] = {0, 1};
  static const XS_RENDER_STATE line_state(0, 0x10, 0x02);
  XS_VERTEX v[2];
  v[0].set_position(float(x0), float(y0), 1.0f);
  v[1].set_position(float(x1), float(y1), 1.0f);
  for (XS_VERTEX &vertex : v)
    vertex.color = color;
  // The CPU world is left at identity after the call, so later draws see it too.
  world = XS_MATRIX4();
  draw(v, nullptr, &line_state, 2, indices, 2);
}

void XC_RENDERER::draw_square(int32_t x, int32_t y, XS_COLOR color,
                              float side) {
  // Two triangles sharing the diagonal from corner 0 to corner 2.
  static const uint16_t indices[6] = {0, 1, 2, 2, 3, 0};
  static const XS_RENDER_STATE square_state(0, 0x20, 0x02);
  XS_VERTEX v[4];
  v[0].set_position(float(x), float(y), 1.0f);
  v[1].set_position(float(x) + side, float(y), 1.0f);
  v[2].set_position(float(x) + side, float(y) + side, 1.0f);
  v[3].set_position(float(x), float(y) + side, 1.0f);
  for (XS_VERTEX &vertex : v)
    vertex.color = color;
  world = XS_MATRIX4();
  draw(v, nullptr, &square_state, 4, indices, 6);
}

// --- State ------------------------------------------------------------------

int32_t XC_RENDERER::apply_state(const XS_RENDER_STATE &next) {
  if (XS_RENDER_STATE::equals(state, next))
    return 0;
  ++counts.state_changes;

  // Leaving the blend-off state with an unchanged alpha-blend bit sets
  // nothing: kept as the states in use rely on it.
  if (next.blend_off() && !state.blend_off())
    device->set_blend(false);
  else if (next.alpha_blend() != state.alpha_blend())
    device->set_blend(next.alpha_blend());
  if (next.additive() != state.additive())
    device->set_additive(next.additive());
  if (next.depth_test() != state.depth_test())
    device->set_depth_test(next.depth_test());
  if (next.lighting() != state.lighting())
    device->set_lighting(next.lighting());

  const uint32_t filter = next.filter(), current = state.filter();
  // Values 0 and 1 both mean point filtering, so a change between them sends nothing, and values
  // above 3 send nothing either.
  if (filter != current) {
    if (filter == 2)
      device->set_filter(XE_FILTER::linear);
    else if (filter == 3)
      device->set_filter(device->supports_anisotropy() ? XE_FILTER::anisotropic
                                                       : XE_FILTER::linear);
    else if (filter <= 1 && current >= 2)
      device->set_filter(XE_FILTER::point);
  }
  if (next.primitive() != state.primitive())
    device->set_point_sprites(next.primitive() == PRIM_POINT_SPRITES);
  const bool transform_changed =
      next.full_transform() != state.full_transform();
  // Only the low 24 bits of the word are kept as the current state.
  state.word = next.word & 0x00FFFFFFu;
  // The switch is made after the state is updated, and the batch has already been flushed by the
  // caller of draw.
  if (transform_changed) {
    if (next.full_transform())
      set_3d_transforms();
    else
      set_2d_transforms();
  }
  // Wrap and antialias are sent on every state change; the third axis wraps when either of the
  // first two does.
  device->set_wrap(next.wrap_u(), next.wrap_v(),
                   next.wrap_u() || next.wrap_v());
  device->set_antialias(next.antialias());
  return 1;
}

void XC_RENDERER::set_camera() {
  // Example: 800x600 gives w 801, h 601 and d = 300.5 / tan(pi/8) ≈ 725.5, so an automatic far
  // plane is about 3627.
  const float w = float(requested_width + 1);
  const float h = float(requested_height + 1);
  const float d = (h / 2) / TAN_PI_8;
  // Yaw and roll of pi together map (x, y, z) to (x, -y, -z), so logical y grows downward toward
  // the point (w/2, -h/2, 0) the view looks at.
  full_world = yaw_pitch_roll(RENDER_PI, 0.0f, RENDER_PI);
  screen_world = full_world;
  view = look_at(XS_VECTOR3(w / 2, -h / 2, -d), XS_VECTOR3(w / 2, -h / 2, 0),
                 XS_VECTOR3(0, 1, 0));
  // The automatic far plane is fixed at the first camera set-up.
  if (far_plane == 0)
    far_plane = 5 * d;
  projection =
      then(perspective(FOV_Y, w / h, 0.1f, far_plane), letterbox_matrix);
  device_world = full_world;
  device_view = view;
  device_projection = projection;
  push_transform();
  // Queued draws start from identity after a camera change.
  world = XS_MATRIX4();
}

void XC_RENDERER::set_letterbox() {
  letterbox_matrix = XS_MATRIX4();
  // In a window the picture fills the target with no scaling.
  if (!fullscreen)
    return;
  const XS_LETTERBOX box = letterbox_for(target_width, target_height,
                                         requested_width, requested_height);
  letterbox_matrix = scaling_matrix(box.picture_x, box.picture_y, 1.0f);
}

XS_MATRIX4 XC_RENDERER::get_device_transform() const {
  // With row vectors the world is applied first and the projection last.
  return then(then(device_world, device_view), device_projection);
}

void XC_RENDERER::push_transform() {
  if (device)
    device->set_transform(get_device_transform());
}

void XC_RENDERER::set_2d_transforms() {
  // Pending vertices were queued for the old transforms and must be drawn with them.
  flush();
  device_world = screen_world;
  if (camera && frame_state != FRAME_TARGET)
    device_view = camera->view();
  push_transform();
}

void XC_RENDERER::set_3d_transforms() {
  flush();
  device_world = full_world;
  // A render-target pass keeps the target's camera for every draw.
  if (frame_state != FRAME_TARGET) {
    device_view = view;
    device_projection = projection;
  }
  push_transform();
}

// --- Textures ---------------------------------------------------------------

XC_TEXTURE *XC_RENDERER::register_texture(XC_TEXTURE texture) {
  // Keyed by serial; an entry with the same serial is replaced and destroyed.
  auto owned = std::make_unique<XC_TEXTURE>(std::move(texture));
  XC_TEXTURE *raw = owned.get();
  textures[raw->get_serial()] = std::move(owned);
  return raw;
}

XC_TEXTURE *XC_RENDERER::texture_from_file(const std::string &path) {
  XS_IMAGE image;
  decode_png_file(path, image);
  return texture_from_image(image);
}

XC_TEXTURE *XC_RENDERER::texture_from_memory(const void *bytes, size_t count) {
  XS_IMAGE image;
  decode_png(bytes, count, image);
  return texture_from_image(image);
}

XC_TEXTURE *XC_RENDERER::texture_from_image(const XS_IMAGE &image) {
  uint32_t handle = 0;
  // The pixel count must match exactly: a 2x3 image needs 24 bytes.
  if (device && image.width > 0 && image.height > 0 &&
      image.pixels.size() == size_t(image.width) * size_t(image.height) * 4)
    handle = device->create_texture(image.width, image.height,
                                    XE_PIXEL_ORDER::rgba, image.pixels.data());
  if (handle == 0) {
    // The shared default is answered, which release_texture never gives back.
    if (default_texture)
      return default_texture;
    message_box("defaultTexture not exist!!!", "error");
    return nullptr;
  }
  return register_texture(XC_TEXTURE(device.get(), handle, image.width,
                                     image.height, XE_PIXEL_ORDER::rgba));
}

XC_TEXTURE *XC_RENDERER::create_blank_texture(int32_t width, int32_t height) {
  if (!device || width <= 0 || height <= 0 || width > MAX_TEXTURE_SIDE ||
      height > MAX_TEXTURE_SIDE)
    return nullptr;
  // A blank texture is BGRA with its pixels left unset.
  const uint32_t handle =
      device->create_texture(width, height, XE_PIXEL_ORDER::bgra, nullptr);
  if (handle == 0)
    return nullptr;
  return register_texture(
      XC_TEXTURE(device.get(), handle, width, height, XE_PIXEL_ORDER::bgra));
}

void XC_RENDERER::release_texture(XC_TEXTURE *texture) {
  if (!texture || texture == default_texture)
    return;
  auto found = textures.find(texture->get_serial());
  // Only a pointer the map owns under that serial is released.
  if (found == textures.end() || found->second.get() != texture)
    return;
  if (current_serial == texture->get_serial()) {
    // The pending batch still draws with it.
    flush();
    device->bind_texture(0);
    current_texture = nullptr;
    current_serial = 0;
  }
  textures.erase(found);
}

void *XC_RENDERER::lock_texture(XC_TEXTURE *texture) {
  // The texture's current pixels are read first, so an edit starts from its picture.
  if (!texture || !read_texture(texture, texture->locked))
    return nullptr;
  return texture->locked.data();
}

bool XC_RENDERER::unlock_texture(XC_TEXTURE *texture) {
  if (!texture || !device || texture->locked.empty())
    return false;
  const bool written =
      device->write_texture(texture->handle, texture->size.x, texture->size.y,
                            texture->order, texture->locked.data());
  // An empty locked buffer marks the texture unlocked, so a second unlock answers false.
  texture->locked.clear();
  texture->locked.shrink_to_fit();
  return written;
}

bool XC_RENDERER::read_texture(const XC_TEXTURE *texture,
                               std::vector<uint8_t> &pixels) {
  pixels.clear();
  if (!texture || !device || texture->handle == 0)
    return false;
  // Four bytes per pixel, width x height.
  pixels.resize(size_t(texture->size.x) * size_t(texture->size.y) * 4);
  if (device->read_texture(texture->handle, texture->size.x, texture->size.y,
                           texture->order, pixels.data()))
    return true;
  pixels.clear();
  return false;
}

bool XC_RENDERER::upload_pixels(XC_TEXTURE *texture, const void *pixels) {
  if (!pixels)
    return false;
  void *target = lock_texture(texture);
  if (!target)
    return false;
  // Copies the texture's full size, so the caller's buffer must hold width x height x 4 bytes.
  std::memcpy(target, pixels, texture->locked.size());
  return unlock_texture(texture);
}

// --- Helpers ----------------------------------------------------------------

bool XC_RENDERER::read_pixels(int32_t x, int32_t y, int32_t width,
                              int32_t height, void *rgba) {
  // Pending draws must reach the target before it is read.
  flush();
  return device && device->read_pixels(x, y, width, height, rgba);
}

bool XC_RENDERER::read_target(XS_IMAGE &image) {
  image.width = target_width;
  image.height = target_height;
  image.pixels.assign(size_t(target_width) * size_t(target_height) * 4, 0);
  if (read_pixels(0, 0, target_width, target_height, image.pixels.data()))
    return true;
  // On failure the image is emptied rather than left holding zeros.
  image = XS_IMAGE();
  return false;
}

} // namespace VEX
