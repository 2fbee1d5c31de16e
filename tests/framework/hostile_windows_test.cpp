// Window files damaged at random through the window manager the game builds
// its windows with: a file is left out with a message, or its window is
// built (with a message when it lost widgets), drawn and opened within its
// own effect time; no file makes the loader crash or the game wait for a
// window that never opens.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/g_window_manager.hpp"
#include "framework/window_file_check.hpp"
#include "framework/window_left_out_widgets.hpp"
#include "hostile_input.hpp"
#include "message_recorder.hpp"
#include "window_data.hpp"
#include "window_fixture.hpp"

namespace framework_tests {
namespace {

using namespace VEX_GF;

const char *const WINDOW =
    "<window _type='TEST' _name='hostile' _typeOpen='SH_MOVE_UP' "
    "_typeClose='SH_FADE' _typePos='POS_IN_PIX' _position='100 200' "
    "_timeShow='0.1' layer='3'>"
    "<background START_COLOR='0 255 255 255' END_COLOR='255 255 255 255' "
    "SIZE='200 100'>xml white.png</background>"
    "<GUI><IMAGE ID='1' TEXTURE='xml white.png'>"
    "<TRANSFORM>10 20 0 0 0 0 0 0 0 1 1 1</TRANSFORM><SIZE>40 30</SIZE>"
    "<POSITION>5 6</POSITION><CONTEXT><IMAGE ID='2' TEXTURE='xml white.png'>"
    "<SIZE>8 8</SIZE></IMAGE></CONTEXT></IMAGE>"
    "<SLIDER12 ID='3' TEXTURE='xml white.png' START='0 0' END='200 0' "
    "RADIUS='20' BTN_DISTANCE='1.5' MIN='0' MAX='100' STEP='5' VALUE='50'/>"
    "</GUI></window>";

std::unique_ptr<G_WINDOW> factory(const pugi::xml_document &document) {
  const pugi::xml_node root = document.document_element();
  if (std::string(root.attribute("_type").as_string()) != "TEST")
    return nullptr;
  return std::make_unique<TEST_WINDOW>(root);
}

class HostileWindows : public WindowTest {};

TEST_F(HostileWindows, DamagedWindowFilesAreToldOrOpenInTheirTime) {
  WINDOW_DATA data;
  data.write("list.xml", "<windows><w file='xml hostile.xml'/></windows>");
  // Written before the mount, which lists the folder's files.
  data.write("hostile.xml", WINDOW);
  data.mount(*renderer);
  hostile::MUTATOR mutator(43);
  hostile::TALLY tally;
  MESSAGE_RECORDER messages;
  for (int round = 0; round < hostile::rounds(100); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    tally.time([&] {
      const std::string text = mutator.damage(WINDOW);
      data.write("hostile.xml", text);
      // The last round's document goes, so the file is read afresh.
      VEX::xcRESOURCE_MANAGER->collect_garbage();
      messages.texts.clear();
      G_WINDOW_MANAGER manager(factory);
      ASSERT_TRUE(manager.load_windows("xml list.xml"));
      if (manager.all_windows().empty()) {
        // Left out: told once, naming the file, unless the damage only
        // changed the type the factory reads.
        pugi::xml_document document;
        const bool other_type =
            document.load_string(text.c_str()) &&
            !check_window_file(document) &&
            std::string(
                document.document_element().attribute("_type").as_string()) !=
                "TEST";
        if (!other_type) {
          ASSERT_EQ(messages.texts.size(), 1u) << text.substr(0, 300);
          EXPECT_NE(messages.texts[0].find("\"xml hostile.xml\""),
                    std::string::npos);
        }
        return;
      }
      ++tally.accepted;
      // Built: told once, naming the file, when widgets were lost.
      pugi::xml_document document;
      ASSERT_TRUE(document.load_string(text.c_str()));
      const bool lost =
          !left_out_widgets(document.document_element(), true).empty();
      ASSERT_EQ(messages.texts.size(), lost ? 1u : 0u) << text.substr(0, 300);
      if (lost) {
        EXPECT_NE(messages.texts[0].find("\"xml hostile.xml\""),
                  std::string::npos);
      }
      G_WINDOW &window = *manager.all_windows().front();
      ASSERT_NE(manager.show(window.get_name()), nullptr);
      const float seconds = window.get_time_show();
      ASSERT_TRUE(std::isfinite(seconds));
      const int enough = int(seconds / VEX::xcFRAME_DELTA) + 5;
      for (int frame = 0;
           frame < enough && window.get_animation() != ANIM_OPENED; ++frame) {
        manager.update();
        manager.render();
        manager.on_pointer_move();
      }
      EXPECT_EQ(window.get_animation(), ANIM_OPENED) << "never opens";
    });
  }
  tally.print("window files");
}

} // namespace
} // namespace framework_tests
