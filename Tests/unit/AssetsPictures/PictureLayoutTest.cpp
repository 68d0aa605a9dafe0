// What the game draws on top of our pictures: text on the font's own
// background, button frames over the screen behind them, the font cells.
#include <dirent.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "AssetSteps.h"
#include "FontSheetTable.h"
#include "Palette.h"
#include "PictureFiles.h"
#include "TestEnv.h"

using picture_test::generatedResources;
using picture_test::loadPicture;

namespace {

// Records a failed load and still returns, because a fatal ASSERT cannot be used in a function
// that returns a value. A missing picture thus comes back without pixels, and tests that go on to
// index it stop on rgba.empty() or on the size first.
RgbaImage texture(const std::string& file) {
  RgbaImage image;
  EXPECT_TRUE(loadPicture(generatedResources() + "Textures/" + file, image)) << file;
  return image;
}

// Leaves alpha out; where coverage matters, the caller compares px[3] itself.
bool sameRgb(const uint8_t* a, const uint8_t* b) { return a[0] == b[0] && a[1] == b[1] && a[2] == b[2]; }

// The font's background: its blank cell.
std::vector<uint8_t> fontBackground() {
  // (750, 60) lies inside the blank cell of columns 747-759 and rows 48-87. The inventory demands
  // that this cell be one plain colour in its first 40 rows, so any pixel of it would do.
  const RgbaImage font = texture("text.pcx");
  // Only reached after texture has already recorded the failure; the black merely keeps the return
  // value three bytes long for callers that read paper.data().
  if (font.rgba.empty()) return {0, 0, 0};
  const uint8_t* px = font.at(750, 60);
  return {px[0], px[1], px[2]};
}

// A rectangle that text is written on. Unlike the bl cells of the inventory, the rows here count
// from the top of the sheet.
struct Panel {
  const char* file;
  int x, y, w, h;  // in the sheet, rows from the top
  const char* what;
};

// Screen positions plus (112, 212); dialogs in the bottom rows of their sheets.
const Panel TEXT_PANELS[] = {
    {"mainmenu.pcx", 312, 275, 400, 40, "greeting"},
    {"highscores.pcx", 257, 392, 268, 320, "name column"},
    {"highscores.pcx", 529, 392, 146, 320, "score column"},
    {"highscores.pcx", 684, 392, 80, 320, "level column"},
    {"profiledialog.pcx", 18, 125, 275, 280, "seven name rows"},
    {"downloaddialog.pcx", 16, 68, 480, 40, "status line"},
    {"background.pcx", 160, 446, 137 + 112 - 160, 22, "score, six digits from x 48"},
    {"background.pcx", 200, 381, 52, 22, "level"},
    {"shoppingbag_front.png", 44, 71, 18, 22, "outfits tens"},
    {"shoppingbag_front.png", 63, 67, 18, 22, "outfits units"},
};

// Text brings the font's background along, so a panel that differs by even one step in one channel
// would show a box around the words. Hence exact equality without tolerance. The score panel, for
// example, is 137 + 112 - 160 = 89 columns wide and covers columns 160-248.
TEST(PictureLayout, TextPanelsAreExactlyTheFontBackground) {
  const std::vector<uint8_t> paper = fontBackground();
  for (const Panel& panel : TEXT_PANELS) {
    const RgbaImage image = texture(panel.file);
    ASSERT_FALSE(image.rgba.empty());
    // Counted first and checked once per panel, so a wrong colour gives one message with the
    // number of pixels instead of thousands.
    int wrong = 0;
    for (int y = panel.y; y < panel.y + panel.h; ++y)
      for (int x = panel.x; x < panel.x + panel.w; ++x) {
        const uint8_t* px = image.at(x, y);
        // The panel must also be fully opaque, which matters for the bag front, a PNG: the right
        // colour at partial alpha would still mix with what lies behind it.
        if (!sameRgb(px, paper.data()) || px[3] != 255) ++wrong;
      }
    EXPECT_EQ(wrong, 0) << panel.file << ": " << panel.what;
  }
}

// The font sheet: which cells hold which character.
struct GlyphCell {
  // A cell is 40 rows high throughout, so only the width is stored.
  char character;
  int left, top, width;
};

// Three rows of cells with tops at 8, 48 and 88, which together fill rows 8-127. Cells follow each
// other without a gap, and two pairs share a column: '4' ends on column 70 where '5' begins, and
// '/' ends on column 454 where '#' begins. The last cell ends at 763 + 14 = 777, the width the
// inventory asks of text.pcx.
const GlyphCell FONT_CELLS[] = {
    {'0', 1, 8, 14},     {'1', 15, 8, 14},   {'2', 29, 8, 14},    {'3', 43, 8, 14},   {'4', 57, 8, 14},
    {'5', 70, 8, 14},    {'6', 84, 8, 14},   {'7', 98, 8, 14},    {'8', 112, 8, 14},  {'9', 126, 8, 14},
    {'A', 0, 48, 25},    {'B', 25, 48, 25},  {'C', 50, 48, 25},   {'D', 75, 48, 25},  {'E', 100, 48, 25},
    {'F', 125, 48, 25},  {'G', 150, 48, 25}, {'H', 175, 48, 25},  {'I', 200, 48, 25}, {'J', 225, 48, 25},
    {'K', 250, 48, 25},  {'L', 275, 48, 25}, {'M', 300, 48, 29},  {'N', 329, 48, 25}, {'O', 354, 48, 25},
    {'P', 379, 48, 25},  {'Q', 404, 48, 25}, {'R', 429, 48, 25},  {'S', 454, 48, 25}, {'T', 479, 48, 25},
    {'U', 504, 48, 25},  {'V', 529, 48, 25}, {'W', 554, 48, 25},  {'X', 579, 48, 25}, {'Y', 604, 48, 25},
    {'Z', 629, 48, 23},  {'<', 652, 48, 19}, {'>', 671, 48, 19},  {'"', 690, 48, 12}, {'`', 702, 48, 10},
    {'\'', 712, 48, 10}, {'~', 722, 48, 23}, {'a', 0, 88, 14},    {'b', 14, 88, 14},  {'c', 28, 88, 14},
    {'d', 42, 88, 14},   {'e', 56, 88, 14},  {'f', 70, 88, 14},   {'g', 84, 88, 14},  {'h', 98, 88, 14},
    {'i', 112, 88, 14},  {'j', 126, 88, 14}, {'k', 140, 88, 14},  {'l', 154, 88, 14}, {'m', 168, 88, 17},
    {'n', 185, 88, 14},  {'o', 199, 88, 14}, {'p', 213, 88, 16},  {'q', 229, 88, 14}, {'r', 243, 88, 14},
    {'s', 257, 88, 14},  {'t', 271, 88, 14}, {'u', 285, 88, 14},  {'v', 299, 88, 13}, {'w', 312, 88, 17},
    {'x', 329, 88, 14},  {'y', 343, 88, 14}, {'z', 357, 88, 14},  {'!', 371, 88, 14}, {'?', 385, 88, 14},
    {',', 399, 88, 14},  {'.', 413, 88, 14}, {'-', 427, 88, 14},  {'/', 441, 88, 14}, {'#', 454, 88, 16},
    {'$', 470, 88, 15},  {'%', 485, 88, 17}, {'&', 502, 88, 16},  {'*', 518, 88, 13}, {'_', 531, 88, 16},
    {'@', 547, 88, 30},  {'^', 577, 88, 15}, {'(', 592, 88, 12},  {')', 604, 88, 11}, {'+', 615, 88, 17},
    {'=', 632, 88, 18},  {'|', 650, 88, 12}, {'\\', 662, 88, 15}, {':', 677, 88, 14}, {';', 691, 88, 12},
    {'[', 703, 88, 23},  {']', 726, 88, 23}, {'{', 749, 88, 14},  {'}', 763, 88, 14},
};

// Loads the sheet anew for each test and answers questions about ink, which here means any pixel
// whose colour is not the background.
class FontSheet : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running. The tests rely on that, as they use
  // 1024 and 128 as fixed numbers when they index the sheet.
  void SetUp() override {
    font = texture("text.pcx");
    ASSERT_EQ(font.width, 1024);
    ASSERT_EQ(font.height, 128);
    paper = fontBackground();
  }
  // Exact comparison, so the faintest antialiased edge pixel is ink too.
  bool ink(int x, int y) const { return !sameRgb(font.at(x, y), paper.data()); }
  int inkIn(int x0, int y0, int x1, int y1) const {  // half-open box
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += ink(x, y);
    return n;
  }
  RgbaImage font;
  std::vector<uint8_t> paper;
};

