#include "platform/xc_gl_device.hpp"

#define GL_GLEXT_PROTOTYPES 1
#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "PRIMITIVES/xs_matrix4.hpp"
#include "PRIMITIVES/xs_vertex.hpp"
#include "platform/gl_screen_framebuffer.hpp"
#include "platform/glx_kept_picture.hpp"
#include "platform/xc_main_window.hpp"

#ifndef GL_TEXTURE_MAX_ANISOTROPY_EXT
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#define GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT 0x84FF
#endif

namespace VEX {
namespace {

const char *const VERTEX_SHADER = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in float a_size;
uniform mat4 u_transform;
out vec4 v_color;
out vec2 v_uv;
void main() {
  gl_Position = u_transform * vec4(a_position, 1.0);
  v_color = a_color;
  v_uv = a_uv;
  gl_PointSize = a_size;
}
)";

// One program per kind of draw, each without branches: a software
// rasteriser runs a straight-line shader on its fast path.
enum XE_PROGRAM { PLAIN, TEXTURED, TEXTURED_SPRITE, PROGRAMS };

const char *const PROGRAM_DEFINES[PROGRAMS] = {
    "#version 330 core\n",
    "#version 330 core\n#define TEXTURED\n",
    "#version 330 core\n#define TEXTURED\n#define SPRITE\n",
};

const char *const FRAGMENT_SHADER = R"(
in vec4 v_color;
in vec2 v_uv;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
#if !defined(TEXTURED)
  o_color = v_color;
#elif defined(SPRITE)
  o_color = v_color * texture(u_texture, gl_PointCoord);
#else
  o_color = v_color * texture(u_texture, v_uv);
#endif
}
)";

