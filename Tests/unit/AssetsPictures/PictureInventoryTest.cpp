// Every picture the game loads, checked against the inventory: file, format,
// sheet size, cells, transparency.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "PictureFiles.h"
#include "TestEnv.h"

using picture_test::generatedResources;
using picture_test::isPowerOfTwo;
using picture_test::loadPicture;

namespace {

enum Transparency {
  OPAQUE,  // PCX drawn as is
  KEYED,   // PCX whose pure black is see-through
  ALPHA    // RGBA PNG
};

// How strictly a cell's pixels are judged. What counts as see-through depends on the picture's
// Transparency: alpha 0 for ALPHA, pure black for KEYED, nothing at all for OPAQUE. For an OPAQUE
// picture INK therefore comes down to "at least two different pixels".
enum CellCheck {
  INK,      // not one flat colour and not see-through throughout
  VISIBLE,  // not see-through throughout (tiny cells)
  BLANK,    // one plain colour
};

// One rectangle of a sheet, in pixels. With bottom_left set, y is the distance from the sheet's
// bottom edge to the cell's bottom edge, so the first row from the top is height - y - h. The
// screen cell (y 212, h 600) in a 1024-row sheet starts at row 1024 - 212 - 600 = 212.
struct Cell {
  int x, y, w, h;
  bool bottom_left;  // y counted up from the bottom row
  CellCheck check;
};

// One expected file. An empty cells list means that only the file format, the sheet size and the
// background rule are checked.
struct Picture {
  const char* file;
  Transparency transparency;
  // The area the contents need, as a lower bound; the sheet itself also has to be a power of two
  // on both sides. A screen needs 112 + 800 = 912 by 212 + 600 = 812 pixels, which leads to a 1024
  // x 1024 sheet.
  int min_w, min_h;
  int sheet_w, sheet_h;
  std::vector<Cell> cells;
};

// These three helpers fix the order of Cell's fields, so that the tables stay short: whole and tl
// count rows from the top, bl counts them from the bottom. Only bl can ask for a check other than
// INK.
Cell whole(int w, int h) { return {0, 0, w, h, false, INK}; }
Cell tl(int x, int y, int w, int h) { return {x, y, w, h, false, INK}; }
Cell bl(int x, int y, int w, int h, CellCheck check = INK) { return {x, y, w, h, true, check}; }

// The margins are the same on opposite sides (112 + 800 + 112 and 212 + 600 + 212 both make 1024),
// so this cell covers the same pixels whether its rows are counted from the top or the bottom.
std::vector<Cell> screenCell() { return {bl(112, 212, 800, 600)}; }

// Two frames of 33 rows directly above each other, rows 62-94 and 95-127, which end at the bottom
// of a 128-row sheet.
std::vector<Cell> framePair(int w) { return {tl(0, 62, w, 33), tl(0, 95, w, 33)}; }

// Eighteen rows of 22 pixels, going down the sheet as the colour number rises. Colour 0 at y 488
// starts at sheet row 512 - 488 - 22 = 2, colour 1 at row 24, colour 17 at row 376.
// ColourStripShowsThePaletteRowByRow uses the same positions as 2 + 22 * colour, so the two must
// change together.
std::vector<Cell> tooltipCells() {
  std::vector<Cell> cells;
  for (int colour = 0; colour < 18; ++colour) cells.push_back(bl(0, 488 - 22 * colour, 128, 22));
  // The bottom two rows of the sheet, 510 and 511, which also must not be one flat colour.
  cells.push_back(bl(0, 0, 128, 2));
  return cells;
}

// Ten tags of 46 columns side by side fill columns 0-459, which is the 460 the inventory asks for.
// They stand on the bottom edge, so in the 32-row sheet they take up rows 2-31.
std::vector<Cell> bonusTagCells() {
  std::vector<Cell> cells;
  for (int i = 0; i < 10; ++i) cells.push_back(bl(46 * i, 0, 46, 30));
  return cells;
}

// Square frames that shrink from 15 pixels to 1, with corners counted from the bottom left. The
// first eleven stand in a row, each starting where the one before ends (16 + 15 = 31, 31 + 14 =
// 45). The last four, sizes 4 to 1, use the free room higher up at the right end.
std::vector<Cell> dropletFrames() {
  const int corners[15][2] = {{16, 0},  {31, 0},   {45, 0},   {58, 0},   {70, 0},
                              {81, 0},  {91, 0},   {100, 0},  {108, 0},  {115, 0},
                              {121, 0}, {118, 12}, {122, 13}, {125, 14}, {127, 15}};
  std::vector<Cell> cells;
  for (int i = 0; i < 15; ++i) {
    const int size = 15 - i;
    // A 1 x 1 frame is always one flat colour and could never pass INK, so the three smallest
    // frames only have to be visible.
    cells.push_back(bl(corners[i][0], corners[i][1], size, size, size <= 3 ? VISIBLE : INK));
  }
  return cells;
}

std::vector<Cell> mainMenuButtonCell() { return {tl(0, 0, 140, 303)}; }

// Pictures drawn by the screens generator, with their cells.
const std::vector<Picture>& screenInventory() {
  // Built on the first call and kept, so the returned reference stays valid and later calls give
  // the same vector.
  static const std::vector<Picture> pictures = {
      {"title.pcx", OPAQUE, 912, 812, 1024, 1024, screenCell()},
      {"mainmenu.pcx", OPAQUE, 912, 812, 1024, 1024, screenCell()},
      {"instructions.pcx", OPAQUE, 912, 812, 1024, 1024, screenCell()},
      {"highscores.pcx", OPAQUE, 912, 812, 1024, 1024, screenCell()},
      {"skilldialog.pcx", OPAQUE, 256, 175, 256, 256, {bl(0, 0, 256, 175)}},
      {"optionsdialog.pcx", OPAQUE, 512, 394, 512, 512, {bl(0, 0, 512, 394)}},
      {"profiledialog.pcx", OPAQUE, 396, 448, 512, 512, {bl(0, 0, 396, 448)}},
      {"downloaddialog.pcx", OPAQUE, 512, 256, 512, 256, {bl(0, 0, 512, 256)}},
      {"title_continue_button.pcx", OPAQUE, 256, 128, 256, 128, {whole(256, 128)}},
      {"title_continue_button_lit.pcx", OPAQUE, 256, 128, 256, 128, {whole(256, 128)}},
      {"mainmenubutton1.png", ALPHA, 140, 303, 256, 512, mainMenuButtonCell()},
      {"mainmenubutton1_lit.png", ALPHA, 140, 303, 256, 512, mainMenuButtonCell()},
      {"mainmenubutton2.png", ALPHA, 140, 303, 256, 512, mainMenuButtonCell()},
      {"mainmenubutton2_lit.png", ALPHA, 140, 303, 256, 512, mainMenuButtonCell()},
      {"mainmenubutton3.png", ALPHA, 140, 303, 256, 512, mainMenuButtonCell()},
      {"mainmenubutton3_lit.png", ALPHA, 140, 303, 256, 512, mainMenuButtonCell()},
      {"mainmenubutton4.png", ALPHA, 140, 303, 256, 512, mainMenuButtonCell()},
      {"mainmenubutton4_lit.png", ALPHA, 140, 303, 256, 512, mainMenuButtonCell()},
      {"mainmenubutton5.png", ALPHA, 140, 303, 256, 512, mainMenuButtonCell()},
      {"mainmenubutton5_lit.png", ALPHA, 140, 303, 256, 512, mainMenuButtonCell()},
      {"ingamemenubuttons.pcx",
       OPAQUE,
       296,
       90,
       512,
       128,
       {tl(0, 25, 148, 32), tl(148, 25, 148, 32), tl(0, 58, 148, 32), tl(148, 58, 148, 32)}},
      {"skillbuttons.pcx",
       OPAQUE,
       152,
       128,
       256,
       128,
       {tl(0, 29, 76, 33), tl(76, 29, 76, 33), tl(0, 62, 76, 33), tl(76, 62, 76, 33), tl(0, 95, 76, 33),
        tl(76, 95, 76, 33)}},
      {"profilebuttons.pcx",
       OPAQUE,
       152,
       256,
       256,
       256,
       {tl(0, 91, 76, 33), tl(76, 91, 76, 33), tl(0, 124, 76, 33), tl(76, 124, 76, 33), tl(0, 157, 76, 33),
        tl(76, 157, 76, 33), tl(0, 223, 76, 33), tl(76, 223, 76, 33)}},
      {"returntomainmenubutton.pcx", OPAQUE, 172, 128, 256, 128, framePair(172)},
      {"resethighscoresbutton.pcx", OPAQUE, 172, 128, 256, 128, framePair(172)},
      {"playbutton.pcx", OPAQUE, 172, 128, 256, 128, framePair(172)},
      {"menubutton.png", ALPHA, 128, 64, 128, 64, {whole(128, 64)}},
      {"menubutton_lit.png", ALPHA, 128, 64, 128, 64, {whole(128, 64)}},
      {"hintbutton.png", ALPHA, 64, 32, 64, 32, {whole(64, 32)}},
      {"hintbutton_lit.png", ALPHA, 64, 32, 64, 32, {whole(64, 32)}},
      {"undobutton.png", ALPHA, 64, 32, 64, 32, {whole(64, 32)}},
      {"undobutton_lit.png", ALPHA, 64, 32, 64, 32, {whole(64, 32)}},
      {"checkbox_empty.pcx", OPAQUE, 32, 32, 32, 32, {whole(32, 32)}},
      {"checkbox_empty_lit.pcx", OPAQUE, 32, 32, 32, 32, {whole(32, 32)}},
      {"checkmark.pcx", KEYED, 32, 32, 32, 32, {whole(32, 32)}},
      {"check_mark.pcx", KEYED, 32, 32, 32, 32, {whole(32, 32)}},
      {"checkmark2.pcx", KEYED, 32, 32, 32, 32, {whole(32, 32)}},
      {"slider_frame.pcx", OPAQUE, 256, 32, 256, 32, {whole(256, 32)}},
      {"slider_frame_lit.pcx", OPAQUE, 256, 32, 256, 32, {whole(256, 32)}},
      {"slider_value.pcx", OPAQUE, 244, 20, 256, 32, {whole(256, 32)}},
      {"right_arrow.pcx", KEYED, 64, 32, 64, 32, {whole(64, 32)}},
      {"right_arrow_lit.pcx", KEYED, 64, 32, 64, 32, {whole(64, 32)}},
      {"left_arrow.pcx", KEYED, 64, 32, 64, 32, {whole(64, 32)}},
      {"left_arrow_lit.pcx", KEYED, 64, 32, 64, 32, {whole(64, 32)}},
      {"escape_button.pcx", KEYED, 64, 32, 64, 32, {whole(64, 32)}},
      {"escape_button_lit.pcx", KEYED, 64, 32, 64, 32, {whole(64, 32)}},
      {"background.pcx", OPAQUE, 912, 812, 1024, 1024, screenCell()},
      {"shoppingbag.png", ALPHA, 95, 128, 128, 128, {tl(0, 11, 95, 117)}},
      {"shoppingbag_front.png", ALPHA, 95, 128, 128, 128, {tl(0, 11, 95, 117)}},
      {"levelup.pcx", OPAQUE, 256, 175, 256, 256, {tl(0, 0, 256, 175)}},
      {"gameover.pcx", KEYED, 256, 175, 256, 256, {tl(0, 0, 256, 175)}},
      {"hint.png", ALPHA, 48, 34, 64, 64, {bl(0, 0, 48, 34)}},
      {"droptargets.png",
       ALPHA,
       360,
       204,
       512,
       256,
       {tl(0, 0, 100, 204), tl(100, 0, 100, 204), tl(200, 0, 80, 78), tl(280, 0, 80, 78)}},
      {"tooltips.pcx", OPAQUE, 128, 510, 128, 512, tooltipCells()},
      {"bonus_tags.pcx", KEYED, 460, 30, 512, 32, bonusTagCells()},
      {"droplet.png", ALPHA, 16, 16, 16, 16, {whole(16, 16)}},
      {"bleachburst.png", ALPHA, 128, 128, 128, 128, {whole(128, 128)}},
      {"giftburst.png", ALPHA, 128, 128, 128, 128, {whole(128, 128)}},
      {"droplet_prescaled.png", ALPHA, 128, 16, 128, 16, dropletFrames()},
      // Glyph cells have tests of their own; here the blanks the inventory names.
      {"text.pcx",
       OPAQUE,
       777,
       128,
       1024,
       128,
       {{747, 48, 13, 40, false, BLANK}, {747, 78, 13, 20, false, BLANK}}},
  };
  return pictures;
}

// The clothing sheets and power-ups come from their own generator (and its
// tests check their cells); here only that the whole set is delivered.
const std::vector<Picture>& clothingInventory() {
  // It has to be one lasting object: fullInventory calls this function twice, for begin() and for
  // end(), and both iterators must belong to the same vector.
  static const std::vector<Picture> pictures = {
      {"baseball_caps.png", ALPHA, 792, 27, 1024, 32, {}},
      {"floppyhats.png", ALPHA, 511, 86, 512, 128, {}},
      {"headbands.png", ALPHA, 558, 32, 1024, 32, {}},
      {"pebblebeach_hats.png", ALPHA, 474, 126, 512, 128, {}},
      {"summerhats.png", ALPHA, 948, 49, 1024, 64, {}},
      {"croptops.png", ALPHA, 1014, 37, 1024, 64, {}},
      {"golfshirts.png", ALPHA, 684, 53, 1024, 64, {}},
      {"shirts1.png", ALPHA, 667, 64, 1024, 64, {}},
      {"shelltops.png", ALPHA, 522, 53, 1024, 64, {}},
      {"tanktops.png", ALPHA, 493, 36, 512, 64, {}},
      {"capri_pants.png", ALPHA, 756, 64, 1024, 64, {}},
      {"medskirts.png", ALPHA, 666, 41, 1024, 64, {}},
      {"longskirts.png", ALPHA, 864, 75, 1024, 128, {}},
      {"pants.png", ALPHA, 864, 75, 1024, 128, {}},
      {"shorts.png", ALPHA, 648, 41, 1024, 64, {}},
      {"sweats.png", ALPHA, 972, 77, 1024, 128, {}},
      {"boots.png", ALPHA, 490, 126, 512, 128, {}},
      {"sandals.png", ALPHA, 497, 78, 512, 128, {}},
      {"slides.png", ALPHA, 490, 75, 512, 128, {}},
      {"slippers.png", ALPHA, 497, 72, 512, 128, {}},
      {"sneakers.png", ALPHA, 511, 128, 512, 128, {}},
      {"purses1.png", ALPHA, 594, 46, 1024, 64, {}},
      {"purses2.png", ALPHA, 288, 56, 512, 64, {}},
      {"bleach.png", ALPHA, 32, 51, 32, 64, {}},
      {"scissors.png", ALPHA, 49, 32, 64, 32, {}},
      {"creditcard.png", ALPHA, 45, 28, 64, 32, {}},
      {"giftbox.png", ALPHA, 41, 38, 64, 64, {}},
  };
  return pictures;
}

// Joins a copy of the screen entries with the clothing entries; each entry of the result becomes
// one test.
std::vector<Picture> fullInventory() {
  std::vector<Picture> all = screenInventory();
  all.insert(all.end(), clothingInventory().begin(), clothingInventory().end());
  return all;
}

// Looks at the colour only. A clear PNG pixel with zero colour is "black" here too, which is why
// the result has no say for ALPHA pictures.
bool isPureBlack(const uint8_t* px) { return px[0] == 0 && px[1] == 0 && px[2] == 0; }

// Compares alpha as well, so two pixels of one colour but different coverage make a cell count as
// not flat.
bool samePixel(const uint8_t* a, const uint8_t* b) {
  return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
}

// Pure-black areas enclosed by art and only a few pixels large are holes
// punched by accidental black, not background.
int countPinholes(const RgbaImage& image) {
  // Indexed as y * width + x. A pixel is marked when it is pushed rather than when it is popped,
  // so it enters the stack once and size counts it once.
  std::vector<int> seen(static_cast<size_t>(image.width) * image.height, 0);
  int pinholes = 0;
  // Flood fill from each black pixel not reached yet; one pass of the loop body handles one
  // connected area. It uses its own stack instead of recursion, because a see-through background
  // can cover most of a sheet.
  for (int start = 0; start < image.width * image.height; ++start) {
    if (seen[start] || !isPureBlack(image.at(start % image.width, start / image.width))) continue;
    std::vector<int> stack = {start};
    seen[start] = 1;
    int size = 0;
    bool touches_edge = false;
    while (!stack.empty()) {
      const int p = stack.back();
      stack.pop_back();
      ++size;
      const int x = p % image.width, y = p / image.width;
      // An area that reaches the border of the sheet is background, however small it is.
      if (x == 0 || y == 0 || x == image.width - 1 || y == image.height - 1) touches_edge = true;
      // Only the four direct neighbours connect. Black pixels that touch just at a corner are
      // separate areas and are counted one by one.
      const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& n : neighbours) {
        if (n[0] < 0 || n[1] < 0 || n[0] >= image.width || n[1] >= image.height) continue;
        const int q = n[1] * image.width + n[0];
        if (!seen[q] && isPureBlack(image.at(n[0], n[1]))) {
          seen[q] = 1;
          stack.push_back(q);
        }
      }
    }
    // Enclosed areas of one to three pixels count as pinholes. From four pixels on, such as a 2 x
    // 2 block, an enclosed black area is taken as a meant opening.
    if (!touches_edge && size < 4) ++pinholes;
  }
  return pinholes;
}

