/*
 * Paints the lookbook pages from finished sheet canvases and saves each as a PNG. writeLookbook
 * prepares the folder and the fonts, then runs the page painters in turn; each makes its own
 * Canvas, lays a backdrop, fills it and hands it to savePage. Dolls are dressed through wearPiece,
 * which cuts one cell out of a sheet and places it relative to the doll's top-left corner, so
 * figure and clothes must be given the same corner. A sheet absent from the map is left out, and
 * absent fonts only cost the captions.
 */
#include "LookbookPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ClothingPaint.h"
#include "ClothingSheets.h"
#include "DollFigures.h"
#include "Lettering.h"
#include "Palette.h"
#include "PaletteMetrics.h"
#include "PowerUpPictures.h"
#include "Style.h"

namespace {

// Null for an unknown name. The pointer leads into the list that clothingSheets() hands out, so
// the caller does not own it.
const ClothingSheet* sheetNamed(const std::string& name) {
  for (const ClothingSheet& sheet : clothingSheets())
    if (name == sheet.name) return &sheet;
  return nullptr;
}

// Paints piece `index` of a finished sheet where it sits on the doll whose
// rectangle starts at (left, top): the same cut and offset the game uses.
void wearPiece(cairo_t* cr, const std::map<std::string, std::unique_ptr<Canvas>>& sheets,
               const std::string& line, int index, double left, double top) {
  const ClothingSheet* sheet = sheetNamed(line);
  const auto found = sheets.find(line + ".png");
  // An unknown line or a sheet that was not drawn leaves the doll without that piece; the page
  // still counts as a success.
  if (!sheet || found == sheets.end()) return;
  for (const ClothingCell& cell : sheet->cells) {
    // The index is compared with the cell's own number, not with its position in the list.
    if (cell.index != index) continue;
    const double x = left + sheet->offset_x, y = top + sheet->offset_y;
    // cell.y counts from the bottom of the sheet to the cell's lower edge, while cairo counts from
    // the top. In a sheet 512 high, a cell 200 high at y = 300 starts at row 512 - 300 - 200 = 12.
    const int cell_top = sheet->sheet_height - cell.y - sheet->cell_height;
    // A sub-surface of just the cell, so scaled pages never sample the neighbours.
    cairo_surface_t* piece = cairo_surface_create_for_rectangle(found->second->surface(), cell.x, cell_top,
                                                                sheet->cell_width, sheet->cell_height);
    cairo_save(cr);
    cairo_set_source_surface(cr, piece, x, y);
    cairo_paint(cr);
    // The source set on cr holds its own reference to the piece, so ours can go here; the restore
    // then drops the other one.
    cairo_surface_destroy(piece);
    cairo_restore(cr);
  }
}

// Each garment is a pair: a sheet name without ".png", and the cell number that wearPiece looks
// for. The number is not always a colour number: croptops goes up to 24 in the table below.
struct Outfit {
  const char* hat;
  int hat_index;
  const char* top;
  int top_index;
  const char* bottom;
  int bottom_index;
  const char* shoes;
  int shoes_index;
  // When null, purse_index is not read.
  const char* purse;  // may be null
  int purse_index;
};

// Three looks per doll, every line worn at least once, colours that match
// as the game asks (each piece repeats a colour or is neutral).
const Outfit OUTFITS[3][DOLL_FIGURE_COUNT] = {
    {{"baseball_caps", 7, "golfshirts", 16, "capri_pants", 7, "sneakers", 16, nullptr, 0},
     {"floppyhats", 3, "croptops", 5, "medskirts", 9, "sandals", 2, "purses1", 2},
     {"headbands", 14, "tanktops", 14, "shorts", 6, "slides", 14, "purses2", 16},
     {"pebblebeach_hats", 17, "shelltops", 16, "pants", 17, "boots", 4, "purses1", 4},
     {"summerhats", 0, "shirts1", 2, "longskirts", 16, "slippers", 2, nullptr, 0},
     {"baseball_caps", 12, "croptops", 1, "sweats", 14, "sneakers", 12, nullptr, 0},
     {"floppyhats", 6, "croptops", 6, "longskirts", 10, "sandals", 17, "purses2", 10},
     {"headbands", 15, "shelltops", 15, "shorts", 6, "slides", 16, "purses1", 15},
     {"summerhats", 8, "tanktops", 14, "capri_pants", 16, "sandals", 14, "purses2", 0},
     {"pebblebeach_hats", 9, "golfshirts", 9, "pants", 16, "boots", 1, "purses1", 9}},
    {{"summerhats", 9, "shirts1", 15, "medskirts", 16, "slippers", 15, "purses1", 16},
     {"pebblebeach_hats", 7, "golfshirts", 7, "shorts", 16, "sneakers", 7, nullptr, 0},
     {"baseball_caps", 17, "croptops", 4, "pants", 6, "sneakers", 17, "purses2", 7},
     {"headbands", 10, "tanktops", 10, "sweats", 10, "slippers", 10, nullptr, 0},
     {"floppyhats", 8, "croptops", 7, "capri_pants", 12, "sandals", 12, "purses1", 12},
     {"summerhats", 3, "shelltops", 8, "longskirts", 8, "slides", 8, "purses2", 8},
     {"headbands", 2, "golfshirts", 2, "shorts", 1, "sneakers", 16, "purses1", 2},
     {"pebblebeach_hats", 13, "shirts1", 13, "pants", 11, "boots", 11, "purses2", 13},
     {"baseball_caps", 9, "tanktops", 9, "capri_pants", 6, "slides", 9, "purses1", 16},
     {"floppyhats", 12, "croptops", 15, "medskirts", 15, "sandals", 15, "purses2", 17}},
    {{"headbands", 3, "shelltops", 3, "longskirts", 3, "boots", 3, "purses1", 3},
     {"summerhats", 11, "croptops", 20, "medskirts", 17, "slides", 17, "purses2", 17},
     {"floppyhats", 9, "croptops", 24, "sweats", 13, "sneakers", 13, nullptr, 0},
     {"baseball_caps", 11, "golfshirts", 11, "pants", 5, "sneakers", 11, "purses2", 11},
     {"pebblebeach_hats", 4, "tanktops", 4, "shorts", 0, "sandals", 4, "purses1", 0},
     {"headbands", 12, "shirts1", 12, "capri_pants", 16, "slides", 12, "purses1", 12},
     {"summerhats", 1, "croptops", 12, "longskirts", 0, "sandals", 0, "purses2", 4},
     {"floppyhats", 1, "croptops", 11, "sweats", 12, "slippers", 13, "purses1", 13},
     {"baseball_caps", 1, "shelltops", 1, "pants", 1, "boots", 1, "purses2", 1},
     {"pebblebeach_hats", 10, "shirts1", 10, "medskirts", 10, "sneakers", 10, nullptr, 0}}};

void wearOutfit(cairo_t* cr, const std::map<std::string, std::unique_ptr<Canvas>>& sheets,
                const Outfit& outfit, double left, double top) {
  // The game's layering: shoes, bottom, top, shoulder bag, handbag, hat.
  wearPiece(cr, sheets, outfit.shoes, outfit.shoes_index, left, top);
  wearPiece(cr, sheets, outfit.bottom, outfit.bottom_index, left, top);
  wearPiece(cr, sheets, outfit.top, outfit.top_index, left, top);
  // Only one of the two bag tests can match; they stand apart to keep the layering order. A bag
  // sheet with another name would match neither and stay undrawn, so a new one needs its own test.
  // The null check comes first because a std::string cannot be built from null.
  if (outfit.purse && std::string(outfit.purse) == "purses2")
    wearPiece(cr, sheets, outfit.purse, outfit.purse_index, left, top);
  if (outfit.purse && std::string(outfit.purse) == "purses1")
    wearPiece(cr, sheets, outfit.purse, outfit.purse_index, left, top);
  wearPiece(cr, sheets, outfit.hat, outfit.hat_index, left, top);
}

// Review pages are large and never loaded by the game: Cairo's own writer,
// at its quick default compression, keeps the picture step fast.
bool savePage(const Canvas& page, const std::string& path) {
  cairo_surface_flush(page.surface());
  if (cairo_surface_write_to_png(page.surface(), path.c_str()) == CAIRO_STATUS_SUCCESS) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

// Stripes 12 wide repeat every 24 units, so a width of 1200 gets 50 of them. The callers paint
// this before they scale cr, because width and height are the page's full size.
void paintBackdrop(cairo_t* cr, int width, int height) {
  cairo_set_source_rgb(cr, 1.0, 0.95, 0.96);
  cairo_paint(cr);
  cairo_set_source_rgba(cr, PINK.r, PINK.g, PINK.b, 0.06);
  for (int x = 0; x < width; x += 24) {
    cairo_rectangle(cr, x, 0, 12, height);
  }
  cairo_fill(cr);
}

void caption(cairo_t* cr, const std::string& text, double x, double baseline, double size, bool fonts) {
  // Drawing text needs the font map that initLettering sets up, so without fonts the caption is
  // skipped altogether.
  if (!fonts) return;
  drawText(cr, text, Font{FACE_ROUND, size, true}, x, baseline, ALIGN_LEFT, PLUM);
}

// Grey and white squares, so see-through pixels read as such.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  // Limits the white paint to the rectangle and trims the last squares: at h = 20 the third row
  // would reach down to 24.
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.9, 0.9, 0.93);
  // Odd rows start one square in, so row 0 has grey at 0, 16, 32 and row 1 at 8, 24, 40.
  for (int row = 0; row * 8 < h; ++row)
    for (int col = row % 2; col * 8 < w; col += 2) cairo_rectangle(cr, x + col * 8, y + row * 8, 8, 8);
  cairo_fill(cr);
  cairo_restore(cr);
}

