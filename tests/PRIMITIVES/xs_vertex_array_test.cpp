/*
 * Checks the device vertex and the vertex array, which either borrows vertex and index storage or
 * owns storage it allocated or copied. The QUAD helper builds a unit square whose array points at
 * the helper's own vertices and indices. Transforms are therefore checked by reading those
 * vertices directly. The tests cover bounds-checked access, moving, scaling and turning positions
 * and texture coordinates, and colours. They also check which copies, moves and frees give the
 * array storage of its own and which leave borrowed storage alone.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "PRIMITIVES/point_math.hpp"
#include "PRIMITIVES/xs_vertex_array.hpp"

namespace VEX {
namespace {

// The size is pinned because vertices go to the device as raw bytes.
static_assert(sizeof(XS_VERTEX) == 36, "the device vertex is 36 bytes");
static_assert(std::is_standard_layout<XS_VERTEX>::value,
              "vertices are copied to the device as bytes");

// A unit quad with u, v from 0 to 1, like a mesh's.
struct QUAD {
  XS_VERTEX v[4];
  // Two triangles, 0-1-2 and 0-2-3, cover the square.
  uint16_t i[6] = {0, 1, 2, 0, 2, 3};
  // Declared after v and i, so their addresses exist when array is built; the constructor body
  // then fills the vertices the array already points at.
  XS_VERTEX_ARRAY array{v, 4, i, 6};
  QUAD() {
    const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
      v[k].set_position(corners[k][0], corners[k][1], 0.0f);
      v[k].set_uv(corners[k][0], corners[k][1]);
    }
  }
};

void expect_position(const XS_VERTEX &v, float x, float y, float z) {
  // The tolerance absorbs the rounding of sine and cosine in turns.
  EXPECT_NEAR(v.x, x, 1e-5f);
  EXPECT_NEAR(v.y, y, 1e-5f);
  EXPECT_NEAR(v.z, z, 1e-5f);
}

TEST(Vertex, DefaultIsOpaqueWhite) {
  XS_VERTEX v;
  EXPECT_EQ(v.color.get(), 0xFFFFFFFFu);
  v.set_color(0x80112233u);
  EXPECT_EQ(v.color.get(), 0x80112233u);
}

TEST(VertexArray, AccessAndCounts) {
  QUAD q;
  EXPECT_EQ(q.array.vertex_count(), 4);
  EXPECT_EQ(q.array.index_count(), 6);
  EXPECT_EQ(q.array.vertex_at(3), &q.v[3]);
  // vertex_at checks both bounds and gives nullptr outside 0 to count - 1.
  EXPECT_EQ(q.array.vertex_at(4), nullptr);
  EXPECT_EQ(q.array.vertex_at(-1), nullptr);
  EXPECT_FALSE(q.array.is_empty());
  XS_VERTEX_ARRAY empty;
  EXPECT_TRUE(empty.is_empty());
  EXPECT_EQ(empty.vertex_at(0), nullptr);
  empty.translate(1.0f, 1.0f, 1.0f); // nothing to do, nothing breaks
  empty.copy_first_to_last();
}

TEST(VertexArray, MoveScaleAndUv) {
  QUAD q;
  q.array.translate_uv(0.5f, 0.0f);
  EXPECT_EQ(q.v[0].u, 0.5f);
  EXPECT_EQ(q.v[1].u, 1.5f);

  // scale_uv takes a centre, then factors. u becomes 0.5 + (u - 0.5)·2, so 0.5 stays and 1.5
  // becomes 2.5; v of 1 becomes 1.5.
  q.array.scale_uv(0.5f, 0.5f, 2.0f, 2.0f);
  EXPECT_EQ(q.v[0].u, 0.5f);
  EXPECT_EQ(q.v[1].u, 2.5f);
  EXPECT_EQ(q.v[2].v, 1.5f);

  q.v[1].set_position(2.0f, 1.0f, 0.0f);
  // The same pattern in 3D, with pivot (1, 1, 0) and factors (2, 2, 1), takes (2, 1, 0) to (1 +
  // 1·2, 1 + 0·2, 0) = (3, 1, 0).
  q.array.scale(1.0f, 1.0f, 0.0f, 2.0f, 2.0f, 1.0f);
  expect_position(q.v[1], 3.0f, 1.0f, 0.0f);

  q.array.translate(1.0f, 2.0f, 3.0f);
  expect_position(q.v[1], 4.0f, 3.0f, 3.0f);
}

TEST(VertexArray, RotateUv) {
  QUAD q;
  q.array.rotate_uv(0.0f, 0.5f, 0.5f);
  // A zero turn leaves the coordinates as they were.
  EXPECT_EQ(q.v[1].u, 1.0f);
  q.array.rotate_uv(PI / 2, 0.5f, 0.5f);
  // (1, 0) turned a quarter about the centre is (1, 1).
  EXPECT_NEAR(q.v[1].u, 1.0f, 1e-6f);
  EXPECT_NEAR(q.v[1].v, 1.0f, 1e-6f);
}

TEST(VertexArray, RotateTurnsZThenXThenY) {
  QUAD q;
  q.v[0].set_position(1.0f, 0.0f, 0.0f);
  q.v[1].set_position(0.0f, 1.0f, 0.0f);
  // An array over a single vertex, with no indices, confines each turn to that vertex.
  XS_VERTEX_ARRAY one(&q.v[0], 1, nullptr, 0);
  // The arguments are the x, y and z angles; a quarter turn about z takes (1, 0, 0) to (0, 1, 0).
  one.rotate(0.0f, 0.0f, PI / 2);
  expect_position(q.v[0], 0.0f, 1.0f, 0.0f);
  XS_VERTEX_ARRAY other(&q.v[1], 1, nullptr, 0);
  // A quarter turn about x takes (0, 1, 0) to (0, 0, -1).
  other.rotate(PI / 2, 0.0f, 0.0f);
  expect_position(q.v[1], 0.0f, 0.0f, -1.0f);

  // z first: (1, 0, 0) -> (0, 1, 0); then x: -> (0, 0, -1); then y: back
  // to (1, 0, 0). In the order x, y, z it would end at (0, 0, 1).
  q.v[2].set_position(1.0f, 0.0f, 0.0f);
  XS_VERTEX_ARRAY third(&q.v[2], 1, nullptr, 0);
  third.rotate(PI / 2, PI / 2, PI / 2);
  expect_position(q.v[2], 1.0f, 0.0f, 0.0f);
}

TEST(VertexArray, ApplyTransformMovesTurnsThenScalesAboutPivot) {
  QUAD q;
  q.v[0].set_position(1.0f, 1.0f, 0.0f);
  XS_VERTEX_ARRAY one(&q.v[0], 1, nullptr, 0);
  XS_TRANSFORM3 t;
  t.set_position(10.0f, 0.0f, 0.0f);
  t.set_scale(2.0f, 2.0f, 2.0f);
  one.apply_transform(t);
  // With no rotation and the default pivot, (1, 1, 0) is moved to (11, 1, 0) and then doubled to
  // (22, 2, 0), so the pivot sits at the origin.
  expect_position(q.v[0], 22.0f, 2.0f, 0.0f);

  q.v[1].set_position(1.0f, 0.0f, 0.0f);
  XS_VERTEX_ARRAY other(&q.v[1], 1, nullptr, 0);
  XS_TRANSFORM3 turn;
  turn.set_position(1.0f, 0.0f, 0.0f);
  turn.set_rotation(0.0f, 0.0f, PI / 2);
  turn.set_pivot(0.0f, 1.0f, 0.0f);
  turn.set_scale(3.0f, 3.0f, 1.0f);
  other.apply_transform(turn);
  // Moved (2, 0), turned (0, 2), scaled about (0, 1): (0, 4).
  expect_position(q.v[1], 0.0f, 4.0f, 0.0f);
}

TEST(VertexArray, Colours) {
  QUAD q;
  q.array.set_color(0x7F102030u);
  // set_color writes every vertex, and the last one shows the change too.
  EXPECT_EQ(q.array.get_color(), 0x7F102030u);
  EXPECT_EQ(q.v[3].color.get(), 0x7F102030u);
  q.v[0].set_color(0x11111111u);
  q.v[0].x = 42.0f;
  // copy_first_to_last copies the whole vertex, its position as well as its colour.
  q.array.copy_first_to_last();
  EXPECT_EQ(q.v[3].color.get(), 0x11111111u);
  EXPECT_EQ(q.v[3].x, 42.0f);
}

TEST(VertexArray, AllocateGivesWhiteVerticesKeepsIndices) {
  QUAD q;
  // allocate replaces the borrowed vertices with new white ones but keeps the borrowed indices.
  q.array.allocate(4);
  EXPECT_NE(q.array.vertices, q.v);
  EXPECT_EQ(q.array.vertex_count(), 4);
  EXPECT_EQ(q.array.indices, q.i);
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(q.array.vertex_at(k)->color.get(), 0xFFFFFFFFu);
  // Storage of its own is freed when replaced; the borrowed quad was not
  // touched.
  q.array.allocate(2);
  EXPECT_EQ(q.array.vertex_count(), 2);
  q.array.free_vertices();
  EXPECT_TRUE(q.array.is_empty());
  EXPECT_EQ(q.array.vertex_count(), 0);
}

// Borrowed storage is never freed by the array: a mesh's own vertices live
// inside the mesh. Under the address sanitizer a wrong free would abort.
TEST(VertexArray, BorrowedStorageIsNeverFreed) {
  QUAD q;
  // On borrowed storage, free_vertices only lets go of the pointer.
  q.array.free_vertices();
  EXPECT_TRUE(q.array.is_empty());
  q.array.set_vertices(q.v, 4);
  // Replacing borrowed vertices neither frees nor overwrites them, so the quad's second corner
  // still has x of 1.
  q.array.allocate(3);
  EXPECT_EQ(q.v[1].x, 1.0f);
}

TEST(VertexArray, CopyFromMakesIndependentStorage) {
  QUAD q;
  XS_VERTEX_ARRAY copy;
  // copy_from duplicates both vertices and indices, so writes to either side do not show in the
  // other.
  copy.copy_from(q.array);
  EXPECT_EQ(copy.vertex_count(), 4);
  EXPECT_EQ(copy.index_count(), 6);
  EXPECT_NE(copy.vertices, q.v);
  EXPECT_NE(copy.indices, q.i);
  EXPECT_EQ(copy.indices[5], 3);
  copy.vertices[1].x = 99.0f;
  EXPECT_EQ(q.v[1].x, 1.0f);
  q.v[2].y = -5.0f;
  EXPECT_EQ(copy.vertices[2].y, 1.0f);
}

TEST(VertexArray, CopiesOfOwningArraysOwnTheirCopy) {
  QUAD q;
  XS_VERTEX_ARRAY owner;
  owner.copy_from(q.array);

  // Copying an owning array duplicates its storage, while copying a borrowing one shares the
  // borrowed pointer.
  XS_VERTEX_ARRAY copy = owner;
  EXPECT_NE(copy.vertices, owner.vertices);
  EXPECT_NE(copy.indices, owner.indices);
  copy.vertices[0].x = 7.0f;
  EXPECT_EQ(owner.vertices[0].x, 0.0f);

  XS_VERTEX_ARRAY view = q.array;
  EXPECT_EQ(view.vertices, q.v);

  const XS_VERTEX *storage = owner.vertices;
  // A move hands over the storage pointer itself and leaves the source empty, so only one array
  // holds it.
  XS_VERTEX_ARRAY moved = std::move(owner);
  EXPECT_EQ(moved.vertices, storage);
  EXPECT_EQ(moved.vertex_count(), 4);
  EXPECT_TRUE(owner.is_empty());
}

TEST(VertexArray, TransformCoord) {
  float x = 1.0f;
  float y = 2.0f;
  float z = 3.0f;
  // The default matrix is the identity.
  transform_coord(x, y, z, XS_MATRIX4());
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 2.0f);
  EXPECT_EQ(z, 3.0f);

  XS_MATRIX4 m;
  // The translation adds (5, 6, 7), so (1, 2, 3) goes to (6, 8, 10).
  m.translation({5.0f, 6.0f, 7.0f});
  m.m[0][3] = 100.0f; // the fourth column is not used
  transform_coord(x, y, z, m);
  EXPECT_EQ(x, 6.0f);
  EXPECT_EQ(y, 8.0f);
  EXPECT_EQ(z, 10.0f);
}

} // namespace
} // namespace VEX
