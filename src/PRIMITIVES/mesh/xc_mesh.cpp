/*
 * Implements XC_MESH. Construction fills four owned zero vertices over the shared index list, then
 * init_from_texture turns the whole texture into a region, and init_from_region takes texture,
 * turn, texture-coordinate bounds and pixel size from it before sizing the quad, mapping the full
 * region and whitening it. Later setters edit the vertices in place through vertex_array;
 * texture-coordinate setters map fractions of the region, uv_min to uv_max, onto the corners,
 * honouring rotated. Transform setters go through ensure_transform, which makes an owned transform
 * on demand, and drawing hands vertices, texture and render state to XC_RENDERER::instance, after
 * setting its world from the transform when the method does so.
 */
#include "PRIMITIVES/mesh/xc_mesh.hpp"

#include <cstring>

#include "platform/xc_renderer.hpp"
#include "platform/xc_texture.hpp"

namespace VEX {
namespace {

// The one index list every quad shares.
uint16_t quad_indices[6] = {0, 1, 2, 0, 2, 3};

struct XS_ANCHOR {
  const char *name;
  float x, y; // fractions of the width and height
};

// Entries sit in XE_HOT_SPOT order, so an enum value indexes its own anchor.
const XS_ANCHOR anchors[] = {
    {"HS_MID", 0.5f, 0.5f}, {"HS_UL", 0.0f, 0.0f}, {"HS_UR", 1.0f, 0.0f},
    {"HS_DL", 0.0f, 1.0f},  {"HS_DR", 1.0f, 1.0f}, {"HS_MU", 0.5f, 0.0f},
    {"HS_MD", 0.5f, 1.0f},  {"HS_ML", 0.0f, 0.5f}, {"HS_MR", 1.0f, 0.5f},
};
constexpr int32_t anchor_count = sizeof anchors / sizeof anchors[0];

} // namespace

// Linear search over the nine names; any other name falls back to HS_MID.
int32_t hot_spot_by_name(const std::string &name) {
  for (int32_t i = 0; i < anchor_count; ++i)
    if (name == anchors[i].name)
      return i;
  return HS_MID;
}

// --- Construction -----------------------------------------------------------

void XC_MESH::clear_fields() {
  vertex_array = XS_VERTEX_ARRAY();
  render_state.clear();
  texture = nullptr;
  transform = nullptr;
  own_vertices.reset();
  own_transform.reset();
  uv_min = XS_VECTOR2(0.0f, 0.0f);
  uv_max = XS_VECTOR2(1.0f, 1.0f);
  rotated = false;
}

// alloc_quad must come before init_from_texture, whose sizing, mapping and colouring need four
// vertices; with a null texture the mesh keeps four zero vertices and no transform.
XC_MESH::XC_MESH(XC_TEXTURE *given_texture, XS_TRANSFORM3 *given) {
  clear_fields();
  alloc_quad();
  render_state = XS_RENDER_STATE(0x32, 0x24, 0x00);
  init_from_texture(given_texture, given);
}

XC_MESH::XC_MESH() {
  clear_fields();
  alloc_quad();
  // Set after clear_fields, which clears the render state.
  render_state = XS_RENDER_STATE(0x32, 0x24, 0x00);
}

XC_MESH::XC_MESH(const XC_MESH &other) {
  clear_fields();
  texture = other.texture;
  render_state = other.render_state;
  // Only the low three bytes of the source's state word are kept; the top byte starts at zero.
  render_state.word &= 0x00FFFFFFu;
  XS_TRANSFORM3 *shared = other.transform;
  // An owned source transform is copied into one this mesh owns; a shared one, or none, is taken
  // as the same pointer.
  if (other.own_transform) {
    own_transform = std::make_unique<XS_TRANSFORM3>(*other.own_transform);
    shared = own_transform.get();
  }
  alloc_quad();
  transform = shared;
  // Rebuilds the region from the whole texture, so the source's region bounds, turn and size are
  // not carried over; with a shared transform non-null init_transform just keeps it, and with it
  // null a non-null texture gets a fresh owned one.
  init_from_texture(texture, shared);
}

XC_MESH::~XC_MESH() = default;

// Replaces any earlier owned vertices and repoints vertex_array at the new four, all with colour
// 0.
void XC_MESH::alloc_quad() {
  own_vertices.reset(new XS_VERTEX[4]);
  for (int32_t i = 0; i < 4; ++i) {
    own_vertices[i] = XS_VERTEX();
    own_vertices[i].color.set(0x00000000u);
  }
  vertex_array.set_vertices(own_vertices.get(), 4);
  vertex_array.set_indices(quad_indices, 6);
}

void XC_MESH::init_transform(XS_TRANSFORM3 *given) {
  // A given transform is used without freeing any owned one, which stays alive until the mesh
  // does.
  if (given) {
    transform = given;
    return;
  }
  // A mesh that already made a transform resets it rather than making
  // another, so whoever holds it never holds a freed one.
  if (own_transform)
    own_transform->reset();
  else
    own_transform = std::make_unique<XS_TRANSFORM3>();
  transform = own_transform.get();
}

int32_t XC_MESH::init_from_region(const XS_TEXTURE_REGION *region,
                                  XS_TRANSFORM3 *given) {
  if (!region || !region->texture)
    return -1;
  texture = region->texture;
  rotated = region->rotated;
  init_transform(given);
  uv_min = XS_VECTOR2(region->left, region->top);
  uv_max = XS_VECTOR2(region->right, region->bottom);
  set_size(int32_t(region->width), int32_t(region->height));
  set_uv_rect(0, 0, 1, 1);
  set_color(0xFFFFFFFFu);
  return 1;
}

// The default region spans 0 to 1 unturned, sized as the texture in pixels.
int32_t XC_MESH::init_from_texture(XC_TEXTURE *given_texture,
                                   XS_TRANSFORM3 *given) {
  if (!given_texture)
    return -1;
  XS_TEXTURE_REGION region;
  region.texture = given_texture;
  region.width = float(given_texture->size.x);
  region.height = float(given_texture->size.y);
  return init_from_region(&region, given);
}

// A count of zero or less leaves the mesh with no vertices. The transform is stored as given, so
// null leaves the mesh without one until a transform setter makes it.
void XC_MESH::init_from_arrays(int32_t vertex_count, XC_TEXTURE *given_texture,
                               XS_TRANSFORM3 *given, uint16_t *indices,
                               int32_t index_count) {
  own_vertices.reset(vertex_count > 0 ? new XS_VERTEX[vertex_count] : nullptr);
  vertex_array = XS_VERTEX_ARRAY();
  vertex_array.set_vertices(own_vertices.get(),
                            vertex_count > 0 ? vertex_count : 0);
  vertex_array.set_indices(indices, index_count);
  texture = given_texture;
  transform = given;
  render_state.clear();
}

// own_vertices is left untouched, so set_uv_direct and set_uv_rotated still write the old owned
// quad, not these vertices.
void XC_MESH::init_over_arrays(XS_VERTEX *vertices, int32_t vertex_count,
                               XC_TEXTURE *given_texture, XS_TRANSFORM3 *given,
                               uint16_t *indices, int32_t index_count) {
  vertex_array = XS_VERTEX_ARRAY();
  vertex_array.set_vertices(vertices, vertex_count);
  vertex_array.set_indices(indices, index_count);
  texture = given_texture;
  transform = given;
  render_state.clear();
}

// --- Texture, colour and state ----------------------------------------------

int32_t XC_MESH::set_texture(XC_TEXTURE *new_texture) {
  // The textured flag follows whether the new texture is null.
  if (vertex_array.is_empty())
    return -1;
  texture = new_texture;
  render_state.set_textured(new_texture != nullptr);
  return 1;
}

void XC_MESH::set_color(uint32_t argb) {
  vertex_array.set_color(argb);
}

void XC_MESH::set_vertex_color(uint32_t argb, int32_t index) {
  // Nothing happens when vertex_at gives null.
  if (XS_VERTEX *v = vertex_array.vertex_at(index))
    v->color.set(argb);
}

void XC_MESH::set_corner_colors(uint32_t c0, uint32_t c1, uint32_t c2,
                                uint32_t c3) {
  // In vertex order: top-left, top-right, bottom-right, bottom-left.
  const uint32_t colors[4] = {c0, c1, c2, c3};
  for (int32_t i = 0; i < 4; ++i)
    set_vertex_color(colors[i], i);
}

uint32_t XC_MESH::get_vertex_color(int32_t index) const {
  const XS_VERTEX *v = vertex_array.vertex_at(index);
  return v ? v->color.get() : 0;
}

void XC_MESH::set_default_render_state() {
  // Only bytes 0 and 1 change; each keeps the bits its mask allows and gains fixed ones.
  render_state.set_byte(0, uint8_t((render_state.byte(0) & 0x0D) | 0x32));
  render_state.set_byte(1, uint8_t((render_state.byte(1) & 0x8F) | 0x24));
}

int32_t XC_MESH::auto_filter() {
  // The world transform is used, so a turned or scaled parent also selects filter 3; comparisons
  // are exact, so a scale of 0.9999 counts as scaled.
  const XS_TRANSFORM3 world = transform ? transform->world() : XS_TRANSFORM3();
  if (world.rotation.z == 0 && world.scale.x == 1 && world.scale.y == 1) {
    render_state.set_filter(0);
    return 0;
  }
  render_state.set_filter(3);
  return 1;
}

// --- Transform --------------------------------------------------------------

XS_TRANSFORM3 &XC_MESH::ensure_transform() {
  if (!transform)
    init_transform(nullptr);
  return *transform;
}

void XC_MESH::set_position(float x, float y, float z) {
  ensure_transform().set_position(x, y, z);
}

void XC_MESH::set_rotation(float angle) {
  ensure_transform().rotation.z = angle;
}

void XC_MESH::set_scale(float x, float y, float z) {
  // set_scale(2, 0) gives (2, 2); an x scale with a zero y scale cannot be set here.
  ensure_transform().set_scale(x, y == 0 ? x : y, z);
}

float XC_MESH::get_scale_x() const {
  return transform ? transform->scale.x : 1;
}
float XC_MESH::get_scale_y() const {
  return transform ? transform->scale.y : 1;
}

void XC_MESH::copy_transform(const XS_TRANSFORM3 &source) {
  // A mesh without a transform gets one first; flags and body are copied, the parent link left as
  // it was.
  XS_TRANSFORM3 &target = ensure_transform();
  target.flags = source.flags;
  target.copy_body_from(source);
}

void XC_MESH::set_transform(XS_TRANSFORM3 *given) {
  // A transform the mesh made stays alive until the mesh dies, so whoever
  // still holds it never holds a freed one.
  if (given)
    transform = given;
}

// --- Geometry and texture coordinates ---------------------------------------

float XC_MESH::width() const {
  const XS_VERTEX *v = vertex_array.vertices;
  // Vertex 1's x minus vertex 0's; 0 for fewer than four vertices.
  return vertex_array.num_vertices >= 4 ? v[1].x - v[0].x : 0;
}

float XC_MESH::height() const {
  const XS_VERTEX *v = vertex_array.vertices;
  return vertex_array.num_vertices >= 4 ? v[3].y - v[0].y : 0;
}

void XC_MESH::set_size_f(float w, float h) {
  if (vertex_array.num_vertices < 4)
    return;
  XS_VERTEX *v = vertex_array.vertices;
  // Vertex 0 stays put; this relies on vertex 1 sharing vertex 0's y and vertex 3 its x, which
  // holds for a quad from alloc_quad.
  v[1].x = v[2].x = v[0].x + w;
  v[2].y = v[3].y = v[0].y + h;
}

void XC_MESH::set_size(int32_t w, int32_t h) {
  set_size_f(float(w), float(h));
}

void XC_MESH::set_uv_rect(float left, float top, float right, float bottom) {
  if (vertex_array.num_vertices < 4)
    return;
  XS_VERTEX *v = vertex_array.vertices;
  const float mu = uv_min.x, mv = uv_min.y;
  const float du = uv_max.x - mu, dv = uv_max.y - mv;
  if (!rotated) {
    v[0].set_uv(mu + left * du, mv + top * dv);
    v[1].set_uv(mu + right * du, mv + top * dv);
    v[2].set_uv(mu + right * du, mv + bottom * dv);
    v[3].set_uv(mu + left * du, mv + bottom * dv);
  } else {
    // Stored turned: the requested v runs along the texture's u, the
    // requested u against its v.
    v[0].set_uv(mu + top * du, mv + (1 - left) * dv);
    v[1].set_uv(mu + top * du, mv + (1 - right) * dv);
    v[2].set_uv(mu + bottom * du, mv + (1 - right) * dv);
    v[3].set_uv(mu + bottom * du, mv + (1 - left) * dv);
  }
}

// With 4 columns and 2 rows, index 6 is column 2, row 1, giving the rect (0.5, 0.5, 0.75, 1.0); an
// index past the grid gives a row below the last and fractions beyond 1.
void XC_MESH::show_atlas_cell(int32_t columns, int32_t rows, int32_t index,
                              bool resize) {
  if (columns <= 0)
    columns = 1;
  if (rows <= 0)
    rows = 1;
  const float cw = 1.0f / float(columns);
  const float ch = 1.0f / float(rows);
  const int32_t column = index % columns;
  const int32_t row = index / columns;
  set_uv_rect(cw * float(column), ch * float(row), cw * float(column) + cw,
              ch * float(row) + ch);
  // Sizes truncate: a quad 100 wide over 3 columns becomes 33.
  if (resize && vertex_array.num_vertices >= 4) {
    const XS_VERTEX *v = vertex_array.vertices;
    set_size(int32_t((v[1].x - v[0].x) / float(columns)),
             int32_t((v[2].y - v[0].y) / float(rows)));
  }
}

void XC_MESH::fit_uv_to_size() {
  if (!texture || texture->size.x == 0 || texture->size.y == 0)
    return;
  // Whole pixels of the quad over texture pixels, read by set_uv_rect as region fractions: a
  // 64-wide quad on a 256-wide texture gives right 0.25.
  set_uv_rect(0, 0, float(int32_t(width())) / float(texture->size.x),
              float(int32_t(height())) / float(texture->size.y));
}

void XC_MESH::fit_uv_to_region() {
  if (!texture)
    return;
  // Quad size over region size in pixels: a region half of a 256 texture is 128 pixels, so a
  // 64-wide quad gives right 0.5.
  set_uv_rect(0, 0, width() / ((uv_max.x - uv_min.x) * float(texture->size.x)),
              height() / ((uv_max.y - uv_min.y) * float(texture->size.y)));
}

void XC_MESH::set_uv_pixels(int32_t left, int32_t top, int32_t right,
                            int32_t bottom) {
  if (!texture || texture->size.x == 0 || texture->size.y == 0)
    return;
  const float w = float(texture->size.x), h = float(texture->size.y);
  // Pixels become texture fractions here; set_uv_rect then scales them into the region.
  set_uv_rect(float(left) / w, float(top) / h, float(right) / w,
              float(bottom) / h);
}

// Only the bounds change; vertices keep their coordinates until the next set_uv_rect.
void XC_MESH::set_uv_bounds(float left, float top, float right, float bottom) {
  uv_min = XS_VECTOR2(left, top);
  uv_max = XS_VECTOR2(right, bottom);
}

void XC_MESH::set_own_uvs(const float (&uv)[4][2]) {
  // These write raw coordinates, ignoring uv_min, uv_max and rotated.
  if (!own_vertices)
    return;
  for (int32_t i = 0; i < 4; ++i)
    own_vertices[i].set_uv(uv[i][0], uv[i][1]);
}

void XC_MESH::set_uv_direct(float left, float top, float right, float bottom) {
  set_own_uvs({{left, top}, {right, top}, {right, bottom}, {left, bottom}});
}

void XC_MESH::set_uv_rotated(float left, float top, float right, float bottom) {
  // Each corner takes the coordinate one step behind it, so the image appears turned a quarter.
  set_own_uvs({{left, bottom}, {left, top}, {right, top}, {right, bottom}});
}

void XC_MESH::inset_uv(float margin) {
  if (vertex_array.num_vertices < 4)
    return;
  // Each corner moves toward the centre: with m 0.01 vertex 0 gains 0.01 in u and v, vertex 2
  // loses 0.01 in both.
  const float m = margin == 0 ? 0.01f : margin;
  const float du[4] = {m, -m, -m, m};
  const float dv[4] = {m, m, -m, -m};
  for (int32_t i = 0; i < 4; ++i) {
    vertex_array.vertices[i].u += du[i];
    vertex_array.vertices[i].v += dv[i];
  }
}

void XC_MESH::set_size_by_region(float fx, float fy) {
  if (!texture)
    return;
  // Region size in pixels times the factors: a region half of a 256 texture with fx 1 gives 128.
  set_size_f((uv_max.x - uv_min.x) * float(texture->size.x) * fx,
             float(texture->size.y) * fy * (uv_max.y - uv_min.y));
}

void XC_MESH::apply_hot_spot(int32_t anchor, float x, float y, float h) {
  // The anchor is stored before the range check, so an unknown one is kept but moves nothing.
  hot_spot = anchor;
  if (anchor < 0 || anchor >= anchor_count)
    return;
  XS_TRANSFORM3 &t = ensure_transform();
  // On a 100 by 40 quad HS_MR puts the pivot at (100 + x, 20 + y).
  t.pivot.x = anchors[anchor].x * width() + x;
  t.pivot.y = anchors[anchor].y * h + y;
}

void XC_MESH::set_hot_spot(int32_t anchor, float x, float y) {
  apply_hot_spot(anchor, x, y, height());
}

void XC_MESH::set_text_hot_spot(int32_t anchor, float x, float y) {
  const XS_VERTEX *v = vertex_array.vertices;
  // The height here is vertex 2's y minus vertex 0's, rather than vertex 3's as height() uses.
  apply_hot_spot(anchor, x, y,
                 vertex_array.num_vertices >= 4 ? v[2].y - v[0].y : 0);
}

// --- Drawing ----------------------------------------------------------------

XC_RENDERER *XC_MESH::renderer_with_world() const {
  XC_RENDERER *renderer = XC_RENDERER::instance;
  if (renderer && transform)
    renderer->set_world(transform);
  return renderer;
}

void XC_MESH::draw() {
  // A mesh without a transform draws with whatever world the renderer already holds.
  if (renderer_with_world())
    draw_no_transform();
}

void XC_MESH::draw_world() {
  XC_RENDERER *renderer = XC_RENDERER::instance;
  if (!renderer)
    return;
  if (transform) {
    // The parent chain is folded into a local copy whose address is given to the renderer.
    const XS_TRANSFORM3 world = transform->world(false, false, false);
    renderer->set_world(&world);
  }
  draw_no_transform();
}

void XC_MESH::draw_no_transform() {
  // Sets no world; the renderer's present one applies.
  if (XC_RENDERER *renderer = XC_RENDERER::instance)
    renderer->draw(vertex_array.vertices, texture, &render_state,
                   vertex_array.num_vertices, vertex_array.indices,
                   vertex_array.num_indices);
}

void XC_MESH::draw_3d() {
  XC_RENDERER *renderer = renderer_with_world();
  if (!renderer)
    return;
  renderer->draw_immediate(vertex_array.vertices, texture, &render_state,
                           vertex_array.num_vertices, vertex_array.indices,
                           vertex_array.num_indices);
}

void XC_MESH::draw_at(float x, float y, float angle, float scale_x,
                      float scale_y) {
  // draw_at needs a transform; it never makes one.
  if (!transform)
    return;
  XS_TRANSFORM3 &t = *transform;
  const float old_x = t.position.x, old_y = t.position.y;
  const XS_VECTOR3 old_rotation = t.rotation;
  const float old_scale_x = t.scale.x, old_scale_y = t.scale.y;
  t.set_position(x, y, 0);
  t.set_rotation(0, 0, angle);
  // Goes through set_scale, so a scale_y of 0 means scale_x, and on restoring an old y scale of 0
  // comes back as the old x scale.
  set_scale(scale_x, scale_y, 1);
  draw();
  t.set_position(old_x, old_y, 0);
  t.rotation = old_rotation;
  set_scale(old_scale_x, old_scale_y, 1);
}

void XC_MESH::draw_region(float x, float y, float left, float top, float right,
                          float bottom, int32_t w, int32_t h) {
  // Size comes before the hot spot, which reads it; HS_UL puts the pivot at vertex 0, so (x, y)
  // places the top-left corner.
  XS_TRANSFORM3 &t = ensure_transform();
  t.position.x = x;
  t.position.y = y;
  set_uv_rect(left, top, right, bottom);
  set_size(w, h);
  set_hot_spot(HS_UL, 0, 0);
  draw_world();
}

void XC_MESH::draw_quad(const XS_VERTEX (&corners)[4]) {
  if (vertex_array.num_vertices < 4)
    return;
  // The new corners stay in the vertices after drawing.
  for (int32_t i = 0; i < 4; ++i) {
    XS_VERTEX &v = vertex_array.vertices[i];
    v.x = corners[i].x;
    v.y = corners[i].y;
    v.u = corners[i].u;
    v.v = corners[i].v;
    v.color = corners[i].color;
  }
  draw();
}

} // namespace VEX