bool dollsPage(const std::string& path, const std::map<std::string, std::unique_ptr<Canvas>>& sheets,
               bool fonts, double scale) {
  const int rows = 4;  // underwear, then the three looks
  const int cell_w = 116, cell_h = 226;
  // The layout is worked out in unscaled units and only the page grows. With ten dolls it is 1176
  // x 944 at scale 1 and 2352 x 1888 at scale 2.
  Canvas page(static_cast<int>((16 + cell_w * DOLL_FIGURE_COUNT) * scale),
              static_cast<int>((40 + cell_h * rows) * scale));
  cairo_t* cr = page.cr();
  paintBackdrop(cr, page.width(), page.height());
  cairo_scale(cr, scale, scale);
  caption(cr, "The ten dolls, in underwear and in three complete looks", 16, 28, 18, fonts);
  for (int row = 0; row < rows; ++row)
    for (int doll = 0; doll < DOLL_FIGURE_COUNT; ++doll) {
      // Doll 1 in row 1 stands at (140, 276). Her white panel starts 6 further left and up, which
      // leaves gaps of 4 between columns and 10 between rows.
      const double left = 16 + doll * cell_w + 8, top = 40 + row * cell_h + 10;
      cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
      roundedRectangle(cr, left - 6, top - 6, 112, 216, 8);
      cairo_fill(cr);
      drawDollFigure(cr, doll, left, top);
      // Row 0 stays in underwear, so row 1 takes look 0. The number of rows must stay one more
      // than the looks in OUTFITS, or this reads past the table.
      if (row > 0) wearOutfit(cr, sheets, OUTFITS[row - 1][doll], left, top);
    }
  return savePage(page, path);
}