// Goes by the fixed cells. For 'A' (left 0, top 48, width 25) the edge columns are 0 and 24 and
// the rows 48-87. Column 70 is checked twice, as the right edge of '4' and the left edge of '5'.
TEST_F(FontSheet, EveryGlyphHasInkAndKeepsClearOfItsCellEdges) {
  for (const GlyphCell& cell : FONT_CELLS) {
    // right is the last column inside the cell, while bottom is one past the last row; that is why
    // the calls below pass right + 1 but plain bottom.
    const int right = cell.left + cell.width - 1, bottom = cell.top + 40;
    EXPECT_GT(inkIn(cell.left, cell.top, right + 1, bottom), 0) << "'" << cell.character << "' is missing";
    // Cells touch: ink on an edge column would run into the neighbour.
    EXPECT_EQ(inkIn(cell.left, cell.top, cell.left + 1, bottom), 0) << "'" << cell.character << "' left edge";
    EXPECT_EQ(inkIn(right, cell.top, right + 1, bottom), 0) << "'" << cell.character << "' right edge";
  }
}

// Latin-1 glyphs stand in the room the fixed cells leave; the fonts draw
// every glyph's advance only, so the ink keeps clear of the advance's edges
// and of everything the fixed cells and blanks need.
TEST_F(FontSheet, EveryGlyphsInkKeepsClearOfItsAdvancesEdges) {
  // How many cells have claimed each pixel of the sheet, row after row.
  std::vector<char> taken(1024 * 128, 0);
  // Marks a box as used and returns how many of its pixels were in use before. The post-increment
  // makes this work: the old count is compared, the new one stored.
  const auto claim = [&](int x0, int y0, int x1, int y1) {
    int overlap = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) overlap += taken[y * 1024 + x]++ > 0;
    return overlap;
  };
  // The fixed cells and the two blanks must be claimed before the loop over GLYPHS, or a Latin-1
  // cell on top of them would go unnoticed. The returned overlaps are ignored on purpose, since
  // some fixed cells share a column and the lower blank lies over parts of ']' and '{'.
  for (const GlyphCell& cell : FONT_CELLS) claim(cell.left, cell.top, cell.left + cell.width, cell.top + 40);
  claim(747, 48, 760, 88);
  claim(747, 88, 760, 98);
  int latin1 = 0;
  for (const auto& glyph : font_table::GLYPHS) {
    // Both columns are inclusive and span the advance, which can be narrower than the cell; the
    // ink checks below therefore look at the part that is drawn, not at the cell.
    const int left = font_table::advanceLeft(glyph), right = left + glyph.advance - 1;
    const int bottom = glyph.top + 40, code = glyph.character;
    // Codes below 0xA0 claim nothing and go straight to the ink checks. Because each Latin-1 cell
    // claims its own room as it is checked, two of them overlapping each other are found as well,
    // at the later one.
    if (code >= 0xA0) {
      ++latin1;
      EXPECT_GE(glyph.left, 0);
      EXPECT_LE(glyph.left + glyph.width, 1024) << code;
      EXPECT_EQ(claim(glyph.left, glyph.top, glyph.left + glyph.width, bottom), 0)
          << code << " overlaps a cell";
    }
    EXPECT_GT(inkIn(left, glyph.top, right + 1, bottom), 0) << code << " is missing";
    EXPECT_EQ(inkIn(left, glyph.top, left + 1, bottom), 0) << code << " left edge";
    EXPECT_EQ(inkIn(right, glyph.top, right + 1, bottom), 0) << code << " right edge";
  }
  // Every letter from A with grave to y with diaeresis.
  EXPECT_EQ(latin1, 64);
}

