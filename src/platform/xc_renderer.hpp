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
// Beyond what the game draws with, the renderer offers render targets, a
// free camera (it is the camera's view device), stencil masks, immediate
// draws under a device world matrix, the display-mode list and a quad
// buffer. Fixed-function lights, materials and Direct3D vertex shaders have
// no counterpart in the shader pipeline: those calls keep what they are
// given and answer their failure result.
//
// Sections: frame and modes; queuing and flushing; state; textures; render
// targets and clears; camera and device world; lights and shader; helpers.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "PRIMITIVES/screen_sizes.hpp"
#include "PRIMITIVES/xc_camera.hpp"
#include "PRIMITIVES/xc_view_device.hpp"
#include "PRIMITIVES/xs_color.hpp"
#include "PRIMITIVES/xs_matrix4.hpp"
#include "PRIMITIVES/xs_point.hpp"
#include "PRIMITIVES/xs_transform3.hpp"
#include "PRIMITIVES/xs_vertex.hpp"
#include "platform/xc_render_device.hpp"
#include "platform/xc_texture.hpp"
#include "platform/xs_image.hpp"
#include "platform/xs_letterbox.hpp"
#include "platform/xs_light.hpp"
#include "platform/xs_render_state.hpp"
#include "platform/xs_render_target.hpp"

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
  // Distinct textures bound.
  int32_t textures = 0;
};

// The device for a window: the OpenGL one when there is a window, otherwise
// none, so a renderer without a window fails its init and draws no frame.
// The recording device is only ever handed in by tests, tools and
// benchmarks.
std::unique_ptr<XC_RENDER_DEVICE> make_render_device(XC_MAIN_WINDOW *window);

class XC_RENDERER : public XC_VIEW_DEVICE {
public:
  static constexpr int32_t BATCH_CAPACITY = 8192;
  static constexpr int32_t INDEX_CAPACITY = 8192 * 3 - 6;
  static constexpr int32_t POINT_BLOCK = 512;
  static constexpr int32_t FRAME_BETWEEN = 1;
  static constexpr int32_t FRAME_INSIDE = 0;
  static constexpr int32_t FRAME_TARGET = 2;

  // The renderer meshes and textures draw through; set by the constructor.
  static XC_RENDERER *instance;

  // The device is chosen by init from its window.
  XC_RENDERER();
  // Draws through the given device (tests, tools, benchmarks).
  explicit XC_RENDERER(std::unique_ptr<XC_RENDER_DEVICE> device);
  ~XC_RENDERER() override;
  XC_RENDERER(const XC_RENDERER &) = delete;
  XC_RENDERER &operator=(const XC_RENDERER &) = delete;

  // --- Frame and modes ----------------------------------------------------
  // 1, or -1 when there is no device or no default texture.
  int32_t init(XC_MAIN_WINDOW *window, float near_plane, float far_plane);
  // Nothing when the size and both flags are unchanged; else a reset.
  void set_mode(int32_t width, int32_t height, bool fullscreen, bool letterbox);
  void reset();
  // The window must show the next frame even when it is unchanged.
  void picture_lost();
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
  // 0 for a null state, -1 for a draw larger than the batch or without a
  // device, else 1.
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
  // A picture decoded before (an empty one is a failed load).
  XC_TEXTURE *texture_from_image(const XS_IMAGE &image);
  // Null on failure; the pixels are not set.
  XC_TEXTURE *create_blank_texture(int32_t width, int32_t height);
  // Never releases the default texture.
  void release_texture(XC_TEXTURE *texture);
  // The pixels in the texture's byte order, null on failure.
  void *lock_texture(XC_TEXTURE *texture);
  bool unlock_texture(XC_TEXTURE *texture);
  bool upload_pixels(XC_TEXTURE *texture, const void *pixels);
  // A copy of the texture's pixels in its byte order, the texture left as
  // it is; false (pixels emptied) when the device cannot read it back.
  bool read_texture(const XC_TEXTURE *texture, std::vector<uint8_t> &pixels);
  size_t texture_count() const { return textures.size(); }
  XC_TEXTURE *get_default_texture() const { return default_texture; }

  // --- Render targets and clears -----------------------------------------
  // A width x height target with a 2D camera of its own; null when the
  // device cannot make it. The renderer owns it.
  XS_RENDER_TARGET *create_render_target(int32_t width, int32_t height);
  // Only between frames, else -1: what is drawn next goes into the target,
  // cleared to transparent black. 0 the scene did not begin, -1 the clear
  // failed (the screen is the target again either way), 1 begun.
  int32_t begin_render_target(XS_RENDER_TARGET *target);
  // Only inside a target pass, else -1: flushes and returns to the screen
  // and its camera. 0.
  int32_t end_render_target();
  // Ends the pass drawing into it first.
  void release_render_target(XS_RENDER_TARGET *target);
  size_t render_target_count() const { return targets.size(); }
  // Each clears the current target with the clear colour, depth 1.0 and
  // stencil 0 after flushing the batch; 1, or -1 on failure. `flags` are
  // the XF_CLEAR_ bits.
  int32_t clear_buffers(uint32_t flags, bool with_stencil, bool with_depth);
  int32_t clear_depth();
  int32_t clear_stencil();
  // What is drawn next marks the mask.
  void begin_stencil_mask();
  // What is drawn next shows only where the mask is, each pixel once.
  void use_stencil_mask();
  void end_stencil_mask();
  uint8_t get_stencil_reference() const { return stencil_reference; }

