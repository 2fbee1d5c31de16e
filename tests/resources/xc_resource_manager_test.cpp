/*
 * Tests XC_RESOURCE_MANAGER over a scratch data folder laid out like the game's. SetUp writes
 * loose files under Resources/ and two zip archives, one of them with encrypted entries. It then
 * makes a file system and a manager whose texture and sound factories record every call, and each
 * test mounts the repositories it needs. The tests cover how names find entries, mount and unmount
 * results, paths that would leave the data folder, password reads, error messages, reference
 * counts with release and collect_garbage, typed loads, moving entries and what the manager frees
 * when it ends.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "PRIMITIVES/xc_resource.hpp"
#include "SERVICE/xc_globals.hpp"
#include "platform/file_fixtures.hpp"
#include "platform/xc_file_system.hpp"
#include "resources/recording_factories.hpp"
#include "resources/xc_resource_manager.hpp"
#include "tools/scratch_folder.hpp"
#include "zip_writer.hpp"

namespace VEX {
namespace {

using file_fixtures::bytes_of;
using zipwriter::ZIP_METHOD;
using zipwriter::ZIP_WRITER;

// Only entries added with this password are encrypted; plain.xml in the same archive has none.
const char *const PASSWORD = "fixture password";

// A data folder laid out as the game's: files of the main repository, the
// folder "xml", a protected archive "xml/Levels", a folder "more" and a
// plain archive with a sub-folder.
class ResourceManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    // xcLAST_ERROR is a global shared by all tests, so each test starts with it empty.
    xcLAST_ERROR.clear();
    data("a.xml", "<a/>");
    data("shared.xml", "<main/>");
    // The recording factories decode only bytes that start with "IMG" or "OggS", so bad.png and
    // noise.ogg fail to decode.
    data("pic.png", "IMGpixels");
    data("bad.png", "not an image");
    data("tune.ogg", "OggS tune");
    data("noise.ogg", "no sound");
    data("blob.bin", "raw");
    // Names containing blanks check how a name splits into repository and entry.
    data("my file.txt", "blank in the name");
    data("a b c", "two blanks");
    data("sub/deep.xml", "<deep/>");
    data("xml/game.xml", "<game/>");
    data("xml/shared.xml", "<xml/>");
    data("more/game.xml", "<more/>");
    // This folder holds only a sub-folder, so a mount finds it empty.
    data("empty/below/x.xml", "<x/>");
    // Written beside Resources, outside the data folder, as a target the path tests try to reach.
    data("../outside/secret.xml", "<secret/>");

    // The archive holds one deflated and one stored encrypted entry, plus a plain entry.
    ZIP_WRITER levels;
    levels.add("Levels/level_1.xml", bytes_of("<level n='1'/>"),
               ZIP_METHOD::DEFLATED, PASSWORD);
    levels.add("Levels/stored.xml", bytes_of("<stored/>"), ZIP_METHOD::STORED,
               PASSWORD);
    levels.add("plain.xml", bytes_of("<plain/>"), ZIP_METHOD::DEFLATED);
    file_fixtures::write_file(temp.file("Resources/xml/Levels"),
                              levels.finish());
    ZIP_WRITER pack;
    pack.add("sub/inner.xml", bytes_of("<inner/>"), ZIP_METHOD::DEFLATED);
    pack.add("top.xml", bytes_of("<top/>"), ZIP_METHOD::STORED);
    file_fixtures::write_file(temp.file("Resources/packs/plain.zip"),
                              pack.finish());

    fs = std::make_unique<XC_FILE_SYSTEM>(temp.path());
    // textures and sounds are declared before manager, so they are destroyed after it and outlive
    // every call it makes to them.
    manager = std::make_unique<XC_RESOURCE_MANAGER>(*fs, &textures, &sounds);
  }

  void data(const std::string &name, const std::string &text) {
    file_fixtures::write_file(temp.file("Resources/" + name), text);
  }

  // A failed ASSERT here only returns from this helper; the test itself runs on.
  void mount_game_repositories() {
    ASSERT_EQ(manager->add_repository(""), 1);
    ASSERT_EQ(manager->add_repository("xml"), 1);
    ASSERT_EQ(manager->add_repository("xml/Levels", PASSWORD), 1);
  }

  // A null document gives "(none)", so a failed load shows up as a readable mismatch.
  static std::string root_of(const pugi::xml_document *document) {
    return document ? document->document_element().name() : "(none)";
  }

  tool_tests::scratch_folder temp;
  // The file system changes the current folder, and the keeper restores it after the test.
  file_fixtures::CURRENT_FOLDER_KEEPER keep_current_folder;
  resource_tests::RECORDING_TEXTURES textures;
  resource_tests::RECORDING_SOUNDS sounds;
  std::unique_ptr<XC_FILE_SYSTEM> fs;
  std::unique_ptr<XC_RESOURCE_MANAGER> manager;
};

TEST_F(ResourceManagerTest, NameRules) {
  mount_game_repositories();
  ASSERT_EQ(manager->add_repository("more"), 1);
  ASSERT_EQ(manager->add_repository("packs/plain.zip"), 1);
  struct CASE {
    const char *name;
    const char *folder; // null: nothing found
    const char *entry;
  };
  // Worked cases: "game.xml" is not in the main repository, so xml's copy is found. "xml
  // shared.xml" picks xml's copy over the main one. "my file.txt" starts with no repository name
  // and is found as a whole. "a b c" is listed but not found.
  const CASE cases[] = {
      {"a.xml", "", "a.xml"},
      // Bare names: the main repository first, then repositories in order.
      {"shared.xml", "", "shared.xml"},
      {"game.xml", "xml", "game.xml"},
      {"xml shared.xml", "xml", "shared.xml"},
      {"more game.xml", "more", "game.xml"},
      {"xml missing.xml", nullptr, nullptr},
      {"xml ", nullptr, nullptr},
      // The first word names no repository: the whole name is searched.
      {"my file.txt", "", "my file.txt"},
      {"a b c", nullptr, nullptr},
      // Sub-folders of the data folder are not entered.
      {"deep.xml", nullptr, nullptr},
      {"sub/deep.xml", nullptr, nullptr},
      // Archive entries go by their full path only.
      {"xml/Levels Levels/level_1.xml", "xml/Levels", "Levels/level_1.xml"},
      {"Levels/level_1.xml", "xml/Levels", "Levels/level_1.xml"},
      {"xml/Levels level_1.xml", nullptr, nullptr},
      {"level_1.xml", nullptr, nullptr},
      {"packs/plain.zip sub/inner.xml", "packs/plain.zip", "sub/inner.xml"},
      {"inner.xml", nullptr, nullptr},
  };
  for (const CASE &c : cases) {
    const XC_RESOURCE *entry = manager->find(c.name);
    if (!c.folder) {
      EXPECT_EQ(entry, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(entry, nullptr) << c.name;
    EXPECT_EQ(entry->folder, c.folder) << c.name;
    EXPECT_EQ(entry->name, c.entry) << c.name;
  }
  // An entry keeps its repository's password, and entries of the main repository have an empty
  // one.
  EXPECT_EQ(manager->find("xml/Levels Levels/level_1.xml")->password, PASSWORD);
  EXPECT_EQ(manager->find("a.xml")->password, "");
}

TEST_F(ResourceManagerTest, MountResults) {
  // A missing folder and a folder without files both fail with -1. Neither adds a repository or
  // sets an error.
  EXPECT_EQ(manager->add_repository("missing"), -1);
  // A folder with only sub-folders lists nothing.
  EXPECT_EQ(manager->add_repository("empty"), -1);
  EXPECT_EQ(manager->repository_count(), 0u);
  EXPECT_TRUE(xcLAST_ERROR.empty());

  EXPECT_EQ(manager->add_repository(""), 1);
  // Nine is the number of top-level files in Resources. The folders sub, xml, more, empty and
  // packs are not counted.
  EXPECT_EQ(manager->main_count(), 9u); // files only
  EXPECT_EQ(manager->add_repository("xml"), 1);
  // Mounting a name that is already mounted answers -110.
  EXPECT_EQ(manager->add_repository("xml"), -110);
  EXPECT_EQ(manager->add_repository("xml/Levels", PASSWORD), 1);
  EXPECT_EQ(manager->add_repository("xml/Levels", PASSWORD), -110);
  // Two means xml and xml/Levels; the main repository is not counted here.
  EXPECT_EQ(manager->repository_count(), 2u);

  // An empty data folder.
  tool_tests::scratch_folder bare;
  XC_FILE_SYSTEM bare_fs(bare.path());
  XC_RESOURCE_MANAGER bare_manager(bare_fs, &textures, &sounds);
  // An empty main repository fails and, unlike the empty named folder above, sets an error
  // message.
  EXPECT_EQ(bare_manager.add_repository(""), -1);
  EXPECT_EQ(xcLAST_ERROR, "Main repository is empty");
}

TEST_F(ResourceManagerTest, RepositoryPathsStayInsideTheDataFolder) {
  // Parent steps, an absolute path, backslash separators and a leading "./" are all refused.
  for (const char *path : {"../outside", "..", "xml/../../outside", "/etc",
                           "xml\\..\\..\\outside", "./../outside"}) {
    xcLAST_ERROR.clear();
    EXPECT_EQ(manager->add_repository(path), -1) << path;
    EXPECT_NE(xcLAST_ERROR.find("leaves the data folder"), std::string::npos);
  }
  EXPECT_EQ(manager->repository_count(), 0u);
  EXPECT_EQ(manager->find("secret.xml"), nullptr);
  // Dots inside names are no way out.
  data("xml/..hidden/x.xml", "<x/>");
  // A name that starts with dots is an ordinary folder and mounts.
  EXPECT_EQ(manager->add_repository("xml/..hidden"), 1);
}

TEST_F(ResourceManagerTest, RemountGivesFreshEntriesAndKeepsWhatWasHandedOut) {
  mount_game_repositories();
  const pugi::xml_document *old = manager->get_xml("xml game.xml");
  ASSERT_EQ(root_of(old), "game");
  data("xml/added.xml", "<added/>");
  // This time mounting xml again answers 1 and lists the folder anew. added.xml is found, and
  // game.xml gets a new, unloaded entry.
  EXPECT_EQ(manager->add_repository("xml"), 1);

  const XC_RESOURCE *fresh = manager->find("xml game.xml");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->loaded, 0);
  EXPECT_NE(manager->find("xml added.xml"), nullptr);
  // The old document stays valid and can still be released and collected.
  EXPECT_EQ(root_of(old), "game");
  // The handed-out document keeps its old entry, distinct from the fresh one, so its release still
  // lands.
  const XC_RESOURCE *replaced = manager->find_by_data(old);
  ASSERT_NE(replaced, nullptr);
  EXPECT_NE(replaced, fresh);
  // The old entry still holds one reference, so this pass unloads nothing. After the release, the
  // next pass unloads it and forgets it.
  EXPECT_EQ(manager->collect_garbage(), 0);
  manager->release_xml(old);
  EXPECT_EQ(manager->collect_garbage(), 1);
  EXPECT_EQ(manager->find_by_data(old), nullptr);
}

TEST_F(ResourceManagerTest, ProtectedArchiveReadsWithItsPassword) {
  mount_game_repositories();
  // Both the deflated and the stored encrypted entries read, and the plain entry needs no
  // password.
  EXPECT_EQ(root_of(manager->get_xml("xml/Levels Levels/level_1.xml")),
            "level");
  EXPECT_EQ(root_of(manager->get_xml("xml/Levels Levels/stored.xml")),
            "stored");
  EXPECT_EQ(root_of(manager->get_xml("xml/Levels plain.xml")), "plain");
}

// A wrong or missing password never hands out the encrypted bytes, stored
// or deflated; plain entries of the archive still read.
TEST_F(ResourceManagerTest, WrongPasswordGivesNoData) {
  // A new manager each round, so nothing loaded in one round can answer in the next.
  for (const char *password : {"Wr0ng-Secret", ""}) {
    XC_RESOURCE_MANAGER other(*fs, &textures, &sounds);
    xcLAST_ERROR.clear();
    // The mount still succeeds; the failure shows only when an entry is read.
    ASSERT_EQ(other.add_repository("xml/Levels", password), 1);
    for (const char *name : {"Levels/level_1.xml", "Levels/stored.xml"}) {
      const std::string full = std::string("xml/Levels ") + name;
      EXPECT_EQ(other.get_raw(full), nullptr) << password << " " << name;
      EXPECT_EQ(other.get_xml(full), nullptr) << password << " " << name;
      ASSERT_NE(other.find(full), nullptr);
      EXPECT_EQ(other.find(full)->loaded, 0);
    }
    EXPECT_EQ(root_of(other.get_xml("xml/Levels plain.xml")), "plain");
    // The message must not carry the password. The empty password is skipped, because every string
    // contains it.
    if (*password) {
      EXPECT_EQ(xcLAST_ERROR.find(password), std::string::npos);
    }
  }
}

// A failed read names the entry and the real reason, never a generic one
// that sends the reader to look for a missing archive.
TEST_F(ResourceManagerTest, FailedReadsNameTheEntryAndTheirReason) {
  // An archive whose directory claims 3 GiB for its one entry.
  ZIP_WRITER writer;
  writer.add("huge.bin", bytes_of("small"), ZIP_METHOD::STORED);
  std::vector<uint8_t> lying = writer.finish();
  const std::string text(lying.begin(), lying.end());
  // Finds the last central directory record by its signature; its uncompressed size field sits 24
  // bytes in.
  const size_t record = text.rfind("PK\x01\x02");
  ASSERT_NE(record, std::string::npos);
  // 3 << 30 = 3221225472 bytes.
  const uint32_t huge = 3u << 30;
  std::memcpy(&lying[record + 24], &huge, 4);
  file_fixtures::write_file(temp.file("Resources/packs/lying.zip"), lying);
  // A folder file one byte over the cap (sparse: no disk space taken).
  const std::string big = temp.file("Resources/big.bin");
  data("big.bin", "");
  // truncate extends the empty file to this size without writing data.
  ASSERT_EQ(::truncate(big.c_str(), XC_FILE_SYSTEM::MAX_READ_SIZE + 1), 0);

  ASSERT_EQ(manager->add_repository(""), 1);
  ASSERT_EQ(manager->add_repository("xml/Levels", "Wr0ng-Secret"), 1);
  ASSERT_EQ(manager->add_repository("packs/lying.zip"), 1);
  struct CASE {
    const char *name;
    const char *message;
  };
  // Messages take the form "Cant load res <repository>/<entry>: <reason>", with no repository part
  // for the main repository.
  const CASE cases[] = {
      {"xml/Levels Levels/level_1.xml",
       "Cant load res xml/Levels/Levels/level_1.xml: wrong password"},
      {"packs/lying.zip huge.bin",
       "Cant load res packs/lying.zip/huge.bin: too large"},
      {"big.bin", "Cant load res big.bin: too large"},
  };
  for (const CASE &c : cases) {
    xcLAST_ERROR.clear();
    EXPECT_EQ(manager->get_raw(c.name), nullptr) << c.name;
    EXPECT_EQ(xcLAST_ERROR, c.message);
  }
}

// Entries of a plain archive below a folder are read by their full path.
TEST_F(ResourceManagerTest, PlainArchiveReadsSubFolderEntries) {
  ASSERT_EQ(manager->add_repository("packs/plain.zip"), 1);
  EXPECT_EQ(root_of(manager->get_xml("packs/plain.zip sub/inner.xml")),
            "inner");
  // A bare name also reaches the archive's top-level entry, because bare names search the mounted
  // repositories.
  EXPECT_EQ(root_of(manager->get_xml("top.xml")), "top");
}

TEST_F(ResourceManagerTest, GetsReleasesAndGarbageCollection) {
  mount_game_repositories();
  pugi::xml_document *first = manager->get_xml("a.xml");
  // A second get hands back the same document and adds a reference.
  EXPECT_EQ(manager->get_xml("a.xml"), first);
  XC_RESOURCE *entry = manager->find("a.xml");
  EXPECT_EQ(entry->count, 2);
  EXPECT_EQ(entry->kind, RES_XML);
  EXPECT_EQ(manager->release_xml(first), 0);
  // One reference is left, so nothing unloads. The second release brings the count to 0, and the
  // next pass frees the data.
  EXPECT_EQ(manager->collect_garbage(), 0);
  manager->release_xml(first);
  EXPECT_EQ(manager->collect_garbage(), 1);
  EXPECT_EQ(entry->loaded, 0);
  EXPECT_EQ(entry->data, nullptr);
  EXPECT_EQ(root_of(manager->get_xml("a.xml")), "a");
  // Loading again starts the count at 1 rather than carrying on from the old value.
  EXPECT_EQ(entry->count, 1);

  // Releases beyond the gets drive the count below 0; a pass still unloads.
  ASSERT_NE(manager->get_raw("blob.bin"), nullptr);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(manager->release_by_name("blob.bin"));
  // One get and three releases: 1 − 3 = −2.
  EXPECT_EQ(manager->find("blob.bin")->count, -2);
  EXPECT_EQ(manager->collect_garbage(), 1);
  EXPECT_EQ(manager->find("blob.bin")->loaded, 0);

  // Releases that match nothing change nothing.
  EXPECT_FALSE(manager->release_texture(manager->default_texture()));
  EXPECT_FALSE(manager->release_texture(nullptr));
  EXPECT_FALSE(manager->release_by_name("nothing.xml"));
  EXPECT_EQ(manager->release_xml(nullptr), 0);
  EXPECT_EQ(entry->count, 1);
}

// Releases made while an entry is only listed must not let a pass unload it
// once it is loaded and in use.
TEST_F(ResourceManagerTest, TypedLoadsStartTheirCountAfresh) {
  mount_game_repositories();
  struct CASE {
    const char *name;
    // Captureless lambdas, held as plain function pointers.
    bool (*get)(XC_RESOURCE_MANAGER &, const char *);
  };
  const CASE cases[] = {
      {"pic.png",
       [](XC_RESOURCE_MANAGER &m, const char *n) {
         return m.get_texture(n) != m.default_texture();
       }},
      {"tune.ogg",
       [](XC_RESOURCE_MANAGER &m, const char *n) {
         return m.get_sound(n, 2, false) != nullptr;
       }},
      {"blob.bin", [](XC_RESOURCE_MANAGER &m,
                      const char *n) { return m.get_raw(n) != nullptr; }},
      {"a.xml", [](XC_RESOURCE_MANAGER &m,
                   const char *n) { return m.get_xml(n) != nullptr; }},
  };
  for (const CASE &c : cases) {
    // Two releases before the load would leave −2. The load must reset the count to 1, so the pass
    // keeps the entry loaded.
    manager->release_by_name(c.name);
    manager->release_by_name(c.name);
    ASSERT_TRUE(c.get(*manager, c.name)) << c.name;
    EXPECT_EQ(manager->find(c.name)->count, 1) << c.name;
  }
  EXPECT_EQ(manager->collect_garbage(), 0);
  for (const CASE &c : cases)
    EXPECT_EQ(manager->find(c.name)->loaded, 1) << c.name;
}

TEST_F(ResourceManagerTest, Textures) {
  mount_game_repositories();
  XC_TEXTURE *const fallback = manager->default_texture();
  ASSERT_NE(fallback, nullptr);
  XC_TEXTURE *picture = manager->get_texture("pic.png");
  EXPECT_NE(picture, fallback);
  // rfind from position 0 checks that the recorded bytes begin with the file's contents.
  EXPECT_EQ(textures.images.back().rfind("IMGpixels", 0), 0u);
  EXPECT_EQ(manager->get_texture("pic.png"), picture);
  // The second get did not decode the image again.
  EXPECT_EQ(textures.images.size(), 1u);
  EXPECT_EQ(manager->get_texture("nothing.png"), fallback);

  // An undecodable image is stored as the default texture and stays.
  EXPECT_EQ(manager->get_texture("bad.png"), fallback);
  const XC_RESOURCE *bad = manager->find("bad.png");
  EXPECT_EQ(bad->kind, RES_TEXTURE);
  EXPECT_EQ(bad->data, fallback);
  EXPECT_EQ(bad->count, 1);
  // Releasing the default texture matches no entry, so bad.png keeps its count.
  EXPECT_FALSE(manager->release_texture(fallback));

  EXPECT_TRUE(manager->release_texture(picture));
  EXPECT_TRUE(manager->release_texture(picture));
  // Two gets and two releases, so the pass hands picture back to the factory once.
  EXPECT_EQ(manager->collect_garbage(), 1);
  EXPECT_EQ(textures.released, std::vector<XC_TEXTURE *>{picture});

  // A file gone since the mount: the default texture, no reference, and the
  // entry is tried again once the file is back.
  std::remove(temp.file("Resources/pic.png").c_str());
  // The entry is still listed, but the load fails without taking a reference, so the next get
  // tries the file again.
  EXPECT_EQ(manager->get_texture("pic.png"), fallback);
  EXPECT_EQ(manager->find("pic.png")->loaded, 0);
  EXPECT_EQ(manager->find("pic.png")->count, 0);
  data("pic.png", "IMGagain");
  EXPECT_NE(manager->get_texture("pic.png"), fallback);
}

TEST_F(ResourceManagerTest, Sounds) {
  mount_game_repositories();
  XC_SOUND *tune = manager->get_sound("tune.ogg", 3, false);
  ASSERT_NE(tune, nullptr);
  // The counts go to the device at the first load only.
  EXPECT_EQ(manager->get_sound("tune.ogg", 7, true), tune);
  ASSERT_EQ(sounds.made.size(), 1u);
  EXPECT_EQ(sounds.made[0].buffer_count, 3);
  EXPECT_FALSE(sounds.made[0].whole);

  // noise.ogg is listed but fails to decode, and its entry is not marked loaded.
  EXPECT_EQ(manager->get_sound("noise.ogg", 2, false), nullptr);
  EXPECT_EQ(manager->find("noise.ogg")->loaded, 0);
  EXPECT_EQ(manager->get_sound("missing.ogg", 2, false), nullptr);

  manager->release_sound(tune);
  EXPECT_EQ(manager->collect_garbage(), 0);
  manager->release_sound(tune);
  // The sound was got twice, so only the second release lets the pass remove it.
  EXPECT_EQ(manager->collect_garbage(), 1);
  EXPECT_EQ(sounds.removed, std::vector<XC_SOUND *>{tune});
  // The bytes the stream decoded from lived until it was removed.
  EXPECT_EQ(sounds.intact_at_removal, std::vector<bool>{true});
}

TEST_F(ResourceManagerTest, RawBytes) {
  mount_game_repositories();
  const uint8_t *bytes = manager->get_raw("blob.bin");
  ASSERT_NE(bytes, nullptr);
  // A folder file comes with a 0 after its data, counted in the size.
  EXPECT_EQ(manager->find("blob.bin")->size, 4);
  EXPECT_STREQ(reinterpret_cast<const char *>(bytes), "raw");
  EXPECT_EQ(manager->find("blob.bin")->kind, RES_RAW);
  // find_by_data maps the handed-out bytes back to their entry.
  EXPECT_EQ(manager->find_by_data(bytes), manager->find("blob.bin"));

  // The file is removed after the mount, so a.xml is still listed but cannot be read.
  std::remove(temp.file("Resources/a.xml").c_str());
  EXPECT_EQ(manager->get_raw("a.xml"), nullptr);
  EXPECT_EQ(xcLAST_ERROR, "Cant load res a.xml: not found or cannot be opened");
  EXPECT_EQ(manager->get_raw("nothing"), nullptr);
}

TEST_F(ResourceManagerTest, EntryLoadedAsAnotherKindAnswersAsMissing) {
  mount_game_repositories();
  ASSERT_NE(manager->get_xml("a.xml"), nullptr);
  // a.xml is held as XML, so other kinds answer as missing. They take no reference and never reach
  // the texture factory.
  EXPECT_EQ(manager->get_texture("a.xml"), manager->default_texture());
  EXPECT_EQ(manager->get_raw("a.xml"), nullptr);
  EXPECT_EQ(manager->get_sound("a.xml", 2, false), nullptr);
  EXPECT_EQ(manager->find("a.xml")->count, 1);
  EXPECT_TRUE(textures.images.empty());
}

TEST_F(ResourceManagerTest, UnmountingNamedRepositories) {
  mount_game_repositories();
  ASSERT_EQ(manager->add_repository("more"), 1);
  const pugi::xml_document *game = manager->get_xml("xml game.xml");
  ASSERT_NE(game, nullptr);

  // With a loaded entry it stays, marked, until a pass has unloaded it; its
  // other entries, never loaded, do not hold it.
  EXPECT_EQ(manager->remove_repository("xml"), 1);
  ASSERT_NE(manager->find_repository("xml"), nullptr);
  EXPECT_EQ(manager->find_repository("xml")->marked, 1);
  // The loaded entry stays findable by name and by data.
  EXPECT_EQ(manager->find("xml game.xml"), manager->find_by_data(game));
  EXPECT_EQ(manager->collect_garbage(), 0);
  EXPECT_NE(manager->find_repository("xml"), nullptr);
  manager->release_xml(game);
  // With game released, the pass unloads it and drops the marked repository with all its entries.
  EXPECT_EQ(manager->collect_garbage(), 1);
  EXPECT_EQ(manager->find_repository("xml"), nullptr);
  EXPECT_EQ(manager->find("xml game.xml"), nullptr);
  // Bare game.xml now comes from more.
  EXPECT_EQ(manager->find("game.xml")->folder, "more");

  // Without one it goes at once.
  EXPECT_EQ(manager->remove_repository("more"), 1);
  EXPECT_EQ(manager->find_repository("more"), nullptr);
  // A name that was never mounted also answers 1.
  EXPECT_EQ(manager->remove_repository("never mounted"), 1);
  // Only xml/Levels is left; the main repository is not counted.
  EXPECT_EQ(manager->repository_count(), 1u);
}

TEST_F(ResourceManagerTest, MountingAgainCancelsAnUnmount) {
  mount_game_repositories();
  const pugi::xml_document *game = manager->get_xml("xml game.xml");
  manager->remove_repository("xml");
  // The repository is still mounted, so this answers -110, yet it clears the mark. After the pass
  // the repository stays and can still be read.
  EXPECT_EQ(manager->add_repository("xml"), -110);
  manager->release_xml(game);
  EXPECT_EQ(manager->collect_garbage(), 1);
  ASSERT_NE(manager->find_repository("xml"), nullptr);
  EXPECT_EQ(manager->find_repository("xml")->marked, 0);
  EXPECT_EQ(root_of(manager->get_xml("xml shared.xml")), "xml");
}

TEST_F(ResourceManagerTest, UnmountingTheMainRepository) {
  mount_game_repositories();
  const pugi::xml_document *a = manager->get_xml("a.xml");
  // For the main repository the answer is 0 while a loaded entry holds it. Its unloaded entries go
  // at once, leaving one.
  EXPECT_EQ(manager->remove_repository(""), 0);
  EXPECT_EQ(manager->main_count(), 1u);
  EXPECT_EQ(manager->find("pic.png"), nullptr);
  EXPECT_EQ(manager->find("a.xml"), manager->find_by_data(a));
  manager->release_xml(a);
  EXPECT_EQ(manager->collect_garbage(), 1);
  EXPECT_EQ(manager->main_count(), 0u);
  EXPECT_EQ(manager->find("a.xml"), nullptr);
  // Once the main repository is emptied, removing it again answers 1.
  EXPECT_EQ(manager->remove_repository(""), 1);
  // Bare names now come from the repositories.
  EXPECT_EQ(manager->find("shared.xml")->folder, "xml");
}

TEST_F(ResourceManagerTest, MovingEntries) {
  mount_game_repositories();
  ASSERT_EQ(manager->add_repository("more"), 1);
  // Every call answers -1, both when a name is not mounted and when entries do move.
  EXPECT_EQ(manager->move_repository("xml", "nowhere"), -1);
  EXPECT_EQ(manager->move_repository("nowhere", "more"), -1);
  EXPECT_EQ(manager->find_repository("more")->count(), 1);

  // Moved entries still load from where they were listed.
  EXPECT_EQ(manager->move_repository("xml", "more"), -1);
  // more's entries go into xml, so more is left empty and "xml game.xml" now reads more/game.xml.
  EXPECT_EQ(manager->find_repository("more")->count(), 0);
  EXPECT_EQ(root_of(manager->get_xml("xml game.xml")), "more");
  // In the same way, xml's shared.xml goes into the main repository and answers the bare name
  // shared.xml.
  EXPECT_EQ(manager->move_repository("", "xml"), -1);
  EXPECT_EQ(manager->find("xml shared.xml"), nullptr);
  EXPECT_EQ(root_of(manager->get_xml("shared.xml")), "xml");
  EXPECT_EQ(manager->move_repository("xml", "xml"), -1);
}

TEST_F(ResourceManagerTest, EndingTheManagerFreesWhatIsLoaded) {
  mount_game_repositories();
  XC_TEXTURE *picture = manager->get_texture("pic.png");
  manager->get_texture("bad.png");
  XC_SOUND *tune = manager->get_sound("tune.ogg", 2, false);
  manager->get_xml("xml/Levels Levels/level_1.xml");
  manager->get_raw("blob.bin");
  // Ends the manager while a texture, a default-texture entry, a streamed sound, an encrypted XML
  // document and raw bytes are loaded.
  manager.reset();
  // The default texture is never released; the sanitizers check the rest.
  EXPECT_EQ(textures.released, std::vector<XC_TEXTURE *>{picture});
  EXPECT_EQ(sounds.removed, std::vector<XC_SOUND *>{tune});
  EXPECT_EQ(sounds.intact_at_removal, std::vector<bool>{true});
}

} // namespace
} // namespace VEX