// Looks from the other side: ink that no cell accounts for. The fixed cells count in full width,
// the table's glyphs only by their advance, so ink of a Latin-1 glyph beside its advance is stray
// unless another cell covers it.
TEST_F(FontSheet, NoInkOutsideTheCells) {
  std::vector<char> covered(1024 * 128, 0);
  for (const GlyphCell& cell : FONT_CELLS)
    for (int y = cell.top; y < cell.top + 40; ++y)
      for (int x = cell.left; x < cell.left + cell.width; ++x) covered[y * 1024 + x] = 1;
  for (const auto& glyph : font_table::GLYPHS)
    for (int y = glyph.top; y < glyph.top + 40; ++y)
      for (int x = font_table::advanceLeft(glyph); x < font_table::advanceLeft(glyph) + glyph.advance; ++x)
        covered[y * 1024 + x] = 1;
  // A sum over the sheet, so a failure tells how many stray pixels there are rather than where.
  int stray = 0;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 1024; ++x) stray += !covered[y * 1024 + x] && ink(x, y);
  EXPECT_EQ(stray, 0);
}

// The digits are the only cells with top 8. Of their 40 rows, the first ten (8-17) and the last
// ten (38-47) must be empty, so the whole digit sits in rows 18-37.
TEST_F(FontSheet, DigitsFitTheSmallFontsRows) {
  for (const GlyphCell& cell : FONT_CELLS) {
    if (cell.top != 8) continue;
    const int right = cell.left + cell.width;
    EXPECT_EQ(inkIn(cell.left, 8, right, 18), 0) << "'" << cell.character << "' above row 18";
    EXPECT_EQ(inkIn(cell.left, 38, right, 48), 0) << "'" << cell.character << "' below row 37";
    // More than 20 ink pixels, so a speck or a cut-off remnant does not pass for a digit.
    EXPECT_GT(inkIn(cell.left, 18, right, 38), 20) << "'" << cell.character << "'";
  }
}

