// The generated clothing sheets and power-ups against the picture inventory:
// sizes, alpha, every listed cell filled (and nothing outside the cells),
// each piece showing its colours, and each piece fitting the doll where the
// game puts it.
#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ClothingPictures.h"
#include "DollFigures.h"
#include "ImageFiles.h"
#include "Palette.h"
#include "PaletteMetrics.h"
#include "TestEnv.h"
#include "TrendoraTypes.h"

namespace {

// One parsed entry of a sheet's cell list. The index is the number written in the list, not the
// position in the vector, and the two part company after a gap.
struct InventoryCell {
  int index, x, y;  // y counted up from the bottom row
  std::vector<int> colors;
};

struct InventorySheet {
  const char* name;
  // The offsets give the place of a cell's top-left corner on the doll, y counted down, while cell
  // positions inside the sheet count y up. A baseball cap of 44 x 27 at offset 32,3 covers columns
  // 32 to 75 and rows 3 to 29 of the doll.
  int sheet_width, sheet_height, cell_width, cell_height, offset_x, offset_y;
  tr_clothing_type kind;
  // Indexes may skip numbers. pebblebeach_hats has no 5, so the place at 395,0 belongs to no cell
  // and has to stay fully transparent.
  const char* cells;  // "index:x,y:colour[+colour...]" separated by spaces
};

// The clothing sheets as the inventory lists them, cell by cell.
const InventorySheet SHEETS[] = {
    {"baseball_caps", 1024, 32, 44, 27, 32, 3, TR_HAT,
     "0:0,0:0 1:44,0:1 2:88,0:2 3:132,0:3 4:176,0:4 5:220,0:5 6:264,0:6 7:308,0:7 8:352,0:8 9:396,0:9 "
     "10:440,0:10 11:484,0:11 12:528,0:12 13:572,0:13 14:616,0:14 15:660,0:15 16:704,0:16 17:748,0:17"},
    {"floppyhats", 512, 128, 73, 43, 11, 9, TR_HAT,
     "0:0,0:16 1:73,0:12+13 2:146,0:8+15 3:219,0:9+2 4:292,0:11+4 5:365,0:7+4 6:438,0:17+10 7:0,43:0+3 "
     "8:73,43:14+12 9:146,43:13+8 10:219,43:4+11 11:292,43:2+9 12:365,43:15+12 13:438,43:9+17"},
    {"headbands", 1024, 32, 31, 25, 38, 11, TR_HAT,
     "0:0,7:0 1:31,7:1 2:62,7:2 3:93,7:3 4:124,7:4 5:155,7:5 6:186,7:6 7:217,7:7 8:248,7:8 9:279,7:9 "
     "10:310,7:10 11:341,7:11 12:372,7:12 13:403,7:13 14:434,7:14 15:465,7:15 16:496,7:16 17:527,7:17"},
    {"pebblebeach_hats", 512, 128, 79, 42, 11, 6, TR_HAT,
     "0:0,0:0 1:79,0:1 2:158,0:2 3:237,0:3 4:316,0:4 6:0,42:6 7:79,42:7 8:158,42:8 9:237,42:9 10:316,42:10 "
     "11:395,42:11 12:0,84:12 13:79,84:13 14:158,84:14 15:237,84:15 16:316,84:16 17:395,84:17"},
    {"summerhats", 1024, 64, 79, 49, 5, 9, TR_HAT,
     "0:0,0:2+0 1:79,0:4+0 2:158,0:7+0 3:237,0:8+0 4:316,0:9+0 5:395,0:11+0 6:474,0:12+0 7:553,0:13+0 "
     "8:632,0:14+0 9:711,0:15+0 10:790,0:16 11:869,0:17+0"},
    {"croptops", 1024, 64, 39, 37, 30, 61, TR_TOP,
     "0:0,0:16 1:39,0:14+12 2:78,0:17+2 3:117,0:7+2 4:156,0:17+7 5:195,0:9+2 6:234,0:17+10 7:273,0:15+12 "
     "8:312,0:8+4 9:351,0:7+4 10:390,0:2+12 11:429,0:12+13 12:468,0:4+0 13:507,0:8+15 14:546,0:3+0 "
     "15:585,0:15+17 16:624,0:2+9+16 17:663,0:11+7 18:702,0:3+11 19:741,0:6+14 20:780,0:6+17 21:819,0:2+6 "
     "22:858,0:7+6 23:897,0:10+6 24:936,0:13+8 25:975,0:11+4"},
    {"golfshirts", 1024, 64, 38, 53, 31, 55, TR_TOP,
     "0:0,0:0 1:38,0:1 2:76,0:2 3:114,0:3 4:152,0:4 5:190,0:5 6:228,0:6 7:266,0:7 8:304,0:8 9:342,0:9 "
     "10:380,0:10 11:418,0:11 12:456,0:12 13:494,0:13 14:532,0:14 15:570,0:15 16:608,0:16 17:646,0:17"},
    {"shirts1", 1024, 64, 37, 47, 32, 61, TR_TOP,
     "0:1,17:0 1:38,17:1 2:75,17:2 3:112,17:3 4:149,17:4 5:186,17:5 6:223,17:6 7:260,17:7 8:297,17:8 "
     "9:334,17:9 10:371,17:10 11:408,17:11 12:445,17:12 13:482,17:13 14:519,17:14 15:556,17:15 16:593,17:16 "
     "17:630,17:17"},
    {"shelltops", 1024, 64, 29, 53, 40, 55, TR_TOP,
     "0:0,0:0 1:29,0:1 2:58,0:2 3:87,0:3 4:116,0:4 5:145,0:5 6:174,0:6 7:203,0:7 8:232,0:8 9:261,0:9 "
     "10:290,0:10 11:319,0:11 12:348,0:12 13:377,0:13 14:406,0:14 15:435,0:15 16:464,0:16 17:493,0:17"},
    {"tanktops", 512, 64, 29, 36, 40, 62, TR_TOP,
     "0:0,0:0 1:29,0:1 2:58,0:2 3:87,0:3 4:116,0:4 6:145,0:6 7:174,0:7 8:203,0:8 9:232,0:9 10:261,0:10 "
     "11:290,0:11 12:319,0:12 13:348,0:13 14:377,0:14 15:406,0:15 16:435,0:16 17:464,0:17"},
    {"capri_pants", 1024, 64, 42, 62, 28, 103, TR_BOTTOM,
     "0:0,2:0 1:42,2:1 2:84,2:2 3:126,2:3 4:168,2:4 5:210,2:5 6:252,2:6 7:294,2:7 8:336,2:8 9:378,2:9 "
     "10:420,2:10 11:462,2:11 12:504,2:12 13:546,2:13 14:588,2:14 15:630,2:15 16:672,2:16 17:714,2:17"},
    {"medskirts", 1024, 64, 37, 41, 32, 103, TR_BOTTOM,
     "0:0,0:0 1:37,0:1 2:74,0:2 3:111,0:3 4:148,0:4 5:185,0:5 6:222,0:6 7:259,0:7 8:296,0:8 9:333,0:9 "
     "10:370,0:10 11:407,0:11 12:444,0:12 13:481,0:13 14:518,0:14 15:555,0:15 16:592,0:16 17:629,0:17"},
    {"longskirts", 1024, 128, 48, 75, 25, 103, TR_BOTTOM,
     "0:0,0:0 1:48,0:1 2:96,0:2 3:144,0:3 4:192,0:4 5:240,0:5 6:288,0:6 7:336,0:7 8:384,0:8 9:432,0:9 "
     "10:480,0:10 11:528,0:11 12:576,0:12 13:624,0:13 14:672,0:14 15:720,0:15 16:768,0:16 17:816,0:17"},
    {"pants", 1024, 128, 48, 75, 24, 103, TR_BOTTOM,
     "0:0,0:0 1:48,0:1 2:96,0:2 3:144,0:3 4:192,0:4 5:240,0:5 6:288,0:6 7:336,0:7 8:384,0:8 9:432,0:9 "
     "10:480,0:10 11:528,0:11 12:576,0:12 13:624,0:13 14:672,0:14 15:720,0:15 16:768,0:16 17:816,0:17"},
    {"shorts", 1024, 64, 36, 41, 32, 103, TR_BOTTOM,
     "0:0,0:0 1:36,0:1 2:72,0:2 3:108,0:3 4:144,0:4 5:180,0:5 6:216,0:6 7:252,0:7 8:288,0:8 9:324,0:9 "
     "10:360,0:10 11:396,0:11 12:432,0:12 13:468,0:13 14:504,0:14 15:540,0:15 16:576,0:16 17:612,0:17"},
    {"sweats", 1024, 128, 54, 77, 22, 103, TR_BOTTOM,
     "0:0,0:0 1:54,0:1 2:108,0:2 3:162,0:3 4:216,0:4 6:324,0:6 7:378,0:7 8:432,0:8 9:486,0:9 10:540,0:10 "
     "11:594,0:11 12:648,0:12 13:702,0:13 14:756,0:14 15:810,0:15 16:864,0:16 17:918,0:17"},
    {"boots", 512, 128, 70, 42, 18, 162, TR_SHOES,
     "0:0,0:0 1:70,0:1 2:140,0:2 3:210,0:3 4:280,0:4 6:420,0:6 7:0,42:7 8:70,42:8 9:140,42:9 10:210,42:10 "
     "11:280,42:11 12:350,42:12 13:420,42:13 14:0,84:14 15:70,84:15 16:140,84:16 17:210,84:17"},
    {"sandals", 512, 128, 71, 26, 17, 178, TR_SHOES,
     "0:0,0:0 1:71,0:1 2:142,0:2 3:213,0:3 4:284,0:4 6:426,0:6 7:0,26:7 8:71,26:8 9:142,26:9 10:213,26:10 "
     "11:284,26:11 12:355,26:12 13:426,26:13 14:0,52:14 15:71,52:15 16:142,52:16 17:213,52:17"},
    {"slides", 512, 128, 70, 25, 18, 179, TR_SHOES,
     "0:0,0:0 1:70,0:1 2:140,0:2 3:210,0:3 4:280,0:4 6:420,0:6 7:0,25:7 8:70,25:8 9:140,25:9 10:210,25:10 "
     "11:280,25:11 12:350,25:12 13:420,25:13 14:0,50:14 15:70,50:15 16:140,50:16 17:210,50:17"},
    {"slippers", 512, 128, 71, 24, 17, 180, TR_SHOES,
     "0:0,0:0 1:71,0:1 2:142,0:2 3:213,0:3 4:284,0:4 6:426,0:6 7:0,24:7 8:71,24:8 9:142,24:9 10:213,24:10 "
     "11:284,24:11 12:355,24:12 13:426,24:13 14:0,48:14 15:71,48:15 16:142,48:16 17:213,48:17"},
    {"sneakers", 512, 128, 73, 34, 16, 170, TR_SHOES,
     "0:0,94:0 1:73,94:1 2:146,94:2 3:219,94:3 4:292,94:4 5:365,94:5 6:438,94:6 7:0,60:7 8:73,60:8 "
     "9:146,60:9 10:219,60:10 11:292,60:11 12:365,60:12 13:438,60:13 14:0,26:14 15:73,26:15 16:146,26:16 "
     "17:219,26:17"},
    {"purses1", 1024, 64, 33, 46, 16, 118, TR_PURSE,
     "0:0,0:0 1:33,0:1 2:66,0:2 3:99,0:3 4:132,0:4 5:165,0:5 6:198,0:6 7:231,0:7 8:264,0:8 9:297,0:9 "
     "10:330,0:10 11:363,0:11 12:396,0:12 13:429,0:13 14:462,0:14 15:495,0:15 16:528,0:16 17:561,0:17"},
    {"purses2", 512, 64, 16, 56, 33, 61, TR_PURSE_2,
     "0:0,0:0 1:16,0:1 2:32,0:2 3:48,0:3 4:64,0:4 5:80,0:5 6:96,0:6 7:112,0:7 8:128,0:8 9:144,0:9 "
     "10:160,0:10 11:176,0:11 12:192,0:12 13:208,0:13 14:224,0:14 15:240,0:15 16:256,0:16 17:272,0:17"},
};

// Turns the compact cell text into structures, one whitespace-separated item at a time.
// "3:117,0:7+2" becomes index 3, x 117, y 0 and the colours 7 and 2. The adjacent string literals
// are joined by the compiler, so a line of the table must end in a space or two items run
// together.
std::vector<InventoryCell> cellsOf(const InventorySheet& sheet) {
  std::vector<InventoryCell> cells;
  std::istringstream in(sheet.cells);
  std::string item;
  while (in >> item) {
    InventoryCell cell;
    char colon, comma;
    std::istringstream fields(item);
    // Reading an int stops at the first character that is not a digit, and the char reads then
    // swallow the punctuation. The separators are not checked, so a wrong one goes unnoticed here.
    fields >> cell.index >> colon >> cell.x >> comma >> cell.y >> colon;
    std::string colours;
    fields >> colours;
    // Splits the colour part at each plus sign: "2+9+16" gives three numbers. std::stoi throws on
    // a piece that does not start with a number, which fails the running test.
    std::istringstream split(colours);
    std::string one;
    while (std::getline(split, one, '+')) cell.colors.push_back(std::stoi(one));
    cells.push_back(cell);
  }
  return cells;
}

// Where each line may reach on the 100 x 204 doll rectangle (x right, y down).
struct BodyBox {
  const char* name;
  // All four bounds are inclusive; a pixel on x1 or y1 still belongs to the box.
  int x0, x1, y0, y1;
};
// Every box equals the sheet's cell laid at its offset, for example boots: 18 + 70 - 1 = 87 and
// 162 + 42 - 1 = 203. A change to a cell size or an offset in SHEETS therefore needs the same
// change here, and a new sheet needs an entry of its own.
const BodyBox BOXES[] = {
    {"baseball_caps", 32, 75, 3, 29},    {"floppyhats", 11, 83, 9, 51},     {"headbands", 38, 68, 11, 35},
    {"pebblebeach_hats", 11, 89, 6, 47}, {"summerhats", 5, 83, 9, 57},      {"croptops", 30, 68, 61, 97},
    {"golfshirts", 31, 68, 55, 107},     {"shirts1", 32, 68, 61, 107},      {"shelltops", 40, 68, 55, 107},
    {"tanktops", 40, 68, 62, 97},        {"capri_pants", 28, 69, 103, 164}, {"medskirts", 32, 68, 103, 143},
    {"longskirts", 25, 72, 103, 177},    {"pants", 24, 71, 103, 177},       {"shorts", 32, 67, 103, 143},
    {"sweats", 22, 75, 103, 179},        {"boots", 18, 87, 162, 203},       {"sandals", 17, 87, 178, 203},
    {"slides", 18, 87, 179, 203},        {"slippers", 17, 87, 180, 203},    {"sneakers", 16, 88, 170, 203},
    {"purses1", 16, 48, 118, 163},       {"purses2", 33, 48, 61, 116},
};

// A picture with a single cell in its bottom-left corner; the rest of the sheet is padding that
// must stay transparent.
struct PowerUp {
  const char* file;
  int sheet_width, sheet_height, cell_width, cell_height;
};
const PowerUp POWER_UPS[] = {
    {"bleach.png", 32, 64, 32, 51},
    {"scissors.png", 64, 32, 49, 32},
    {"creditcard.png", 64, 32, 45, 28},
    {"giftbox.png", 64, 64, 41, 38},
};

// v & (v - 1) clears the lowest set bit, so only a power of two leaves nothing: 512 & 511 is 0,
// but 96 & 95 is 64. Zero would pass that step as well and is ruled out first.
bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Generates the pictures once for the whole suite, and the tests then only read them. The outcome
// is kept in a flag instead of being asserted during set-up, which is why each test of this
// fixture begins by asserting it.
class ClothingPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Paths are built by plain concatenation, so the root has to end in a slash.
    _root = test_env::makeTempDirectory("clothing") + "/";
    _ok = generateClothingPictures(_root + "Resources/");
  }

  static std::string texture(const std::string& file) { return _root + "Resources/Textures/" + file; }

  // Decodes a generated picture, failing the test when it is not 8-bit RGBA.
  static bool load(const std::string& file, RgbaImage& image) {
    // A picture that cannot be decoded gives false and callers skip it. A wrong bit depth or
    // colour type is reported as a failure but still gives true, so the remaining checks run on
    // the decoded pixels.
    PngInfo info;
    if (!decodePng(test_env::readFile(texture(file)), info, image)) {
      ADD_FAILURE() << file << " is missing or not a readable PNG";
      return false;
    }
    EXPECT_EQ(info.bit_depth, 8) << file;
    // In a PNG header, colour type 6 means truecolour with alpha.
    EXPECT_EQ(info.color_type, 6) << file << " must carry an alpha channel";
    return true;
  }

  static std::string _root;
  static bool _ok;
};

