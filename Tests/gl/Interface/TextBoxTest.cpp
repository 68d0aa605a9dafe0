/*
 * Checks editing, layout, cursor blinking and notifications of a one-line text box. Typed keys
 * enter through the window and reach the box only while it has the focus, which makeBox gives it;
 * tests of an unfocused or detached box call it directly. computeLayout yields the x centres of
 * the characters and the cursor's x, so positions are checked without drawing. Text and cursor
 * position are separate state: setText leaves the cursor where it was, so tests set it by hand.
 * Edits stay silent until a key ends them, and then the window gets the whole text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GphRect.h"
#include "TrendoraFont.h"
#include "UiTestSupport.h"
#include "UiTextBox.h"

namespace {

using ui_test::Probe;
using ui_test::RecordingWindow;
using ui_test::takePlayed;
using ui_test::TestApplication;
using Events = std::vector<std::string>;

// A name box of the player dialog: 275 x 40 centred at (400, 300), so its
// left edge is 262.5 and its right edge 537.5; inner width 265.
const double BOX_LEFT = 262.5;
const double BOX_RIGHT = 537.5;

class TextBox : public ::testing::Test {
 protected:
  void SetUp() override { _box = makeBox(275.0, "", UiTextBox::UI_TEXT_JUSTIFY_LEFT); }
  void TearDown() override { _box.reset(); }

  // The box is attached before it asks for the focus, so that the window can route keys to it. It
  // keeps a pointer to _font, which is declared before _box and so outlives it.
  std::unique_ptr<Probe<UiTextBox>> makeBox(double width, const std::string& text,
                                            UiTextBox::ui_text_justification_type justification) {
    auto box =
        std::make_unique<Probe<UiTextBox>>(_application, 7, "ui_normal.png", "ui_lit.png", 400.0, 300.0,
                                           -10.0, width, 40.0, &_font, text, justification, false);
    _window.addChild(box.get());
    box->setFocus(true);
    return box;
  }

  // Keys take the window's route, so after an edit has ended they no longer arrive at the box.
  void type(const std::string& keys) {
    for (char key : keys) _window.appKeyPressed(key);
  }

  std::vector<double> centres() {
    std::vector<double> result;
    double cursor = 0.0;
    _box->computeLayout(result, cursor);
    return result;
  }

  double cursorX() {
    std::vector<double> ignored;
    double cursor = 0.0;
    _box->computeLayout(ignored, cursor);
    return cursor;
  }

  TestApplication _application;
  RecordingWindow _window{_application};
  TrendoraFont _font;
  std::unique_ptr<Probe<UiTextBox>> _box;
};

TEST_F(TextBox, AnEmptyFocusedBoxShowsOnlyItsCursorAtTheLeftPlus22) {
  EXPECT_TRUE(_box->empty());
  EXPECT_TRUE(centres().empty());
  EXPECT_TRUE(_box->isCursorDrawn());
  EXPECT_DOUBLE_EQ(cursorX(), BOX_LEFT + 22.0);
  // The cursor rectangle is read after a render, so that it has been placed by the current layout.
  _box->render();
  EXPECT_DOUBLE_EQ(_box->getCursorRectangle()->getLocation().getX(), BOX_LEFT + 22.0);
  EXPECT_DOUBLE_EQ(_box->getCursorRectangle()->getLocation().getY(), 300.0);
}

TEST_F(TextBox, TheCursorIsDrawnOnlyWhileEditableFocusedAndInItsShownPhase) {
  _box->setReadOnly(true);
  EXPECT_FALSE(_box->isCursorDrawn());
  _box->setReadOnly(false);
  // The phase flips once more than 500 ms have gathered, so 501 hides the cursor and leaves 1
  // over; the next 500 make 501 again and show it.
  _box->refresh(501);
  EXPECT_FALSE(_box->isCursorDrawn());
  _box->refresh(500);
  EXPECT_TRUE(_box->isCursorDrawn());
  _box->setFocus(false);
  EXPECT_FALSE(_box->isCursorDrawn());
  _box->render();
}

TEST_F(TextBox, TheWidthInPixelsOfTheFontLimitsWhatFitsInTheBox) {
  struct {
    char letter;
    size_t fits;
  } const cases[] = {{'W', 10}, {'w', 15}, {'e', 18}};
  for (const auto& c : cases) {
    _box->setText("");
    // Emptying the text does not move the cursor, which would otherwise still stand at the end of
    // the previous case's letters.
    _box->setCursorPosition(0);
    // Thirty letters are more than any of the cases can hold, so it is the box that stops the text
    // and not the end of the input.
    type(std::string(30, c.letter));
    EXPECT_EQ(_box->getText(), std::string(c.fits, c.letter)) << c.letter;
    EXPECT_EQ(_box->getCursorPosition(), static_cast<int>(c.fits));
  }
  // A full box takes nothing more, and says so by flashing its frame,
  // until backspace frees room.
  type("e");
  EXPECT_EQ(_box->getText().size(), 18u);
  EXPECT_TRUE(_box->isRefusalShown());
  // Backspace frees the room of one 'e'. A 'W' is wider, but together with the slack left over
  // from 18 letters it still fits.
  type("\bW");
  EXPECT_EQ(_box->getText(), std::string(17, 'e') + "W");
  EXPECT_TRUE(_window.take().empty());
}

TEST_F(TextBox, NoTextGrowsBeyond49CharactersHoweverWideTheBox) {
  // The new box is built, attached and focused while the old one is still a child; the assignment
  // then destroys the old one. The focus has to stay with the new box through that.
  _box = makeBox(2000.0, "", UiTextBox::UI_TEXT_JUSTIFY_LEFT);
  type(std::string(60, '.'));
  EXPECT_EQ(_box->getText(), std::string(49, '.'));
}

// The cursor goes from 4 to 2, backspace removes the B before it and delete the C after it, which
// leaves "AD" with the cursor at 1. Inserting x moves it to 2.
TEST_F(TextBox, EditingKeysChangeTheTextAroundTheCursor) {
  type("ABCD");
  _window.appExtendedKeyPressed(STD_KEY_LEFT);
  _window.appExtendedKeyPressed(STD_KEY_LEFT);
  type("\b");
  EXPECT_EQ(_box->getText(), "ACD");
  EXPECT_EQ(_box->getCursorPosition(), 1);
  _window.appExtendedKeyPressed(STD_KEY_DELETE);
  EXPECT_EQ(_box->getText(), "AD");
  type("x");
  EXPECT_EQ(_box->getText(), "AxD");
  _window.appExtendedKeyPressed(STD_KEY_HOME);
  EXPECT_EQ(_box->getCursorPosition(), 0);
  _window.appExtendedKeyPressed(STD_KEY_END);
  EXPECT_EQ(_box->getCursorPosition(), 3);
  // The setting affects letters typed from now on; the x already in the text stays small.
  _box->setUpperCaseOnly(true);
  type("y");
  EXPECT_EQ(_box->getText(), "AxDY");
}

TEST_F(TextBox, KeysAtTheEndsOfTheTextDoNothing) {
  // A key of 0 selects the extended key of the row; in the first row, a backspace at the start,
  // the extended key is just a filler.
  struct {
    int cursor;
    char key;
    std_extended_key_type extended;
  } const cases[] = {
      {0, 8, STD_KEY_SHIFT}, {2, 0, STD_KEY_DELETE}, {0, 0, STD_KEY_LEFT}, {2, 0, STD_KEY_RIGHT}};
  for (const auto& c : cases) {
    _box->setText("AB");
    _box->setCursorPosition(c.cursor);
    if (c.key != 0) {
      _window.appKeyPressed(c.key);
    } else {
      _window.appExtendedKeyPressed(c.extended);
    }
    EXPECT_EQ(_box->getText(), "AB") << c.cursor << " " << c.extended;
    EXPECT_EQ(_box->getCursorPosition(), c.cursor) << c.cursor << " " << c.extended;
  }
}

TEST_F(TextBox, ControlCodesNeverEnterTheTextButHighBytesDo) {
  _box->setText("AB");
  _box->setCursorPositionAtEnd();
  // Codes 8, 9, 10, 13 and 27 are left out because the box acts on them as editing or ending keys.
  for (int code : {0, 1, 7, 11, 12, 14, 21, 23, 26, 28, 31}) _window.appKeyPressed(static_cast<char>(code));
  EXPECT_EQ(_box->getText(), "AB");
  EXPECT_EQ(_box->getCursorPosition(), 2);
  // A Latin-1 letter enters as UTF-8; delete is refused.
  _window.appKeyPressed(static_cast<char>(200));
  _window.appKeyPressed(static_cast<char>(127));
  // 200 is 0xC8 and becomes two bytes: 0xC0 + (200 >> 6) = 0xC3 and 0x80 + (200 & 63) = 0x88.
  // Where char is signed the key arrives as a negative number, so a plain test for codes below 32
  // would drop it.
  EXPECT_EQ(_box->getText(), "AB\xC3\x88");
  _box->render();
}

TEST_F(TextBox, EscapeAndTabEndTheEditReportingTheEditedText) {
  for (char key : {'\x1b', '\t'}) {
    _box->setText("AB");
    _box->setCursorPositionAtEnd();
    // The key at the end of the previous round took the focus away, and without it the letters
    // would go to the window.
    _box->setFocus(true);
    type("C");
    _window.appKeyPressed(key);
    EXPECT_EQ(_window.take(), Events{"textBoxChanged 7 ABC"}) << static_cast<int>(key);
    EXPECT_FALSE(_box->hasFocus());
    EXPECT_EQ(_window.getFocusChild(), nullptr);
  }
}

TEST_F(TextBox, ReturnEndsAFocusedEditButOnAnUnfocusedBoxIsAClick) {
  type("Z\r");
  EXPECT_EQ(_window.take(), Events{"textBoxChanged 7 Z"});
  EXPECT_FALSE(_box->hasFocus());
  // The box is called directly here, since the window no longer routes keys to it. Carriage return
  // and line feed both count as a click.
  _box->keyPressed(13);
  _box->keyPressed(10);
  EXPECT_EQ(_window.take(), (Events{"textBoxClick 7", "textBoxClick 7"}));
  // Without a parent there is nobody to notify, and both keys must cope with that.
  _window.removeChild(_box.get());
  _box->keyPressed(13);
  _box->keyPressed(27);
  EXPECT_TRUE(_window.take().empty());
}

TEST_F(TextBox, OnlyAnEnabledUnfocusedBoxReportsAClickWithItsSound) {
  _window.appLeftMouseButtonReleased(400.0, 300.0);
  // A click on a box already being edited is swallowed: it is neither reported nor passed on to
  // the window.
  EXPECT_TRUE(_window.take().empty());
  _box->setFocus(false);
  _window.appLeftMouseButtonReleased(400.0, 300.0);
  EXPECT_EQ(_window.take(), Events{"textBoxClick 7"});
  EXPECT_TRUE(takePlayed(_box->clickSound()));
  _box->disable();
  _window.appLeftMouseButtonReleased(400.0, 300.0);
  EXPECT_TRUE(_window.take().empty());
}

TEST_F(TextBox, HighlightFollowsThePointerOverTheBox) {
  // Pixel y 280 is world y 320, the top edge of the 40 high box, so this is its top right corner;
  // the edges count as inside.
  _window.appMouseMoved(BOX_RIGHT, 280.0);
  EXPECT_TRUE(_box->isHighlighted());
  EXPECT_TRUE(takePlayed(_box->rolloverSound()));
  _window.appMouseMoved(BOX_RIGHT + 1.0, 300.0);
  EXPECT_FALSE(_box->isHighlighted());
}

// "Mm$" is 23 + 17 + 15 = 55 pixels wide.
TEST_F(TextBox, EachJustificationStartsTheTextWhereItsRuleSays) {
  // Left starts 5 inside the left edge, and right ends 5 inside the right edge. Centre starts half
  // the text width before 400, with 55 / 2 cut to 27. An empty box has its own rule: left puts the
  // cursor 15 + 2 units past the margin, the other two just 2 units past their reference point.
  struct {
    UiTextBox::ui_text_justification_type justification;
    std::string text;
    double first_centre;
    double empty_cursor;
  } const cases[] = {
      {UiTextBox::UI_TEXT_JUSTIFY_LEFT, "Mm$", BOX_LEFT + 5.0 + 11.5, BOX_LEFT + 5.0 + 15.0 + 2.0},
      {UiTextBox::UI_TEXT_JUSTIFY_RIGHT, "Mm$", BOX_RIGHT - 5.0 - 55.0 + 11.5, BOX_RIGHT - 5.0 + 2.0},
      {UiTextBox::UI_TEXT_JUSTIFY_CENTER, "Mm$", 400.0 - 27.0 + 11.5, 400.0 + 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.justification);
    _box->setJustification(c.justification);
    _box->setText(c.text);
    const std::vector<double> placed = centres();
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_DOUBLE_EQ(placed[0], c.first_centre);
    // Characters touch: each step is half of one width plus half of the next.
    EXPECT_DOUBLE_EQ(placed[1], c.first_centre + 11.5 + 8.5);
    EXPECT_DOUBLE_EQ(placed[2], c.first_centre + 11.5 + 17.0 + 7.5);
    _box->setText("");
    EXPECT_DOUBLE_EQ(cursorX(), c.empty_cursor);
  }
}

TEST_F(TextBox, TheCursorStandsTwoUnitsLeftOfTheCharacterItPrecedes) {
  _box->setText("AB");
  _box->setCursorPosition(1);
  // A (21 wide) ends and B starts at 262.5 + 5 + 21 = 288.5.
  EXPECT_DOUBLE_EQ(cursorX(), 286.5);
  _box->setCursorPosition(0);
  // With text present, position 0 gives 265.5, left of the first letter; the 22 unit offset of an
  // empty box does not apply.
  EXPECT_DOUBLE_EQ(cursorX(), BOX_LEFT + 5.0 - 2.0);
}

TEST_F(TextBox, ACursorLeftBeyondTheEndIsDrawnAfterTheTextAndWalksBackOnBackspace) {
  _box->setText("ABCDE");
  _box->setCursorPositionAtEnd();
  // The shorter text leaves the cursor at 5, three places past the end. Layout treats it as
  // standing after the last character.
  _box->setText("AB");
  EXPECT_EQ(_box->getCursorPosition(), 5);
  EXPECT_DOUBLE_EQ(cursorX(), BOX_LEFT + 5.0 + 21.0 + 19.0 + 2.0);
  _box->render();

  // Past the end a backspace only steps the cursor back: 5 to 4 to 3, then to 2. Once it stands at
  // the end of "AB", the next one removes the B.
  type("\b\b");
  EXPECT_EQ(_box->getText(), "AB");
  EXPECT_EQ(_box->getCursorPosition(), 3);
  type("\b");
  EXPECT_EQ(_box->getText(), "AB");
  EXPECT_EQ(_box->getCursorPosition(), 2);
  type("\b");
  EXPECT_EQ(_box->getText(), "A");

  _box->setCursorPosition(4);
  // Typing first pulls the cursor from 4 back to the end of "A", at 1, and then inserts, which
  // gives 2.
  type("C");
  EXPECT_EQ(_box->getText(), "AC");
  EXPECT_EQ(_box->getCursorPosition(), 2);
}

// The time must exceed 500, not just reach it: 400 + 101 = 501 flips the phase and carries 1 over,
// 1 + 499 = 500 does not, and one more millisecond does.
TEST_F(TextBox, TheCursorBlinksEvery500MillisecondsOfFrameTime) {
  for (int i = 0; i < 4; ++i) _box->refresh(100);
  EXPECT_FALSE(_box->isCursorHidden());
  _box->refresh(101);
  EXPECT_TRUE(_box->isCursorHidden());
  EXPECT_EQ(_box->getBlinkTime(), 1);
  _box->refresh(499);
  EXPECT_TRUE(_box->isCursorHidden());
  _box->refresh(1);
  EXPECT_FALSE(_box->isCursorHidden());
  EXPECT_EQ(_box->getBlinkTime(), 1);
  // One refresh toggles at most once.
  _box->refresh(1500);
  EXPECT_TRUE(_box->isCursorHidden());
  // 1 + 1500 - 500 = 1001 stays in the account, so a long frame causes further flips in the
  // refreshes that follow.
  EXPECT_EQ(_box->getBlinkTime(), 1001);
}

TEST_F(TextBox, MovingTheBoxMovesItsTextWithIt) {
  _box->setText("A");
  _box->setPosition(100.0, 50.0, -10.0);
  const std::vector<double> placed = centres();
  ASSERT_EQ(placed.size(), 1u);
  // Half the width is 137.5, the margin 5 and half of the A 10.5.
  EXPECT_DOUBLE_EQ(placed[0], 100.0 - 137.5 + 5.0 + 10.5);
  EXPECT_EQ(_box->getY(), 50.0);
}

// A box built before its font exists must not bring the screen down.
TEST_F(TextBox, ABoxWithoutAFontEditsAndPlacesItsCursorWithoutCrashing) {
  Probe<UiTextBox> box(_application, 8, "", "", 400.0, 300.0, -10.0, 275.0, 40.0, nullptr, "AB",
                       UiTextBox::UI_TEXT_JUSTIFY_LEFT, false);
  _window.addChild(&box);
  // This takes the focus from the fixture's own box, so the key sent through the window below
  // reaches this one.
  box.setFocus(true);
  std::vector<double> placed;
  double cursor = 0.0;
  for (int position : {0, 1, 2}) {
    box.setCursorPosition(position);
    box.computeLayout(placed, cursor);
    // Without a font there are no widths, so no character gets a place, yet the text is kept.
    EXPECT_TRUE(placed.empty()) << position;
    box.render();
  }
  _window.appKeyPressed('C');
  // The cursor stands at 2 after the loop, so the C goes to the end; it is accepted although its
  // width cannot be measured.
  EXPECT_EQ(box.getText(), "ABC");
  _window.removeChild(&box);
}

}  // namespace
