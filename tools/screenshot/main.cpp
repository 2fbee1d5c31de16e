// screenshot: usage and options in help.txt beside this file (its --help).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "PRIMITIVES/screen_sizes.hpp"
#include "common/tool_help.hpp"
#include "platform/xc_main_window.hpp"
#include "platform/xc_message_box.hpp"
#include "platform/xc_renderer.hpp"
#include "platform/xs_image.hpp"

using namespace VEX;

namespace {

// The picture is drawn at the narrow screen size whether windowed or full screen, and set_mode
// below is given the same size.
constexpr int32_t WIDTH = NARROW_SCREEN_WIDTH, HEIGHT = SCREEN_HEIGHT;

// Builds a w×h checkerboard whose squares are `cell` pixels wide. Pixel (x, y) takes `odd` when
// x/cell + y/cell is odd: with cell 32, pixel (40, 10) gives 1 + 0 = 1 and so `odd`. The 1×1 white
// texture has only pixel (0, 0), which takes `even`. When the renderer returns no texture, the
// upload is skipped and null is returned.
XC_TEXTURE *solid_texture(XC_RENDERER &renderer, int32_t w, int32_t h,
                          uint32_t even, uint32_t odd, int32_t cell) {
  XC_TEXTURE *texture = renderer.create_blank_texture(w, h);
  std::vector<XS_COLOR> pixels(size_t(w) * size_t(h));
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x)
      pixels[size_t(y) * size_t(w) + size_t(x)] =
          XS_COLOR(((x / cell + y / cell) % 2) ? odd : even);
  if (texture)
    texture->upload(pixels.data());
  return texture;
}

// Four RGBA pixels, row by row (2 × 2 × 4 = 16 bytes), are encoded to PNG and loaded back from
// memory, so the PNG encoder and the texture decoder are both exercised.
XC_TEXTURE *quadrant_texture(XC_RENDERER &renderer) {
  XS_IMAGE image;
  image.width = image.height = 2;
  image.pixels = {230, 40, 40,  255, 40,  200, 60,  255,
                  40,  80, 230, 255, 250, 250, 250, 255};
  const std::vector<uint8_t> png = encode_png(image);
  return renderer.texture_from_memory(png.data(), png.size());
}

void draw_scene(XC_RENDERER &renderer) {
  XC_TEXTURE *checker =
      solid_texture(renderer, 64, 64, 0xFF2A3340u, 0xFF313B4Au, 32);
  XC_TEXTURE *white = solid_texture(renderer, 1, 1, 0xFFFFFFFFu, 0, 1);
  XC_TEXTURE *quadrants = quadrant_texture(renderer);
  XC_TEXTURE *atlas =
      solid_texture(renderer, 128, 64, 0xFFE0A030u, 0xFF30A0E0u, 32);

  XC_MESH background(checker);
  background.set_size(WIDTH, HEIGHT);
  background.set_wrap(3);
  // The UV range of WIDTH/64 by HEIGHT/64 repeats the 64-pixel checker across the whole frame at
  // one texel per pixel, so the cells stay 32 pixels wide on screen.
  background.set_uv_rect(0, 0, float(WIDTH) / 64, float(HEIGHT) / 64);
  background.draw();

  XC_MESH picture(quadrants);
  picture.set_filter(0);
  // The 2×2 image stretched to 256×256 gives each source pixel a 128×128 block.
  picture.set_size(256, 256);
  picture.set_position(64, 64);
  picture.draw();

  XC_MESH turned(quadrants);
  turned.set_size(160, 160);
  // With the hot spot in the middle, the position 560, 192 is the centre that the rotation and
  // scale turn around.
  turned.set_hot_spot(HS_MID, 0, 0);
  turned.set_position(560, 192);
  turned.set_rotation(0.5f);
  turned.set_scale(1.25f, 0);
  turned.draw();

  XC_MESH glass(white);
  glass.set_size(300, 120);
  glass.set_color(0x80FFFFFFu);
  glass.set_position(200, 260);
  glass.draw();

  XC_MESH glow(white);
  glow.render_state.word |= 0x04; // additive
  glow.set_size(180, 180);
  glow.set_color(0xA0FF6020u);
  glow.set_position(720, 320);
  glow.draw();

  XC_MESH cell(atlas);
  for (int32_t i = 0; i < 8; ++i) {
    cell.set_size(128, 64);
    // The 128×64 atlas is split into 4 × 2 = 8 cells and the loop draws each of them once. The
    // cells are placed 72 pixels apart, so the last one starts at x = 568.
    cell.show_atlas_cell(4, 2, i, true);
    cell.set_position(float(64 + i * 72), 520);
    cell.draw();
  }

  // Even for i = 9, 0x102040 × 10 = 0xA14280 still fits in 24 bits, so the OR keeps every line
  // fully opaque.
  for (int32_t i = 0; i < 10; ++i)
    renderer.draw_line(64, 640 + i * 8, 960, 600 + i * 12,
                       XS_COLOR(0xFF000000u | uint32_t(0x102040 * (i + 1))));
  for (int32_t i = 0; i < 6; ++i)
    renderer.draw_square(700 + i * 44, 60, XS_COLOR(0xFFF0F0F0u),
                         float(8 + 4 * i));
}

} // namespace

int main(int argc, char **argv) {
  if (tool_common::asked_for_help(argc, argv))
    return 0;
  // Any argument other than --fullscreen is taken as the output path, and the last such argument
  // wins.
  std::string output = "screenshot.png";
  bool fullscreen = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--fullscreen") == 0)
      fullscreen = true;
    else
      output = argv[i];
  }
  // Messages are printed to stderr, so a failure never waits on a dialog box.
  set_message_hook([](const std::string &text, const std::string &caption) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  });

  XC_MAIN_WINDOW window;
  window.client_width = WIDTH;
  window.client_height = HEIGHT;
  window.fullscreen = fullscreen;
  window.letterbox = fullscreen;
  if (window.create("Flumara screenshot") != 1) {
    std::fprintf(stderr, "screenshot: no window (is there a display?)\n");
    return 1;
  }
  XC_RENDERER renderer;
  if (renderer.init(&window, 0.1f, 0.0f) != 1) {
    std::fprintf(stderr, "screenshot: no renderer\n");
    return 1;
  }
  renderer.set_mode(WIDTH, HEIGHT, fullscreen, fullscreen);
  renderer.clear_color = XS_COLOR(0xFF000000u);

  // The driver takes a changed window size at the first presentation.
  renderer.begin_frame();
  renderer.end_frame();

  // This second frame is the one that is drawn, read back and saved.
  if (renderer.begin_frame() != 1) {
    std::fprintf(stderr, "screenshot: the frame did not begin\n");
    return 1;
  }
  draw_scene(renderer);
  XS_IMAGE shot;
  // The target is read and the counts are copied while the frame is still open, so both describe
  // this frame's draws.
  const bool read = renderer.read_target(shot);
  const XS_FRAME_COUNTS counts = renderer.counts;
  renderer.end_frame();
  // The program returns 0 only once the PNG has been written; a failed read or write returns 1.
  if (!read || !write_png(output, shot)) {
    std::fprintf(stderr, "screenshot: could not write %s\n", output.c_str());
    return 1;
  }
  std::printf("%s: %dx%d, %d draw requests in %d draw calls\n", output.c_str(),
              shot.width, shot.height, counts.draw_requests, counts.flushes);
  return 0;
}
