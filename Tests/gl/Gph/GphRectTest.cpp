/*
 * Draws rectangles into the one 800 by 600 window that outlives the tests, then reads back OpenGL
 * state, the window's cached alpha and blending flag, or single pixels to see what rendering did.
 * The fixture writes a white picture into a temporary resource folder and resets vertex colouring,
 * cached alpha and the frame buffer, since the window carries these from one test to the next.
 * World coordinates match window pixels at the depth used here, so a rectangle centred on 400, 300
 * can be probed at that pixel.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "GphAnimatedTexture.h"
#include "GphRect.h"
#include "GphTestSupport.h"
#include "GphTexture.h"
#include "GphWindow.h"
#include "TestEnv.h"

namespace {

struct Color {
  float r, g, b, a;
};

Color currentColor() {
  Color c{};
  // OpenGL writes four floats from this address on, so Color must stay four adjacent floats in
  // red, green, blue, alpha order.
  glGetFloatv(GL_CURRENT_COLOR, &c.r);
  return c;
}

void expectColor(const Color& actual, const Color& expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-3) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-3) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-3) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-3) << what;
}

// Red channel of the frame buffer at a window pixel (y counted from the bottom).
int redAt(int x, int y) {
  unsigned char rgba[4] = {};
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return rgba[0];
}

class GphRectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gph_test::writePcx(folder.texture("white.pcx"), 4, 4,
                       gph_test::filled(4, 4, gph_test::Pixel{255, 255, 255, 255}));
    // An earlier test may have left colouring on or another alpha cached. With the cache at 1, an
    // opaque rectangle sees no change of alpha and sends no colour.
    window->setVertexColoringOn(false);
    window->setCurrentAlpha(1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  // A textured rectangle that owns its picture, at depth -10 like the game's.
  std::unique_ptr<GphRect> texturedRect(double x, double y, double length = 100, double width = 50) {
    ShpCoord location(x, y, -10);
    // The final true hands the animation to the rectangle, so nothing here deletes it.
    return std::make_unique<GphRect>(length, width, &location,
                                     new GphAnimatedTexture("white.pcx", false, false), true);
  }

  gph_test::ResourceFolder folder;
  GphWindow* window = GphWindow::instance();
};

struct VisibilityCase {
  double x, y;
  bool visible;
};

// Readable (and stable) case names in test listings.
void PrintTo(const VisibilityCase& c, std::ostream* out) {
  *out << "centre " << c.x << ", " << c.y << (c.visible ? " visible" : " hidden");
}

class GphRectVisibility : public GphRectTest, public ::testing::WithParamInterface<VisibilityCase> {};

// Half the length is 50, so a centre at x -50 puts the right edge exactly on 0 and still counts as
// visible, while -50.01 puts it at -0.01 and hides it. Vertically the half is 25: a centre at 625
// has its lower edge on 600.
TEST_P(GphRectVisibility, OverlapWithTheVisibleAreaCountsEdgesAsInside) {
  const VisibilityCase& c = GetParam();
  auto rect = texturedRect(c.x, c.y);
  EXPECT_EQ(rect->isVisible(), c.visible) << c.x << ", " << c.y;
}

// A 100 x 50 rectangle under the game's camera: the visible area is 0..800 by 0..600.
INSTANTIATE_TEST_SUITE_P(Edges, GphRectVisibility,
                         ::testing::Values(VisibilityCase{40, 300, true}, VisibilityCase{-60, 300, false},
                                           VisibilityCase{-50, 300, true}, VisibilityCase{-50.01, 300, false},
                                           VisibilityCase{850, 300, true}, VisibilityCase{850.01, 300, false},
                                           VisibilityCase{400, 625, true}, VisibilityCase{400, 625.01, false},
                                           VisibilityCase{400, -25, true},
                                           VisibilityCase{400, -25.01, false}));

TEST_F(GphRectTest, VisibleAreaIsTheGamesViewOfEightHundredBySixHundred) {
  auto rect = texturedRect(400, 300);
  EXPECT_DOUBLE_EQ(rect->getVisibleWidth(), 800.0);
  EXPECT_DOUBLE_EQ(rect->getVisibleHeight(), 600.0);
}

// The record starts after its opening tag, which the caller of read is expected to have consumed.
// A length of 10 gives a half of 5, so a centre at x -5 touches the left edge of the view and
// -5.01 misses it. A half left over from before the read would move that limit.
TEST_F(GphRectTest, RecordLengthAlsoSetsTheHalfUsedForCulling) {
  const std::string path = test_env::makeTempDirectory("rect") + "/rect.txt";
  test_env::writeFile(path, "<LENGTH>\n10\n</LENGTH>\n</RECT>\n");
  GphRect rect;
  std::ifstream in(path);
  ASSERT_EQ(rect.read(in), 0);
  EXPECT_DOUBLE_EQ(rect.getLength(), 10.0);
  rect.moveTo(ShpCoord(-5, 300, -10));
  EXPECT_TRUE(rect.isVisible());
  rect.moveTo(ShpCoord(-5.01, 300, -10));
  EXPECT_FALSE(rect.isVisible());
}

// The cut lies between 0.004, which draws nothing, and 0.005, which draws. Skipping the drawing is
// no error, so render returns 0 in both cases.
TEST_F(GphRectTest, AlphaBelowTheThresholdDrawsNothing) {
  const struct {
    float alpha;
    bool drawn;
  } cases[] = {{0.004f, false}, {0.0f, false}, {0.005f, true}, {1.0f, true}};
  for (const auto& c : cases) {
    auto rect = texturedRect(400, 300);
    rect->setAlpha(c.alpha);
    // A rectangle's alpha is clamped to 0..1 and so can't equal 2. If the cached value equals the
    // rectangle's alpha afterwards, render must have sent the colour.
    window->setCurrentAlpha(2.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(rect->render(), 0);
    // Drawing sends the rectangle's colour and so its alpha.
    EXPECT_EQ(window->getCurrentAlpha() == c.alpha, c.drawn) << c.alpha;
  }
}

// In decal mode blending stops somewhere between 0.994 and 0.996, so an almost opaque rectangle is
// drawn as an opaque one. Modulate mode blends even at alpha 1. The mode is set on the current
// frame because the texture, not the rectangle, holds it.
TEST_F(GphRectTest, BlendingFollowsAlphaAndTexturingMode) {
  const struct {
    float alpha;
    int mode;
    bool blending;
  } cases[] = {{0.996f, GL_DECAL, false},
               {1.0f, GL_DECAL, false},
               {0.5f, GL_DECAL, true},
               {0.994f, GL_DECAL, true},
               {1.0f, GL_MODULATE, true}};
  for (const auto& c : cases) {
    auto rect = texturedRect(400, 300);
    rect->getAnimation()->getCurrentFrame()->setTexturingMode(c.mode);
    rect->setAlpha(c.alpha);
    rect->render();
    EXPECT_EQ(window->isBlendingEnabled(), c.blending) << c.alpha << " mode " << c.mode;
  }
  // The last case leaves blending on, and later tests draw into the same window.
  window->disableBlending();
}

TEST_F(GphRectTest, SetAlphaClampsToTheUnitRange) {
  const struct {
    float given, stored;
  } cases[] = {{1.5f, 1.0f}, {-1.0f, 0.0f}, {0.3f, 0.3f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
  GphRect rect;
  // One rectangle serves all the rows, so each result has to come from the new value: 1.5 is
  // stored as 1, then -1 as 0.
  for (const auto& c : cases) {
    rect.setAlpha(c.given);
    EXPECT_FLOAT_EQ(rect.getAlpha(), c.stored) << c.given;
  }
}

// Follows the window's cached alpha. It starts at 1, so opaque rectangles skip the colour call; an
// untextured quad then spoils the cache, which forces the next textured rectangle to send its
// colour again.
TEST_F(GphRectTest, ColourIsSentOnlyWhenAlphaChangesOrVertexColouringIsOn) {
  auto first = texturedRect(300, 300);
  auto second = texturedRect(500, 300);
  first->setLowerLeftColor(1, 0, 0);
  second->setLowerLeftColor(0, 0, 1);
  second->setUpperRightColor(0, 1, 0);
  GphRect plain(20, 20, nullptr, nullptr, false);
  plain.moveTo(ShpCoord(400, 300, -10));

  const Color sentinel{0.1f, 0.2f, 0.3f, 1.0f};
  // Setting the colour directly in OpenGL bypasses the window's cached alpha. The sentinel matches
  // no corner colour, so it survives only if neither rectangle sends one.
  glColor4f(sentinel.r, sentinel.g, sentinel.b, sentinel.a);
  first->render();
  second->render();
  expectColor(currentColor(), sentinel, "two opaque rectangles send no colour");

  plain.render();
  // The quad leaves 2 in the cache, a value no rectangle can have, so the next textured one finds
  // a difference and sends its colour.
  EXPECT_FLOAT_EQ(window->getCurrentAlpha(), 2.0f);
  EXPECT_FALSE(window->isTexturingEnabled());
  second->render();
  expectColor(currentColor(), Color{0, 0, 1, 1}, "after a plain quad the first corner's colour is sent");

  window->setVertexColoringOn(true);
  second->render();
  // OpenGL keeps the last colour it was given. That is now the upper right corner's green, where
  // the single colour sent before was the lower left corner's blue.
  expectColor(currentColor(), Color{0, 1, 0, 1}, "with vertex colouring every corner is sent");
  window->setVertexColoringOn(false);
}

TEST_F(GphRectTest, BothDiagonalsFillTheWholeRectangleAsFrontFaces) {
  for (bool reversed : {false, true}) {
    // Without a clear in each pass, the white pixels of the first diagonal would also satisfy the
    // checks for the second.
    glClear(GL_COLOR_BUFFER_BIT);
    auto rect = texturedRect(400, 300, 100, 100);
    rect->reverseTriangleDirection(reversed);
    // Whichever diagonal cuts the square, each triangle has one corner that the other doesn't
    // cover. Probing near all four corners therefore shows a missing triangle for either
    // direction.
    rect->render();
    // Inside each corner of the 350..450 square, one pixel away from the diagonal's ends.
    EXPECT_EQ(redAt(355, 255), 255) << reversed;
    EXPECT_EQ(redAt(445, 255), 255) << reversed;
    EXPECT_EQ(redAt(355, 345), 255) << reversed;
    EXPECT_EQ(redAt(445, 345), 255) << reversed;
    EXPECT_EQ(redAt(345, 300), 0) << "outside stays clear";
  }
}

TEST_F(GphRectTest, UntexturedRectangleIsAQuadInTheCurrentColour) {
  GphRect plain(40, 40, nullptr, nullptr, false);
  plain.moveTo(ShpCoord(200, 200, -10));
  glColor4f(0.5f, 1, 0, 1);
  plain.render();
  // Half of 255 is 127.5, which may end up as 127 or 128, hence the tolerance of 1. The second
  // probe lies 5 pixels inside the upper left corner of the 180..220 square.
  EXPECT_NEAR(redAt(200, 200), 128, 1);
  EXPECT_NEAR(redAt(185, 215), 128, 1);
}

TEST_F(GphRectTest, SetColorPaintsEveryCornerAndTruncatesTheFillColour) {
  GphRect rect(10, 10, nullptr, nullptr, false);
  rect.setColor(0.5f, 1.0f, 0.0f);
  // 0.5 times 255 is 127.5 and the fraction is dropped, not rounded up to 128. The corner colours
  // keep the float values.
  EXPECT_EQ(rect.getFillColor()[0], 127);
  EXPECT_EQ(rect.getFillColor()[1], 255);
  EXPECT_EQ(rect.getFillColor()[2], 0);
  for (const float* corner : {rect.getUpperLeftColor(), rect.getUpperRightColor(), rect.getLowerLeftColor(),
                              rect.getLowerRightColor()}) {
    EXPECT_FLOAT_EQ(corner[0], 0.5f);
    EXPECT_FLOAT_EQ(corner[1], 1.0f);
    EXPECT_FLOAT_EQ(corner[2], 0.0f);
  }
}

TEST_F(GphRectTest, CloneSharesThePictureWithoutOwningIt) {
  auto rect = texturedRect(100, 100);
  rect->setColor(0.2f, 0.4f, 0.6f);
  rect->setAlpha(0.7f);
  rect->orient(30, 0, 0, 1);
  const unsigned int id = rect->getAnimation()->getCurrentFrame()->getTextureId();
  // Starting from exactly one reference makes the count after the clone's deletion meaningful.
  ASSERT_EQ(GphTexture::getReferenceCount(id), 1);
  GphObject* clone = rect->clone();
  ASSERT_NE(clone, nullptr);
  // The type must be confirmed before the static_cast below, which checks nothing at run time.
  ASSERT_EQ(clone->getType(), GphObject::GRAPHIC_RECT);
  auto* copy = static_cast<GphRect*>(clone);
  EXPECT_EQ(copy->getAnimation(), rect->getAnimation());
  EXPECT_FALSE(copy->ownsAnimation());
  EXPECT_TRUE(rect->ownsAnimation());
  EXPECT_DOUBLE_EQ(copy->getLength(), 100.0);
  EXPECT_FLOAT_EQ(copy->getAlpha(), 0.7f);
  EXPECT_FLOAT_EQ(copy->getLowerRightColor()[2], 0.6f);
  EXPECT_DOUBLE_EQ(copy->getOrientationAngle(), 30.0);
  EXPECT_EQ(copy->getLocation(), rect->getLocation());
  delete clone;
  EXPECT_EQ(GphTexture::getReferenceCount(id), 1) << "the clone left the shared picture alone";
  // Reads through the shared animation after the clone is gone, which works only if the clone
  // didn't delete it.
  EXPECT_EQ(rect->getAnimation()->getNumberOfFrames(), 1u);
}

}  // namespace