std::string ClothingPictures::_root;
bool ClothingPictures::_ok = false;

// Rows from the top of a bottom-left cell.
int cellTop(const InventorySheet& sheet, const InventoryCell& cell) {
  // Flips the inventory's upward y into a row counted from the top. For sneakers, cell 0 has y 94
  // and gives 128 - 94 - 34 = 0, the top row, while cell 14 has y 26 and gives row 68.
  return sheet.sheet_height - cell.y - sheet.cell_height;
}

// Marks the area of every listed cell in a mask the size of the sheet, then counts the visible
// pixels that fall outside the mask.
TEST_F(ClothingPictures, EverySheetHasItsSizeAlphaAndNothingOutsideItsCells) {
  ASSERT_TRUE(_ok);
  for (const InventorySheet& sheet : SHEETS) {
    RgbaImage image;
    if (!load(std::string(sheet.name) + ".png", image)) continue;
    EXPECT_EQ(image.width, sheet.sheet_width) << sheet.name;
    EXPECT_EQ(image.height, sheet.sheet_height) << sheet.name;
    EXPECT_TRUE(isPowerOfTwo(image.width) && isPowerOfTwo(image.height)) << sheet.name;
    // EXPECT only records a failure, so a picture of the wrong size has to be skipped by hand
    // before the table's cell positions are used on it.
    if (image.width != sheet.sheet_width || image.height != sheet.sheet_height) continue;
    std::vector<bool> inside(static_cast<size_t>(image.width) * image.height, false);
    for (const InventoryCell& cell : cellsOf(sheet)) {
      // Both limits are asserted before the mask is written, since a cell past the right or top
      // edge would mark pixels in another row or outside the vector. A failure here ends the whole
      // test, not just this sheet.
      ASSERT_LE(cell.x + sheet.cell_width, image.width) << sheet.name << " cell " << cell.index;
      ASSERT_GE(cellTop(sheet, cell), 0) << sheet.name << " cell " << cell.index;
      for (int y = 0; y < sheet.cell_height; ++y)
        for (int x = 0; x < sheet.cell_width; ++x)
          inside[static_cast<size_t>(cellTop(sheet, cell) + y) * image.width + cell.x + x] = true;
    }
    // Any alpha above zero counts, so even a faint anti-aliased fringe crossing a cell border
    // fails the sheet.
    int stray = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (!inside[static_cast<size_t>(y) * image.width + x] && image.at(x, y)[3] != 0) ++stray;
    EXPECT_EQ(stray, 0) << sheet.name << ": pixels outside the listed cells (or in a missing index's cell)";
  }
}