GLuint compile(GLenum kind, const char *defines, const char *source) {
  GLuint shader = glCreateShader(kind);
  const char *parts[2] = {defines, source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "renderer: shader does not compile: %s\n", log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// Forgets errors left by earlier calls, so a check covers only its own.
void drain_errors() {
  for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

GLenum pixel_format(XE_PIXEL_ORDER order) {
  return order == XE_PIXEL_ORDER::bgra ? GL_BGRA : GL_RGBA;
}

GLenum gl_mode(XE_DRAW_KIND kind, int32_t &per_primitive) {
  switch (kind) {
  case XE_DRAW_KIND::points:
    per_primitive = 1;
    return GL_POINTS;
  case XE_DRAW_KIND::lines:
    per_primitive = 2;
    return GL_LINES;
  case XE_DRAW_KIND::triangles:
    break;
  }
  per_primitive = 3;
  return GL_TRIANGLES;
}

} // namespace

struct XC_GL_DEVICE::XS_GL {
  SDL_Window *window = nullptr;
  SDL_GLContext context = nullptr;
  GLuint programs[PROGRAMS] = {};
  GLint u_transform[PROGRAMS] = {-1, -1, -1};
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLuint point_vao = 0, point_vbo = 0;
  GLuint sampler = 0;
  GLuint bound = 0;
  GLint target_width = 0, target_height = 0;
  bool point_sprites = false;
  float max_anisotropy = 0;
  // Render targets: framebuffer to its depth-and-stencil buffer.
  std::map<GLuint, GLuint> targets;
  GLuint target = 0;
  std::set<GLuint> buffers;
  XS_MATRIX4 transform;
  GLenum stencil_fail = GL_KEEP, stencil_pass = GL_KEEP;
  XC_GLX_KEPT_PICTURE kept;
  // The last copy failed: the back buffer does not hold the screen's
  // picture.
  bool kept_lost = false;
  bool on_cpu = false;
  std::string renderer;
  XC_GL_SCREEN_FRAMEBUFFER screen;
  bool screen_refused = false;
  bool depth_test = false, stencil_test = false;

  // The framebuffer draws go to: the render target's, else the screen's.
  GLuint drawn() const { return target != 0 ? target : screen.framebuffer(); }
  // Before a draw: a draw on the screen that tests depth or stencil moves
  // the screen to buffers that have them.
  void give_screen_depth_when_tested() {
    if (target != 0 || screen.is_made() || screen_refused ||
        !(depth_test || stencil_test))
      return;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    screen_refused = !screen.make(width, height);
    if (screen_refused)
      std::fprintf(stderr, "renderer: no depth and stencil buffers for the "
                           "screen; depth and stencil tests pass everything\n");
  }

  // The transform as the current target needs it: turned upside down in a
  // framebuffer object, whose row 0 GL puts at the bottom.
  void upload_transform() {
    XS_MATRIX4 matrix = transform;
    if (target != 0)
      for (auto &row : matrix.m)
        row[1] = -row[1];
    for (int32_t i = 0; i < PROGRAMS; ++i) {
      glUseProgram(programs[i]);
      glUniformMatrix4fv(u_transform[i], 1, GL_FALSE, &matrix.m[0][0]);
    }
  }

  void use_program(bool point_sprite) {
    glUseProgram(programs[bound == 0     ? PLAIN
                          : point_sprite ? TEXTURED_SPRITE
                                         : TEXTURED]);
  }
  // Every program, its transform and sampler unit set; false (and none
  // kept) when one does not compile or link.
  bool link_programs() {
    bool all = true;
    for (int32_t i = 0; i < PROGRAMS; ++i) {
      GLuint vs = compile(GL_VERTEX_SHADER, PROGRAM_DEFINES[i], VERTEX_SHADER);
      GLuint fs =
          compile(GL_FRAGMENT_SHADER, PROGRAM_DEFINES[i], FRAGMENT_SHADER);
      GLint linked = GL_FALSE;
      if (vs && fs) {
        programs[i] = glCreateProgram();
        glAttachShader(programs[i], vs);
        glAttachShader(programs[i], fs);
        glLinkProgram(programs[i]);
        glGetProgramiv(programs[i], GL_LINK_STATUS, &linked);
      }
      glDeleteShader(vs);
      glDeleteShader(fs);
      all = all && linked == GL_TRUE;
      if (linked != GL_TRUE)
        continue;
      u_transform[i] = glGetUniformLocation(programs[i], "u_transform");
      glUseProgram(programs[i]);
      glUniform1i(glGetUniformLocation(programs[i], "u_texture"), 0);
    }
    if (!all)
      for (GLuint &program : programs) {
        glDeleteProgram(program);
        program = 0;
      }
    return all;
  }

  // Leaves the texture of the batch bound after touching another one.
  template <typename F> bool with_texture(GLuint texture, F work) {
    drain_errors();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    work();
    glBindTexture(GL_TEXTURE_2D, bound);
    return glGetError() == GL_NO_ERROR;
  }
};

XC_GL_DEVICE::XC_GL_DEVICE(XC_MAIN_WINDOW *window) : gl(new XS_GL) {
  gl->window =
      window ? reinterpret_cast<SDL_Window *>(window->get_handle()) : nullptr;
}

XC_GL_DEVICE::~XC_GL_DEVICE() {
  release();
}

void XC_GL_DEVICE::release() {
  if (!gl->context)
    return;
  gl->screen.drop();
  for (const auto &target : gl->targets) {
    glDeleteFramebuffers(1, &target.first);
    glDeleteRenderbuffers(1, &target.second);
  }
  for (GLuint buffer : gl->buffers)
    glDeleteBuffers(1, &buffer);
  glDeleteSamplers(1, &gl->sampler);
  glDeleteBuffers(1, &gl->vbo);
  glDeleteBuffers(1, &gl->ibo);
  glDeleteBuffers(1, &gl->point_vbo);
  glDeleteVertexArrays(1, &gl->vao);
  glDeleteVertexArrays(1, &gl->point_vao);
  for (GLuint program : gl->programs)
    glDeleteProgram(program);
  // Textures die with the context.
  SDL_GL_DeleteContext(gl->context);
  SDL_Window *window = gl->window;
  *gl = XS_GL();
  gl->window = window;
}

bool XC_GL_DEVICE::create() {
  if (gl->context)
    return true;
  if (!gl->window)
    return false;
  gl->context = SDL_GL_CreateContext(gl->window);
  if (!gl->context) {
    std::fprintf(stderr, "renderer: no OpenGL 3.3 core context: %s\n",
                 SDL_GetError());
    return false;
  }
  SDL_GL_SetSwapInterval(1);
  const char *renderer =
      reinterpret_cast<const char *>(glGetString(GL_RENDERER));
  gl->renderer = renderer ? renderer : "";
  gl->on_cpu = software_rasteriser(renderer);
  gl->kept.open(gl->window, renderer);

  if (!gl->link_programs()) {
    SDL_GL_DeleteContext(gl->context);
    gl->context = nullptr;
    return false;
  }

  // The batch vertex as it is: position at 0, colour (B, G, R, A bytes) at
  // 24, texture coordinates at 28; the normal is not read.
  glGenVertexArrays(1, &gl->vao);
  glGenBuffers(1, &gl->vbo);
  glGenBuffers(1, &gl->ibo);
  glBindVertexArray(gl->vao);
  glBindBuffer(GL_ARRAY_BUFFER, gl->vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl->ibo);
  const GLsizei stride = sizeof(XS_VERTEX);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void *)0);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        (void *)24);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void *)28);

  // The point-sprite vertex: position, size, colour.
  glGenVertexArrays(1, &gl->point_vao);
  glGenBuffers(1, &gl->point_vbo);
  glBindVertexArray(gl->point_vao);
  glBindBuffer(GL_ARRAY_BUFFER, gl->point_vbo);
  const GLsizei point_stride = sizeof(XS_POINT_VERTEX);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, point_stride, (void *)0);
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, point_stride, (void *)12);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, point_stride,
                        (void *)16);
  glBindVertexArray(0);
  // Attributes a layout does not feed: quads are one pixel "points", sprites
  // take their coordinates from the point.
  glVertexAttrib1f(3, 1.0f);
  glVertexAttrib2f(2, 0.0f, 0.0f);

  glGenSamplers(1, &gl->sampler);
  glBindSampler(0, gl->sampler);
  glSamplerParameteri(gl->sampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(gl->sampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  if (SDL_GL_ExtensionSupported("GL_EXT_texture_filter_anisotropic") ||
      SDL_GL_ExtensionSupported("GL_ARB_texture_filter_anisotropic"))
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &gl->max_anisotropy);

  glDisable(GL_CULL_FACE);
  glEnable(GL_PROGRAM_POINT_SIZE);
  glDepthFunc(GL_LEQUAL);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  return glGetError() == GL_NO_ERROR;
}

