/*
 * Checks how a doll accepts, wears, gives up, picks out and stores its clothes. Most tests dress a
 * doll with small made-up pieces and ask it questions; the record tests use catalog pieces,
 * because reading looks each piece up by image name and index. addClothing passes ownership to the
 * doll and does not ask canAcceptClothing, so a test can dress it in combinations that an offer
 * would be refused for. Heights grow upwards, so a piece's y is its top edge and offsets are
 * subtracted from the doll's top.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <vector>

#include "Clothing.h"
#include "Doll.h"
#include "ModelTestSupport.h"
#include "TestEnv.h"
#include "Wardrobe.h"

namespace {

using model_test::Colours;
using model_test::colours;

// A 40 x 30 piece that sits at (x offset, y offset) from the doll's top-left corner.
Clothing* piece(tr_clothing_type kind, std::initializer_list<int> piece_colours, int x_offset = 0,
                int y_offset = 0) {
  // The 25 is the points value that the bonus test multiplies. The picture is 40 x 30 at full
  // size, and the caller owns the piece until a doll takes it.
  Clothing* made =
      new Clothing("tests", "model_test_sheet.png", 0, kind, 25, x_offset, y_offset, 0, 0, 0, 0, 40, 30);
  for (int c : piece_colours) made->addColor(static_cast<tr_color_type>(c));
  return made;
}

// The doll of the first board place: 100 wide, 204 high.
class DollTest : public ::testing::Test {
 protected:
  Doll doll{190.0, 560.0, 290.0, 356.0};
};

TEST_F(DollTest, RefusesAPieceWhosePlaceIsTaken) {
  // The pieces all have colour 3, and a shared colour is accepted, so a refusal in this table can
  // only come from the kinds. A dress takes the place of both top and bottom, and a pet conflicts
  // with the first purse but not with the second.
  struct Case {
    std::vector<tr_clothing_type> worn;
    tr_clothing_type offered;
    int answer;
  } cases[] = {
      {{TR_DRESS}, TR_TOP, Doll::KIND_CONFLICT},
      {{TR_DRESS}, TR_BOTTOM, Doll::KIND_CONFLICT},
      {{TR_TOP}, TR_DRESS, Doll::KIND_CONFLICT},
      {{TR_BOTTOM}, TR_DRESS, Doll::KIND_CONFLICT},
      {{TR_HAT}, TR_HAT, Doll::KIND_CONFLICT},
      {{TR_SHOES}, TR_SHOES, Doll::KIND_CONFLICT},
      {{TR_TOP}, TR_BOTTOM, Doll::ACCEPTED},
      {{TR_PURSE}, TR_PET, Doll::KIND_CONFLICT},
      {{TR_PURSE_2}, TR_PET, Doll::ACCEPTED},
      {{TR_PET}, TR_PURSE, Doll::KIND_CONFLICT},
      {{TR_PET}, TR_PURSE_2, Doll::ACCEPTED},
      {{TR_PURSE}, TR_PURSE_2, Doll::KIND_CONFLICT},
      {{TR_PURSE_2}, TR_PURSE, Doll::KIND_CONFLICT},
      {{TR_JEWELRY, TR_JACKET, TR_SCARF}, TR_ACCESSORY, Doll::ACCEPTED},
      {{TR_ACCESSORY}, TR_ACCESSORY, Doll::KIND_CONFLICT},
      {{TR_JEWELRY}, TR_JEWELRY, Doll::KIND_CONFLICT},
      {{TR_JACKET}, TR_JACKET, Doll::KIND_CONFLICT},
      {{TR_SCARF}, TR_SCARF, Doll::KIND_CONFLICT},
  };
  for (const Case& c : cases) {
    // Passing true deletes the pieces of the row before, so the rows do not influence each other.
    doll.clear(true);
    for (tr_clothing_type kind : c.worn) doll.addClothing(piece(kind, {3}));
    // Asking does not hand the piece over, so the test keeps it in a unique_ptr.
    std::unique_ptr<Clothing> offered(piece(c.offered, {3}));
    EXPECT_EQ(doll.canAcceptClothing(offered.get()), c.answer)
        << "offered kind " << c.offered << " over kind " << c.worn.front();
  }
}

TEST_F(DollTest, AsksForAColourItAlreadyWearsUnlessOneSideIsNeutral) {
  // Worn {16, 5} lets {3, 8} through and an offered {1, 5} suits {3, 16}, since one side is
  // neutral. White works differently on the offered side: {1, 5, 16} is refused over {3, 16}, and
  // {7, 16} is refused although both sides have 16.
  struct Case {
    // An initializer_list does not own its values. The arrays behind these lists live as long as
    // the cases array, which is why the loop can still read them.
    std::initializer_list<int> worn;
    std::initializer_list<int> offered;
    int answer;
  } cases[] = {
      {{}, {3, 8}, Doll::ACCEPTED},
      {{16, 5}, {3, 8}, Doll::ACCEPTED},
      {{1}, {9}, Doll::ACCEPTED},
      {{3, 16}, {3, 7}, Doll::ACCEPTED},
      {{3, 16}, {1}, Doll::ACCEPTED},
      {{3, 16}, {1, 5}, Doll::ACCEPTED},
      {{3, 16}, {7, 16}, Doll::COLOR_CLASH},
      {{3, 16}, {7}, Doll::COLOR_CLASH},
      {{3, 16}, {1, 5, 16}, Doll::COLOR_CLASH},
      {{3}, {16, 9}, Doll::COLOR_CLASH},
  };
  for (const Case& c : cases) {
    doll.clear(true);
    // The empty row must leave the doll bare, and wearing a hat without colours would not be the
    // same thing.
    if (c.worn.size() > 0) doll.addClothing(piece(TR_HAT, c.worn));
    std::unique_ptr<Clothing> offered(piece(TR_TOP, c.offered));
    EXPECT_EQ(doll.canAcceptClothing(offered.get()), c.answer)
        << "wearing " << ::testing::PrintToString(std::vector<int>(c.worn)) << " offered "
        << ::testing::PrintToString(std::vector<int>(c.offered));
  }
}

TEST_F(DollTest, KindRulesStillApplyOnANeutralDoll) {
  doll.addClothing(piece(TR_HAT, {16, 5}));
  std::unique_ptr<Clothing> hat(piece(TR_HAT, {9}));
  // The doll wears only 16 and 5 and would take colour 9, but its hat place is taken, so the kind
  // decides.
  EXPECT_EQ(doll.canAcceptClothing(hat.get()), Doll::KIND_CONFLICT);
}

TEST_F(DollTest, PuttingOnAnchorsThePieceAtFullSizeAndCollectsItsColours) {
  Clothing* top = piece(TR_TOP, {9, 4, 9}, 30, 61);
  doll.addClothing(top);
  EXPECT_FALSE(top->isShelved());
  EXPECT_TRUE(top->isAnchored());
  EXPECT_DOUBLE_EQ(top->getX(), 220.0);
  EXPECT_DOUBLE_EQ(top->getY(), 499.0);
  EXPECT_EQ(doll.getColors(), colours({4, 9})) << "each colour once, in ascending order";
  doll.addClothing(piece(TR_BOTTOM, {12, 4, 2}));
  // Colours already worn keep their place and the new ones follow in ascending order: of 12, 4 and
  // 2, the 4 is known, so 2 and 12 are added after 4 and 9.
  EXPECT_EQ(doll.getColors(), colours({4, 9, 2, 12}));
  EXPECT_EQ(doll.getClothing(TR_TOP), top);
}

TEST_F(DollTest, TakingOffKeepsColoursThatAnotherPieceStillHas) {
  Clothing* top = piece(TR_TOP, {4, 9});
  Clothing* bottom = piece(TR_BOTTOM, {4, 2});
  doll.addClothing(top);
  doll.addClothing(bottom);
  // With false the piece is only taken off and belongs to the test again, which deletes it below;
  // with true the doll deletes it.
  doll.removeClothing(top, false);
  // Only 9 goes, because the bottom still has 4. The 4 also keeps its place at the front, so the
  // list is not simply rebuilt from the bottom, which would give 2 before 4.
  EXPECT_EQ(doll.getColors(), colours({4, 2}));
  EXPECT_EQ(doll.getClothing(TR_TOP), nullptr);
  delete top;
  doll.removeClothing(bottom, true);
  EXPECT_TRUE(doll.getColors().empty());
  EXPECT_EQ(doll.getClothing(TR_BOTTOM), nullptr);
}

TEST_F(DollTest, AnOutfitIsAHatShoesAndADressOrATopAndABottom) {
  // A purse does not make up for the missing hat in the last row, and a top without a bottom is
  // not enough.
  struct Case {
    std::vector<tr_clothing_type> worn;
    bool complete;
  } cases[] = {
      {{TR_HAT, TR_TOP, TR_BOTTOM}, false},
      {{TR_HAT, TR_DRESS, TR_SHOES}, true},
      {{TR_HAT, TR_TOP, TR_BOTTOM, TR_SHOES}, true},
      {{TR_HAT, TR_TOP, TR_SHOES}, false},
      {{TR_TOP, TR_BOTTOM, TR_SHOES, TR_PURSE}, false},
  };
  for (const Case& c : cases) {
    doll.clear(true);
    for (tr_clothing_type kind : c.worn) doll.addClothing(piece(kind, {2}));
    EXPECT_EQ(doll.hasCompleteOutfit(), c.complete) << ::testing::PrintToString(c.worn);
  }
}

TEST_F(DollTest, RegionsAreBandsBelowTheTop) {
  struct Case {
    int y, region;
  } cases[] = {{560, 0}, {507, 0}, {506, 1}, {461, 1}, {460, 2}, {391, 2}, {390, 3}, {356, 3}};
  // The heights come in pairs on both sides of each border: 53 below the top is still band 0 and
  // 54 is band 1, 99 and 100 part bands 1 and 2, 169 and 170 part bands 2 and 3.
  for (const Case& c : cases) EXPECT_EQ(doll.getRegion(240, c.y), c.region) << c.y;
}

TEST_F(DollTest, PicksTheAccessoryUnderThePointElseTheBandsGarment) {
  // Pieces sit at 40 x 30 boxes placed by their offsets from (190, 560).
  Clothing* hat = piece(TR_HAT, {2}, 30, 0);
  Clothing* jewelry = piece(TR_JEWELRY, {2}, 0, 10);  // x 190-230, y 550-520
  Clothing* dress = piece(TR_DRESS, {2}, 30, 60);
  Clothing* scarf = piece(TR_SCARF, {2}, 0, 60);  // x 190-230, y 500-470
  Clothing* pet = piece(TR_PET, {2}, 0, 140);     // x 190-230, y 420-390
  Clothing* shoes = piece(TR_SHOES, {2}, 30, 170);
  for (Clothing* p : {hat, jewelry, dress, scarf, pet, shoes}) doll.addClothing(p);

  // An accessory must lie under the point, but a garment need not. At (200, 380) no accessory is
  // hit and the height is 180 below the top, in band 3, so the shoes are chosen although they
  // start at x 220.
  struct Case {
    double x, y;
    Clothing* expected;
  } cases[] = {
      {200, 540, jewelry}, {260, 540, hat},   {200, 480, scarf}, {260, 480, dress},
      {200, 400, pet},     {260, 400, dress}, {260, 380, shoes}, {200, 380, shoes},
  };
  for (const Case& c : cases) EXPECT_EQ(doll.getClothingAt(c.x, c.y), c.expected) << c.x << ", " << c.y;

  Doll bare(190.0, 560.0, 290.0, 356.0);
  bare.addClothing(piece(TR_JEWELRY, {2}, 0, 10));
  EXPECT_EQ(bare.getClothingAt(260, 540), nullptr) << "no hat and nothing under the point";
  EXPECT_NE(bare.getClothingAt(200, 540), nullptr);
}

TEST_F(DollTest, BleachChoosesThePieceOfTheBandByHeightAlone) {
  Clothing* dress = piece(TR_DRESS, {2});
  Clothing* purse = piece(TR_PURSE, {2});
  Clothing* jewelry = piece(TR_JEWELRY, {2});
  for (Clothing* p : {dress, purse, jewelry}) doll.addClothing(p);
  struct Case {
    double y;
    Clothing* expected;
  } cases[] = {{540, jewelry}, {480, dress}, {420, dress}, {380, nullptr}};
  // An x of 0 is far left of the doll, so only the height can matter. Heights 480 and 420 fall in
  // bands 1 and 2, where the dress goes before the purse, and 380 is in band 3, for which nothing
  // worn qualifies yet.
  for (const Case& c : cases) EXPECT_EQ(doll.getClothingToBleach(0, c.y), c.expected) << c.y;

  Clothing* bottom_band_only = piece(TR_PET, {2});
  doll.addClothing(bottom_band_only);
  EXPECT_EQ(doll.getClothingToBleach(0, 380), bottom_band_only);
}

TEST_F(DollTest, HandsOverItsPiecesInDrawingOrderAtTheFrontOfTheList) {
  std::vector<tr_clothing_type> kinds = {TR_HAT,   TR_TOP,     TR_BOTTOM,  TR_SHOES,  TR_ACCESSORY,
                                         TR_PURSE, TR_PURSE_2, TR_JEWELRY, TR_JACKET, TR_SCARF};
  for (tr_clothing_type kind : kinds) doll.addClothing(piece(kind, {2}));
  // A default piece counts as a hat, which is why the expected order ends in two hats.
  Clothing marker;
  std::list<Clothing*> out = {&marker};
  doll.getAllClothing(out);
  std::vector<tr_clothing_type> order;
  for (Clothing* p : out) order.push_back(p->getType());
  std::vector<tr_clothing_type> expected = {TR_SHOES,   TR_BOTTOM, TR_TOP,     TR_ACCESSORY,
                                            TR_JEWELRY, TR_JACKET, TR_PURSE_2, TR_SCARF,
                                            TR_PURSE,   TR_HAT,    TR_HAT};
  EXPECT_EQ(order, expected) << "the last entry is the marker that was there before";
  EXPECT_EQ(out.back(), &marker);
  // The doll must let go of its pieces before the loop deletes them, or its destructor would
  // delete them a second time. The marker is a local variable and must not be deleted at all.
  doll.clear(false);
  for (Clothing* p : out) {
    if (p != &marker) delete p;
  }
}

TEST_F(DollTest, BonusMultipliesEveryPiecesPoints) {
  doll.addClothing(piece(TR_HAT, {2}));
  doll.addClothing(piece(TR_SHOES, {2}));
  doll.applyBonusMultiplier(3);
  // 25 points times 3.
  EXPECT_EQ(doll.getClothing(TR_HAT)->getPoints(), 75);
  EXPECT_EQ(doll.getClothing(TR_SHOES)->getPoints(), 75);
}

TEST_F(DollTest, CopiesOwnTheirPieces) {
  doll.addClothing(piece(TR_HAT, {2}));
  Doll copy(doll);
  ASSERT_NE(copy.getClothing(TR_HAT), nullptr);
  EXPECT_NE(copy.getClothing(TR_HAT), doll.getClothing(TR_HAT));
  EXPECT_EQ(copy.getColors(), doll.getColors());
  // The corner (190, 356) lies on the edge of the copy, so the copy has taken over the doll's
  // place as well as its pieces.
  EXPECT_TRUE(copy.contains(190, 356));

  Doll assigned;
  assigned.addClothing(piece(TR_SHOES, {9}));
  assigned = doll;
  EXPECT_EQ(assigned.getClothing(TR_SHOES), nullptr);
  EXPECT_NE(assigned.getClothing(TR_HAT), nullptr);
  // An assignment that threw away the old pieces before copying would lose the hat here, since
  // source and target are the same doll.
  assigned = assigned;
  EXPECT_NE(assigned.getClothing(TR_HAT), nullptr);
}

TEST_F(DollTest, ContainsAndIntersectsIncludeTheEdges) {
  EXPECT_TRUE(doll.contains(190, 560));
  EXPECT_TRUE(doll.contains(290, 356));
  EXPECT_FALSE(doll.contains(189, 400));
  EXPECT_FALSE(doll.contains(240, 561));

  std::unique_ptr<Clothing> item(piece(TR_HAT, {2}));
  struct Case {
    double x, y;
    bool overlaps;
  } cases[] = {{150, 580, true},  {149, 580, false}, {290, 400, true}, {240, 356, true},
               {240, 355, false}, {240, 590, true},  {240, 591, false}};
  for (const Case& c : cases) {
    // The piece is 40 wide and 30 high. At x 150 its right edge just touches 190 and at 149 it
    // misses; at y 590 its lower edge touches 560 and at 591 it misses.
    item->setPosition(c.x, c.y, -10.0);
    EXPECT_EQ(doll.intersects(item.get()), c.overlaps) << c.x << ", " << c.y;
  }
}

// Doll records need the catalog to find the pieces again.
class DollRecord : public ::testing::Test {
 protected:
  std::string path() const { return test_env::homeDirectory() + "/doll-record.dat"; }
  Clothing* catalogCopy(const char* image, int index) {
    Item* item = Wardrobe::retrieveItem(image, index);
    // The doll deletes what it wears, so it gets a clone and the catalog keeps its own instance.
    // The cast requires that the image belongs to a piece of clothing.
    return item != nullptr ? static_cast<Clothing*>(item->clone()) : nullptr;
  }

  model_test::FakeBoard board;
  Wardrobe wardrobe{board};
};

TEST_F(DollRecord, WritesAPresenceBytePerSlotAndReadsThePiecesBack) {
  Doll doll(190.0, 560.0, 290.0, 356.0);
  doll.addClothing(catalogCopy("croptops.png", 16));   // colours 2, 9, 16
  doll.addClothing(catalogCopy("floppyhats.png", 3));  // colours 9, 2
  doll.addClothing(catalogCopy("shorts.png", 12));
  {
    // The block closes the stream, so all bytes are in the file before it is read back.
    std::ofstream out(path(), std::ios::binary | std::ios::trunc);
    EXPECT_EQ(doll.write(out), 0);
  }
  std::string bytes = test_env::readFile(path());
  // The pieces were put on top first, but the slots are written hat, top, bottom. Each worn slot
  // is a 1, the length of the index, its digits, the length of the name and the name; the nine
  // zeros are the empty slots, twelve in all. The literals are split because a hex escape would
  // otherwise swallow a digit or letter that follows it.
  std::string expected = std::string(
                             "\x01\x01"
                             "3"
                             "\x0e"
                             "floppyhats.png") +
                         std::string(
                             "\x01\x02"
                             "16"
                             "\x0c"
                             "croptops.png") +
                         std::string(
                             "\x01\x02"
                             "12"
                             "\x0a"
                             "shorts.png") +
                         std::string(9, '\0');
  EXPECT_EQ(bytes, expected);

  Doll read_back(190.0, 560.0, 290.0, 356.0);
  read_back.addClothing(catalogCopy("boots.png", 2));
  std::ifstream in(path(), std::ios::binary);
  EXPECT_EQ(read_back.read(in), 0);
  EXPECT_EQ(read_back.getClothing(TR_SHOES), nullptr) << "reading replaces what the doll wore";
  ASSERT_NE(read_back.getClothing(TR_HAT), nullptr);
  EXPECT_TRUE(read_back.getClothing(TR_HAT)->matches("floppyhats.png", 3));
  EXPECT_NE(read_back.getClothing(TR_TOP), Wardrobe::retrieveItem("croptops.png", 16));
  // Rebuilt piece by piece in slot order, each piece's colours ascending.
  EXPECT_EQ(read_back.getColors(), colours({2, 9, 16, 12}));
  // The shorts have an x offset of 32, so reading also puts each piece in its place on the doll.
  EXPECT_DOUBLE_EQ(read_back.getClothing(TR_BOTTOM)->getX(), 190.0 + 32);
}

TEST_F(DollRecord, SkipsPiecesTheCatalogDoesNotKnowOrThatDoNotFit) {
  std::string bytes = std::string(
                          "\x01\x01"
                          "3"
                          "\x08"
                          "gone.png") +  // unknown: slot stays empty
                      std::string(
                          "\x01\x01"
                          "0"
                          "\x0a"
                          "bleach.png") +  // a power-up is no clothing
                      std::string(
                          "\x01\x01"
                          "7"
                          "\x0a"
                          "shorts.png") +  // a bottom
                      std::string(
                          "\x01\x01"
                          "8"
                          "\x0a"
                          "shorts.png") +  // a second bottom
                      std::string("\x07") +
                      std::string(7, '\0');  // odd byte: empty
  test_env::writeFile(path(), bytes);
  Doll doll;
  std::ifstream in(path(), std::ios::binary);
  // A piece that is left out is no error. Its bytes are still consumed, so the next slot is read
  // from the right place.
  EXPECT_EQ(doll.read(in), 0);
  std::list<Clothing*> pieces;
  doll.getAllClothing(pieces);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_TRUE(pieces.front()->matches("shorts.png", 7));
  EXPECT_EQ(doll.getColors(), colours({7}));
}

TEST_F(DollRecord, ATruncatedRecordFailsWithoutReadingPastIt) {
  // The second record is cut to three bytes: it promises a two-digit index and delivers only one
  // digit.
  std::string bytes = std::string(
                          "\x01\x02"
                          "12"
                          "\x0a"
                          "shorts.png") +
                      std::string(
                          "\x01\x02"
                          "12",
                          3);
  test_env::writeFile(path(), bytes);
  Doll doll;
  std::ifstream in(path(), std::ios::binary);
  EXPECT_EQ(doll.read(in), -1);
  // Pieces read before the failure stay on. The shorts came from the first slot and are still worn
  // as a bottom, because the piece's own kind decides where it goes.
  ASSERT_NE(doll.getClothing(TR_BOTTOM), nullptr);
  EXPECT_EQ(doll.getClothing(TR_HAT), nullptr);
}

}  // namespace
