// The repositories of resource_list.xml: mounted in order, the missing ones
// skipped, the earlier ones removed by a second load.
#include "game/shell/extra_repositories.hpp"
#include "shell_fixture.hpp"

namespace shell_tests {
namespace {

TEST_F(ShellTest, ExtraRepositoriesMountAndReplaceEachOther) {
  // first.xml names packs/one, a missing pack, an entry without a value, and packs/two under
  // another element name.
  data_file("packs/one/a.xml", "<a/>");
  data_file("packs/two/b.xml", "<b/>");
  data_file("xml/first.xml", "<list><r value=\"packs/one\"/>"
                             "<r value=\"packs/missing\"/><r/>"
                             "<other value=\"packs/two\"/></list>");
  data_file("xml/second.xml", "<list><r value=\"packs/two\"/></list>");
  mount();
  const size_t before = manager->repository_count();

  EXPECT_FALSE(game::load_extra_repositories("xml none.xml"));
  ASSERT_TRUE(game::load_extra_repositories("xml first.xml"));
  // Any element whose value is an existing folder counts, whatever its name. The missing pack and
  // the valueless entry are skipped, and the order is kept.
  EXPECT_EQ(game::gExtraRepositories,
            (std::vector<std::string>{"packs/one", "packs/two"}));
  EXPECT_NE(manager->find("packs/one a.xml"), nullptr);

  // A second load removes the first load's repositories before mounting its own.
  ASSERT_TRUE(game::load_extra_repositories("xml second.xml"));
  EXPECT_EQ(game::gExtraRepositories, std::vector<std::string>{"packs/two"});
  EXPECT_EQ(manager->find_repository("packs/one"), nullptr);

  game::unload_extra_repositories();
  EXPECT_TRUE(game::gExtraRepositories.empty());
  // Unloading leaves the repository count the fixture's own mount had.
  EXPECT_EQ(manager->repository_count(), before);
}

} // namespace
} // namespace shell_tests