bool XC_GL_DEVICE::reset(int32_t target_width, int32_t target_height) {
  if (!gl->context)
    return false;
  gl->target_width = target_width;
  gl->target_height = target_height;
  // A screen of another size is made again at its next depth or stencil
  // test, from the picture given back to the window now.
  if (gl->screen.is_made()) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(gl->window, &width, &height);
    if (width != gl->screen.width() || height != gl->screen.height()) {
      gl->screen.drop();
      glBindFramebuffer(GL_FRAMEBUFFER, gl->drawn());
    }
  }
  gl->screen_refused = false;
  if (gl->target == 0)
    glViewport(0, 0, target_width, target_height);
  return true;
}

bool XC_GL_DEVICE::begin_scene() {
  return gl->context != nullptr;
}

bool XC_GL_DEVICE::clear(uint32_t flags, uint32_t argb) {
  if (!gl->context)
    return false;
  drain_errors();
  glClearColor(float((argb >> 16) & 0xFF) / 255,
               float((argb >> 8) & 0xFF) / 255, float(argb & 0xFF) / 255,
               float(argb >> 24) / 255);
  glClearDepth(1.0);
  glClearStencil(0);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  GLbitfield mask = 0;
  if (flags & XF_CLEAR_TARGET)
    mask |= GL_COLOR_BUFFER_BIT;
  if (flags & XF_CLEAR_DEPTH)
    mask |= GL_DEPTH_BUFFER_BIT;
  if (flags & XF_CLEAR_STENCIL)
    mask |= GL_STENCIL_BUFFER_BIT;
  glClear(mask);
  return glGetError() == GL_NO_ERROR;
}

