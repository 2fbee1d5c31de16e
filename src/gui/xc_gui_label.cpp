/*
 * Shows a text string through a bitmap font that the label either builds and owns or borrows.
 * Whenever a font is taken, its mesh transform is parented to the label's transform. It is
 * unparented when the font is swapped or the label dies. Drawing cuts that link for the call and
 * passes the world position in pixels instead. The texture handed to the owning constructor goes
 * back to the resource manager in the destructor.
 */
#include "gui/xc_gui_label.hpp"

#include <pugixml.hpp>

#include "PRIMITIVES/FONT/xc_font.hpp"
#include "SERVICE/xc_globals.hpp"
#include "resources/xc_resource_manager.hpp"

namespace VEX {

XC_GUI_LABEL::XC_GUI_LABEL(int32_t id, XC_FONT *shared_font,
                           const std::string &label_text)
    : XC_GUI_OBJECT(id), text(label_text), font(shared_font) {
  widget_type = GT_LABEL;
}

XC_GUI_LABEL::XC_GUI_LABEL(int32_t id, const pugi::xml_node &description,
                           XC_TEXTURE *texture, const std::string &label_text)
    : XC_GUI_OBJECT(id), text(label_text), taken_texture(texture) {
  widget_type = GT_LABEL;
  own_font = std::make_unique<XC_FONT>(description, texture, FONT_BUFFER_SIZE);
  take_font(own_font.get());
}

XC_GUI_LABEL::~XC_GUI_LABEL() {
  // This runs before the members are destroyed, so the owned font still exists here, and a
  // borrowed font stops pointing at a transform that is about to vanish.
  unparent_font();
  if (taken_texture && xcRESOURCE_MANAGER)
    xcRESOURCE_MANAGER->release_texture(taken_texture);
}

void XC_GUI_LABEL::unparent_font() {
  XC_MESH *quad = font ? font->get_mesh() : nullptr;
  // Only a link to this label's own transform is cut, so a shared font that another widget has
  // since reparented is left alone.
  if (quad && quad->get_transform() &&
      quad->get_transform()->parent == &transform)
    quad->get_transform()->parent = nullptr;
}

void XC_GUI_LABEL::take_font(XC_FONT *taken) {
  font = taken;
  if (!font)
    return;
  if (XC_MESH *quad = font->get_mesh()) {
    if (!quad->get_transform())
      quad->init_transform(nullptr);
    quad->get_transform()->parent = &transform;
  }
  font->alignment = HS_MID;
}

void XC_GUI_LABEL::set_font(XC_FONT *shared_font) {
  unparent_font();
  // Passing the label's own font back in keeps it alive; any other font, null included, deletes
  // the owned one.
  if (shared_font != own_font.get())
    own_font.reset();
  take_font(shared_font);
}

void XC_GUI_LABEL::set_alignment(int32_t code) {
  if (font)
    font->alignment = code;
}

void XC_GUI_LABEL::set_scale(float s) {
  if (font && font->get_mesh())
    font->get_mesh()->set_scale(s, s, s);
}

int32_t XC_GUI_LABEL::load_font(const pugi::xml_node &description,
                                XC_TEXTURE *texture) {
  if (!font) {
    own_font =
        std::make_unique<XC_FONT>(description, texture, FONT_BUFFER_SIZE);
    font = own_font.get();
    if (font->glyph_count() == 0)
      return -2;
  } else {
    const int32_t loaded = font->load(description, texture);
    if (loaded != 1)
      return loaded - 1;
  }
  // take_font forces HS_MID, so the alignment in force before the reload is saved here and
  // restored after.
  const int32_t kept_alignment = font->alignment;
  take_font(font);
  font->alignment = kept_alignment;
  return 0;
}

void XC_GUI_LABEL::draw() {
  if (!font || !font->get_mesh())
    return;
  // The glyphs go where the world position says; the font's own parent link
  // would place them a second time, so it is set aside for the call.
  const XS_TRANSFORM3 world = transform.world();
  XS_TRANSFORM3 *quad_transform = font->get_mesh()->get_transform();
  XS_TRANSFORM3 *kept_parent =
      quad_transform ? quad_transform->parent : nullptr;
  if (quad_transform)
    quad_transform->parent = nullptr;
  font->draw_text(int32_t(world.position.x), int32_t(world.position.y),
                  text.c_str());
  if (quad_transform)
    quad_transform->parent = kept_parent;
}

} // namespace VEX