// Looks at each cell on its own: enough solid pixels, more than one shade, and a visible share of
// every colour listed for the piece.
TEST_F(ClothingPictures, EveryCellHoldsAPieceShowingEachOfItsColours) {
  ASSERT_TRUE(_ok);
  for (const InventorySheet& sheet : SHEETS) {
    RgbaImage image;
    // A size mismatch is passed over without a message here because the size test already reports
    // it.
    if (!load(std::string(sheet.name) + ".png", image) || image.width != sheet.sheet_width ||
        image.height != sheet.sheet_height)
      continue;
    for (const InventoryCell& cell : cellsOf(sheet)) {
      // Holds pointers into the decoded picture rather than copies, so the image must stay alive
      // and unchanged while the list is in use.
      std::vector<const uint8_t*> opaque;
      for (int y = 0; y < sheet.cell_height; ++y)
        for (int x = 0; x < sheet.cell_width; ++x) {
          const uint8_t* px = image.at(cell.x + x, cellTop(sheet, cell) + y);
          // Only pixels at least half opaque count, which keeps soft edges out of the shares
          // computed below.
          if (px[3] >= 128) opaque.push_back(px);
        }
      const double area = static_cast<double>(sheet.cell_width) * sheet.cell_height;
      // A tank top cell has 29 * 36 = 1044 pixels, so at least 84 of them must be solid.
      EXPECT_GE(opaque.size(), area * 0.08) << sheet.name << " cell " << cell.index << " is nearly empty";
      // Compares red and green with the first solid pixel; a difference in blue alone does not
      // count as shading. With no solid pixels the loop never runs, opaque[0] is not touched, and
      // the expectation below fails.
      bool varied = false;
      for (const uint8_t* px : opaque) varied = varied || px[0] != opaque[0][0] || px[1] != opaque[0][1];
      EXPECT_TRUE(varied) << sheet.name << " cell " << cell.index << " is one flat colour";
      // Each colour of the piece covers a fair share of it, close to the
      // palette's own value (the shading spreads the rest).
      for (int colour : cell.colors) {
        const PaletteColor& want = paletteColor(colour);
        const unsigned char target[3] = {want.r, want.g, want.b};
        int close = 0;
        for (const uint8_t* px : opaque) close += colorDifference(px, target) < 10.0 ? 1 : 0;
        // The share is rounded down and one is added: 510 solid pixels require 30 + 1 = 31 close
        // ones. The added one also makes an empty cell fail, where the share alone would be 0.
        EXPECT_GE(close, static_cast<int>(opaque.size() * 0.06) + 1)
            << sheet.name << " cell " << cell.index << " hardly shows colour " << colour << " (" << want.name
            << "): " << close << " of " << opaque.size() << " pixels";
      }
    }
  }
}

