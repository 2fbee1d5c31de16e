#include "svgrender/clear_colour.hpp"

#include <cstring>
#include <deque>

namespace svgrender {

void spread_colour_into_clear_pixels(svg_picture &picture) {
  const int width = picture.width, height = picture.height;
  const std::size_t count = static_cast<std::size_t>(width) * height;
  std::vector<bool> coloured(count, false);
  std::deque<std::size_t> wave;
  for (std::size_t i = 0; i < count; ++i)
    if (picture.rgba[i * 4 + 3] != 0) {
      coloured[i] = true;
      wave.push_back(i);
    }
  // Breadth first from every drawn pixel: each clear pixel is reached first
  // from one of its nearest drawn pixels and takes that pixel's colour.
  while (!wave.empty()) {
    const std::size_t from = wave.front();
    wave.pop_front();
    const int x = static_cast<int>(from % width);
    const int y = static_cast<int>(from / width);
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto &step : steps) {
      const int nx = x + step[0], ny = y + step[1];
      if (nx < 0 || ny < 0 || nx >= width || ny >= height)
        continue;
      const std::size_t to = static_cast<std::size_t>(ny) * width + nx;
      if (coloured[to])
        continue;
      coloured[to] = true;
      std::memcpy(&picture.rgba[to * 4], &picture.rgba[from * 4], 3);
      wave.push_back(to);
    }
  }
}

} // namespace svgrender
