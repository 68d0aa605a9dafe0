/*
 * Routes a clothing style to the drawer of its group, which switches on the style again to pick
 * the piece; a new style therefore needs a case in both places. The save and restore around the
 * call keep line widths, colours and clips from leaking into the next piece.
 */
#include "ClothingArt.h"

void drawClothingPiece(cairo_t* cr, ClothingStyle style, const ClothingCell& cell) {
  cairo_save(cr);
  switch (style) {
    case STYLE_BASEBALL_CAP:
    case STYLE_FLOPPY_HAT:
    case STYLE_HEADBAND:
    case STYLE_SUN_HAT:
    case STYLE_SUMMER_HAT:
      drawHat(cr, style, cell);
      break;
    case STYLE_CROP_TOP:
    case STYLE_GOLF_SHIRT:
    case STYLE_SHIRT:
    case STYLE_SHELL_TOP:
    case STYLE_TANK_TOP:
      drawTop(cr, style, cell);
      break;
    case STYLE_CAPRI_PANTS:
    case STYLE_MEDIUM_SKIRT:
    case STYLE_LONG_SKIRT:
    case STYLE_PANTS:
    case STYLE_SHORTS:
    case STYLE_SWEATS:
      drawBottom(cr, style, cell);
      break;
    case STYLE_BOOTS:
    case STYLE_SANDALS:
    case STYLE_SLIDES:
    case STYLE_SLIPPERS:
    case STYLE_SNEAKERS:
      drawShoes(cr, style, cell);
      break;
    case STYLE_HANDBAG:
    case STYLE_SHOULDER_BAG:
      drawPurse(cr, style, cell);
      break;
  }
  cairo_restore(cr);
}