bool sheetsPage(const std::string& path, const std::map<std::string, std::unique_ptr<Canvas>>& sheets,
                bool fonts) {
  // The names are walked twice, first to add up the page height and then to paint, since a canvas
  // needs its size up front. Both passes must skip the same names and add the same 30 per sheet.
  std::vector<std::string> names;
  for (const ClothingSheet& sheet : clothingSheets()) names.push_back(std::string(sheet.name) + ".png");
  int count = 0;
  const PowerUpPicture* powerups = powerUpPictures(count);
  for (int i = 0; i < count; ++i) names.push_back(powerups[i].file);
  int height = 20;
  for (const std::string& name : names) {
    const auto found = sheets.find(name);
    if (found != sheets.end()) height += found->second->height() + 30;
  }
  // Leaves a margin of 20 on either side of a sheet 1024 wide; anything wider would be cut off at
  // the page's edge.
  Canvas page(1024 + 40, height);
  cairo_t* cr = page.cr();
  paintBackdrop(cr, page.width(), page.height());
  double y = 20;
  for (const std::string& name : names) {
    const auto found = sheets.find(name);
    if (found == sheets.end()) continue;
    const Canvas& sheet = *found->second;
    // Of the 30 extra units per sheet, 20 hold the caption above it and 10 separate it from the
    // next.
    caption(cr, name, 20, y + 14, 13, fonts);
    checkerboard(cr, 20, y + 20, sheet.width(), sheet.height());
    cairo_set_source_surface(cr, sheet.surface(), 20, y + 20);
    // Outside the sheet its source is transparent, so painting without a clip leaves the rest of
    // the page as it was.
    cairo_paint(cr);
    y += sheet.height() + 30;
  }
  return savePage(page, path);
}