// Places where two uses of the sheet meet. Ink in a shared column would appear in both glyphs, and
// ink in the small blank would show up as marks in an empty space.
TEST_F(FontSheet, SharedColumnsAndTheSmallBlankStayBackground) {
  // Half-open like inkIn: x1 and y1 are one past the box, so {70, 8, 71, 48} is the single column
  // 70.
  struct Box {
    int x0, y0, x1, y1;
    const char* what;
  };
  const Box boxes[] = {
      {747, 88, 760, 98, "small-font blank over the lower-case row"},
      {70, 8, 71, 48, "column shared by 4 and 5"},
      {454, 88, 455, 128, "column shared by / and #"},
      {0, 0, 1024, 8, "rows above the digits"},
  };
  for (const Box& box : boxes) EXPECT_EQ(inkIn(box.x0, box.y0, box.x1, box.y1), 0) << box.what;
}

// The two rows of letters are drawn at different cell tops, so each is measured from its own: the
// last ink row of 'E' should be 48 + 28 = 76 and that of 'x' 88 + 28 = 116, give or take one row
// for antialiasing.
TEST_F(FontSheet, CapitalsAndLowerCaseShareTheBaseline) {
  // Flat-bottomed letters end on the baseline row 29 below their cell's top.
  for (char c : {'E', 'H', 'L', 'x', 'z', 'i'}) {
    for (const GlyphCell& cell : FONT_CELLS) {
      if (cell.character != c) continue;
      // The scan runs downwards and keeps the last row with ink. If there is none, -1 remains and
      // is far from any expected row, so an empty cell fails.
      int lowest = -1;
      for (int y = cell.top; y < cell.top + 40; ++y)
        if (inkIn(cell.left, y, cell.left + cell.width, y + 1)) lowest = y;
      EXPECT_NEAR(lowest, cell.top + 28, 1) << "'" << c << "'";
    }
  }
}

