/*
 * Paints the clothing sheets and power-up pictures on canvases in memory and saves each as a PNG.
 * The finished canvases stay in a map keyed by file name, which is handed on to the lookbook
 * writer. That step comes last and runs only when every save succeeded.
 */
#include "ClothingPictures.h"

#include <cstdio>
#include <map>
#include <memory>

#include "ClothingArt.h"
#include "ClothingSheets.h"
#include "LookbookPictures.h"
#include "PowerUpPictures.h"

namespace {

// An empty path stays empty and so means the current directory; a slash added to it would mean the
// root.
std::string withSlash(const std::string& dir) { return dir.empty() || dir.back() == '/' ? dir : dir + "/"; }

// Each piece is drawn where it sits on a doll and cut to its cell, so it
// lands exactly where the game's offsets put it.
std::unique_ptr<Canvas> paintSheet(const ClothingSheet& sheet) {
  std::unique_ptr<Canvas> canvas(new Canvas(sheet.sheet_width, sheet.sheet_height));
  cairo_t* cr = canvas->cr();
  for (const ClothingCell& cell : sheet.cells) {
    // Cell y counts up from the bottom, cairo's y down from the top: in a sheet 400 high, a cell
    // 100 high at y 0 gets top 300.
    const int top = sheet.sheet_height - cell.y - sheet.cell_height;
    cairo_save(cr);
    cairo_rectangle(cr, cell.x, top, sheet.cell_width, sheet.cell_height);
    cairo_clip(cr);
    cairo_translate(cr, cell.x - sheet.offset_x, top - sheet.offset_y);
    drawClothingPiece(cr, sheet.style, cell);
    cairo_restore(cr);
  }
  return canvas;
}

std::unique_ptr<Canvas> paintPowerUp(const PowerUpPicture& picture) {
  std::unique_ptr<Canvas> canvas(new Canvas(picture.sheet_width, picture.sheet_height));
  cairo_t* cr = canvas->cr();
  const int top = picture.sheet_height - picture.cell_height;
  cairo_save(cr);
  cairo_rectangle(cr, 0, top, picture.cell_width, picture.cell_height);
  cairo_clip(cr);
  cairo_translate(cr, 0, top);
  drawPowerUp(cr, picture.kind);
  cairo_restore(cr);
  return canvas;
}

}  // namespace

bool generateClothingPictures(const std::string& resource_dir, bool with_lookbook) {
  const std::string textures = withSlash(resource_dir) + "Textures/";
  if (!makeDirectories(textures)) {
    std::fprintf(stderr, "cannot create %s\n", textures.c_str());
    return false;
  }
  std::map<std::string, std::unique_ptr<Canvas>> pictures;
  bool ok = true;
  for (const ClothingSheet& sheet : clothingSheets()) {
    const std::string file = std::string(sheet.name) + ".png";
    pictures[file] = paintSheet(sheet);
    // Saving comes before && ok, so one failed file does not keep the later ones from being
    // written.
    ok = pictures[file]->savePng(textures + file) && ok;
  }
  int count = 0;
  const PowerUpPicture* powerups = powerUpPictures(count);
  for (int i = 0; i < count; ++i) {
    pictures[powerups[i].file] = paintPowerUp(powerups[i]);
    ok = pictures[powerups[i].file]->savePng(textures + powerups[i].file) && ok;
  }
  if (!ok) return false;
  if (!with_lookbook) return true;
  return writeLookbook(withSlash(resource_dir) + "../Lookbook/", pictures);
}