void XC_GL_DEVICE::present() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(gl->window, &width, &height);
  present_area(XS_PIXEL_RECT{0, 0, width, height});
}

bool XC_GL_DEVICE::keeps_picture() const {
  return gl->kept.is_open() && !gl->kept_lost;
}

std::string XC_GL_DEVICE::renderer_string() const {
  return gl->renderer.empty() ? name() : gl->renderer;
}

bool XC_GL_DEVICE::rasterises_on_cpu() const {
  return gl->on_cpu;
}

void XC_GL_DEVICE::set_scissor(const XS_PIXEL_RECT *rect) {
  if (!rect) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(rect->x0, rect->y0, rect->x1 - rect->x0, rect->y1 - rect->y0);
}

void XC_GL_DEVICE::present_area(const XS_PIXEL_RECT &rect) {
  present_areas({rect});
}

void XC_GL_DEVICE::present_areas(const std::vector<XS_PIXEL_RECT> &rects) {
  for (const XS_PIXEL_RECT &rect : rects)
    gl->screen.copy_to_window(rect.x0, rect.y0, rect.x1 - rect.x0,
                              rect.y1 - rect.y0, gl->drawn());
  // A copy that fails shows the frame by a swap, after which the back
  // buffer is not the screen's picture until a whole frame is drawn again.
  gl->kept_lost = !gl->kept.show(rects);
  if (gl->kept_lost) {
    gl->screen.copy_to_window(0, 0, gl->screen.width(), gl->screen.height(),
                              gl->drawn());
    SDL_GL_SwapWindow(gl->window);
  }
}

void XC_GL_DEVICE::set_blend(bool on) {
  on ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
}

