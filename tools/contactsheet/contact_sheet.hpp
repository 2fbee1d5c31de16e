// The contact sheet of the game's atlases: every atlas id drawn with its
// name under it, atlas after atlas, on one picture for review.
#pragma once

#include <string>
#include <vector>

namespace contactsheet {

struct atlas_source {
  std::string name;        // shown as the heading
  std::string description; // the atlas XML (root `images`)
  std::string picture;     // the atlas PNG's bytes
};

// The sheet as an SVG document, `width` pixels wide: on a neutral checked
// ground so that transparent edges show. Pictures wider than a third of the
// sheet are shown scaled down, with their true size in the label.
std::string sheet_svg(const std::vector<atlas_source> &atlases, int width);

// Every atlas of a built Resources folder: xml/atlas/<name>.xml over
// graphics/main/<name>.png, in name order. Throws std::runtime_error when
// there is none or a picture is missing.
std::vector<atlas_source> read_atlases(const std::string &resources);

} // namespace contactsheet