// Opaque frames are drawn over a screen: the pixels around each button must
// be the pixels of the screen they cover.
struct FramePlace {
  // The sheet with the button frames; the same sheet may appear in several places and on several
  // screens.
  const char* sheet;
  int fx, fy, w, h;  // frame in its sheet
  const char* screen;
  int sx, sy;  // the frame's top-left corner in the screen's sheet
};

// The places are sheet coordinates, margins included. The title button at (384, 558) is thus at
// 384 - 112 = 272, 558 - 212 = 346 on the 800 x 600 screen. Moving a button in a screen picture
// means changing its entry here.
const FramePlace FRAME_PLACES[] = {
    {"ingamemenubuttons.pcx", 0, 25, 148, 32, "mainmenu.pcx", 438, 723},
    {"ingamemenubuttons.pcx", 148, 25, 148, 32, "mainmenu.pcx", 438, 723},
    {"ingamemenubuttons.pcx", 0, 58, 148, 32, "mainmenu.pcx", 720, 277},
    {"ingamemenubuttons.pcx", 148, 58, 148, 32, "mainmenu.pcx", 720, 277},
    {"title_continue_button.pcx", 0, 0, 256, 128, "title.pcx", 384, 558},
    {"title_continue_button_lit.pcx", 0, 0, 256, 128, "title.pcx", 384, 558},
    {"returntomainmenubutton.pcx", 0, 95, 172, 33, "instructions.pcx", 496, 760},
    {"returntomainmenubutton.pcx", 0, 62, 172, 33, "highscores.pcx", 426, 723},
    {"playbutton.pcx", 0, 95, 172, 33, "instructions.pcx", 496, 760},
    {"resethighscoresbutton.pcx", 0, 62, 172, 33, "highscores.pcx", 680, 723},
    {"skillbuttons.pcx", 0, 95, 76, 33, "skilldialog.pcx", 7, 219},
    {"skillbuttons.pcx", 0, 62, 76, 33, "skilldialog.pcx", 90, 219},
    {"skillbuttons.pcx", 76, 29, 76, 33, "skilldialog.pcx", 173, 219},
    {"profilebuttons.pcx", 0, 157, 76, 33, "profiledialog.pcx", 306, 123},
    {"profilebuttons.pcx", 76, 124, 76, 33, "profiledialog.pcx", 306, 178},
    {"profilebuttons.pcx", 0, 91, 76, 33, "profiledialog.pcx", 306, 233},
    {"profilebuttons.pcx", 0, 223, 76, 33, "profiledialog.pcx", 160, 463},
    {"profilebuttons.pcx", 76, 223, 76, 33, "optionsdialog.pcx", 218, 461},
    {"profilebuttons.pcx", 0, 223, 76, 33, "downloaddialog.pcx", 218, 203},
    {"checkbox_empty.pcx", 0, 0, 32, 32, "optionsdialog.pcx", 387, 243},
    {"checkbox_empty_lit.pcx", 0, 0, 32, 32, "optionsdialog.pcx", 25, 402},
    {"slider_frame.pcx", 0, 0, 256, 32, "optionsdialog.pcx", 128, 287},
};