void XC_GL_DEVICE::set_additive(bool on) {
  glBlendFunc(GL_SRC_ALPHA, on ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void XC_GL_DEVICE::set_depth_test(bool on) {
  gl->depth_test = on;
  on ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
}

void XC_GL_DEVICE::set_filter(XE_FILTER filter) {
  const GLint mode = filter == XE_FILTER::point ? GL_NEAREST : GL_LINEAR;
  glSamplerParameteri(gl->sampler, GL_TEXTURE_MIN_FILTER, mode);
  glSamplerParameteri(gl->sampler, GL_TEXTURE_MAG_FILTER, mode);
  if (gl->max_anisotropy >= 1.0f)
    glSamplerParameterf(gl->sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                        filter == XE_FILTER::anisotropic ? gl->max_anisotropy
                                                         : 1.0f);
}

bool XC_GL_DEVICE::supports_anisotropy() const {
  return gl->max_anisotropy > 1.0f;
}

void XC_GL_DEVICE::set_point_sprites(bool on) {
  gl->point_sprites = on;
}

void XC_GL_DEVICE::set_wrap(bool u, bool v, bool w) {
  glSamplerParameteri(gl->sampler, GL_TEXTURE_WRAP_S,
                      u ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glSamplerParameteri(gl->sampler, GL_TEXTURE_WRAP_T,
                      v ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glSamplerParameteri(gl->sampler, GL_TEXTURE_WRAP_R,
                      w ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void XC_GL_DEVICE::set_antialias(bool on) {
  on ? glEnable(GL_MULTISAMPLE) : glDisable(GL_MULTISAMPLE);
  on ? glEnable(GL_LINE_SMOOTH) : glDisable(GL_LINE_SMOOTH);
}

void XC_GL_DEVICE::set_transform(const XS_MATRIX4 &matrix) {
  // Row-major rows for row vectors read as GL's columns give the same
  // product with column vectors.
  gl->transform = matrix;
  if (gl->context)
    gl->upload_transform();
}

void XC_GL_DEVICE::set_stencil(bool on) {
  gl->stencil_test = on;
  on ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
}

void XC_GL_DEVICE::set_stencil_test(XE_STENCIL_TEST test, uint8_t reference) {
  glStencilFunc(test == XE_STENCIL_TEST::less ? GL_LESS : GL_ALWAYS, reference,
                0xFF);
}

void XC_GL_DEVICE::set_stencil_ops(XE_STENCIL_OP fail, XE_STENCIL_OP pass) {
  auto op = [](XE_STENCIL_OP value) {
    return value == XE_STENCIL_OP::replace ? GL_REPLACE : GL_KEEP;
  };
  glStencilMask(0xFF);
  glStencilOp(op(fail), GL_KEEP, op(pass));
}

uint32_t XC_GL_DEVICE::create_render_target(uint32_t texture, int32_t width,
                                            int32_t height) {
  if (!gl->context || texture == 0 || width <= 0 || height <= 0)
    return 0;
  drain_errors();
  GLuint framebuffer = 0, depth_stencil = 0;
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &depth_stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT,
                            GL_RENDERBUFFER, depth_stencil);
  const bool complete =
      glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE &&
      glGetError() == GL_NO_ERROR;
  glBindFramebuffer(GL_FRAMEBUFFER, gl->drawn());
  if (!complete) {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depth_stencil);
    return 0;
  }
  gl->targets[framebuffer] = depth_stencil;
  return framebuffer;
}

void XC_GL_DEVICE::destroy_render_target(uint32_t target) {
  auto found = gl->targets.find(target);
  if (!gl->context || found == gl->targets.end())
    return;
  if (gl->target == target)
    set_render_target(0, gl->target_width, gl->target_height);
  glDeleteFramebuffers(1, &found->first);
  glDeleteRenderbuffers(1, &found->second);
  gl->targets.erase(found);
}

bool XC_GL_DEVICE::set_render_target(uint32_t target, int32_t width,
                                     int32_t height) {
  if (!gl->context || (target != 0 && gl->targets.count(target) == 0))
    return false;
  gl->target = target;
  glBindFramebuffer(GL_FRAMEBUFFER, gl->drawn());
  if (target == 0)
    glViewport(0, 0, gl->target_width, gl->target_height);
  else
    glViewport(0, 0, width, height);
  gl->upload_transform();
  return true;
}

uint32_t XC_GL_DEVICE::create_vertex_buffer(size_t bytes) {
  if (!gl->context)
    return 0;
  drain_errors();
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), nullptr, GL_DYNAMIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  if (glGetError() != GL_NO_ERROR) {
    glDeleteBuffers(1, &buffer);
    return 0;
  }
  gl->buffers.insert(buffer);
  return buffer;
}

void XC_GL_DEVICE::destroy_vertex_buffer(uint32_t buffer) {
  if (!gl->context || gl->buffers.erase(buffer) == 0)
    return;
  GLuint name = buffer;
  glDeleteBuffers(1, &name);
}

std::vector<XS_DISPLAY_MODE> XC_GL_DEVICE::display_modes() {
  std::vector<XS_DISPLAY_MODE> modes;
  const int count = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, i, &mode) != 0)
      continue;
    XS_DISPLAY_MODE entry;
    entry.width = mode.w;
    entry.height = mode.h;
    entry.refresh_hz = mode.refresh_rate;
    entry.xrgb8888 = mode.format == SDL_PIXELFORMAT_RGB888;
    modes.push_back(entry);
  }
  return modes;
}

uint32_t XC_GL_DEVICE::create_texture(int32_t width, int32_t height,
                                      XE_PIXEL_ORDER order,
                                      const void *pixels) {
  if (!gl->context)
    return 0;
  std::vector<uint8_t> blank;
  if (!pixels) {
    blank.assign(size_t(width) * size_t(height) * 4, 0);
    pixels = blank.data();
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  const bool made = gl->with_texture(texture, [&] {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0,
                 pixel_format(order), GL_UNSIGNED_BYTE, pixels);
  });
  if (!made) {
    glDeleteTextures(1, &texture);
    return 0;
  }
  return texture;
}

