/*
 * Checks the catalogue that a Wardrobe builds from the sheets, and what it does with the pieces a
 * level puts in play. The catalogue tests cover order, counts, picture positions, starting places
 * and colours. The play tests first call selectItems(), since getItem() and bleachItem() give null
 * before that. Wardrobe::retrieveItem() is static but answers from the living Wardrobe, so each
 * test keeps one alive while it looks pieces up.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Bleach.h"
#include "Clothing.h"
#include "GiftBox.h"
#include "GphAnimatedTexture.h"
#include "GphTexture.h"
#include "ModelTestSupport.h"
#include "Wardrobe.h"

namespace {

using model_test::Colours;
using model_test::colours;

// Where a catalog item's picture is cut from its sheet.
std::pair<int, int> sourceOf(Item* item) {
  // The item is used unchecked, so callers assert first that it was found.
  GphTexture* frame = item->getAnimation()->getCurrentFrame();
  return {frame->getX(), frame->getY()};
}

class WardrobeTest : public ::testing::Test {
 protected:
  // Declared first so that it exists when the wardrobe is built from it and outlives it.
  model_test::FakeBoard board;
  Wardrobe wardrobe{board};
};

TEST_F(WardrobeTest, HoldsEverySheetInTableOrder) {
  const std::vector<std::pair<std::string, int>> expected = {
      {"baseball_caps.png", 18},    {"floppyhats.png", 14},  {"headbands.png", 18},
      {"pebblebeach_hats.png", 17}, {"summerhats.png", 12},  {"croptops.png", 26},
      {"golfshirts.png", 18},       {"shirts1.png", 18},     {"shelltops.png", 18},
      {"tanktops.png", 17},         {"capri_pants.png", 18}, {"medskirts.png", 18},
      {"longskirts.png", 18},       {"pants.png", 18},       {"shorts.png", 18},
      {"sweats.png", 17},           {"boots.png", 17},       {"sandals.png", 17},
      {"slides.png", 17},           {"slippers.png", 17},    {"sneakers.png", 18},
      {"purses1.png", 18},          {"purses2.png", 18},     {"bleach.png", 1},
      {"scissors.png", 1},          {"creditcard.png", 1},   {"giftbox.png", 1}};
  std::vector<std::pair<std::string, int>> runs;
  std::map<int, int> per_kind;
  int powerups = 0;
  for (Item* item : wardrobe.getItems()) {
    // Counts neighbouring items with the same sheet name as one run. A sheet whose pieces were
    // split up would show as two runs, so the comparison with "expected" checks order and grouping
    // as well as counts.
    if (runs.empty() || runs.back().first != item->getImageName()) runs.push_back({item->getImageName(), 0});
    ++runs.back().second;
    // The cast gives null for the power-ups, which are items but not clothing.
    if (Clothing* piece = dynamic_cast<Clothing*>(item)) {
      ++per_kind[piece->getType()];
      EXPECT_EQ(piece->getPoints(), 25);
      EXPECT_TRUE(piece->isShelved());
    } else {
      ++powerups;
    }
  }
  EXPECT_EQ(wardrobe.getItems().size(), 409u);
  EXPECT_EQ(runs, expected);
  // The kinds add up from the sheets above: the five hat sheets give 18 + 14 + 18 + 17 + 12 = 79.
  // All clothing comes to 405 pieces, and the 4 power-ups bring the catalogue to 409.
  EXPECT_EQ(
      per_kind,
      (std::map<int, int>{
          {TR_HAT, 79}, {TR_TOP, 97}, {TR_BOTTOM, 107}, {TR_SHOES, 86}, {TR_PURSE, 18}, {TR_PURSE_2, 18}}));
  EXPECT_EQ(powerups, 4);

  Clothing* first = dynamic_cast<Clothing*>(wardrobe.getItems().front());
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->matches("baseball_caps.png", 0));
  EXPECT_EQ(first->getColors(), colours({0}));
  EXPECT_NE(dynamic_cast<GiftBox*>(wardrobe.getItems().back()), nullptr);
}

// Boots lie seven to a row in steps of 70 by 42: number 13 is row 1, column 6, so (420, 42), and
// 14 opens row 2 at (0, 84). Sneaker rows run the other way, from y 94 for number 0 through 60 to
// 26 for number 14. Tank tops are 29 apart and close the gap of an absent number: 4 is at 4 * 29 =
// 116, but 6 is at 5 * 29 = 145.
TEST_F(WardrobeTest, CutsEachPictureFromItsPlaceInTheSheet) {
  struct Case {
    const char* image;
    int index;
    int src_x, src_y;
  } cases[] = {
      {"tanktops.png", 6, 145, 0},        {"tanktops.png", 4, 116, 0},
      {"sweats.png", 6, 324, 0},          {"boots.png", 6, 420, 0},
      {"boots.png", 13, 420, 42},         {"boots.png", 14, 0, 84},
      {"sneakers.png", 0, 0, 94},         {"sneakers.png", 14, 0, 26},
      {"sneakers.png", 9, 146, 60},       {"floppyhats.png", 8, 73, 43},
      {"pebblebeach_hats.png", 6, 0, 42}, {"pebblebeach_hats.png", 17, 395, 84},
      {"shirts1.png", 2, 75, 17},         {"headbands.png", 3, 93, 7},
      {"capri_pants.png", 1, 42, 2},      {"slippers.png", 10, 213, 24},
      {"purses2.png", 17, 272, 0},        {"giftbox.png", 0, 0, 0},
  };
  for (const Case& c : cases) {
    Item* item = Wardrobe::retrieveItem(c.image, c.index);
    ASSERT_NE(item, nullptr) << c.image << " " << c.index;
    EXPECT_EQ(sourceOf(item), std::make_pair(c.src_x, c.src_y)) << c.image << " " << c.index;
  }
  // The index is a piece's number and not its position: this sheet has 17 pieces, yet its numbers
  // run up to 17.
  EXPECT_EQ(Wardrobe::retrieveItem("tanktops.png", 5), nullptr)
      << "sheets without index 5 have no such piece";
}

// Pieces are centred around x 232 to 233, so wider ones start further left: the cap at 210 + 44 /
// 2 = 232, the sweats at 206 + 54 / 2 = 233.
TEST_F(WardrobeTest, PiecesStartInTheItemSlotAtTheirLinesPlace) {
  struct Case {
    const char* image;
    int index;
    double x, y;
    int width, height;
  } cases[] = {{"baseball_caps.png", 3, 210, 557, 44, 27},
               {"sweats.png", 0, 206, 580, 54, 77},
               {"purses2.png", 1, 224, 568, 16, 56},
               {"bleach.png", 0, 217, 567, 32, 51},
               {"scissors.png", 0, 208, 559, 49, 32}};
  for (const Case& c : cases) {
    Item* item = Wardrobe::retrieveItem(c.image, c.index);
    ASSERT_NE(item, nullptr);
    EXPECT_DOUBLE_EQ(item->getX(), c.x) << c.image;
    EXPECT_DOUBLE_EQ(item->getY(), c.y) << c.image;
    EXPECT_EQ(item->getMiniWidth(), c.width) << c.image;
    EXPECT_EQ(item->getMiniHeight(), c.height) << c.image;
  }
}

TEST_F(WardrobeTest, KnowsTheColoursOfEveryLine) {
  struct Case {
    const char* image;
    int index;
    std::initializer_list<int> expected;
  } cases[] = {{"croptops.png", 16, {2, 9, 16}}, {"croptops.png", 12, {4, 0}},  {"floppyhats.png", 3, {9, 2}},
               {"floppyhats.png", 0, {16}},      {"summerhats.png", 0, {2, 0}}, {"summerhats.png", 10, {16}},
               {"summerhats.png", 11, {17, 0}},  {"pants.png", 7, {7}},         {"tanktops.png", 17, {17}}};
  for (const Case& c : cases) {
    Clothing* piece = dynamic_cast<Clothing*>(Wardrobe::retrieveItem(c.image, c.index));
    ASSERT_NE(piece, nullptr) << c.image;
    // Lists compare element by element, so the order of the colours counts: {4, 0} does not equal
    // {0, 4}.
    EXPECT_EQ(piece->getColors(), colours(c.expected)) << c.image << " " << c.index;
  }
}

TEST_F(WardrobeTest, FindsItemsInPlayByNumberAndBack) {
  int outfits = 0;
  EXPECT_EQ(wardrobe.getItem(0), nullptr) << "nothing is in play before the first level";
  // Fills the list of items in play, which the lookups below depend on.
  wardrobe.selectItems(1, TR_SKILL_EASY, outfits);
  Item* first = wardrobe.getItem(0);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->matches("baseball_caps.png", 2));
  // The first item was found above, so the list is not empty and "last" is at least 0. Numbers on
  // either side of the range, -1 and last + 1, give null.
  int last = static_cast<int>(wardrobe.getItemsInPlay().size()) - 1;
  EXPECT_EQ(wardrobe.getIndexOfItem(wardrobe.getItem(last)), last);
  EXPECT_EQ(wardrobe.getItem(last + 1), nullptr);
  EXPECT_EQ(wardrobe.getItem(-1), nullptr);

  Item* not_in_play = Wardrobe::retrieveItem("baseball_caps.png", 3);
  // 0 is the answer for an item outside the play list and for null, but also for the first item in
  // play, so it does not prove that an item is in play.
  EXPECT_EQ(wardrobe.getIndexOfItem(not_in_play), 0);
  EXPECT_EQ(wardrobe.getIndexOfItem(nullptr), 0);
}

// The result belongs to the caller, hence the unique_ptr. The white piece has no fixed number: it
// is 16 for shorts, 0 for crop tops and floppy hats and 10 for summer hats, and its only colour is
// 16.
TEST_F(WardrobeTest, BleachGivesANewCopyOfTheWhitePieceOfTheLine) {
  Clothing* shorts = dynamic_cast<Clothing*>(Wardrobe::retrieveItem("shorts.png", 7));
  ASSERT_NE(shorts, nullptr);
  EXPECT_EQ(wardrobe.bleachItem(shorts), nullptr) << "nothing is in play yet";

  int outfits = 0;
  wardrobe.selectItems(1, TR_SKILL_EASY, outfits);
  struct Case {
    const char* image;
    int index;
    int white_index;
  } cases[] = {
      {"shorts.png", 7, 16}, {"croptops.png", 3, 0}, {"floppyhats.png", 13, 0}, {"summerhats.png", 2, 10}};
  for (const Case& c : cases) {
    Clothing* piece = dynamic_cast<Clothing*>(Wardrobe::retrieveItem(c.image, c.index));
    ASSERT_NE(piece, nullptr);
    std::unique_ptr<Clothing> first(wardrobe.bleachItem(piece));
    // A second call on the same piece shows that each result is a separate object, neither shared
    // between calls nor the catalogue's own piece.
    std::unique_ptr<Clothing> second(wardrobe.bleachItem(piece));
    ASSERT_NE(first, nullptr) << c.image;
    EXPECT_TRUE(first->matches(c.image, c.white_index));
    EXPECT_EQ(first->getColors(), colours({16}));
    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(first.get(), Wardrobe::retrieveItem(c.image, c.white_index));
  }

  // A piece from a line the catalogue does not hold has no white counterpart, so the answer is
  // null rather than the piece itself.
  Clothing other_line("gowns", "model_test_sheet.png", 0, TR_DRESS, 50, 0, 0, 0, 0, 0, 0, 10, 10);
  other_line.addColor(TR_COLOR_2);
  EXPECT_EQ(wardrobe.bleachItem(&other_line), nullptr);
  EXPECT_EQ(wardrobe.bleachItem(nullptr), nullptr);
}

TEST(WardrobeSheets, AMissingSheetIsLeftOut) {
  // The scope comes before the wardrobe so that the sheets are looked for in the reduced folder;
  // the old path returns only after the wardrobe is gone.
  model_test::ResourcePathScope scope(model_test::resourceFolderWithout({"purses2.png", "scissors.png"}));
  model_test::FakeBoard board;
  Wardrobe wardrobe(board);
  // The 18 pieces of purses2.png and the single scissors are left out, which leaves 390; the other
  // sheets still load.
  EXPECT_EQ(wardrobe.getItems().size(), 409u - 18u - 1u);
  for (Item* item : wardrobe.getItems()) {
    Clothing* piece = dynamic_cast<Clothing*>(item);
    if (piece != nullptr) {
      EXPECT_NE(piece->getType(), TR_PURSE_2);
    }
    EXPECT_NE(item->getImageName(), "scissors.png");
  }
}

// The inner block ends the wardrobe's life, and the same lookup then gives null instead of a
// pointer into a destroyed catalogue. The last check relies on no other Wardrobe being alive at
// that point.
TEST(WardrobeSheets, RetrievingNeedsALiveWardrobe) {
  {
    model_test::FakeBoard board;
    Wardrobe wardrobe(board);
    EXPECT_NE(Wardrobe::retrieveItem("bleach.png", 0), nullptr);
  }
  EXPECT_EQ(Wardrobe::retrieveItem("bleach.png", 0), nullptr);
}

}  // namespace