// The frames have no transparency, so the background painted into their corners must continue the
// screen behind them. Comparing four corners is enough to catch a frame cut from the wrong place
// or drawn over another backdrop, while the button itself in the middle may differ.
TEST(PictureLayout, OpaqueFramesMatchTheScreenAroundThem) {
  for (const FramePlace& place : FRAME_PLACES) {
    const RgbaImage sheet = texture(place.sheet), screen = texture(place.screen);
    ASSERT_FALSE(sheet.rgba.empty() || screen.rgba.empty());
    // The frame's four corner pixels, one in from the edge.
    const int corners[4][2] = {{1, 1}, {place.w - 2, 1}, {1, place.h - 2}, {place.w - 2, place.h - 2}};
    for (const auto& c : corners) {
      const uint8_t* a = sheet.at(place.fx + c[0], place.fy + c[1]);
      const uint8_t* b = screen.at(place.sx + c[0], place.sy + c[1]);
      // The limit applies to the sum over red, green and blue: a difference of 4 in each channel
      // gives 12 and passes, 13 in a single channel fails.
      const int diff = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
      EXPECT_LE(diff, 12) << place.sheet << " frame at " << place.fx << "," << place.fy << " on "
                          << place.screen << " corner " << c[0] << "," << c[1];
    }
  }
}

// Normal and highlighted looks: a player must see the highlight at once.
struct LookPair {
  // Both names are the same file when one sheet holds the two looks; the offsets then tell them
  // apart.
  const char* normal_file;
  const char* lit_file;
  int nx, ny, lx, ly, w, h;
};

// The n offsets belong to the normal look and the l offsets to the lit one. In
// ingamemenubuttons.pcx the lit frame is to the right (x 148), in returntomainmenubutton.pcx the
// normal frame is the lower one (row 95) and the lit one is above it (row 62).
const LookPair LOOK_PAIRS[] = {
    {"title_continue_button.pcx", "title_continue_button_lit.pcx", 0, 0, 0, 0, 256, 128},
    {"mainmenubutton1.png", "mainmenubutton1_lit.png", 0, 0, 0, 0, 140, 303},
    {"mainmenubutton3.png", "mainmenubutton3_lit.png", 0, 0, 0, 0, 140, 303},
    {"mainmenubutton5.png", "mainmenubutton5_lit.png", 0, 0, 0, 0, 140, 303},
    {"ingamemenubuttons.pcx", "ingamemenubuttons.pcx", 0, 25, 148, 25, 148, 32},
    {"ingamemenubuttons.pcx", "ingamemenubuttons.pcx", 0, 58, 148, 58, 148, 32},
    {"skillbuttons.pcx", "skillbuttons.pcx", 0, 62, 76, 62, 76, 33},
    {"profilebuttons.pcx", "profilebuttons.pcx", 0, 223, 76, 223, 76, 33},
    {"returntomainmenubutton.pcx", "returntomainmenubutton.pcx", 0, 95, 0, 62, 172, 33},
    {"playbutton.pcx", "playbutton.pcx", 0, 95, 0, 62, 172, 33},
    {"menubutton.png", "menubutton_lit.png", 0, 0, 0, 0, 128, 64},
    {"hintbutton.png", "hintbutton_lit.png", 0, 0, 0, 0, 64, 32},
    {"undobutton.png", "undobutton_lit.png", 0, 0, 0, 0, 64, 32},
    {"checkbox_empty.pcx", "checkbox_empty_lit.pcx", 0, 0, 0, 0, 32, 32},
    {"slider_frame.pcx", "slider_frame_lit.pcx", 0, 0, 0, 0, 256, 32},
    {"right_arrow.pcx", "right_arrow_lit.pcx", 0, 0, 0, 0, 64, 32},
    {"escape_button.pcx", "escape_button_lit.pcx", 0, 0, 0, 0, 64, 32},
};

