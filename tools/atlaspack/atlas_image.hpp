// Composes the atlas picture: every cell's pixels copied to its place, then
// its edge rows and columns (and corners) repeated outwards over its border.
#pragma once

#include <string>
#include <vector>

#include "atlaspack/atlas_layout.hpp"
#include "svgrender/svg_picture.hpp"

namespace atlaspack {

using rgba_picture = svgrender::svg_picture;

// `pictures` in the order of the layout's cells, each of its cell's size.
rgba_picture compose_atlas(const atlas_layout &layout,
                           const std::vector<const rgba_picture *> &pictures,
                           int padding);

// The atlas description: root `images`, one child per cell in id order with
// `id aX aY aW aH`.
std::string atlas_description(const atlas_layout &layout);

} // namespace atlaspack