// Holds no state of its own; the parameter is the whole inventory entry.
class PictureInventory : public ::testing::TestWithParam<Picture> {};

// Works from the outside in: the raw bytes show the stored format, the decoded picture shows size
// and background, and the cells come last. ASSERT is used where the following steps would read
// data that is not there, EXPECT where the rest can still be judged.
TEST_P(PictureInventory, FileMeetsItsEntry) {
  const Picture& picture = GetParam();
  const std::string path = generatedResources() + "Textures/" + picture.file;
  const std::string bytes = test_env::readFile(path);
  ASSERT_FALSE(bytes.empty()) << picture.file << " missing";

  const bool png = std::string(picture.file).rfind(".png") != std::string::npos;
  // loadPicture takes .pcx files as PCX and all others as PNG, so a wrong extension would send the
  // bytes to the wrong decoder.
  ASSERT_EQ(png, picture.transparency == ALPHA) << "the extension picks the reader";
  if (png) {
    // loadPicture drops the PngInfo, so the stored format needs a decode of its own; the pixels
    // from this one are not used.
    PngInfo info;
    RgbaImage ignored;
    ASSERT_TRUE(decodePng(bytes, info, ignored));
    EXPECT_EQ(info.color_type, 6) << "RGBA";
    EXPECT_EQ(info.bit_depth, 8);
  } else {
    // The PCX header is 128 bytes long, and this check has to come before the reads below, which
    // go up to byte 65.
    ASSERT_GE(bytes.size(), 128u);
    EXPECT_EQ(bytes[0], 0x0a);
    EXPECT_EQ(bytes[1], 5) << "version 5";
    EXPECT_EQ(bytes[2], 1) << "run-length encoded";
    EXPECT_EQ(bytes[3], 8);
    EXPECT_EQ(bytes[65], 3) << "three colour planes";
  }
  RgbaImage image;
  ASSERT_TRUE(loadPicture(path, image)) << picture.file << " does not decode";
  EXPECT_EQ(image.width, picture.sheet_w);
  EXPECT_EQ(image.height, picture.sheet_h);
  EXPECT_GE(image.width, picture.min_w);
  EXPECT_GE(image.height, picture.min_h);
  EXPECT_TRUE(isPowerOfTwo(image.width) && isPowerOfTwo(image.height));

  // Collected over the whole sheet, including the padding outside the cells.
  bool any_see_through = false, any_pure_black = false;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      any_see_through |= image.at(x, y)[3] == 0;
      any_pure_black |= isPureBlack(image.at(x, y));
    }
  switch (picture.transparency) {
    case ALPHA:
      EXPECT_TRUE(any_see_through) << "transparent surroundings";
      break;
    case KEYED:
      // Two opposite corners stand for the surroundings. The pinhole count then covers the other
      // direction: black that was meant as dark paint but would let the screen show through.
      EXPECT_TRUE(isPureBlack(image.at(0, 0)) && isPureBlack(image.at(image.width - 1, image.height - 1)))
          << "see-through background";
      EXPECT_EQ(countPinholes(image), 0) << "pure black inside the art";
      break;
    // One pixel of 0, 0, 0 anywhere fails the picture, even in the padding; 0, 0, 1 passes.
    case OPAQUE:
      EXPECT_FALSE(any_pure_black) << "dark art must be near-black";
      break;
  }

  for (const Cell& cell : picture.cells) {
    // Brings both ways of counting to rows from the top, as image.at expects. The second droplet
    // frame (y 0, h 14) in the 16-row sheet starts at row 16 - 0 - 14 = 2.
    const int top = cell.bottom_left ? image.height - cell.y - cell.h : cell.y;
    const std::string where = std::string(picture.file) + " cell at " + std::to_string(cell.x) + "," +
                              std::to_string(cell.y) + " " + std::to_string(cell.w) + "x" +
                              std::to_string(cell.h);
    // Must come before the first image.at of the cell. As a fatal check it also ends the test, so
    // the cells after it are not looked at.
    ASSERT_TRUE(cell.x >= 0 && top >= 0 && cell.x + cell.w <= image.width && top + cell.h <= image.height)
        << where << " outside the sheet";
    // Both start true and can only be cleared: one pixel unlike the first ends flat, one pixel
    // that shows ends all_clear.
    bool flat = true, all_clear = true;
    const uint8_t* first = image.at(cell.x, top);
    for (int y = top; y < top + cell.h; ++y)
      for (int x = cell.x; x < cell.x + cell.w; ++x) {
        const uint8_t* px = image.at(x, y);
        flat &= samePixel(px, first);
        // The right-hand side reads as ALPHA ? alpha is 0 : (KEYED and pure black), so for an
        // OPAQUE picture all_clear turns false at the first pixel.
        all_clear &=
            picture.transparency == ALPHA ? px[3] == 0 : picture.transparency == KEYED && isPureBlack(px);
      }
    switch (cell.check) {
      case INK:
        EXPECT_TRUE(!flat && !all_clear) << where << " is empty";
        break;
      case VISIBLE:
        EXPECT_FALSE(all_clear) << where << " is invisible";
        break;
      case BLANK:
        EXPECT_TRUE(flat) << where << " must be plain";
        break;
    }
  }
}