// Applies the cell rule to the single-cell sheets, with the cell's extent worked out directly
// instead of through a mask.
TEST_F(ClothingPictures, PowerUpsFillTheirBottomLeftCellOnly) {
  ASSERT_TRUE(_ok);
  for (const PowerUp& p : POWER_UPS) {
    RgbaImage image;
    if (!load(p.file, image)) continue;
    ASSERT_EQ(image.width, p.sheet_width) << p.file;
    ASSERT_EQ(image.height, p.sheet_height) << p.file;
    // The cell sits on the bottom edge, so it begins this many rows down: bleach.png gives 64 - 51
    // = 13, and rows 13 to 63 belong to the cell. For scissors.png the result is 0, as the cell is
    // as tall as the sheet.
    const int top = p.sheet_height - p.cell_height;
    int opaque = 0, stray = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        const bool in_cell = x < p.cell_width && y >= top;
        const uint8_t alpha = image.at(x, y)[3];
        // Pixels inside the cell with an alpha from 1 to 127 count neither as filled nor as stray.
        if (in_cell && alpha >= 128) ++opaque;
        if (!in_cell && alpha != 0) ++stray;
      }
    // Integer arithmetic: bleach.png needs 32 * 51 / 3 = 544 solid pixels.
    EXPECT_GE(opaque, p.cell_width * p.cell_height / 3) << p.file;
    EXPECT_EQ(stray, 0) << p.file;
  }
}

