// The loader base: the entry list read from XML, the default task's progress
// steps, and the task on its own thread with the progress read meanwhile.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <pugixml.hpp>
#include <thread>
#include <vector>

#include "resources/xc_loader.hpp"
#include "wait_until.hpp"

namespace VEX {
namespace {

// Keeps every progress value in order.
class RECORDING_LOADER : public XC_LOADER {
public:
  using XC_LOADER::XC_LOADER;
  ~RECORDING_LOADER() override { wait(); }
  int32_t update() override { return 0; }
  void render() override {}
  std::vector<int32_t> steps;

protected:
  void on_progress(int32_t value) override { steps.push_back(value); }
};

pugi::xml_document list_of(const char *xml) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_string(xml));
  return document;
}

TEST(Loader, EntriesTakeTheirKindFromTheFirstLetter) {
  const pugi::xml_document document =
      list_of("<files><f PATH='a.png' TYPE='Image'/><f PATH='b.ogg' TYPE='S'/>"
              "<f PATH='c.ogg' TYPE='Music'/><f PATH='d.avi' TYPE='V'/>"
              "<f PATH='e.xml' TYPE='X'/><f PATH='f' TYPE='image'/>"
              "<f PATH='g' TYPE=''/><f PATH='h'/></files>");
  RECORDING_LOADER loader(document.document_element());
  const int32_t kinds[] = {LT_IMAGE, LT_SOUND, LT_MUSIC, LT_VIDEO,
                           LT_XML,   LT_OTHER, LT_OTHER, LT_OTHER};
  ASSERT_EQ(loader.get_entry_count(), 8);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(loader.get_entries()[size_t(i)].type, kinds[i]) << i;
  EXPECT_EQ(loader.get_entries()[0].path, "a.png");
  EXPECT_EQ(loader_type_from_letter('\0'), LT_OTHER);
}

TEST(Loader, DefaultTaskStepsTheProgressThroughTheList) {
  const pugi::xml_document document =
      list_of("<files><f PATH='a'/><f PATH='b'/><f PATH='c'/></files>");
  RECORDING_LOADER loader(document.document_element());
  EXPECT_EQ(loader.get_progress(), 0);
  EXPECT_EQ(loader.task(&loader), 1);
  EXPECT_EQ(loader.steps, (std::vector<int32_t>{33, 66, 100}));
  EXPECT_TRUE(loader.get_entries().empty());
  EXPECT_EQ(loader.get_progress(), 100);
  EXPECT_EQ(XC_LOADER::default_load(nullptr), -1);
  EXPECT_EQ(loader.get_exit_code(), 0); // no thread
}

TEST(Loader, TaskOnItsOwnThread) {
  std::string xml = "<files>";
  for (int i = 0; i < 200; ++i)
    xml += "<f PATH='x'/>";
  xml += "</files>";
  const pugi::xml_document document = list_of(xml.c_str());
  RECORDING_LOADER loader(document.document_element());
  ASSERT_TRUE(loader.start());
  EXPECT_FALSE(loader.start());
  int32_t last = 0;
  while (loader.get_exit_code() == THREAD_STILL_ACTIVE) {
    const int32_t seen = loader.get_progress();
    EXPECT_GE(seen, last);
    last = seen;
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  EXPECT_EQ(loader.get_exit_code(), 1);
  EXPECT_EQ(loader.get_progress(), 100);
}

// A loader destroyed while its task runs waits for the task. This task waits
// until the PLAIN_LOADER below is being destroyed (its own destructor has
// run, XC_LOADER's is next), then reports its progress to its loader; one
// started after that runs straight through.
std::atomic<bool> g_destruction_began{false};

int32_t task_until_destruction(XC_LOADER *loader) {
  test_support::wait_until([] { return g_destruction_began.load(); });
  loader->set_progress(100);
  return 7;
}

TEST(Loader, DestructionWaitsForTheThread) {
  struct PLAIN_LOADER : XC_LOADER {
    using XC_LOADER::XC_LOADER;
    ~PLAIN_LOADER() override { g_destruction_began = true; }
    int32_t update() override { return 0; }
    void render() override {}
  };
  g_destruction_began = false;
  auto loader = std::make_unique<PLAIN_LOADER>(&task_until_destruction);
  ASSERT_TRUE(loader->start());
  loader.reset();
  RECORDING_LOADER waited(&task_until_destruction);
  ASSERT_TRUE(waited.start());
  EXPECT_EQ(waited.wait(), 7);
  EXPECT_EQ(waited.steps, (std::vector<int32_t>{100}));
}

} // namespace
} // namespace VEX
