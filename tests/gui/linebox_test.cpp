/*
 * Tests the single-line text box through PressFixture. focused_box loads the box from a layout,
 * builds it with load_textures and clicks it to take the focus, and type then feeds key-down steps
 * and returns the reported event type. The tests cover which characters get in, the width and
 * length limits, focus and caret timing, where draw puts the text and the caret bar, and how the
 * box behaves before it is built. The pixel values follow from the 120 x 30 texture and the test
 * font's 12-pixel "A".
 */
#include <gtest/gtest.h>

#include "PRIMITIVES/FONT/xc_font.hpp"
#include "SERVICE/xc_globals.hpp"
#include "gui/press_fixture.hpp"
#include "gui/xc_gui_linebox.hpp"

namespace VEX {
namespace {

class GuiLinebox : public PressFixture {
protected:
  void SetUp() override {
    PressFixture::SetUp();
    // 120 x 30: the input area is 112 x 22 with the default margins.
    image("line.png", 120, 30);
    mount({"fonts"});
  }

  // A line box from the layout at (200, 100), built and focused by a click.
  XC_GUI_LINEBOX &focused_box(const std::string &extra = "") {
    load_layout(R"(<GUI><LINEBOX ID="4" TEXTURE="line.png"
        FONT="test_font.xml" FONT_TEXTURE="test_font.png" )" +
                extra + R"(><POSITION>200 100</POSITION></LINEBOX></GUI>)");
    container.load_textures();
    auto &box = static_cast<XC_GUI_LINEBOX &>(*container.find(4));
    point_at(200, 100);
    keys(1, 1);
    EXPECT_EQ(box.on_key_down(), &box.event);
    EXPECT_EQ(box.event.type, GE_DOWN);
    keys();
    return box;
  }