// Generates a second set in another directory and compares the files byte for byte, so a change in
// PNG encoding or metadata fails as surely as a changed pixel.
TEST_F(ClothingPictures, GenerationIsDeterministic) {
  ASSERT_TRUE(_ok);
  const std::string again = test_env::makeTempDirectory("clothing_again") + "/Resources/";
  ASSERT_TRUE(generateClothingPictures(again));
  std::vector<std::string> files;
  for (const InventorySheet& sheet : SHEETS) files.push_back(std::string(sheet.name) + ".png");
  for (const PowerUp& p : POWER_UPS) files.push_back(p.file);
  for (const std::string& file : files)
    EXPECT_EQ(test_env::readFile(texture(file)), test_env::readFile(again + "Textures/" + file)) << file;
}

// ---- fit on the doll --------------------------------------------------------

// Alpha of a doll-sized picture (100 x 204), from a Cairo drawing.
std::vector<uint8_t> dollMask(const std::function<void(cairo_t*)>& draw) {
  // An A8 surface keeps one alpha byte per pixel and starts fully transparent, so whatever is not
  // drawn reads as 0.
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_A8, DOLL_FIGURE_WIDTH, DOLL_FIGURE_HEIGHT);
  cairo_t* cr = cairo_create(surface);
  draw(cr);
  cairo_destroy(cr);
  // Cairo requires a flush before the pixel memory is read directly.
  cairo_surface_flush(surface);
  std::vector<uint8_t> alpha(static_cast<size_t>(DOLL_FIGURE_WIDTH) * DOLL_FIGURE_HEIGHT);
  // Cairo may pad its rows, so the source is addressed by stride while the copy is packed at
  // exactly the figure's width.
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < DOLL_FIGURE_HEIGHT; ++y)
    for (int x = 0; x < DOLL_FIGURE_WIDTH; ++x) alpha[y * DOLL_FIGURE_WIDTH + x] = data[y * stride + x];
  // The pixel memory belongs to the surface, which can therefore go only after the copy is
  // finished.
  cairo_surface_destroy(surface);
  return alpha;
}

