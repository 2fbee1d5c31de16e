/*
 * Reads one pixel of the default framebuffer's back buffer, saving and restoring the read
 * framebuffer and read buffer around it.
 */
#include "window_pixel.hpp"

#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>

namespace test_support {

bool window_pixel(int32_t x, int32_t y, int32_t window_height, uint8_t rgb[3]) {
  GLint framebuffer = 0, buffer = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glGetIntegerv(GL_READ_BUFFER, &buffer);
  glReadBuffer(GL_BACK);
  uint8_t rgba[4] = {};
  // GL counts rows from the bottom: row 0 from the top of a 240-high window is row 239.
  glReadPixels(x, window_height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glReadBuffer(GLenum(buffer));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(framebuffer));
  for (int i = 0; i < 3; ++i)
    rgb[i] = rgba[i];
  return glGetError() == GL_NO_ERROR;
}

} // namespace test_support
