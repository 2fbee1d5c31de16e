// The batched renderer everything on screen is drawn with.
//
// Draws are queued with their vertices already moved by the CPU world matrix;
// a run of draws with the same texture (told apart by serial) and the same
// render state goes to the device as one draw call. The batch also flushes
// before either of its buffers would overflow, and refuses a single draw
// larger than the buffers. A fixed 2D camera maps logical pixels (x right,
// y down, origin top-left) onto the target; in full screen the picture keeps
// its aspect ratio by the letterbox rule the main window maps the mouse with.
//
// The logic here is plain C++ over XC_RENDER_DEVICE: the game runs it on the
// GL device, tests on the recording device. Main thread only.
//
// Sections: frame and modes; queuing and flushing; state; textures; helpers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PRIMITIVES/xs_color.hpp"
#include "PRIMITIVES/xs_matrix4.hpp"
#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vertex.hpp"
#include "platform/xc_render_device.hpp"
#include "platform/xc_texture.hpp"
#include "platform/xs_letterbox.hpp"
#include "platform/xs_render_state.hpp"

namespace VEX {

// begin_frame: the device was reset, this frame is skipped.
constexpr int32_t XR_DEVICE_RESET = -110;

// A particle as the point-sprite drawing reads it; the list is chained by
// `next`.
struct XS_POINT_SPRITE {
  float x = 0, y = 0, z = 0;
  float size = 1;
  XS_COLOR color;
  XS_POINT_SPRITE *next = nullptr;
};

// Per-frame statistics, cleared by begin_frame.
struct XS_FRAME_COUNTS {
  int32_t draw_requests = 0;
  int32_t flushes = 0;
  int32_t state_changes = 0;
  int32_t vertices = 0;
  int32_t indices = 0;
};

// The device for a window: the OpenGL one when there is a window, otherwise
// the recording device (which draws nothing). Says on stderr when it falls
// back.
std::unique_ptr<XC_RENDER_DEVICE> make_render_device(XC_MAIN_WINDOW *window);

class XC_RENDERER {
public:
  static constexpr int32_t BATCH_CAPACITY = 8192;
  static constexpr int32_t INDEX_CAPACITY = 8192 * 3 - 6;
  static constexpr int32_t POINT_BLOCK = 512;
  static constexpr int32_t FRAME_BETWEEN = 1;
  static constexpr int32_t FRAME_INSIDE = 0;

  // The renderer meshes and textures draw through; set by the constructor.
  static XC_RENDERER *instance;

  // The device is chosen by init from its window.
  XC_RENDERER();
  // Draws through the given device (tests, tools, benchmarks).
  explicit XC_RENDERER(std::unique_ptr<XC_RENDER_DEVICE> device);
  ~XC_RENDERER();
  XC_RENDERER(const XC_RENDERER &) = delete;
  XC_RENDERER &operator=(const XC_RENDERER &) = delete;

  // --- Frame and modes ----------------------------------------------------
  // 1, or -1 when there is no device or no default texture.
  int32_t init(XC_MAIN_WINDOW *window, float near_plane, float far_plane);
  // Nothing when the size and both flags are unchanged; else a reset.
  void set_mode(int32_t width, int32_t height, bool fullscreen, bool letterbox);
  void reset();
  bool create_device();
  // 1 frame begun; 0 the scene did not begin; -1 frame skipped (not between
  // frames, no device, device lost, clear failed); XR_DEVICE_RESET.
  int32_t begin_frame();
  // 1 when the device cleared the target, -1 when it did not.
  int32_t clear();
  // 0, or -1 when not inside a frame.
  int32_t end_frame();
  int32_t get_frame_state() const { return frame_state; }
  bool has_device() const { return device_ready; }
  XC_RENDER_DEVICE *get_device() const { return device.get(); }