  // --- Camera and device world --------------------------------------------
  // A camera on this renderer for width x height (0: the back buffer's).
  // Moving it sets the device view; the caller owns it and hands null to
  // use_camera before it goes.
  std::unique_ptr<XC_CAMERA> create_camera(int32_t width, int32_t height);
  // The camera's view replaces the renderer's (null: the renderer's again).
  void use_camera(XC_CAMERA *camera);
  XC_CAMERA *get_camera() const { return camera; }
  // The view a camera hands over, made current at once.
  void set_view_matrix(const XS_MATRIX4 &matrix) override;
  void set_device_world(const XS_MATRIX4 &matrix);
  // The screen-set world grows by the transform (it accumulates) and
  // becomes the device world.
  void compose_device_world(const XS_TRANSFORM3 *transform);
  // The product the device draws with: device world x view x projection.
  XS_MATRIX4 get_device_transform() const;
  // As draw, but the vertices go to the device untransformed, at once,
  // under the device world CPU world x screen-set world. The flush result.
  int32_t draw_immediate(const XS_VERTEX *vertices, const XC_TEXTURE *texture,
                         const XS_RENDER_STATE *state, int32_t vertex_count,
                         const uint16_t *indices, int32_t index_count);
  void draw_line_3d(float x0, float y0, float z0, float x1, float y1, float z1,
                    XS_COLOR color);

  // --- Lights and shader --------------------------------------------------
  // Kept, never lit with: each answers -1.
  int32_t set_light(int32_t index, const XS_LIGHT &light);
  int32_t enable_light(int32_t index, bool on);
  int32_t set_material(const XS_MATERIAL &material);
  // Hands the flag to the device (which has no fixed-function lighting).
  void set_lighting(bool on);
  const XS_LIGHT *get_light(int32_t index) const;
  bool is_light_enabled(int32_t index) const { return lights_on.count(index); }
  const XS_MATERIAL &get_material() const { return material; }
  bool get_lighting() const { return lighting; }
  // Reads "shader.txt" from the current folder and answers -1: the text is
  // a Direct3D shader, which this pipeline cannot compile.
  int32_t load_vertex_shader();
  const std::string &get_shader_source() const { return shader_source; }

  // --- Helpers ------------------------------------------------------------
  // The 60 Hz modes of 32-bit colour without alpha, at least as wide as
  // high, in the system's order; the list is emptied first.
  void list_display_modes(std::vector<XS_POINT> &list);
  // A device vertex store for four vertices (a new one each call, the last
  // given back); 0 when it cannot be made.
  uint32_t create_quad_buffer();
  uint32_t get_quad_buffer() const { return quad_buffer; }
  // Gives back the device and everything on it, the default texture
  // included; the other textures stay as objects without a picture. 1.
  int32_t release_all();
  // Flushes, then reads the target (rows from the top, RGBA).
  bool read_pixels(int32_t x, int32_t y, int32_t width, int32_t height,
                   void *rgba);
  // The whole target as an image (what a screenshot writes); false, with the
  // image empty, when it cannot be read.
  bool read_target(XS_IMAGE &image);
  int32_t get_target_width() const { return target_width; }
  int32_t get_target_height() const { return target_height; }

  XS_COLOR clear_color{0xFF444444u};
  XS_FRAME_COUNTS counts;

private:
  XC_TEXTURE *register_texture(XC_TEXTURE texture);
  void bind(const XC_TEXTURE *texture, const XS_RENDER_STATE &with);
  // Hands device world x view x projection to the device.
  void push_transform();
  // Counts a draw request: 0 for a null state, -1 for a draw that can never
  // fit the buffers, else 1; m is zeroed without indices.
  int32_t admit_draw(const XS_RENDER_STATE *next, const XS_VERTEX *vertices,
                     int32_t n, const uint16_t *indices, int32_t &m);
  bool make_target_objects(XS_RENDER_TARGET &target);
  void release_target_objects(XS_RENDER_TARGET &target);
  // Back to the screen with the renderer's projection and the current
  // camera's view (or the renderer's).
  void restore_screen();

  std::unique_ptr<XC_RENDER_DEVICE> device;
  bool device_ready = false;
  int32_t frame_state = FRAME_BETWEEN;

  XS_RENDER_STATE state;
  const XC_TEXTURE *current_texture = nullptr;
  uint64_t current_serial = 0;
  // The serials bound in this frame, for counts.textures.
  std::set<uint64_t> frame_textures;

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
  // What the device draws with, kept apart so each can change alone.
  XS_MATRIX4 device_world;
  XS_MATRIX4 device_view;
  XS_MATRIX4 device_projection;
  XC_CAMERA *camera = nullptr;

  std::map<uint16_t, std::unique_ptr<XS_RENDER_TARGET>> targets;
  uint16_t next_target_id = 0;
  XS_RENDER_TARGET *active_target = nullptr;

  uint8_t stencil_reference = 255;
  XE_STENCIL_OP stencil_fail = XE_STENCIL_OP::keep;
  XE_STENCIL_OP stencil_pass = XE_STENCIL_OP::keep;

  std::map<int32_t, XS_LIGHT> lights;
  std::set<int32_t> lights_on;
  XS_MATERIAL material;
  bool lighting = false;
  std::string shader_source;
  uint32_t quad_buffer = 0;

  bool fullscreen = false;
  bool letterbox = false;
  bool mode_set = false;
  int32_t back_width = 0, back_height = 0;
  int32_t requested_width = NARROW_SCREEN_WIDTH,
          requested_height = SCREEN_HEIGHT;
  int32_t target_width = NARROW_SCREEN_WIDTH, target_height = SCREEN_HEIGHT;
};

} // namespace VEX