// The colour itself is lost in an alpha-only surface. What matters is that the source is opaque,
// so pixels wholly inside the part reach 255 and those on its edge stay lower.
std::vector<uint8_t> partMask(DollPart part) {
  return dollMask([=](cairo_t* cr) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    fillDollPart(cr, part, 0, 0);
  });
}

// Gives null for a name without a box; the caller asserts on that, so a sheet added without its
// box stops the fit test.
const BodyBox* boxOf(const std::string& name) {
  for (const BodyBox& box : BOXES)
    if (name == box.name) return &box;
  return nullptr;
}

// Lays every piece on an empty doll-sized mask at its sheet's offset, then compares that mask with
// the body part the clothing type must hide. Only alpha matters here.
TEST_F(ClothingPictures, EveryPieceOnADollStaysInItsBodyPartAndCoversWhatItMust) {
  ASSERT_TRUE(_ok);
  const std::vector<uint8_t> bra = partMask(DOLL_PART_BRA), briefs = partMask(DOLL_PART_BRIEFS),
                             feet = partMask(DOLL_PART_FEET), crown = partMask(DOLL_PART_CROWN),
                             hand = partMask(DOLL_PART_HAND);
  for (const InventorySheet& sheet : SHEETS) {
    RgbaImage image;
    if (!load(std::string(sheet.name) + ".png", image) || image.width != sheet.sheet_width ||
        image.height != sheet.sheet_height)
      continue;
    const BodyBox* box = boxOf(sheet.name);
    ASSERT_NE(box, nullptr) << sheet.name;
    for (const InventoryCell& cell : cellsOf(sheet)) {
      // The piece as the game places it: its cell's top-left at the offset.
      std::vector<uint8_t> worn(static_cast<size_t>(DOLL_FIGURE_WIDTH) * DOLL_FIGURE_HEIGHT, 0);
      int outside_box = 0;
      for (int y = 0; y < sheet.cell_height; ++y)
        for (int x = 0; x < sheet.cell_width; ++x) {
          const uint8_t alpha = image.at(cell.x + x, cellTop(sheet, cell) + y)[3];
          if (alpha == 0) continue;
          // Moves a pixel from the cell to the doll: pixel 5,10 of a boots cell lands at 18 + 5 =
          // 23 across and 162 + 10 = 172 down.
          const int dx = sheet.offset_x + x, dy = sheet.offset_y + y;
          // The two size checks also protect the write into the mask, in case a box in the table
          // is larger than the doll.
          if (dx < box->x0 || dx > box->x1 || dy < box->y0 || dy > box->y1 || dx >= DOLL_FIGURE_WIDTH ||
              dy >= DOLL_FIGURE_HEIGHT) {
            ++outside_box;
            continue;
          }
          worn[dy * DOLL_FIGURE_WIDTH + dx] = alpha;
        }
      EXPECT_EQ(outside_box, 0) << sheet.name << " piece " << cell.index << " leaves its body part";
      // What must be hidden under the piece, or touched by it.
      const std::vector<uint8_t>* must = nullptr;
      // Clothes have to hide their body part completely; a purse in the hand only has to overlap
      // it.
      bool cover_all = true;
      switch (sheet.kind) {
        case TR_HAT:
          must = &crown;
          break;
        case TR_TOP:
          must = &bra;
          break;
        case TR_BOTTOM:
          must = &briefs;
          break;
        case TR_SHOES:
          must = &feet;
          break;
        case TR_PURSE:
          must = &hand;
          cover_all = false;
          break;
        // Leaves the pointer null. The second purse type is dealt with before the pointer is
        // needed, and any other type without a case stops at the assertion.
        default:
          break;
      }
      if (sheet.kind == TR_PURSE_2) {
        // The strap starts on the shoulder and the bag reaches the hip.
        bool shoulder = false, hip = false;
        // One pixel at least half opaque is enough in each zone: columns 40 to 49, with rows 61 to
        // 64 for the shoulder and 105 to 114 for the hip.
        for (int x = 40; x < 50; ++x) {
          for (int y = 61; y < 65; ++y) shoulder = shoulder || worn[y * DOLL_FIGURE_WIDTH + x] >= 128;
          for (int y = 105; y < 115; ++y) hip = hip || worn[y * DOLL_FIGURE_WIDTH + x] >= 128;
        }
        EXPECT_TRUE(shoulder && hip) << sheet.name << " piece " << cell.index;
        continue;
      }
      ASSERT_NE(must, nullptr) << sheet.name;
      int needed = 0, covered = 0;
      for (size_t i = 0; i < worn.size(); ++i) {
        // Only pixels almost fully inside the body part must be covered. Its anti-aliased rim is
        // left out, since a piece that follows the outline exactly would be soft there too.
        if ((*must)[i] < 250) continue;
        ++needed;
        covered += worn[i] >= 128 ? 1 : 0;
      }
      // Without this an empty body mask would pass, as 0 covered equals 0 needed.
      ASSERT_GT(needed, 0);
      // A purse needs a fifth of the hand, rounded down: of 60 hand pixels, 12 are enough.
      if (cover_all)
        EXPECT_EQ(covered, needed) << sheet.name << " piece " << cell.index << " leaves " << needed - covered
                                   << " pixels of the doll showing";
      else
        EXPECT_GE(covered, needed / 5) << sheet.name << " piece " << cell.index << " does not reach the hand";
    }
  }
}