// Averages the absolute difference over pixels and channels, alpha included. For a 64 x 32 button
// that is 64 * 32 * 4 = 8192 values, so the total must exceed 40960. A highlight limited to a
// quarter of the frame would need an average change above 20 there.
TEST(PictureLayout, HighlightedLooksStandOutFromNormalOnes) {
  for (const LookPair& pair : LOOK_PAIRS) {
    const RgbaImage normal = texture(pair.normal_file), lit = texture(pair.lit_file);
    ASSERT_FALSE(normal.rgba.empty() || lit.rgba.empty());
    double total = 0;
    for (int y = 0; y < pair.h; ++y)
      for (int x = 0; x < pair.w; ++x) {
        const uint8_t* a = normal.at(pair.nx + x, pair.ny + y);
        const uint8_t* b = lit.at(pair.lx + x, pair.ly + y);
        for (int c = 0; c < 4; ++c) total += std::abs(a[c] - b[c]);
      }
    // Mean change over the whole frame, all channels.
    EXPECT_GT(total / (pair.w * pair.h * 4), 5.0) << pair.lit_file << " at " << pair.lx << "," << pair.ly;
  }
}

// Checks that row and palette index agree, so that a strip in another order is noticed even if all
// its colours are present.
TEST(PictureLayout, ColourStripShowsThePaletteRowByRow) {
  const RgbaImage strip = texture("tooltips.pcx");
  // Fatal, because the row positions below are worked out for a sheet of exactly 512 rows.
  ASSERT_EQ(strip.height, 512);
  for (int colour = 0; colour < PALETTE_COLOR_COUNT; ++colour) {
    // Two rows of margin, then 22 per colour: colour 0 covers rows 2-23 and colour 1 rows 24-45.
    const int top = 2 + 22 * colour;
    const PaletteColor& pc = paletteColor(colour);
    // The swatch shows the colour itself somewhere in the row's left part.
    bool found = false;
    // Both loops end at the first match. One matching pixel in columns 2-39 is enough, with up to
    // 2 steps of difference allowed in each channel.
    for (int y = top; y < top + 22 && !found; ++y)
      for (int x = 2; x < 40 && !found; ++x) {
        const uint8_t* px = strip.at(x, y);
        found = std::abs(px[0] - pc.r) <= 2 && std::abs(px[1] - pc.g) <= 2 && std::abs(px[2] - pc.b) <= 2;
      }
    EXPECT_TRUE(found) << "swatch of colour " << colour << " (" << pc.name << ")";
    // Plain top and bottom lines (inside the side borders) join stacked rows.
    for (int y : {top, top + 21}) {
      // Column 4 sets the colour for its line and columns 4-123 must equal it exactly, which
      // leaves four pixels for the border on either side of the 128-wide strip.
      const uint8_t* first = strip.at(4, y);
      for (int x = 4; x < 124; ++x)
        EXPECT_TRUE(sameRgb(strip.at(x, y), first)) << "row " << colour << " y " << y;
    }
  }
}

// Each pixel is compared with column 0 of its own row, so the colour may change from top to bottom
// but not from left to right. A piece of any width cut from the bar therefore looks the same
// wherever it is taken.
TEST(PictureLayout, SliderValueIsHorizontallyUniform) {
  const RgbaImage bar = texture("slider_value.pcx");
  for (int y = 0; y < bar.height; ++y)
    for (int x = 1; x < bar.width; ++x) ASSERT_TRUE(sameRgb(bar.at(x, y), bar.at(0, y))) << x << "," << y;
}