  // One key-down step: the key's code with the character it typed.
  int32_t type(XC_GUI_LINEBOX &box, int32_t key, wchar_t c) {
    input.last_key = key;
    input.typed[0] = c;
    input.typed[1] = 0;
    XS_GUI_EVENT *report = box.on_key_down();
    // on_key_down returns the box's event exactly when its type is non-zero, so the returned type
    // also says whether a report was made.
    EXPECT_EQ(report, box.event.type ? &box.event : nullptr);
    return box.event.type;
  }
};

TEST_F(GuiLinebox, TypingAndEditingKeysBuildTheText) {
  XC_GUI_LINEBOX &box = focused_box();
  EXPECT_TRUE(box.focus);
  EXPECT_EQ(box.widget_type, GT_LINEBOX);
  EXPECT_EQ(box.get_width(), 120.0f);
  EXPECT_EQ(box.get_height(), 30.0f);
  // After "Ad%", two lefts leave the caret at 1. Backspace removes the "A" before it and delete
  // removes the "d" after it, and editing keys report GE_NONE even when the text changes. Caret
  // moves and positions out of range clamp to 0 and to the length.
  EXPECT_EQ(type(box, 'A', L'A'), GE_CHANGED);
  EXPECT_EQ(type(box, 'D', L'd'), GE_CHANGED);
  EXPECT_EQ(type(box, 0, L'%'), GE_CHANGED) << "text with no key of its own";
  EXPECT_EQ(box.get_text(), L"Ad%");
  EXPECT_EQ(type(box, XK_LEFT, 0), GE_NONE);
  EXPECT_EQ(type(box, XK_LEFT, 0), GE_NONE);
  EXPECT_EQ(box.get_caret_position(), 1u);
  EXPECT_EQ(type(box, XK_BACK, 0), GE_NONE);
  EXPECT_EQ(box.get_text(), L"d%");
  EXPECT_EQ(type(box, XK_BACK, 0), GE_NONE) << "at caret 0";
  EXPECT_EQ(type(box, XK_DELETE, 0), GE_NONE);
  EXPECT_EQ(box.get_text(), L"%");
  EXPECT_EQ(type(box, XK_RIGHT, 0), GE_NONE);
  EXPECT_EQ(type(box, XK_RIGHT, 0), GE_NONE);
  EXPECT_EQ(box.get_caret_position(), 1u);
  EXPECT_EQ(type(box, XK_DELETE, 0), GE_NONE) << "at the end";
  EXPECT_EQ(box.get_text(), L"%");
  box.set_caret_position(-5);
  EXPECT_EQ(box.get_caret_position(), 0u);
  box.set_caret_position(9);
  EXPECT_EQ(box.get_caret_position(), 1u);
}

TEST_F(GuiLinebox, RefusedCharactersAreNeverInserted) {
  XC_GUI_LINEBOX &box = focused_box();
  // is_allowed_char('d') is false after set_allowed_chars(L"d"), so the characters given there are
  // the ones turned away. The other rows show the fixed filters: control characters, surrogates,
  // glyphs the font lacks and text arriving with a control key.
  box.set_allowed_chars(L"d");
  const struct {
    int32_t key;
    wchar_t c;
    const char *why;
  } refused[] = {
      {9, L'\t', "tab"},
      {27, wchar_t(0x1B), "escape's control character"},
      {0, wchar_t(0x85), "a C1 control"},
      {0, wchar_t(0xD800), "a surrogate"},
      {0, wchar_t(0xE9), "a character the font lacks"},
      {XK_RETURN, L'A', "a character arriving with a control key"},
      {'D', L'd', "a refused character"},
      {112, 0, "a key that types nothing"},
  };
  for (const auto &r : refused) {
    EXPECT_EQ(type(box, r.key, r.c), GE_NONE) << r.why;
    EXPECT_EQ(box.get_text(), L"") << r.why;
  }
  EXPECT_EQ(box.get_allowed_chars(), L"d");
  EXPECT_FALSE(box.is_allowed_char(L'd'));
}

TEST_F(GuiLinebox, AnAcceptedSetTakesOnlyItsOwnCharacters) {
  XC_GUI_LINEBOX &box = focused_box();
  // The accepted set narrows typing to its own characters, and the refused set still applies
  // inside it.
  box.set_accepted_chars(L"?%d");
  box.set_allowed_chars(L"d");
  EXPECT_EQ(type(box, 'A', L'A'), GE_NONE) << "not in the accepted set";
  EXPECT_EQ(type(box, 0, L'?'), GE_CHANGED);
  EXPECT_EQ(type(box, 'D', L'd'), GE_NONE) << "accepted but refused";
  EXPECT_EQ(type(box, 0, L'%'), GE_CHANGED);
  EXPECT_EQ(box.get_text(), L"?%");
  box.set_accepted_chars(L"");
  EXPECT_EQ(type(box, 'A', L'A'), GE_CHANGED) << "an empty set narrows nothing";
  EXPECT_EQ(box.get_text(), L"?%A");
}

TEST_F(GuiLinebox, TheAreaStaysTwoAdvancesWiderThanTheText) {
  XC_GUI_LINEBOX &box = focused_box();
  // 112 > 12 n + 2 x 12 holds up to n = 7: the eighth "A" is the last.
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(type(box, 'A', L'A'), GE_CHANGED) << i;
  // A ninth "A" would need 12 x 8 + 24 = 120 pixels, which is not below 112.
  EXPECT_EQ(type(box, 'A', L'A'), GE_NONE);
  EXPECT_EQ(box.get_text().size(), 8u);
  // set_text keeps what is no wider than the area, caret at 0.
  box.set_text(L"AAAAAAAAA");
  EXPECT_EQ(box.get_text().size(), 9u) << "108 of 112 pixels";
  EXPECT_EQ(box.get_caret_position(), 0u);
  box.set_caret_position(9);
  // A text that is too wide is not cut down: set_text leaves the previous nine characters and
  // their caret of 9 in place.
  box.set_text(L"AAAAAAAAAA");
  EXPECT_EQ(box.get_text().size(), 9u) << "120 pixels are too wide";
  EXPECT_EQ(box.get_caret_position(), 9u);
}

TEST_F(GuiLinebox, TheWidthRulesHoldAtTheExactWidth) {
  // The input area narrowed by its margins to a given width around what
  // "AAA" needs: set_text takes a text as wide as the area, typing needs the
  // area strictly wider than the text and two advances of the character.
  const struct {
    int32_t over; // area width minus the width needed
    bool set, typed;
  } cases[] = {{-1, false, false}, {0, true, false}, {1, true, true}};
  for (const char *rule : {"set", "typed"}) {
    for (const auto &c : cases) {
      XC_GUI_LINEBOX &box = focused_box();
      const XC_FONT &font = *box.get_font();
      const bool typing = std::string(rule) == "typed";
      // For "set", the need is the width of "AAA", 36 pixels at 12 each, so at over 0 the margins
      // are 120 - 36 = 84, or 42 a side.
      const float needed =
          typing ? float(font.text_width(L"AA") +
                         2 * (font.glyph_advance('A') + font.letter_spacing))
                 : float(font.text_width(L"AAA"));
      const float margins = 120 - (needed + float(c.over));
      box.set_margins(margins / 2, 4, margins / 2, 4);
      ASSERT_EQ(box.get_input_area()->size, needed + float(c.over));
      if (typing) {
        box.set_text(L"AA");
        box.set_caret_position(2);
        EXPECT_EQ(type(box, 'A', L'A'), c.typed ? GE_CHANGED : GE_NONE)
            << rule << " " << c.over;
      } else {
        box.set_text(L"AAA");
      }
      const bool taken = typing ? c.typed : c.set;
      // A refused set_text leaves the text empty, and a refused key leaves "AA".
      EXPECT_EQ(box.get_text(), taken    ? L"AAA"
                                : typing ? L"AA"
                                         : L"")
          << rule << " " << c.over;
    }
  }
}

TEST_F(GuiLinebox, TheMaximumLengthStopsTyping) {
  XC_GUI_LINEBOX &box = focused_box(R"(MAXLEN="2")");
  EXPECT_EQ(type(box, 'A', L'A'), GE_CHANGED);
  EXPECT_EQ(type(box, 'A', L'A'), GE_CHANGED);
  EXPECT_EQ(type(box, 'A', L'A'), GE_NONE);
  // set_text cuts the text to the maximum length rather than refusing it, and a maximum of 0 lifts
  // the limit.
  box.set_text(L"AAA");
  EXPECT_EQ(box.get_text(), L"AA");
  box.set_max_length(0);
  EXPECT_EQ(type(box, 'A', L'A'), GE_CHANGED);
}

TEST_F(GuiLinebox, ClicksTakeAndDropTheFocusAndKeepFocusGivesItBack) {
  XC_GUI_LINEBOX &box = focused_box();
  // A press at (10, 10), away from the box, returns no event and takes the focus away. Without the
  // focus, update keeps the caret hidden and pointer moves report nothing.
  point_at(10, 10);
  keys(1, 1);
  EXPECT_EQ(box.on_key_down(), nullptr);
  EXPECT_FALSE(box.focus);
  keys();
  EXPECT_EQ(type(box, 'A', L'A'), GE_NONE) << "typing needs the focus";
  box.update();
  EXPECT_FALSE(box.is_caret_visible());
  EXPECT_EQ(box.on_pointer_move(), nullptr);
  // With keep focus set, each of the two pointer moves reports GE_FOCUS and hands the focus back.
  box.set_keep_focus(true);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(box.on_pointer_move(), &box.event);
    EXPECT_EQ(box.event.type, GE_FOCUS);
    EXPECT_TRUE(box.focus);
  }
}

