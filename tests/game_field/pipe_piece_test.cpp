/*
 * Tests PIPE_PIECE against an atlas description written into a scratch folder, with a picture
 * source that hands out one fake 1024 x 512 texture and counts takes and releases. Each test
 * drives a piece through loading, kind and bonus changes, turning, moving and colouring, then
 * checks the mesh, the counts and how often the atlas was read. The last test swaps the global
 * resource manager for one built on a scratch file system and a fake texture factory, and puts the
 * previous one back at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PRIMITIVES/xc_resource.hpp"
#include "SERVICE/xc_globals.hpp"
#include "game/field/pipe_piece.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "platform/xc_texture.hpp"
#include "resources/xc_resource_manager.hpp"
#include "resources/xc_texture_factory.hpp"
#include "tools/scratch_folder.hpp"
#include "vector_matcher.hpp"

namespace game {
namespace {

// An atlas of 1024 x 512 pixels whose references are counted.
class COUNTING_SOURCE : public PIPE_PICTURE_SOURCE {
public:
  // The texture carries no pixels; only its 1024 x 512 size matters, because pieces divide atlas
  // pixel positions by it to get texture coordinates.
  explicit COUNTING_SOURCE(const std::string &folder)
      : PIPE_PICTURE_SOURCE(folder),
        texture(nullptr, 0, 1024, 512, VEX::XE_PIXEL_ORDER::bgra) {}
  // Both counters rise on every take, but only references falls on release, so takes shows how
  // often a picture was rebuilt.
  VEX::XC_TEXTURE *take_texture() override {
    ++references;
    ++takes;
    return &texture;
  }
  // A piece that gives back any pointer other than the one handed out fails the test here.
  void release_texture(VEX::XC_TEXTURE *given) override {
    EXPECT_EQ(given, &texture);
    --references;
  }

  VEX::XC_TEXTURE texture;
  int32_t references = 0;
  int32_t takes = 0;
};

class PipePieceTest : public testing::Test {
protected:
  PipePieceTest() {
    // The pipe1 width is fractional to test rounding, pipe7 sits at the atlas origin, and the
    // pipe7 bonus picture sits at the atlas middle, so its left edge has u = 512 / 1024 = 0.5.
    write_atlas("<images>"
                "<image id='main_elements_pipes_pipe1' aX='100' aY='50'"
                " aW='60.7' aH='40'/>"
                "<image id='main_elements_pipes_pipe7' aX='0' aY='0'"
                " aW='100' aH='50'/>"
                "<image id='main_elements_pipes_pipe7_bonus' aX='512'"
                " aY='256' aW='100' aH='50'/>"
                "</images>");
  }
  void write_atlas(const std::string &text) {
    // The folders must exist before the file can be written into them.
    std::filesystem::create_directories(folder.file("xml/atlas"));
    folder.write("xml/atlas/game_elements_atlas.xml", text);
  }

  tool_tests::scratch_folder folder;
};

TEST_F(PipePieceTest, CutsItsPictureOutOfTheAtlas) {
  COUNTING_SOURCE source(folder.path());
  PIPE_PIECE piece(&source);
  EXPECT_EQ(piece.sprite(), nullptr);
  // Kind 0 is loaded as kind 1, as the next check shows.
  piece.load_sprite(0);
  EXPECT_EQ(piece.type(), 1);
  EXPECT_FALSE(piece.is_bonus());
  const VEX::XC_MESH &mesh = *piece.sprite();
  EXPECT_EQ(mesh.get_texture(), &source.texture);
  // The size drops the fraction: 60.7 becomes 60.
  EXPECT_EQ(mesh.width(), 60.0f); // whole pixels
  EXPECT_EQ(mesh.height(), 40.0f);
  EXPECT_EQ(mesh.get_transform()->pivot.x, 30.0f); // anchored at the middle
  EXPECT_EQ(mesh.get_transform()->pivot.y, 20.0f);
  const VEX::XS_VERTEX *v = mesh.vertex_array.vertices;
  // Texture coordinates are pulled in by 1/4096 on each edge, while the right edge uses the
  // unrounded 100 + 60.7 = 160.7 pixels.
  const float inset = 1.0f / 4096.0f;
  EXPECT_FLOAT_EQ(v[0].u, 100.0f / 1024.0f + inset);
  EXPECT_FLOAT_EQ(v[0].v, 50.0f / 512.0f + inset);
  EXPECT_FLOAT_EQ(v[2].u, 160.7f / 1024.0f - inset);
  EXPECT_FLOAT_EQ(v[2].v, 90.0f / 512.0f - inset);
  EXPECT_TRUE(piece.is_visible());

  // A kind the atlas does not know gets a picture without size.
  piece.set_type(5);
  EXPECT_EQ(piece.sprite()->width(), 0.0f);
  // Asking for an unknown kind adds no entry to the atlas.
  EXPECT_EQ(source.atlas().size(), 3u);
}

TEST_F(PipePieceTest, ReadsTheAtlasOnceAndGivesEveryTextureBack) {
  COUNTING_SOURCE source(folder.path());
  {
    PIPE_PIECE kept(&source);
    kept.load_sprite(7);
    for (int32_t i = 0; i < 50; ++i) {
      PIPE_PIECE piece(&source);
      // The kinds cycle through 1 to 12.
      piece.load_sprite(1 + i % 12);
      piece.set_bonus(true);
      piece.set_type(7);
      piece.release_sprite();
      // A second release must give nothing back, or references would drop below 1.
      piece.release_sprite();
    }
    // Only the kept piece still holds the texture.
    EXPECT_EQ(source.references, 1);
  }
  EXPECT_EQ(source.references, 0);
  EXPECT_EQ(source.atlas_reads(), 1);

  // A missing description is not read again either, and pictures are empty.
  COUNTING_SOURCE missing(folder.file("elsewhere"));
  PIPE_PIECE a(&missing), b(&missing);
  a.load_sprite(1);
  b.load_sprite(7);
  EXPECT_EQ(missing.atlas_reads(), 1);
  EXPECT_FALSE(missing.atlas().error().empty());
  EXPECT_EQ(a.sprite()->width(), 0.0f);
}

TEST_F(PipePieceTest, QuarterTurnsReadBackExactly) {
  COUNTING_SOURCE source(folder.path());
  PIPE_PIECE piece(&source);
  piece.load_sprite(7);
  const int32_t expected[] = {90, 180, 270, 0};
  for (int32_t turn = 0; turn < 40; ++turn) {
    piece.rotate_clockwise();
    EXPECT_EQ(piece.angle(), expected[turn % 4]) << turn;
  }
  for (float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
    piece.set_angle(degrees);
    EXPECT_EQ(piece.angle(), int32_t(degrees));
  }
  // The angle reads back truncated to whole degrees, so 89.9 gives 89.
  piece.set_angle(89.9f);
  EXPECT_EQ(piece.angle(), 89);
  piece.set_angle(89.9f);
  piece.rotate_clockwise(); // to 179 degrees, which reads back one less
  EXPECT_EQ(piece.angle(), 178);

  // A new kind starts again at (0, 0), not turned.
  piece.set_angle(90.0f);
  piece.set_position(40.0f, 50.0f);
  piece.move_by(-10.0f, 5.0f);
  // move_by adds to the position: 40 - 10 = 30 and 50 + 5 = 55.
  EXPECT_THAT(piece.position(), IsVector(VEX::XS_VECTOR2(30.0f, 55.0f)));
  piece.set_type(3);
  EXPECT_EQ(piece.angle(), 0);
  EXPECT_THAT(piece.position(), IsVector(VEX::XS_VECTOR2(0.0f, 0.0f)));
}

TEST_F(PipePieceTest, BonusPictureKeepsPlaceAndTurn) {
  COUNTING_SOURCE source(folder.path());
  PIPE_PIECE piece(&source);
  piece.load_sprite(7);
  piece.set_position(300.0f, 700.0f);
  piece.set_angle(90.0f);
  piece.set_bonus(true);
  EXPECT_TRUE(piece.is_bonus());
  EXPECT_THAT(piece.position(), IsVector(VEX::XS_VECTOR2(300.0f, 700.0f)));
  EXPECT_EQ(piece.angle(), 90);
  // The u value is 512 / 1024 = 0.5 plus the inset, so the bonus picture is now in use.
  EXPECT_FLOAT_EQ(piece.sprite()->vertex_array.vertices[0].u,
                  0.5f + 1.0f / 4096.0f);
  const int32_t takes = source.takes;
  piece.set_bonus(true); // no change, no rebuild
  EXPECT_EQ(source.takes, takes);
  // Passing kind 0 leaves the kind at 7, while the bonus flag is cleared and the place is kept.
  piece.load_bonus_sprite(0, false);
  EXPECT_EQ(piece.type(), 7);
  EXPECT_FALSE(piece.is_bonus());
  EXPECT_THAT(piece.position(), IsVector(VEX::XS_VECTOR2(300.0f, 700.0f)));

  PIPE_PIECE bare(&source); // no picture yet: (0, 0), not turned
  bare.load_bonus_sprite(7, true);
  EXPECT_THAT(bare.position(), IsVector(VEX::XS_VECTOR2(0.0f, 0.0f)));
  EXPECT_TRUE(bare.is_bonus());
}

TEST_F(PipePieceTest, HidingKeepsTheRememberedColour) {
  COUNTING_SOURCE source(folder.path());
  PIPE_PIECE piece(&source);
  // Without a picture nothing happens and nothing shows.
  piece.set_grey();
  piece.rotate_clockwise();
  piece.set_position(5.0f, 5.0f);
  EXPECT_FALSE(piece.is_visible());
  EXPECT_EQ(piece.angle(), 0);
  EXPECT_THAT(piece.position(), IsVector(VEX::XS_VECTOR2(0.0f, 0.0f)));

  piece.load_sprite(1);
  piece.set_grey();
  // Hiding clears only the top byte and keeps 0x646464, so restore_colour can bring back 0x96.
  EXPECT_EQ(piece.sprite()->get_vertex_color(3), 0x96646464u);
  piece.hide();
  EXPECT_FALSE(piece.is_visible());
  EXPECT_EQ(piece.sprite()->get_vertex_color(0), 0x00646464u);
  piece.restore_colour();
  EXPECT_TRUE(piece.is_visible());
  EXPECT_EQ(piece.sprite()->get_vertex_color(0), 0x96646464u);
  piece.set_white();
  piece.hide();
  piece.restore_colour();
  EXPECT_EQ(piece.sprite()->get_vertex_color(1), 0xFFFFFFFFu);

  // Only the target and the duration are read back here.
  piece.set_glide_start(1.0f, 2.0f);
  piece.set_glide_target(3.0f, 4.0f);
  piece.set_glide_elapsed(0.1f);
  piece.set_glide_duration(0.3f);
  EXPECT_THAT(piece.glide_target(), IsVector(VEX::XS_VECTOR2(3.0f, 4.0f)));
  EXPECT_EQ(piece.glide_duration(), 0.3f);
}

// Textures of 256 x 128 pixels from any image bytes.
class SIZED_TEXTURES : public VEX::XC_TEXTURE_FACTORY {
public:
  // Every call makes a new 256 x 128 texture whatever the bytes, so made.size() counts how many
  // loads reached the factory.
  VEX::XC_TEXTURE *texture_from_memory(const void *, size_t) override {
    made.push_back(std::make_unique<VEX::XC_TEXTURE>(
        nullptr, 0, 256, 128, VEX::XE_PIXEL_ORDER::bgra));
    return made.back().get();
  }
  // Released textures are only counted, never freed here.
  void release_texture(VEX::XC_TEXTURE *) override { ++released; }
  VEX::XC_TEXTURE *get_default_texture() override { return &fallback; }

  std::vector<std::unique_ptr<VEX::XC_TEXTURE>> made;
  VEX::XC_TEXTURE fallback;
  int32_t released = 0;
};

TEST(PipePieceResources, TakesTheAtlasTextureFromTheResourceManager) {
  file_fixtures::CURRENT_FOLDER_KEEPER keeper;
  tool_tests::scratch_folder folder;
  file_fixtures::write_file(
      folder.file("Resources/xml/atlas/game_elements_atlas.xml"),
      "<images><image id='main_elements_pipes_pipe2' aX='64' aY='32'"
      " aW='50' aH='50'/></images>");
  file_fixtures::write_file(
      folder.file("Resources/graphics/main/game_elements_atlas.png"), "png");
  VEX::XC_FILE_SYSTEM files(folder.path());
  SIZED_TEXTURES textures;
  VEX::XC_RESOURCE_MANAGER manager(files, &textures, nullptr);
  ASSERT_EQ(manager.add_repository("graphics/main"), 1);
  VEX::XC_RESOURCE_MANAGER *const previous = VEX::xcRESOURCE_MANAGER;
  // The source built below, without a folder, takes its texture through this global manager.
  VEX::xcRESOURCE_MANAGER = &manager;

  PIPE_PICTURE_SOURCE source; // the data folder of the file system
  {
    PIPE_PIECE held(&source);
    held.load_sprite(2);
    const VEX::XC_RESOURCE *entry =
        manager.find(PIPE_PICTURE_SOURCE::TEXTURE_NAME);
    ASSERT_NE(entry, nullptr);
    // The count is taken after the held piece has loaded, so later pieces are measured against it.
    const int32_t start = entry->count;
    EXPECT_EQ(held.sprite()->get_texture(), textures.made.at(0).get());
    // 64 / 256 = 0.25, which shows the factory's texture size is used.
    EXPECT_FLOAT_EQ(held.sprite()->vertex_array.vertices[0].u,
                    0.25f + 1.0f / 4096.0f);
    for (int32_t i = 0; i < 20; ++i) {
      PIPE_PIECE piece(&source);
      piece.load_sprite(2);
      piece.set_bonus(true);
      piece.set_type(3);
    }
    // Twenty pieces that load, switch to bonus and change kind leave the count unchanged and cause
    // no second texture load.
    EXPECT_EQ(entry->count, start);
    EXPECT_EQ(textures.made.size(), 1u);
  }
  // Destroying the last piece brings the manager's count back to zero.
  EXPECT_EQ(manager.find(PIPE_PICTURE_SOURCE::TEXTURE_NAME)->count, 0);
  EXPECT_EQ(source.atlas_reads(), 1);
  VEX::xcRESOURCE_MANAGER = previous;
}

} // namespace
} // namespace game