// One close-up doll per line at four times the size, for checking the fit.
bool closeUpPage(const std::string& path, const std::map<std::string, std::unique_ptr<Canvas>>& sheets,
                 bool fonts) {
  const std::vector<ClothingSheet>& all = clothingSheets();
  const int columns = 6, scale = 3;
  // Rounds up so that a partly filled last row gets its space: 14 lines in 6 columns need (14 + 5)
  // / 6 = 3 rows.
  const int rows = static_cast<int>((all.size() + columns - 1) / columns);
  Canvas page(columns * 110 * scale, rows * 236 * scale);
  cairo_t* cr = page.cr();
  paintBackdrop(cr, page.width(), page.height());
  cairo_scale(cr, scale, scale);
  for (size_t i = 0; i < all.size(); ++i) {
    // The division is done in whole numbers before the multiplication, which gives the row: i = 8
    // falls in column 2, row 1, at left 225 and top 260.
    const double left = 5 + (i % columns) * 110.0, top = 24 + (i / columns) * 236.0;
    const int doll = static_cast<int>(i % DOLL_FIGURE_COUNT);
    caption(cr, all[i].name, left, top - 8, 9, fonts);
    drawDollFigure(cr, doll, left, top);
    const ClothingCell& cell = all[i].cells[(i * 5) % all[i].cells.size()];
    wearPiece(cr, sheets, all[i].name, cell.index, left, top);
  }
  return savePage(page, path);
}