TEST_F(GuiLinebox, TheCaretBlinksWithTheFrameTimeAndAnyKeyRestartsIt) {
  XC_GUI_LINEBOX &box = focused_box(R"(CARRY_BLINK_TIME="0.5")");
  // At 0.25 per update against a blink time of 0.5, two updates spend the timer and the caret
  // turns off on the third. The global is set back to 0 at the end so later tests run with no
  // frame time.
  xcFRAME_DELTA = 0.25f;
  box.update();
  box.update();
  EXPECT_TRUE(box.is_caret_visible()) << "the timer is spent, not yet seen";
  box.update();
  EXPECT_FALSE(box.is_caret_visible());
  type(box, XK_LEFT, 0);
  EXPECT_TRUE(box.is_caret_visible()) << "a key that changes nothing";
  xcFRAME_DELTA = 0;
}

TEST_F(GuiLinebox, TheCaretBarStandsTwoPixelsLeftOfTheNextCharacter) {
  XC_GUI_LINEBOX &box = focused_box(R"(FONT_COLOR="255 10 20 30")");
  type(box, 'A', L'A');
  type(box, 'D', L'd');
  type(box, XK_LEFT, 0);
  drawn();
  box.draw();
  const std::vector<DRAWN_QUAD> quads = drawn();
  // Background, "A", the bar (the test font draws it as "?"), "d".
  ASSERT_EQ(quads.size(), 4u);
  // The 120-pixel background is centred on x 200: 200 - 60 = 140.
  EXPECT_EQ(quads[0].x0, 140.0f);
  // The text starts at the area's left edge plus half the fixed character
  // width: 200 - 56 + 10.
  const float x0 = 154;
  EXPECT_EQ(quads[1].x0, x0 + 1) << "A's x offset";
  // With the caret at 1, the bar stands 2 pixels before "d": 154 + 12 - 2 = 164.
  EXPECT_EQ(quads[2].x0, x0 + 12 - 2);
  EXPECT_EQ(quads[3].x0, x0 + 12);
  EXPECT_EQ(quads[1].y0, 100 - 4 + 2) << "bottom margin up, y offset down";
  EXPECT_EQ(quads[1].color, XS_COLOR(255, 10, 20, 30).get());
  box.set_caret_position(2);
  box.draw();
  const std::vector<DRAWN_QUAD> at_end = drawn();
  ASSERT_EQ(at_end.size(), 4u);
  // At the end, "A" and "d" span 12 + 8 = 20 pixels, so the bar sits at 154 + 18 = 172.
  EXPECT_EQ(at_end[3].x0, x0 + 20 - 2);
}

