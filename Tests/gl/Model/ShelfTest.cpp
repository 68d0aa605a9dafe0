/*
 * Checks how a Shelf places, finds, releases, copies and stores its single item. The plain tests
 * use hand-made pieces, while the ShelfRecord tests write a shelf to a file in the test home
 * directory and read it back. Those need a live Wardrobe, because stored items are named by sheet
 * and number and looked up in its catalogue. Coordinates grow upwards, and the y of a shelf or an
 * item is its top edge.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "Clothing.h"
#include "ModelTestSupport.h"
#include "Shelf.h"
#include "TestEnv.h"
#include "Wardrobe.h"

namespace {

// The caller owns the new piece until it hands it to a shelf.
Clothing* piece(tr_clothing_type kind, int width, int height) {
  return new Clothing("tests", "model_test_sheet.png", 0, kind, 25, 0, 0, 0, 0, 0, 0, width, height);
}

// The shelf spans x 100 to 160 and y 250 to 300. The hat gets x = 100 + (60 - 44) / 2 = 108 and y
// = 300 - 11 = 289, with 11.5 cut to 11. The shoes get y = 250 + 42 = 292. For the tall bottom the
// offset is (50 - 81) / 2 = -15.5, cut towards zero to -15, which gives y = 315.
TEST(Shelf, CentresAnItemAndStandsShoesOnTheBottomEdge) {
  struct Case {
    tr_clothing_type kind;
    int width, height;
    double x, y;
  } cases[] = {
      {TR_HAT, 44, 27, 108.0, 289.0},      // centred both ways
      {TR_SHOES, 70, 42, 95.0, 292.0},     // wider than the shelf, standing on its bottom edge
      {TR_TOP, 39, 37, 110.0, 294.0},      // halves truncate
      {TR_BOTTOM, 60, 120, 110.0, 315.0},  // shown at its mini size, 40 x 81, taller than the shelf
  };
  for (const Case& c : cases) {
    Shelf shelf(3, 100.0, 300.0, 60.0, 50.0);
    Clothing* item = piece(c.kind, c.width, c.height);
    // Cleared first, so the isShelved() check below shows that addItem() sets the flag.
    item->shelve(false);
    shelf.addItem(item);
    EXPECT_TRUE(item->isShelved());
    EXPECT_DOUBLE_EQ(item->getX(), c.x) << c.width << " x " << c.height;
    EXPECT_DOUBLE_EQ(item->getY(), c.y) << c.width << " x " << c.height;
    EXPECT_EQ(shelf.getItem(), item);
    EXPECT_TRUE(shelf.containsItem());
  }
}

// The shelf reaches from x 289 to 289 + 80 = 369 and from y 581 - 78 = 503 to 581; the outside
// points miss an edge by 0.1.
TEST(Shelf, ContainsIncludesTheEdges) {
  Shelf shelf(1, 289.0, 581.0, 80.0, 78.0);
  struct Case {
    double x, y;
    bool inside;
  } cases[] = {{289, 581, true},    {369, 503, true},    {300, 550, true},   {288.9, 550, false},
               {369.1, 550, false}, {300, 581.1, false}, {300, 502.9, false}};
  for (const Case& c : cases) EXPECT_EQ(shelf.contains(c.x, c.y), c.inside) << c.x << ", " << c.y;
}

TEST(Shelf, ClearingDeletesOrLetsGo) {
  Shelf shelf(1, 0, 0, 80, 78);
  Clothing* item = piece(TR_HAT, 44, 27);
  shelf.addItem(item);
  // Only lets go of the item, which is why the same pointer can be added again; after clear(true)
  // it must not be used.
  shelf.clear(false);
  EXPECT_FALSE(shelf.containsItem());
  shelf.addItem(item);
  shelf.clear(true);
  EXPECT_EQ(shelf.getItem(), nullptr);
}

TEST(Shelf, AssignmentKeepsTheIdAndCopiesTheItem) {
  Shelf source(4, 100.0, 300.0, 60.0, 50.0);
  source.addItem(piece(TR_HAT, 44, 27));
  Shelf target(6, 0.0, 0.0, 10.0, 10.0);
  target.addItem(piece(TR_TOP, 39, 37));
  target = source;
  EXPECT_EQ(target.getId(), 6);
  ASSERT_NE(target.getItem(), nullptr);
  EXPECT_NE(target.getItem(), source.getItem());
  EXPECT_DOUBLE_EQ(target.getItem()->getX(), 108.0);
  // The point lies within the source's area, x 100 to 160 and y 250 to 300, and far outside the
  // target's old one, so the position was copied too.
  EXPECT_TRUE(target.contains(130, 280));

  Shelf copy(source);
  // Unlike assignment, which keeps the target's id, a copy starts with id 0 and not the source's
  // 4.
  EXPECT_EQ(copy.getId(), 0);
  EXPECT_NE(copy.getItem(), source.getItem());

  Shelf empty;
  target = empty;
  EXPECT_FALSE(target.containsItem());
  target = target;
  EXPECT_EQ(target.getId(), 6);
}

class ShelfRecord : public ::testing::Test {
 protected:
  std::string path() const { return test_env::homeDirectory() + "/shelf-record.dat"; }
  // The inner block closes the stream, so all bytes are in the file before it is read back.
  std::string written(const Shelf& shelf) {
    {
      std::ofstream out(path(), std::ios::binary | std::ios::trunc);
      EXPECT_EQ(shelf.write(out), 0);
    }
    return test_env::readFile(path());
  }

  // Must stay ahead of wardrobe: members are built in this order, and the wardrobe is constructed
  // from the board.
  model_test::FakeBoard board;
  Wardrobe wardrobe{board};
};

TEST_F(ShelfRecord, AnEmptyShelfIsOneZeroByteAndReadsBackEmpty) {
  Shelf shelf(2, 373.0, 581.0, 80.0, 78.0);
  EXPECT_EQ(written(shelf), std::string(1, '\0'));

  // The explicit length is needed because a string built from a plain literal would end at the
  // leading zero byte.
  test_env::writeFile(path(), std::string("\0\x01\x02"
                                          "12\x0a"
                                          "shorts.png",
                                          15));
  std::ifstream in(path(), std::ios::binary);
  EXPECT_EQ(shelf.read(in), 0);
  EXPECT_FALSE(shelf.containsItem());
  EXPECT_EQ(in.tellg(), 1) << "nothing is read after the zero byte";
}

TEST_F(ShelfRecord, AnItemIsWrittenBehindAPresenceByteAndPlacedAgainWhenRead) {
  Shelf shelf(2, 373.0, 581.0, 80.0, 78.0);
  shelf.addItem(Wardrobe::retrieveItem("sneakers.png", 14)->clone());
  std::string bytes = written(shelf);
  // A presence byte, then the number as text behind its length (2, "14"), then the sheet name
  // behind its length (0x0c = 12). The literal is split because \x02 would otherwise take the
  // digits "14" into the escape.
  EXPECT_EQ(bytes, std::string("\x01\x02"
                               "14\x0c"
                               "sneakers.png"));

  Shelf read_back(2, 373.0, 581.0, 80.0, 78.0);
  std::ifstream in(path(), std::ios::binary);
  EXPECT_EQ(read_back.read(in), 0);
  ASSERT_NE(read_back.getItem(), nullptr);
  EXPECT_TRUE(read_back.getItem()->matches("sneakers.png", 14));
  EXPECT_NE(read_back.getItem(), Wardrobe::retrieveItem("sneakers.png", 14));
  EXPECT_DOUBLE_EQ(read_back.getItem()->getX(), shelf.getItem()->getX());
  EXPECT_DOUBLE_EQ(read_back.getItem()->getY(), 581.0 - 78.0 + 34.0) << "shoes stand on the bottom edge";
}

// A complete record with an unknown name still reads as 0, while a record that ends early, such as
// 5 of 12 announced characters, gives -1.
TEST_F(ShelfRecord, UnknownOrTruncatedItemsLeaveTheShelfEmpty) {
  struct Case {
    const char* what;
    std::string bytes;
    int result;
  } cases[] = {
      {"unknown item",
       std::string("\x01\x01"
                   "1\x08"
                   "gone.png"),
       0},
      {"truncated item",
       std::string("\x01\x02"
                   "14\x0c"
                   "sneak"),
       -1},
      {"nothing at all", std::string(), -1},
      {"odd presence byte", std::string("\x05"), 0},
  };
  for (const Case& c : cases) {
    Shelf shelf(2, 373.0, 581.0, 80.0, 78.0);
    // Starts full, so the last check shows that read() drops the old item even when it fails.
    shelf.addItem(Wardrobe::retrieveItem("sneakers.png", 14)->clone());
    test_env::writeFile(path(), c.bytes);
    std::ifstream in(path(), std::ios::binary);
    EXPECT_EQ(shelf.read(in), c.result) << c.what;
    EXPECT_FALSE(shelf.containsItem()) << c.what;
  }
}

}  // namespace
