/*
 * These tests fix how a sprite turns an anchor point, a size and a position into edges, and how it
 * keeps an attached rectangle centred on the resulting box. The fixture hands the sprite a plain
 * pointer to a rectangle it owns, changes the sprite, then reads the rectangle back to see what
 * reached it. Later tests cover the stored original position, copying, and a text record written
 * by save and read by load. Coordinates grow upwards, so a top edge is larger than its bottom
 * edge.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "GphRect.h"
#include "ShpCoord.h"
#include "Sprite.h"
#include "UiTestSupport.h"

namespace {

// A sprite that owns the rectangle it is given, as a subclass would.
class SpriteWithGraphic : public ::testing::Test {
 protected:
  // The sprite gets a bare pointer while the fixture's unique_ptr keeps ownership, so a test can
  // look at the rectangle directly and compare it with what the sprite reports.
  void SetUp() override {
    _graphic = std::make_unique<GphRect>(10.0, 10.0, nullptr, nullptr, false);
    _sprite.setGraphic(_graphic.get());
  }

  double graphicX() const { return _graphic->getLocation().getX(); }
  double graphicY() const { return _graphic->getLocation().getY(); }

  Sprite _sprite;
  std::unique_ptr<GphRect> _graphic;
};

// One row gives the anchor, the centre expected for the graphic and the four edges. For the top
// left anchor at (200, 300) the box runs right to 300 and down to 260, so its centre is (200 + 50,
// 300 - 20) = (250, 280).
struct AnchorCase {
  sprite_anchor_type anchor;
  double centre_x, centre_y;
  double left, right, top, bottom;
};

// A box 100 wide and 40 high whose anchor point is (200, 300).
const AnchorCase ANCHOR_CASES[] = {
    {SPRITE_ANCHOR_TOP_LEFT, 250, 280, 200, 300, 300, 260},
    {SPRITE_ANCHOR_BOTTOM_LEFT, 250, 320, 200, 300, 340, 300},
    {SPRITE_ANCHOR_BOTTOM_RIGHT, 150, 320, 100, 200, 340, 300},
    {SPRITE_ANCHOR_TOP_RIGHT, 150, 280, 100, 200, 300, 260},
    {SPRITE_ANCHOR_CENTER, 200, 300, 150, 250, 320, 280},
    {SPRITE_ANCHOR_LEFT, 250, 300, 200, 300, 320, 280},
    {SPRITE_ANCHOR_RIGHT, 150, 300, 100, 200, 320, 280},
    {SPRITE_ANCHOR_TOP, 200, 280, 150, 250, 300, 260},
    {SPRITE_ANCHOR_BOTTOM, 200, 320, 150, 250, 340, 300},
};

TEST_F(SpriteWithGraphic, EachAnchorGivesItsEdgesAndCentresTheGraphicOnTheBox) {
  for (const AnchorCase& c : ANCHOR_CASES) {
    SCOPED_TRACE(c.anchor);
    // Height comes before width in setSize, so this is 40 high and 100 wide; swapping the two
    // would still compile.
    _sprite.setSize(40.0, 100.0, false);
    _sprite.setAnchor(c.anchor);
    // The sprite is shared by all rows, so the position is set last and the checks see the new
    // anchor and the new point together.
    _sprite.setPosition(200.0, 300.0, -10.0);
    EXPECT_DOUBLE_EQ(_sprite.getLeftEdge(), c.left);
    EXPECT_DOUBLE_EQ(_sprite.getRightEdge(), c.right);
    EXPECT_DOUBLE_EQ(_sprite.getTopEdge(), c.top);
    EXPECT_DOUBLE_EQ(_sprite.getBottomEdge(), c.bottom);
    EXPECT_DOUBLE_EQ(graphicX(), c.centre_x);
    EXPECT_DOUBLE_EQ(graphicY(), c.centre_y);
    EXPECT_DOUBLE_EQ(_graphic->getLocation().getZ(), -10.0);
    // getPosition is expected to match the centre of the graphic, not the anchor point: (250, 280)
    // for the top left row, although the position set was (200, 300).
    EXPECT_EQ(_sprite.getPosition(), _graphic->getLocation());
  }
}

TEST_F(SpriteWithGraphic, AScreenSizedBoxAnchoredTopLeftCoversTheWindow) {
  _sprite.setSize(600.0, 800.0, false);
  _sprite.setAnchor(SPRITE_ANCHOR_TOP_LEFT);
  // With y growing upwards, the top left corner of an 800 x 600 window is (0, 600). The bottom
  // edge is then 600 - 600 = 0 and the centre lands on (400, 300).
  _sprite.setPosition(0.0, 600.0, -10.0);
  EXPECT_EQ(_sprite.getLeftEdge(), 0.0);
  EXPECT_EQ(_sprite.getRightEdge(), 800.0);
  EXPECT_EQ(_sprite.getTopEdge(), 600.0);
  EXPECT_EQ(_sprite.getBottomEdge(), 0.0);
  EXPECT_EQ(graphicX(), 400.0);
  EXPECT_EQ(graphicY(), 300.0);
}

TEST_F(SpriteWithGraphic, AnUnknownAnchorMeasuresLikeTheCentreAndLeavesTheGraphic) {
  _sprite.setSize(40.0, 100.0, false);
  _sprite.setPosition(200.0, 300.0, 0.0);
  // The graphic is put somewhere the sprite would not place it, after the size and position are
  // set, so any later move by the sprite would show.
  _graphic->moveTo(ShpCoord(7.0, 8.0, 9.0));
  _sprite.setAnchor(static_cast<sprite_anchor_type>(9));
  _sprite.setPosition(500.0, 100.0, 0.0);
  // The edges still follow the new position as if it were the centre: 500 - 50 = 450 and 100 + 20
  // = 120.
  EXPECT_EQ(_sprite.getLeftEdge(), 450.0);
  EXPECT_EQ(_sprite.getTopEdge(), 120.0);
  EXPECT_EQ(_graphic->getLocation(), ShpCoord(7.0, 8.0, 9.0));
}

TEST_F(SpriteWithGraphic, TheSquareFlagMakesTheGraphicASquareOfTheLargerSide) {
  // The length of the rectangle is its horizontal side and its width the vertical one. With the
  // flag set both become 800, the larger of 600 and 800; without it they take the box's own 800
  // and 600.
  struct {
    bool square;
    double length, width;
  } const cases[] = {{true, 800.0, 800.0}, {false, 800.0, 600.0}};
  for (const auto& c : cases) {
    _sprite.setSize(600.0, 800.0, c.square);
    EXPECT_EQ(_graphic->getLength(), c.length) << c.square;
    EXPECT_EQ(_graphic->getWidth(), c.width) << c.square;
    // The box itself is never squared.
    EXPECT_EQ(_sprite.getHeight(), 600.0);
    EXPECT_EQ(_sprite.getWidth(), 800.0);
    EXPECT_EQ(_sprite.getHalfHeight(), 300.0);
    EXPECT_EQ(_sprite.getHalfWidth(), 400.0);
  }
}

// A size is passed on to the graphic at the moment of setSize. Attaching a graphic later, or
// moving the sprite, does not apply the stored size or the square flag, so the background stays
// 800 x 600.
TEST(Sprite, SizeSetBeforeTheGraphicIsAttachedLeavesTheGraphicItsOwnSize) {
  Sprite sprite;
  sprite.setSize(600.0, 800.0, true);
  GphRect background(800.0, 600.0, nullptr, nullptr, false);
  sprite.setGraphic(&background);
  sprite.setPosition(400.0, 300.0, -10.0);
  EXPECT_EQ(background.getLength(), 800.0);
  EXPECT_EQ(background.getWidth(), 600.0);
}

TEST_F(SpriteWithGraphic, ANewGraphicStaysWhereItIsUntilTheNextChange) {
  _sprite.setSize(20.0, 20.0, false);
  _sprite.setPosition(100.0, 100.0, -10.0);
  GphRect other(5.0, 5.0, nullptr, nullptr, false);
  other.moveTo(ShpCoord(1.0, 2.0, 3.0));
  _sprite.setGraphic(&other);
  EXPECT_EQ(other.getLocation(), ShpCoord(1.0, 2.0, 3.0));
  // Setting an anchor places the graphic again, which is what finally brings the new rectangle to
  // the sprite's position.
  _sprite.setAnchor(SPRITE_ANCHOR_CENTER);
  EXPECT_EQ(other.getLocation(), ShpCoord(100.0, 100.0, -10.0));
  // The local rectangle dies at the end of this test, before the fixture's sprite, so the sprite
  // is pointed back at the rectangle the fixture owns.
  _sprite.setGraphic(_graphic.get());
}

TEST_F(SpriteWithGraphic, TranslateMovesSpriteAndGraphicAndResetBringsBothBack) {
  _sprite.setSize(40.0, 100.0, false);
  _sprite.setAnchor(SPRITE_ANCHOR_TOP_LEFT);
  _sprite.setPosition(200.0, 300.0, -10.0);
  // Translating changes the current position but not the stored original one: x goes from 200 to
  // 210 and the centre from 250 to 260, while getOriginalPosition still gives 200.
  _sprite.translate(10.0, 0.0, 0.0);
  EXPECT_EQ(_sprite.getX(), 210.0);
  EXPECT_EQ(graphicX(), 260.0);
  double x = 0, y = 0, z = 0;
  _sprite.getOriginalPosition(x, y, z);
  EXPECT_EQ(x, 200.0);
  _sprite.resetToOriginalPosition();
  EXPECT_EQ(_sprite.getX(), 200.0);
  EXPECT_EQ(_sprite.getY(), 300.0);
  EXPECT_EQ(graphicX(), 250.0);
  EXPECT_EQ(graphicY(), 280.0);
}

TEST_F(SpriteWithGraphic, SettingOneCoordinateAlsoSetsTheOriginalPosition) {
  _sprite.setPosition(1.0, 2.0, 3.0);
  _sprite.translate(5.0, 5.0, 5.0);
  // After the translation the sprite stands at (6, 7, 8). Setting y makes 50 the original y as
  // well, but x and z keep their originals 1 and 3, so the reset gives (1, 50, 3).
  _sprite.setY(50.0);
  _sprite.resetToOriginalPosition();
  EXPECT_EQ(_sprite.getX(), 1.0);
  EXPECT_EQ(_sprite.getY(), 50.0);
  EXPECT_EQ(_sprite.getZ(), 3.0);
}

TEST_F(SpriteWithGraphic, ACopyGetsItsOwnCloneOfTheGraphic) {
  _sprite.setID(7);
  _sprite.setSize(40.0, 100.0, false);
  _sprite.setAnchor(SPRITE_ANCHOR_BOTTOM);
  _sprite.setPosition(200.0, 300.0, -10.0);
  // Moving the sprite makes the current x, 201, differ from the original 200, so the checks can
  // tell whether the copy took both.
  _sprite.translate(1.0, 0.0, 0.0);
  _sprite.deactivate();

  Sprite copy(_sprite);
  // The cloned rectangle is deleted by the test, so the copy's pointer must not be used to reach
  // it after this unique_ptr ends.
  std::unique_ptr<GphRect> cloned(copy.getGraphic());
  ASSERT_NE(cloned, nullptr);
  EXPECT_NE(cloned.get(), _graphic.get());
  EXPECT_EQ(cloned->getLocation(), _graphic->getLocation());
  EXPECT_EQ(copy.getID(), 7);
  EXPECT_EQ(copy.getAnchor(), SPRITE_ANCHOR_BOTTOM);
  EXPECT_FALSE(copy.isActive());
  EXPECT_EQ(copy.getX(), 201.0);
  copy.resetToOriginalPosition();
  EXPECT_EQ(copy.getX(), 200.0);
}

TEST(Sprite, ACopyOfASpriteWithoutGraphicHasNone) {
  Sprite source;
  source.setPosition(3.0, 4.0, 5.0);
  Sprite copy;
  // Assignment is used here, where the test above uses the copy constructor, so both ways of
  // copying are covered.
  copy = source;
  EXPECT_EQ(copy.getGraphic(), nullptr);
  EXPECT_EQ(copy.getY(), 4.0);
  EXPECT_FALSE(copy.isVisible());
  EXPECT_EQ(copy.getAlpha(), 1.0f);
  EXPECT_EQ(copy.getAnimation(), nullptr);
}

class SpriteRecord : public ::testing::Test {
 protected:
  std::string path() const { return test_env::homeDirectory() + "/sprite-record.txt"; }

  // Reads the file back the way record readers do: the caller takes the
  // opening tag, the sprite the rest.
  int loadInto(Sprite& sprite, std::string& openingTag) {
    std::ifstream in(path());
    in >> openingTag;
    return sprite.load(in);
  }
};

TEST_F(SpriteRecord, ASavedSpriteLoadsBackWithPositionSizeAndActiveFlag) {
  Sprite saved;
  saved.setSize(40.5, 100.0, false);
  saved.setPosition(200.25, -300.0, -10.0);
  saved.deactivate();
  {
    // The inner block closes the stream, which flushes the record before it is read back. The
    // fields are x, y, z, height, width and the active flag as 0 or 1.
    std::ofstream out(path());
    EXPECT_EQ(saved.save(out), 0);
  }
  EXPECT_EQ(test_env::readFile(path()), "<SPRITE> 200.25 -300 -10 40.5 100 0 </SPRITE>\n");

  Sprite loaded;
  std::string tag;
  ASSERT_EQ(loadInto(loaded, tag), 0);
  EXPECT_EQ(tag, "<SPRITE>");
  EXPECT_EQ(loaded.getX(), 200.25);
  EXPECT_EQ(loaded.getY(), -300.0);
  EXPECT_EQ(loaded.getZ(), -10.0);
  EXPECT_EQ(loaded.getHeight(), 40.5);
  EXPECT_EQ(loaded.getHalfHeight(), 20.25);
  EXPECT_EQ(loaded.getWidth(), 100.0);
  EXPECT_FALSE(loaded.isActive());
  // Moving away and resetting shows that load also stored the original position; otherwise the
  // reset would not return to 200.25.
  loaded.translate(5.0, 0.0, 0.0);
  loaded.resetToOriginalPosition();
  EXPECT_EQ(loaded.getX(), 200.25);
}

TEST_F(SpriteRecord, ADamagedRecordIsRefusedAndTheSpriteKeepsItsValues) {
  // The records are cut short, hold a word where a number belongs, or end after the tag. In the
  // second one 1 and 2 parse before the failure, yet x must stay 9, so values may be taken over
  // only once the whole record has been read.
  for (const char* text : {"<SPRITE> 1 2 3", "<SPRITE> 1 2 x 4 5 1 </SPRITE>", "<SPRITE>"}) {
    SCOPED_TRACE(text);
    test_env::writeFile(path(), text);
    Sprite sprite;
    sprite.setPosition(9.0, 9.0, 9.0);
    std::string tag;
    EXPECT_EQ(loadInto(sprite, tag), -1);
    EXPECT_EQ(sprite.getX(), 9.0);
    EXPECT_EQ(sprite.getWidth(), 0.0);
    EXPECT_TRUE(sprite.isActive());
  }
}

}  // namespace