TEST_F(GuiLinebox, BeforeItsBuildItDrawsNothingAndMeasuresZero) {
  // Built directly, with no layout and no load_textures, the box draws nothing, measures 0 and
  // ignores set_text and set_alignment.
  XC_GUI_LINEBOX box(4, "line.png", "test_font.png", "test_font.xml");
  box.draw();
  box.release_textures();
  EXPECT_TRUE(drawn().empty());
  EXPECT_EQ(box.get_width(), 0.0f);
  EXPECT_EQ(box.get_height(), 0.0f);
  box.set_text(L"A");
  box.set_alignment(HS_MR);
  EXPECT_TRUE(box.is_empty());
  box.load_textures();
  EXPECT_EQ(box.get_text_alignment(), HS_ML);
  box.release_textures();
  EXPECT_EQ(references("line.png"), 0);
  box.load_textures();
  EXPECT_EQ(references("line.png"), 1) << "a second load only re-binds";
  box.release_textures();
}

TEST_F(GuiLinebox, AlignmentAndMarginsPlaceTheTextAnchor) {
  XC_GUI_LINEBOX &box = focused_box(R"(ALIGNMENT="RIGHT")");
  EXPECT_EQ(box.get_text_alignment(), HS_ML) << "given before the build";
  // Alignments map onto the middle row. HS_DR gives HS_MR with the anchor at 56 + 10 = 66, half
  // the input area plus half the fixed character width, and HS_MU gives HS_MID at 0.
  box.set_alignment(HS_DR);
  EXPECT_EQ(box.get_text_alignment(), HS_MR);
  EXPECT_EQ(box.get_text_transform()->position.x, 56.0f + 10);
  box.set_alignment(HS_MU);
  EXPECT_EQ(box.get_text_alignment(), HS_MID);
  EXPECT_EQ(box.get_text_transform()->position.x, 0.0f);
  // Margins 10, 2, 6, 4 shrink the area to 120 - 10 - 6 = 104 by 30 - 2 - 4 = 24, and shift its
  // centre by half the differences: (10 - 6) / 2 = 2 and (2 - 4) / 2 = -1.
  box.set_margins(10, 2, 6, 4);
  EXPECT_EQ(box.get_input_area()->size, 104.0f);
  EXPECT_EQ(box.get_input_area()->height, 24.0f);
  EXPECT_EQ(box.get_input_area()->transform->position.x, 2.0f);
  EXPECT_EQ(box.get_input_area()->transform->position.y, -1.0f);
  // An alignment value of 9 falls back to HS_MID.
  box.set_alignment(9);
  EXPECT_EQ(box.get_text_alignment(), HS_MID);
}

} // namespace
} // namespace VEX