// Test names may hold only letters, digits and underscores, and must differ within the suite.
// "checkmark.pcx" becomes checkmark_pcx and "check_mark.pcx" becomes check_mark_pcx. A file listed
// twice would give the same name twice, which GoogleTest rejects.
std::string pictureName(const ::testing::TestParamInfo<Picture>& info) {
  std::string name;
  for (const char* c = info.param.file; *c; ++c)
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Textures, PictureInventory, ::testing::ValuesIn(fullInventory()), pictureName);

// The icons lie outside Textures and are not in the inventory, so their format, size and
// transparency are checked here. For size 48 the centre pixel is (24, 24).
TEST(PictureInventoryExtras, DesktopIconsComeInEverySize) {
  for (int size : {48, 64, 128, 256}) {
    const std::string path = generatedResources() + "Icons/hicolor/" + std::to_string(size) + "x" +
                             std::to_string(size) + "/apps/net.trendora.Boutique.png";
    PngInfo info;
    RgbaImage image;
    // Fatal, because the pixel reads below need a decoded picture; a size that fails also keeps
    // the sizes after it from being checked.
    ASSERT_TRUE(decodePng(test_env::readFile(path), info, image)) << path;
    EXPECT_EQ(info.color_type, 6);
    EXPECT_EQ(image.width, size);
    EXPECT_EQ(image.height, size);
    EXPECT_EQ(image.at(0, 0)[3], 0) << "rounded tile on transparent corners";
    EXPECT_EQ(image.at(size / 2, size / 2)[3], 255);
  }
}

}  // namespace
