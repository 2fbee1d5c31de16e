// The colour of a picture's clear pixels.
//
// Textures are filtered with straight alpha, so a drawn pixel beside a clear
// one blends towards the clear pixel's colour as well as its transparency.
// Left black, clear pixels darken every soft or filtered edge (a dark seam
// wherever two pieces meet at a fractional position); carrying the colour of
// the nearest drawn pixel instead, they only fade it.
#pragma once

#include "svgrender/svg_picture.hpp"

namespace svgrender {

// Gives every pixel with alpha 0 the colour of its nearest pixel with alpha
// above 0 (steps along rows and columns), keeping alpha 0. A picture with no
// drawn pixel is left as it is.
void spread_colour_into_clear_pixels(svg_picture &picture);

} // namespace svgrender