// Draws each doll on a larger canvas, checks her outline against the inner rectangle, and compares
// her pixels with those of all the dolls drawn before her.
TEST(DollFigures, TenDifferentFiguresStandInsideTheirRectangleOnItsBottomEdge) {
  std::vector<std::vector<uint8_t>> figures;
  for (int doll = 0; doll < DOLL_FIGURE_COUNT; ++doll) {
    // Drawn with a margin, to see anything that strays outside the rectangle.
    const int margin = 20, w = DOLL_FIGURE_WIDTH + 2 * margin, h = DOLL_FIGURE_HEIGHT + 2 * margin;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    drawDollFigure(cr, doll, margin, margin);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo stores ARGB32 as a native 32-bit value, so on a little-endian machine the alpha is the
    // fourth byte.
    auto alpha = [&](int x, int y) { return data[y * stride + x * 4 + 3]; };
    // top_row stays -1 when nothing solid is found, which then fails the lower limit of 3.
    int stray = 0, top_row = -1;
    bool on_floor = false;
    std::vector<uint8_t> pixels;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool inside =
            x >= margin && x < margin + DOLL_FIGURE_WIDTH && y >= margin && y < margin + DOLL_FIGURE_HEIGHT;
        if (!inside) {
          stray += alpha(x, y) != 0 ? 1 : 0;
          continue;
        }
        // Rows are scanned from the top down, so the first solid pixel found fixes the top of the
        // figure.
        if (alpha(x, y) >= 128 && top_row < 0) top_row = y - margin;
        // The feet must put a nearly opaque pixel in the last four rows, 200 to 203, between
        // columns 16 and 84.
        if (alpha(x, y) >= 200 && y - margin >= 200 && x - margin > 15 && x - margin < 85) on_floor = true;
        for (int c = 0; c < 4; ++c) pixels.push_back(data[y * stride + x * 4 + c]);
      }
    cairo_surface_destroy(surface);
    EXPECT_EQ(stray, 0) << "doll " << doll << " reaches outside her rectangle";
    EXPECT_GE(top_row, 3) << "doll " << doll;
    EXPECT_LE(top_row, 14) << "doll " << doll << ": hats expect the head's top near y 10";
    EXPECT_TRUE(on_floor) << "doll " << doll << " does not stand on the bottom edge";
    // Each pair is compared once, when the later doll is drawn. All the vectors have the same
    // length, so one index serves both.
    for (size_t other = 0; other < figures.size(); ++other) {
      size_t differing = 0;
      for (size_t i = 0; i < pixels.size(); ++i) differing += pixels[i] != figures[other][i] ? 1 : 0;
      // Counts bytes, not pixels: 100 * 204 * 4 = 81600 bytes per figure, of which more than 4080
      // have to differ.
      EXPECT_GT(differing, pixels.size() / 20) << "dolls " << other << " and " << doll << " look the same";
    }
    figures.push_back(pixels);
  }
}

}  // namespace
