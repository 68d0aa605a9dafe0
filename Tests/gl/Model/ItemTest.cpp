/*
 * Exercises clothing and power-up items without a game window: size and place in the shelf slot,
 * falling, copying, saved records and the tagged text reader. The item tests build loose pieces
 * through one helper and read the geometry back. The record tests send bytes through a file and
 * need the catalog held by their fixture. The reader tests first put a picture in the add-ons
 * folder, then parse descriptions from a file and compare the return code, the fields and the log.
 * World y grows upward, so an item's place is its top-left corner and its picture lies below that.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <typeinfo>

#include "Bleach.h"
#include "Clothing.h"
#include "CreditCard.h"
#include "GphAnimatedTexture.h"
#include "GphRect.h"
#include "ModelTestSupport.h"
#include "ShpCoord.h"
#include "SysSystem.h"
#include "TestEnv.h"
#include "Wardrobe.h"

namespace {

const char* TEST_SHEET = "model_test_sheet.png";

// The piece has no colour until a test adds one, and the caller owns it. The place given here
// survives only when the picture fits the slot; a larger picture gets its start from the slot,
// whatever x and y say.
std::unique_ptr<Clothing> makePiece(int width, int height, double x = 300.0, double y = 400.0,
                                    tr_clothing_type type = TR_TOP) {
  return std::make_unique<Clothing>("tests", TEST_SHEET, 0, type, 25, 10, 20, 0, 0, x, y, width, height);
}

// The mini size is the size while shelved, the start the top-left corner right after construction.
struct MiniSizeCase {
  int width, height;
  int mini_width, mini_height;
  double start_x, start_y;
};

class ItemMiniSize : public ::testing::TestWithParam<MiniSizeCase> {};

// A new item starts out shelved, so getWidth() and getHeight() must report the mini size here, not
// the full one.
TEST_P(ItemMiniSize, FitsTheSlotAndStartsCentredInIt) {
  const MiniSizeCase& c = GetParam();
  std::unique_ptr<Clothing> piece = makePiece(c.width, c.height);
  EXPECT_EQ(piece->getMiniWidth(), c.mini_width);
  EXPECT_EQ(piece->getMiniHeight(), c.mini_height);
  EXPECT_DOUBLE_EQ(piece->getX(), c.start_x);
  EXPECT_DOUBLE_EQ(piece->getY(), c.start_y);
  EXPECT_TRUE(piece->isShelved());
  EXPECT_DOUBLE_EQ(piece->getWidth(), c.mini_width);
  EXPECT_DOUBLE_EQ(piece->getHeight(), c.mini_height);
}

// The results fit an 81 x 81 slot whose top-left corner is (191, 584), with the spare room halved
// in whole pixels. For 60 x 120 the width becomes 60 * 81 / 120 = 40.5, cut to 40, and x = 191 +
// (81 - 40) / 2 = 211. For 120 x 60 the spare height moves y down to 584 - 20 = 564. The 6 x 827
// picture would come out 0 wide and is held at 1, giving x = 191 + 40 = 231. Pictures of at most
// 81 each way keep 300, 400.
INSTANTIATE_TEST_SUITE_P(Sizes, ItemMiniSize,
                         ::testing::Values(MiniSizeCase{60, 120, 40, 81, 211.0, 584.0},
                                           MiniSizeCase{120, 60, 81, 40, 191.0, 564.0},
                                           MiniSizeCase{81, 81, 81, 81, 300.0, 400.0},
                                           MiniSizeCase{44, 27, 44, 27, 300.0, 400.0},
                                           // Thinner than a pixel at the slot's height.
                                           MiniSizeCase{6, 827, 1, 81, 231.0, 584.0}));

// An item too big for the slot has two pictures, and shelve() chooses which one getGraphic()
// returns. The item's own x and y stay the same through both switches.
TEST(Item, ShelvingATallItemSwitchesItsSizeAndKeepsItsPlace) {
  std::unique_ptr<Clothing> piece = makePiece(60, 120);
  GphRect* mini = piece->getGraphic();
  ASSERT_NE(mini, nullptr);

  piece->shelve(false);
  EXPECT_FALSE(piece->isShelved());
  EXPECT_NE(piece->getGraphic(), mini);
  EXPECT_DOUBLE_EQ(piece->getWidth(), 60.0);
  EXPECT_DOUBLE_EQ(piece->getHeight(), 120.0);
  EXPECT_DOUBLE_EQ(piece->getX(), 211.0);
  EXPECT_DOUBLE_EQ(piece->getY(), 584.0);
  // The full picture hangs down from the same top-left corner.
  EXPECT_DOUBLE_EQ(piece->getGraphic()->getLocation().getX(), 241.0);
  // A picture's location is its centre, while the item's place is its corner: 211 + 60 / 2 = 241
  // and 584 - 120 / 2 = 524. The mini picture below gives 211 + 20 = 231 and 584 - 40.5 = 543.5 in
  // the same way.
  EXPECT_DOUBLE_EQ(piece->getGraphic()->getLocation().getY(), 524.0);

  piece->shelve(true);
  EXPECT_EQ(piece->getGraphic(), mini);
  EXPECT_DOUBLE_EQ(piece->getWidth(), 40.0);
  EXPECT_DOUBLE_EQ(piece->getGraphic()->getLocation().getX(), 231.0);
  EXPECT_DOUBLE_EQ(piece->getGraphic()->getLocation().getY(), 543.5);
}

// At 44 x 27 the mini and full sizes are equal, so one picture serves both states and the pointer
// must not change.
TEST(Item, ShelvingAnItemThatFitsTheSlotOnlyFlipsTheFlag) {
  std::unique_ptr<Clothing> piece = makePiece(44, 27);
  GphRect* picture = piece->getGraphic();
  piece->shelve(false);
  EXPECT_FALSE(piece->isShelved());
  EXPECT_EQ(piece->getGraphic(), picture);
  EXPECT_DOUBLE_EQ(piece->getWidth(), 44.0);
  EXPECT_DOUBLE_EQ(piece->getHeight(), 27.0);
}

// The two arguments of refresh() are the same span in milliseconds and in seconds. Before fall()
// is called, even a tenth of a second of refreshing must not move the item.
TEST(Item, ADroppedItemJumpsUpForAnEighthOfASecondThenFalls) {
  std::unique_ptr<Clothing> piece = makePiece(44, 27, 300.0, 400.0);
  piece->refresh(100, 0.1);
  EXPECT_DOUBLE_EQ(piece->getY(), 400.0) << "an item that was not dropped stays put";

  piece->fall();
  EXPECT_TRUE(piece->isFalling());
  double previous = piece->getY();
  for (int frame = 0; frame < 30; ++frame) {
    double started = frame * 0.01;
    piece->refresh(10, 0.01);
    double now = piece->getY();
    // The time at the start of a frame decides its direction. Frame 12 starts at 0.12 and still
    // rises as a whole, although it ends at 0.13; frame 13 starts at 0.13 and is the first to
    // sink.
    if (started < 0.125) {
      EXPECT_GT(now, previous) << "frame starting at " << started;
    } else {
      EXPECT_LT(now, previous) << "frame starting at " << started;
    }
    previous = now;
  }
  EXPECT_DOUBLE_EQ(piece->getX(), 300.0);
}

// The piece covers x from 300 to 344 and y from 400 down to 373, borders included. Each outside
// point misses a single border by 0.1, so a wrong comparison shows up on its own.
TEST(Item, ContainsIncludesTheEdges) {
  std::unique_ptr<Clothing> piece = makePiece(44, 27, 300.0, 400.0);
  struct Point {
    double x, y;
    bool inside;
  } points[] = {{300.0, 400.0, true},  {344.0, 373.0, true},  {320.0, 380.0, true}, {299.9, 390.0, false},
                {344.1, 390.0, false}, {320.0, 400.1, false}, {320.0, 372.9, false}};
  for (const Point& p : points) EXPECT_EQ(piece->contains(p.x, p.y), p.inside) << p.x << ", " << p.y;
}

// anchor() sets the place and the depth together. unanchor() is checked only for the flag.
TEST(Item, AnchoringFixesTheItemAtItsPlaceAndDepth) {
  std::unique_ptr<Clothing> piece = makePiece(44, 27);
  piece->anchor(120.0, 500.0);
  EXPECT_TRUE(piece->isAnchored());
  EXPECT_DOUBLE_EQ(piece->getX(), 120.0);
  EXPECT_DOUBLE_EQ(piece->getY(), 500.0);
  EXPECT_DOUBLE_EQ(piece->getZ(), -10.0);
  piece->unanchor();
  EXPECT_FALSE(piece->isAnchored());
}

// Destroying the original before looking at the copy proves that the copy owns its pictures.
// clone() hands over a new object, which the unique_ptr deletes.
TEST(Item, ACopyKeepsItsPicturesWhenTheOriginalIsGone) {
  std::unique_ptr<Clothing> original = makePiece(60, 120);
  original->addColor(TR_COLOR_2);
  original->shelve(false);
  std::unique_ptr<Item> copy(original->clone());
  original.reset();

  Clothing* piece = dynamic_cast<Clothing*>(copy.get());
  ASSERT_NE(piece, nullptr);
  EXPECT_TRUE(piece->hasColor(TR_COLOR_2));
  EXPECT_FALSE(piece->isShelved());
  EXPECT_DOUBLE_EQ(piece->getHeight(), 120.0);
  ASSERT_NE(piece->getGraphic(), nullptr);
  EXPECT_NE(piece->getAnimation(), nullptr);
  EXPECT_EQ(piece->getAnimation()->getNumberOfFrames(), 1u);
  // Going back to the shelf and drawing uses the mini picture too, so both pictures must have been
  // copied, not just the one in use at the time of cloning.
  piece->shelve(true);
  EXPECT_DOUBLE_EQ(piece->getHeight(), 81.0);
  piece->render();
}

// Target and source differ in kind, colour and size, so anything left over from the target shows.
// The colour list must be replaced, not joined: colour 4 has to be gone. Different graphic
// pointers mean that the two items share no picture.
TEST(Item, AssigningReplacesColoursAndPictures) {
  std::unique_ptr<Clothing> target = makePiece(44, 27);
  target->addColor(TR_COLOR_4);
  std::unique_ptr<Clothing> source = makePiece(60, 120, 0, 0, TR_HAT);
  source->addColor(TR_COLOR_9);
  *target = *source;
  EXPECT_EQ(target->getType(), TR_HAT);
  EXPECT_EQ(target->getColors(), std::list<tr_color_type>{TR_COLOR_9});
  EXPECT_EQ(target->getFullHeight(), 120);
  EXPECT_NE(target->getGraphic(), source->getGraphic());
}

// Item records, written and read back through the catalog.
class ItemRecord : public ::testing::Test {
 protected:
  std::string path() const { return test_env::homeDirectory() + "/item-record.dat"; }
  // The inner block closes the stream before the file is read back; otherwise bytes still in its
  // buffer would be missing from the result.
  std::string saved(Item& item) {
    {
      std::ofstream out(path(), std::ios::binary | std::ios::trunc);
      item.save(out);
    }
    return test_env::readFile(path());
  }
  // With use_catalog_instance the result is the catalog's own object and must not be deleted by
  // the test. Without it the result is a new item that the caller has to delete. Null means that
  // the record matched nothing.
  Item* retrieved(const std::string& bytes, bool use_catalog_instance) {
    test_env::writeFile(path(), bytes);
    std::ifstream in(path(), std::ios::binary);
    return Item::retrieve(in, use_catalog_instance);
  }

  model_test::FakeBoard board;
  // The wardrobe is built from the board, so the board has to be declared first: members are
  // constructed in this order and destroyed in reverse.
  Wardrobe wardrobe{board};
};

// The record is one length byte, the index as decimal text, one length byte and the image name: 1
// + 2 + 1 + 10 = 14 bytes. The literals are split because a hex escape takes in all hex digits
// that follow it, and "\x0212" would be read as a single character.
TEST_F(ItemRecord, IsTheIndexAndTheNameBehindLengthBytes) {
  Item* shorts = Wardrobe::retrieveItem("shorts.png", 12);
  ASSERT_NE(shorts, nullptr);
  EXPECT_EQ(saved(*shorts), std::string("\x02"
                                        "12"
                                        "\x0a"
                                        "shorts.png"));
  EXPECT_EQ(saved(*shorts).size(), 14u);
}

// The cases cover clothing and power-ups, since a new copy has to come back as the right class and
// not as a plain Item.
TEST_F(ItemRecord, ReadsBackTheCatalogInstanceOrANewCopyOfItsType) {
  struct Case {
    const char* image;
    int index;
  } cases[] = {{"shorts.png", 12}, {"croptops.png", 16}, {"bleach.png", 0}, {"creditcard.png", 0}};
  for (const Case& c : cases) {
    Item* catalog_item = Wardrobe::retrieveItem(c.image, c.index);
    ASSERT_NE(catalog_item, nullptr) << c.image;
    std::string bytes = saved(*catalog_item);
    // Only the address is compared here, because this object still belongs to the catalog. The two
    // reads below are held by unique_ptr, as each makes an object of its own.
    EXPECT_EQ(retrieved(bytes, true), catalog_item) << c.image;

    std::unique_ptr<Item> first(retrieved(bytes, false));
    std::unique_ptr<Item> second(retrieved(bytes, false));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first.get(), catalog_item);
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(first->matches(c.image, c.index));
    // typeid on the dereferenced pointers gives the class of the actual objects, not that of the
    // declared Item type.
    EXPECT_EQ(typeid(*first), typeid(*catalog_item)) << c.image;
    EXPECT_DOUBLE_EQ(first->getX(), catalog_item->getX());
    EXPECT_TRUE(first->isShelved());
  }
}

// Each record breaks in one place, and all must end in null. A length byte may promise more than
// the file holds: \x40 asks for 64 name bytes where 10 follow, and \xff announces an index far
// longer than its 2 digits. The explicit sizes fix the exact number of bytes written.
TEST_F(ItemRecord, UnknownOrDamagedRecordsFindNothing) {
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"unknown name", std::string("\x01"
                                   "3"
                                   "\x08"
                                   "hats.png",
                                   11)},
      {"unknown index", std::string("\x02"
                                    "40"
                                    "\x0a"
                                    "shorts.png",
                                    14)},
      {"empty input", std::string()},
      {"name length beyond the data", std::string("\x02"
                                                  "12"
                                                  "\x40"
                                                  "shorts.png",
                                                  14)},
      {"index length beyond the data", std::string("\xff"
                                                   "12",
                                                   3)},
      {"missing name", std::string("\x02"
                                   "12",
                                   3)},
      {"index that is no number", std::string("\x02"
                                              "ab"
                                              "\x0a"
                                              "shorts.png",
                                              14)},
  };
  for (const Case& c : cases) EXPECT_EQ(retrieved(c.bytes, false), nullptr) << c.what;
}

// The record starts with a zero byte, so the string needs its length of 12 (1 + 1 + 10); built
// from the literal alone it would end at once and be empty.
TEST_F(ItemRecord, AnEmptyIndexReadsAsZero) {
  std::unique_ptr<Item> bleach(retrieved(std::string("\x00"
                                                     "\x0a"
                                                     "bleach.png",
                                                     12),
                                         false));
  ASSERT_NE(bleach, nullptr);
  EXPECT_NE(dynamic_cast<Bleach*>(bleach.get()), nullptr);
}

// The tagged clothing reader, reading from the player's add-ons folder.
class ClothingReader : public ::testing::Test {
 protected:
  // The folder has to exist before the picture is written into it. The shared test sheet is copied
  // under the name that the descriptions use, and a failed assertion here keeps the test body from
  // running.
  void SetUp() override {
    addons = SysSystem::instance()->getApplicationDirectory() + "/addons/";
    SysSystem::createDirectory(addons);
    std::string picture = test_env::readFile(model_test::resourceFolder() + "Textures/" + TEST_SHEET);
    ASSERT_FALSE(picture.empty());
    ASSERT_TRUE(test_env::writeFile(addons + "dress.png", picture));
  }

  // Gives back the reader's own result: 0 for an accepted piece, -1 for a refused one.
  int read(const std::string& text, Clothing& piece) {
    std::string path = test_env::homeDirectory() + "/clothing.txt";
    test_env::writeFile(path, text);
    std::ifstream in(path);
    return piece.read(in);
  }

  std::string addons;
};

// A complete description without a start position. One refusal case below cuts this text off just
// before its end tag, so the tag must stay the last thing in it.
const std::string GOOD_DRESS =
    "<NAME> gowns </NAME> <IMAGE> dress.png </IMAGE> <TYPE> 4 </TYPE> <INDEX> 3 </INDEX>\n"
    "<COLOR_COUNT> 2 </COLOR_COUNT> <COLORS> 7 16 </COLORS> <SRCX> 0 </SRCX> <SRCY> 0 </SRCY>\n"
    "<XOFFSET> 12 </XOFFSET> <YOFFSET> 58 </YOFFSET> <WIDTH> 60 </WIDTH> <HEIGHT> 120 </HEIGHT>\n"
    "</CLOTHING>\n";

// The numbers in the text map to enum values: type 4 is the dress, colours 7 and 16 are TR_COLOR_7
// and white. The image name comes back with the add-ons folder in front. Points and exit delay are
// not in the text, so 50 and 1200 follow from the piece being a dress.
TEST_F(ClothingReader, ReadsAPieceWhosePictureIsInTheAddonsFolder) {
  Clothing dress;
  ASSERT_EQ(read(GOOD_DRESS, dress), 0);
  EXPECT_EQ(dress.getName(), "gowns");
  EXPECT_EQ(dress.getType(), TR_DRESS);
  EXPECT_EQ(dress.getIndex(), 3);
  EXPECT_EQ(dress.getImageName(), addons + "dress.png");
  EXPECT_EQ(dress.getColors(), (std::list<tr_color_type>{TR_COLOR_7, TR_COLOR_WHITE}));
  EXPECT_EQ(dress.getPoints(), 50);
  EXPECT_EQ(dress.getExitDelay(), 1200);
  EXPECT_EQ(dress.getXOffset(), 12);
  EXPECT_EQ(dress.getYOffset(), 58);
  // A tall picture is shrunk into the slot; its start position is the slot's.
  EXPECT_EQ(dress.getMiniHeight(), 81);
  EXPECT_EQ(dress.getMiniWidth(), 40);
  EXPECT_DOUBLE_EQ(dress.getX(), 211.0);
  EXPECT_DOUBLE_EQ(dress.getY(), 584.0);
}

// At 120 x 30 the mini size equals the full size, whereas a constructed 120 x 60 piece is shrunk
// to 81 x 40. As nothing is shrunk, the start position from the text is kept.
TEST_F(ClothingReader, KeepsWidePicturesAtFullSizeAndOtherPointsAtTwentyFive) {
  Clothing scarf;
  ASSERT_EQ(read("<TYPE> 10 </TYPE> <IMAGE> dress.png </IMAGE> <COLOR_COUNT> 1 </COLOR_COUNT> <COLORS> 3 "
                 "</COLORS> <WIDTH> 120 </WIDTH> <HEIGHT> 30 </HEIGHT> <STARTX> 250 </STARTX> <STARTY> 500 "
                 "</STARTY> </CLOTHING>",
                 scarf),
            0);
  EXPECT_EQ(scarf.getMiniWidth(), 120);
  EXPECT_EQ(scarf.getMiniHeight(), 30);
  EXPECT_DOUBLE_EQ(scarf.getX(), 250.0);
  EXPECT_EQ(scarf.getPoints(), 25);
  EXPECT_EQ(scarf.getExitDelay(), 1000);
}

// The cases pair a description with the log line that must explain its refusal. The count has to
// come before the colours, and picture names with a slash, a back-slash or leading dots are turned
// down. The text with NUL bytes is given its length of 77, since a string made from the bare
// literal would stop at the first NUL.
TEST_F(ClothingReader, RefusesBadOrIncompleteDescriptions) {
  struct Case {
    const char* what;
    std::string text;
    const char* log_line;
  } cases[] = {
      {"colours before their count", "<COLORS> 7 </COLORS> </CLOTHING>",
       "Error: color count is not set, or is set to zero"},
      {"a zero colour count", "<COLOR_COUNT> 0 </COLOR_COUNT> <COLORS> </COLORS> </CLOTHING>",
       "Error: color count is not set, or is set to zero"},
      {"an unknown tag", "<NAME> x </NAME> <SHINE> 3 </SHINE> </CLOTHING>", "Unknown tag: <SHINE>"},
      {"input ending before the end tag", GOOD_DRESS.substr(0, GOOD_DRESS.find("</CLOTHING>")),
       "ended before </CLOTHING>"},
      {"input ending inside a field", "<NAME> gowns </NAME> <WIDTH> 60", "ended before </CLOTHING>"},
      {"a picture in a sub-folder", "<IMAGE> sub/dress.png </IMAGE> </CLOTHING>",
       "Refused add-on image name"},
      {"a picture above the folder", "<IMAGE> ..dress.png </IMAGE> </CLOTHING>", "Refused add-on image name"},
      {"an absolute picture path", "<IMAGE> /etc/passwd </IMAGE> </CLOTHING>", "Refused add-on image name"},
      {"a back-slash path", "<IMAGE> sub\\dress.png </IMAGE> </CLOTHING>", "Refused add-on image name"},
      {"NUL bytes before the picture name",
       std::string("<IMAGE> \0\0dress.png </IMAGE> <TYPE> 1 </TYPE> <COLOR_COUNT> 1 </COLOR_COUNT> ", 77) +
           "<COLORS> 2 </COLORS> <WIDTH> 10 </WIDTH> <HEIGHT> 10 </HEIGHT> </CLOTHING>",
       "Refused add-on image name"},
      {"a missing picture",
       "<IMAGE> nothing.png </IMAGE> <TYPE> 1 </TYPE> <COLOR_COUNT> 1 </COLOR_COUNT> "
       "<COLORS> 2 </COLORS> <WIDTH> 10 </WIDTH> <HEIGHT> 10 </HEIGHT> </CLOTHING>",
       "Failed to locate image file: "},
      {"a value that is no number", "<TYPE> hat </TYPE> </CLOTHING>", "Bad value for tag <TYPE>"},
      {"a colour out of range", "<COLOR_COUNT> 1 </COLOR_COUNT> <COLORS> 18 </COLORS> </CLOTHING>",
       "Unknown color: 18"},
      {"a kind out of range",
       "<IMAGE> dress.png </IMAGE> <TYPE> 12 </TYPE> <WIDTH> 10 </WIDTH> <HEIGHT> 10 "
       "</HEIGHT> </CLOTHING>",
       "Unknown clothing type: 12"},
      {"a negative kind",
       "<IMAGE> dress.png </IMAGE> <TYPE> -1 </TYPE> <WIDTH> 10 </WIDTH> <HEIGHT> 10 </HEIGHT> </CLOTHING>",
       "Unknown clothing type: -1"},
      {"a kind far out of range",
       "<IMAGE> dress.png </IMAGE> <TYPE> 99999 </TYPE> <WIDTH> 10 </WIDTH> <HEIGHT> 10 </HEIGHT> "
       "</CLOTHING>",
       "Unknown clothing type: 99999"},
      {"no picture size", "<IMAGE> dress.png </IMAGE> <TYPE> 1 </TYPE> </CLOTHING>",
       "Picture size is not set"},
      {"no colours at all",
       "<IMAGE> dress.png </IMAGE> <TYPE> 1 </TYPE> <WIDTH> 10 </WIDTH> <HEIGHT> 10 </HEIGHT> </CLOTHING>",
       "has no colours"},
      {"a colour count whose colours never come",
       "<IMAGE> dress.png </IMAGE> <TYPE> 1 </TYPE> <COLOR_COUNT> 1 </COLOR_COUNT> <WIDTH> 10 </WIDTH> "
       "<HEIGHT> 10 </HEIGHT> </CLOTHING>",
       "has no colours"},
  };
  for (const Case& c : cases) {
    // The search starts at the log's length before the read. Several cases expect the same
    // message, and an earlier one would otherwise satisfy a later case.
    size_t logged = model_test::logText().size();
    Clothing piece;
    EXPECT_EQ(read(c.text, piece), -1) << c.what;
    EXPECT_NE(model_test::logText().find(c.log_line, logged), std::string::npos) << c.what;
    // A refused piece must end up without a picture, even where the picture itself was fine and a
    // later check failed.
    EXPECT_EQ(piece.getGraphic(), nullptr) << c.what;
  }
}

}  // namespace