// Everything outside a cell must have alpha 0, since even a faint leftover there could show beside
// the drawn part.
TEST(PictureLayout, CutOutPicturesKeepOutsideTheirCellsClear) {
  // Half-open boxes with rows from the top. For hint.png the cell is the bottom 34 of 64 rows, so
  // rows 0 to 64 - 34 - 1 = 29 must be clear.
  struct Clear {
    const char* file;
    int x0, y0, x1, y1;
    const char* why;
  };
  const Clear clear[] = {
      {"hint.png", 0, 0, 64, 30, "the pointer cell is the bottom 34 rows"},
      {"hint.png", 48, 0, 64, 64, "the pointer cell is 48 columns wide"},
      {"droptargets.png", 360, 0, 512, 256, "the four frames end at column 360"},
      {"droptargets.png", 0, 204, 512, 256, "the doll frames end at row 204"},
      {"shoppingbag.png", 0, 0, 128, 11, "the bag cell starts at row 11"},
      {"shoppingbag_front.png", 0, 0, 128, 11, "the bag cell starts at row 11"},
      {"shoppingbag.png", 0, 117, 128, 128, "the outline stays within rows 11-116"},
      {"shoppingbag_front.png", 0, 117, 128, 128, "the outline stays within rows 11-116"},
      {"shoppingbag_front.png", 0, 11, 128, 40, "pieces are seen sinking in above the rim"},
  };
  for (const Clear& c : clear) {
    const RgbaImage image = texture(c.file);
    // Counts every pixel that is not completely clear, down to alpha 1.
    int opaque = 0;
    for (int y = c.y0; y < c.y1; ++y)
      for (int x = c.x0; x < c.x1; ++x) opaque += image.at(x, y)[3] != 0;
    EXPECT_EQ(opaque, 0) << c.file << ": " << c.why;
  }
  // Pieces vanish at bag row 40 (sheet row 51): the front must hide them from there down.
  const RgbaImage front = texture("shoppingbag_front.png");
  // Full opacity is needed, as a half-clear pixel would let the hidden piece shine through. The
  // columns 12-83 and rows 51-109 stay inside the 95-column bag cell, so its slanting or soft
  // outline is not held to this.
  for (int y = 51; y < 110; ++y)
    for (int x = 12; x < 84; ++x) ASSERT_EQ(front.at(x, y)[3], 255) << x << "," << y;
}

// Lists plain files as paths relative to dir, at any depth, so that two trees in different places
// can be compared. A folder that cannot be opened gives an empty list.
std::vector<std::string> filesBelow(const std::string& dir) {
  std::vector<std::string> files;
  DIR* d = opendir(dir.c_str());
  if (!d) return files;
  while (dirent* entry = readdir(d)) {
    const std::string name = entry->d_name;
    // These two entries lead back to the folder itself and its parent; following them would
    // recurse without end.
    if (name == "." || name == "..") continue;
    const std::string path = dir + "/" + name;
    // Tried on each entry, file or folder. Opening a plain file as a folder fails and gives an
    // empty list, which the next line takes as the sign of a file; the type check keeps empty
    // folders out.
    const std::vector<std::string> inner = filesBelow(path);
    if (inner.empty() && entry->d_type != DT_DIR) files.push_back(name);
    for (const std::string& f : inner) files.push_back(name + "/" + f);
  }
  closedir(d);
  // readdir promises no order, and the comparison in GenerationIsDeterministic is by position.
  std::sort(files.begin(), files.end());
  return files;
}

// Draws the whole set twice into separate new folders and compares first the lists of files, then
// their bytes. Anything that varies between runs, such as a time stamp, an unseeded random number
// or uninitialised memory, can show up here.
TEST(PictureLayout, GenerationIsDeterministic) {
  const std::string first_run = test_env::makeTempDirectory("pictures-first") + "/";
  const std::string second_run = test_env::makeTempDirectory("pictures-second") + "/";
  ASSERT_TRUE(generatePictures(first_run));
  ASSERT_TRUE(generatePictures(second_run));
  for (const char* folder : {"Textures", "2x/Textures", "Icons"}) {
    const std::vector<std::string> first = filesBelow(first_run + folder);
    ASSERT_EQ(first, filesBelow(second_run + folder)) << folder;
    // Two missing folders would give two equal empty lists, so equality alone would prove nothing.
    ASSERT_FALSE(first.empty());
    // The bytes are compared inside EXPECT_TRUE, so a failure prints the file name and not the
    // binary contents of two pictures.
    for (const std::string& file : first)
      EXPECT_TRUE(test_env::readFile(first_run + folder + "/" + file) ==
                  test_env::readFile(second_run + folder + "/" + file))
          << file << " differs between two runs";
  }
}

}  // namespace
