// A widget that places its children in a box of fixed size, centred on its
// own position: the horizontal and vertical boxes (xc_gui_hbox_layout.hpp,
// xc_gui_vbox_layout.hpp) say along which axis. Each child has its own
// spacing before it and a hot-spot code for its cross-axis alignment, or the
// children are spread evenly.
//
// The content sums are counted when children are inserted and removed only:
// a child that changes its size or turn later is measured again only when
// it is removed. The even gap counts every child and the content sums,
// hidden children included; a hidden child takes no room of its own and is
// not moved. No layout element builds a box: code makes them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "PRIMITIVES/mesh/xc_mesh.hpp"
#include "gui/xc_gui_object.hpp"

namespace VEX {

class XC_GUI_LAYOUT : public XC_GUI_OBJECT {
public:
  XC_GUI_LAYOUT(int32_t id, float width, float height, bool evenly,
                int32_t layout_code);

  float get_width() const override { return width; }
  float get_height() const override { return height; }
  // Places the children; every box says how.
  virtual void arrange(bool evenly, int32_t layout_code) = 0;

  // The larger of w and the content width (height), then arrange.
  void set_width(float w);
  void set_height(float h);
  // A widget whose turned width (height) exceeds the box's is refused: null,
  // and it stays with the caller. Otherwise it becomes child `index` with
  // its alignment and spacing, the content sums grow and the box arranges
  // itself; answers the widget.
  XC_GUI_OBJECT *insert_item(std::unique_ptr<XC_GUI_OBJECT> &widget,
                             size_t index, int32_t alignment, float spacing);
  XC_GUI_OBJECT *add_item(std::unique_ptr<XC_GUI_OBJECT> &widget,
                          int32_t alignment, float spacing);
  // Deletes a child with its subtree (its current turned size leaves the
  // sums) and arranges; anything else changes nothing.
  void remove_item(const XC_GUI_OBJECT *widget);
  void remove_item_at(size_t index);
  // The child's index; the number of children for any other widget (0 in an
  // empty box).
  size_t index_of(const XC_GUI_OBJECT *widget) const;

  float width;
  float height;
  std::vector<float> spacings;
  std::vector<int32_t> alignments;
  float content_width = 0.0f;
  float content_height = 0.0f;
  int32_t layout_code;
  bool evenly;

protected:
  // cos(r) w + sin(r) h and cos(r) h + sin(r) w, r the child's z turn.
  static float turned_width(const XC_GUI_OBJECT &child);
  static float turned_height(const XC_GUI_OBJECT &child);
  // The row (along_x) or column: the cursor starts at the near edge and
  // each visible child is centred after its spacing; mirrored codes flip
  // the main axis; the alignment puts the child on a cross-axis edge.
  void place_children(bool along_x, bool evenly, int32_t layout_code);
};

} // namespace VEX
