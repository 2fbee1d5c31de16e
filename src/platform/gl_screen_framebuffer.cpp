/*
 * Makes, on demand, an offscreen framebuffer of the window's size: a colour texture plus a packed
 * depth-stencil renderbuffer. It copies the window's picture into it and later copies areas, or
 * the whole picture, back to the window's framebuffer 0. Every copy goes through copy_color, which
 * turns the scissor off while it runs. make does nothing once the framebuffer exists. drop copies
 * the picture back before it deletes the buffers, so the window still shows what was drawn.
 */
#include "platform/gl_screen_framebuffer.hpp"

// Asks SDL_opengl.h to declare the framebuffer and blit entry points as plain functions.
#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>

namespace VEX {
namespace {

// The scissor clips copies and clears too: it is off while one lives and
// set back after.
class SCISSOR_OFF {
public:
  // The state is read before disabling, so the destructor restores exactly what was there.
  SCISSOR_OFF() : was_on(glIsEnabled(GL_SCISSOR_TEST)) {
    glDisable(GL_SCISSOR_TEST);
  }
  ~SCISSOR_OFF() {
    if (was_on)
      glEnable(GL_SCISSOR_TEST);
  }

private:
  GLboolean was_on;
};

// Copies colour between framebuffers pixel for pixel.
void copy_color(GLuint from, GLuint to, GLint x, GLint y, GLsizei width,
                GLsizei height) {
  SCISSOR_OFF whole;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // The same rectangle on both sides, with nearest filtering, copies pixels without scaling.
  glBlitFramebuffer(x, y, x + width, y + height, x, y, x + width, y + height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace

bool XC_GL_SCREEN_FRAMEBUFFER::make(int32_t drawable_width,
                                    int32_t drawable_height) {
  if (fbo)
    return true;
  if (drawable_width <= 0 || drawable_height <= 0)
    return false;
  GLint texture_before = 0;
  // The previous texture binding is saved and rebound, so making the texture disturbs no texture
  // the caller has bound.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_before);
  glGenTextures(1, &color);
  glBindTexture(GL_TEXTURE_2D, color);
  // A single level with max level 0 makes the texture complete without mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, drawable_width, drawable_height, 0,
               GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindTexture(GL_TEXTURE_2D, GLuint(texture_before));
  glGenRenderbuffers(1, &depth_stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, drawable_width,
                        drawable_height);
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT,
                            GL_RENDERBUFFER, depth_stencil);
  // On an incomplete framebuffer all three objects are deleted and the names zeroed, so is_made
  // stays false and a later make can try again.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &fbo);
    glDeleteRenderbuffers(1, &depth_stencil);
    glDeleteTextures(1, &color);
    fbo = color = depth_stencil = 0;
    return false;
  }
  made_width = drawable_width;
  made_height = drawable_height;
  // The colour is copied in from the window before the clear, and the clear below touches only
  // depth and stencil, so the picture drawn so far survives.
  copy_color(0, fbo, 0, 0, made_width, made_height);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  SCISSOR_OFF whole;
  glClearDepth(1.0);
  glClearStencil(0);
  // Clears honour the write masks, so both are opened for the clear to reach every bit.
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  return true;
}

void XC_GL_SCREEN_FRAMEBUFFER::copy_to_window(int32_t x, int32_t y,
                                              int32_t width, int32_t height,
                                              uint32_t bound) const {
  if (!fbo)
    return;
  // copy_color leaves the read and draw bindings split; binding `bound` to both targets puts back
  // the caller's framebuffer.
  copy_color(fbo, 0, x, y, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

void XC_GL_SCREEN_FRAMEBUFFER::drop() {
  if (!fbo)
    return;
  // The whole picture goes back to the window first, so deleting the texture loses nothing shown.
  copy_color(fbo, 0, 0, 0, made_width, made_height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &fbo);
  glDeleteRenderbuffers(1, &depth_stencil);
  glDeleteTextures(1, &color);
  fbo = color = depth_stencil = 0;
  made_width = made_height = 0;
}

} // namespace VEX