bool XC_GL_DEVICE::write_texture(uint32_t texture, int32_t width,
                                 int32_t height, XE_PIXEL_ORDER order,
                                 const void *pixels) {
  return gl->context && gl->with_texture(texture, [&] {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, pixel_format(order),
                    GL_UNSIGNED_BYTE, pixels);
  });
}

bool XC_GL_DEVICE::read_texture(uint32_t texture, int32_t width, int32_t height,
                                XE_PIXEL_ORDER order, void *pixels) {
  return gl->context && gl->with_texture(texture, [&] {
    glGetTexImage(GL_TEXTURE_2D, 0, pixel_format(order), GL_UNSIGNED_BYTE,
                  pixels);
  });
}

void XC_GL_DEVICE::destroy_texture(uint32_t texture) {
  if (!gl->context)
    return;
  GLuint name = texture;
  glDeleteTextures(1, &name);
  if (gl->bound == name)
    gl->bound = 0;
}

void XC_GL_DEVICE::bind_texture(uint32_t texture) {
  gl->bound = texture;
  if (!gl->context)
    return;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
}

bool XC_GL_DEVICE::draw(XE_DRAW_KIND kind, const XS_VERTEX *vertices,
                        int32_t vertex_count, const uint16_t *indices,
                        int32_t index_count, int32_t count) {
  if (!gl->context)
    return false;
  gl->give_screen_depth_when_tested();
  int32_t per_primitive = 3;
  const GLenum mode = gl_mode(kind, per_primitive);
  gl->use_program(false);
  glBindVertexArray(gl->vao);
  glBindBuffer(GL_ARRAY_BUFFER, gl->vbo);
  // A fresh store each batch, so the driver never waits for the last draw.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertex_count) * sizeof(XS_VERTEX),
               vertices, GL_STREAM_DRAW);
  if (indices) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 GLsizeiptr(index_count) * sizeof(uint16_t), indices,
                 GL_STREAM_DRAW);
    glDrawElements(mode, count * per_primitive, GL_UNSIGNED_SHORT, nullptr);
  } else {
    glDrawArrays(mode, 0, count * per_primitive);
  }
  glBindVertexArray(0);
  return glGetError() == GL_NO_ERROR;
}

bool XC_GL_DEVICE::draw_points(const XS_POINT_VERTEX *points, int32_t count) {
  if (!gl->context)
    return false;
  gl->give_screen_depth_when_tested();
  gl->use_program(gl->point_sprites);
  glBindVertexArray(gl->point_vao);
  glBindBuffer(GL_ARRAY_BUFFER, gl->point_vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(count) * sizeof(XS_POINT_VERTEX),
               points, GL_STREAM_DRAW);
  glDrawArrays(GL_POINTS, 0, count);
  glBindVertexArray(0);
  return glGetError() == GL_NO_ERROR;
}

bool XC_GL_DEVICE::read_pixels(int32_t x, int32_t y, int32_t width,
                               int32_t height, void *rgba) {
  if (!gl->context || width <= 0 || height <= 0)
    return false;
  drain_errors();
  if (gl->target != 0) {
    // Drawn upside down: GL's row order is already top first here.
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return glGetError() == GL_NO_ERROR;
  }
  int drawable_width = 0, drawable_height = 0;
  SDL_GL_GetDrawableSize(gl->window, &drawable_width, &drawable_height);
  std::vector<uint8_t> rows(size_t(width) * size_t(height) * 4);
  glReadBuffer(gl->screen.is_made() ? GL_COLOR_ATTACHMENT0 : GL_BACK);
  glReadPixels(x, drawable_height - y - height, width, height, GL_RGBA,
               GL_UNSIGNED_BYTE, rows.data());
  // GL counts rows from the bottom.
  const size_t pitch = size_t(width) * 4;
  auto *out = static_cast<uint8_t *>(rgba);
  for (int32_t row = 0; row < height; ++row)
    std::memcpy(out + size_t(row) * pitch,
                rows.data() + size_t(height - 1 - row) * pitch, pitch);
  return glGetError() == GL_NO_ERROR;
}

} // namespace VEX