  // --- Queuing and flushing -----------------------------------------------
  // CPU world matrix from a transform (its parent is not consulted).
  void set_world(const XS_TRANSFORM3 *transform);
  void set_world_matrix(const XS_MATRIX4 &matrix) { world = matrix; }
  const XS_MATRIX4 &get_world() const { return world; }
  // 0 for a null state, -1 for a draw larger than the batch, else 1.
  int32_t draw(const XS_VERTEX *vertices, const XC_TEXTURE *texture,
               const XS_RENDER_STATE *state, int32_t vertex_count,
               const uint16_t *indices, int32_t index_count);
  // 0 when nothing is pending; 1 drawn; -1 the device refused.
  int32_t flush();
  int32_t pending_vertices() const { return vertex_count; }
  int32_t pending_indices() const { return index_count; }
  void draw_point_sprites(const XS_POINT_SPRITE *list,
                          const XC_TEXTURE *texture,
                          const XS_RENDER_STATE *state);
  void draw_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                 XS_COLOR color);
  void draw_square(int32_t x, int32_t y, XS_COLOR color, float side);

  // --- State --------------------------------------------------------------
  // 0 when equal to the current state, else 1 (the differing device states
  // set and the state made current).
  int32_t apply_state(const XS_RENDER_STATE &next);
  const XS_RENDER_STATE &get_state() const { return state; }
  void set_camera();
  void set_letterbox();
  void set_2d_transforms();
  void set_3d_transforms();
  const XS_MATRIX4 &get_view() const { return view; }
  const XS_MATRIX4 &get_projection() const { return projection; }
  const XS_MATRIX4 &get_letterbox_matrix() const { return letterbox_matrix; }
  float get_far_plane() const { return far_plane; }

  // --- Textures -----------------------------------------------------------
  // An image file (path relative to the data folder) or image bytes to a
  // texture; a failed load answers the shared default texture.
  XC_TEXTURE *texture_from_file(const std::string &path);
  XC_TEXTURE *texture_from_memory(const void *bytes, size_t count);
  // Null on failure; the pixels are not set.
  XC_TEXTURE *create_blank_texture(int32_t width, int32_t height);
  // Never releases the default texture.
  void release_texture(XC_TEXTURE *texture);
  // The pixels in the texture's byte order, null on failure.
  void *lock_texture(XC_TEXTURE *texture);
  bool unlock_texture(XC_TEXTURE *texture);
  bool upload_pixels(XC_TEXTURE *texture, const void *pixels);
  size_t texture_count() const { return textures.size(); }
  XC_TEXTURE *get_default_texture() const { return default_texture; }

  // --- Helpers ------------------------------------------------------------
  // Flushes, then reads the target (rows from the top, RGBA).
  bool read_pixels(int32_t x, int32_t y, int32_t width, int32_t height,
                   void *rgba);
  int32_t get_target_width() const { return target_width; }
  int32_t get_target_height() const { return target_height; }

  XS_COLOR clear_color{0xFF444444u};
  XS_FRAME_COUNTS counts;

private:
  XC_TEXTURE *register_texture(XC_TEXTURE texture);
  void bind(const XC_TEXTURE *texture, const XS_RENDER_STATE &with);
  void apply_device_transform(const XS_MATRIX4 &device_world);

  std::unique_ptr<XC_RENDER_DEVICE> device;
  bool device_ready = false;
  int32_t frame_state = FRAME_BETWEEN;

  XS_RENDER_STATE state;
  const XC_TEXTURE *current_texture = nullptr;
  uint64_t current_serial = 0;

  std::vector<XS_VERTEX> batch_vertices;
  std::vector<uint16_t> batch_indices;
  int32_t vertex_count = 0;
  int32_t index_count = 0;

  std::map<uint64_t, std::unique_ptr<XC_TEXTURE>> textures;
  XC_TEXTURE *default_texture = nullptr;

  float near_plane = 0.1f;
  float far_plane = 0.0f;
  XS_MATRIX4 screen_world;
  XS_MATRIX4 world;
  XS_MATRIX4 full_world;
  XS_MATRIX4 view;
  XS_MATRIX4 projection;
  XS_MATRIX4 letterbox_matrix;

  bool fullscreen = false;
  bool letterbox = false;
  bool mode_set = false;
  int32_t back_width = 0, back_height = 0;
  int32_t requested_width = 1024, requested_height = 768;
  int32_t target_width = 1024, target_height = 768;
};

} // namespace VEX