// Every hat on every doll, head and shoulders only: one row per hat, one
// column per doll, so a hat that hides a face shows at a glance.
bool hatsPage(const std::string& path, const std::map<std::string, std::unique_ptr<Canvas>>& sheets,
              bool fonts) {
  const int head_w = 96, head_h = 62, label_w = 150;
  int rows = 0;  // hats are clothing kind 0
  // Counts the rows before the canvas is made; the painting loop below has to pick sheets by the
  // same test, or rows would run off the page.
  for (const ClothingSheet& sheet : clothingSheets())
    if (sheet.kind == 0) rows += static_cast<int>(sheet.cells.size());
  Canvas page(label_w + head_w * DOLL_FIGURE_COUNT + 10, 10 + head_h * rows);
  cairo_t* cr = page.cr();
  paintBackdrop(cr, page.width(), page.height());
  int row = 0;
  for (const ClothingSheet& sheet : clothingSheets()) {
    if (sheet.kind != 0) continue;
    for (const ClothingCell& cell : sheet.cells) {
      const double top = 10 + row * head_h;
      caption(cr, std::string(sheet.name) + " " + std::to_string(cell.index), 8, top + 34, 11, fonts);
      for (int doll = 0; doll < DOLL_FIGURE_COUNT; ++doll) {
        const double x = label_w + doll * head_w;
        // A clip can only shrink until it is restored, so each cell needs its own save and
        // restore; otherwise the second doll would be clipped away entirely.
        cairo_save(cr);
        cairo_rectangle(cr, x, top, head_w - 4, head_h - 4);
        cairo_clip(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
        cairo_paint(cr);
        // The doll rectangle shifted so her head fills the cell.
        drawDollFigure(cr, doll, x - 4, top - 2);
        // Takes the same shifted corner as the figure, or the hat would slide off her head.
        wearPiece(cr, sheets, sheet.name, cell.index, x - 4, top - 2);
        cairo_restore(cr);
      }
      // Runs on across sheets, so the next hat line continues below the last one.
      ++row;
    }
  }
  return savePage(page, path);
}

// The eighteen colours with their names and marks, as seen with normal
// vision and with simulated protanopia and deuteranopia.
bool palettePage(const std::string& path, bool fonts) {
  const int row_h = 30, left = 20, swatch = 44;
  // Eighteen rows make the page 70 + 540 = 610 high; the last swatch starts at 46 + 17 * 30 = 556
  // and ends at 580.
  Canvas page(560, 70 + row_h * PALETTE_COLOR_COUNT);
  cairo_t* cr = page.cr();
  paintBackdrop(cr, page.width(), page.height());
  caption(cr, "Colour", left, 30, 13, fonts);
  caption(cr, "Protanopia", 300, 30, 13, fonts);
  caption(cr, "Deuteranopia", 420, 30, 13, fonts);
  for (int i = 0; i < PALETTE_COLOR_COUNT; ++i) {
    const double y = 46 + i * row_h;
    const PaletteColor& c = paletteColor(i);
    const unsigned char rgb_in[3] = {c.r, c.g, c.b};
    const double x = left;
    paintFabric(
        cr, [=](cairo_t* ct) { roundedRectangle(ct, x, y, swatch, row_h - 6, 4); }, i, x, y, x + swatch,
        y + row_h - 6);
    caption(cr, std::to_string(i) + "  " + c.name, left + swatch + 12, y + 17, 13, fonts);
    for (int d = 0; d < 2; ++d) {
      unsigned char seen[3];
      // Works from the plain palette colour, not from the painted swatch, so shading does not
      // enter the simulation.
      simulateColorVision(d == 0 ? CVD_PROTANOPIA : CVD_DEUTERANOPIA, rgb_in, seen);
      const double sx = d == 0 ? 300 : 420;
      const Colour shown = rgb(seen[0], seen[1], seen[2]);
      // The simulated swatch carries the colour's usual mark, so lime keeps its dots and burgundy
      // its stripes, and one can judge whether colour and mark together tell a pair apart. The
      // last function captures by reference and relies on being called before paintShape returns.
      paintShape(
          cr, [=](cairo_t* ct) { roundedRectangle(ct, sx, y, swatch * 2, row_h - 6, 4); }, shown, sx, y,
          sx + swatch * 2, y + row_h - 6,
          [&]() { paintMark(cr, palettePattern(i), shown, sx, y - 4, sx + swatch * 2, y + row_h); });
    }
  }
  return savePage(page, path);
}

}  // namespace

// lookbook_dir must end in "/", because the file names are appended to it directly.
bool writeLookbook(const std::string& lookbook_dir,
                   const std::map<std::string, std::unique_ptr<Canvas>>& sheets) {
  if (!makeDirectories(lookbook_dir)) {
    std::fprintf(stderr, "cannot create %s\n", lookbook_dir.c_str());
    return false;
  }
  // A failure here does not lower the result: the pages are still written, without captions.
  const bool fonts = initLettering();
  bool ok = dollsPage(lookbook_dir + "dolls.png", sheets, fonts, 1.0);
  // The page call stands before "&& ok" so that it runs even after an earlier failure; the other
  // way round, one bad page would skip all those after it.
  ok = dollsPage(lookbook_dir + "dolls_large.png", sheets, fonts, 2.0) && ok;
  ok = sheetsPage(lookbook_dir + "sheets.png", sheets, fonts) && ok;
  ok = closeUpPage(lookbook_dir + "close_ups.png", sheets, fonts) && ok;
  ok = hatsPage(lookbook_dir + "hats.png", sheets, fonts) && ok;
  ok = palettePage(lookbook_dir + "palette.png", fonts) && ok;
  return ok;
}
