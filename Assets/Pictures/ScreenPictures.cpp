// The four full screens and the four dialogs.
#include <algorithm>
#include <cmath>
#include <string>

#include "Decor.h"
#include "DollFigures.h"
#include "Palette.h"
#include "PictureSteps.h"
#include "PowerUpPictures.h"
#include "ScreenLayout.h"
#include "Style.h"

// Paints each full screen and dialog of the game as a cairo picture and saves it as a file.
// makeScreenPictures is the way in: it walks two tables, gives each entry a fresh Canvas, runs its
// painter and saves the result. Screen painters start with beginScreen and dialog painters with
// beginDialog, which fill the sheet and move the origin; positions after that are window or dialog
// pixels. Drawing goes from back to front, so the order of calls decides what covers what. Path,
// dash and line width live in the shared context, so steps that change them restore or clear them.
const Colour BUTTON_BED = {250 / 255.0, 206 / 255.0, 222 / 255.0, 1.0};

// The bed starts at top and runs down past the window. The two lines sit above it without
// overlapping: the 2 px plum line centred on top - 1 covers top - 2 to top, and the 4 px pink line
// centred on top - 4 covers top - 6 to top - 2. Anything that must stay clear of the bar therefore
// has to end 6 px above top.
void drawBottomBar(cairo_t* cr, double top) {
  cairo_save(cr);
  cairo_rectangle(cr, -SCREEN_LEFT, top, SCREEN_SHEET, SCREEN_SHEET);
  setSource(cr, BUTTON_BED);
  cairo_fill(cr);
  cairo_move_to(cr, -SCREEN_LEFT, top - 1);
  cairo_line_to(cr, SCREEN_SHEET, top - 1);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_move_to(cr, -SCREEN_LEFT, top - 4);
  cairo_line_to(cr, SCREEN_SHEET, top - 4);
  setSource(cr, PINK);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);
}

namespace {

// Starts a full-screen picture: the whole sheet in the base colour, then
// the context moved so that (0, 0) is the window's top-left corner.
void beginScreen(Canvas& canvas, const Colour& base) {
  cairo_t* cr = canvas.cr();
  setSource(cr, base);
  cairo_paint(cr);
  // The move is not wrapped in a save here, so it outlasts this call. Painters call cairo_save
  // after it, and their final restore comes back to the moved origin. A second call on the same
  // canvas would shift the picture twice.
  cairo_translate(cr, SCREEN_LEFT, SCREEN_TOP);
}

// Wooden floor in gentle perspective from y down to the window's bottom.
void drawFloor(cairo_t* cr, double y) {
  // Whatever y is, the height puts the lower edge at 800 + SCREEN_TOP, so raising or lowering the
  // floor line does not move its foot.
  fillGradientRect(cr, -SCREEN_LEFT, y, SCREEN_SHEET, 600 + SCREEN_TOP - y + 200, rgb(214, 150, 110),
                   rgb(238, 186, 140));
  cairo_save(cr);
  cairo_set_line_width(cr, 1.5);
  // Board joints fan out from x = 400: they stand 30 px apart at the wall and 95 px apart at y =
  // 640. For i = 2 the joint runs from 460 to 590, while i = 0 stays upright.
  for (int i = -12; i <= 12; ++i) {
    cairo_move_to(cr, 400 + i * 30, y);
    cairo_line_to(cr, 400 + i * 95, 640);
  }
  cairo_set_source_rgba(cr, WOOD_DEEP.r, WOOD_DEEP.g, WOOD_DEEP.b, 0.35);
  cairo_stroke(cr);
  // Cross joints spread towards the viewer, as each gap is 1.25 times the one before. fy moves on
  // before step grows, so a floor at 470 gets joints at 488, 502, 519.5, about 541, 569 and 603.
  for (double fy = y + 18, step = 14; fy < 640; fy += step, step *= 1.25) {
    cairo_move_to(cr, -SCREEN_LEFT, fy);
    cairo_line_to(cr, 800 + SCREEN_LEFT, fy);
  }
  // Fainter than the boards. The stroke above emptied the path, so the long joints are not painted
  // a second time here, while the 1.5 line width carries over.
  cairo_set_source_rgba(cr, WOOD_DEEP.r, WOOD_DEEP.g, WOOD_DEEP.b, 0.18);
  cairo_stroke(cr);
  // Skirting board.
  cairo_rectangle(cr, -SCREEN_LEFT, y - 12, SCREEN_SHEET, 12);
  setSource(cr, CREAM);
  // Keeps the path so that the same rectangle can be outlined. The skirting board is drawn after
  // the boards, so its outline lies over their upper ends.
  cairo_fill_preserve(cr);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, OUTLINE);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Wallpaper above a white wainscot, as inside the boutique.
void drawInterior(cairo_t* cr, double floor_y) {
  // The height is counted from the sheet's top edge, SCREEN_TOP above the window, so the wallpaper
  // ends exactly at floor_y.
  drawWallpaper(cr, -SCREEN_LEFT, -SCREEN_TOP, SCREEN_SHEET, floor_y + SCREEN_TOP);
  cairo_save(cr);
  // The wainscot is 110 px tall. With the main menu's floor at 470 the rail lies at 360.
  const double rail = floor_y - 110;
  cairo_rectangle(cr, -SCREEN_LEFT, rail, SCREEN_SHEET, floor_y - rail);
  setSource(cr, rgb(255, 246, 248));
  cairo_fill(cr);
  // Panels are 80 px wide with 20 px between them. They start 18 px under the rail and end 22 px
  // above the floor, which leaves 10 px of clear white over the 12 px skirting board.
  for (double px = -90; px < 900; px += 100) {
    roundedRectangle(cr, px + 10, rail + 18, 80, floor_y - rail - 40, 6);
    cairo_set_source_rgba(cr, PINK.r, PINK.g, PINK.b, 0.18);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, -SCREEN_LEFT, rail - 6, SCREEN_SHEET, 8);
  setSource(cr, PINK_LIGHT);
  cairo_fill_preserve(cr);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The floor must come last, because its skirting board reaches 12 px up over the wainscot.
  drawFloor(cr, floor_y);
}

// A string of pennant flags between two points.
void drawBunting(cairo_t* cr, double x0, double x1, double y, double sag, int flags) {
  cairo_save(cr);
  const Colour colours[] = {PINK, GOLD, MINT, LILAC, SKY};
  // Height of the string at t from 0 to 1: y at both ends and y + sag in the middle, as 4 * 0.5 *
  // 0.5 is 1.
  auto at = [&](double t) { return y + sag * 4 * t * (1 - t); };
  cairo_move_to(cr, x0, y);
  // Control points at thirds of the span make x run evenly with t, so the flags can find their x
  // by plain proportion. Their depth of 1.33 * sag gives 3 * 1.33 * t * (1 - t), which all but
  // equals the 4 * t * (1 - t) used by at().
  cairo_curve_to(cr, x0 + (x1 - x0) / 3, y + sag * 1.33, x0 + 2 * (x1 - x0) / 3, y + sag * 1.33, x1, y);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int i = 0; i < flags; ++i) {
    // A flag takes the middle 70% of its share of the string. With 7 flags the first runs from t =
    // 0.021 to 0.121 and the second starts at 0.164, so a gap stays between them.
    const double t0 = (i + 0.15) / flags, t1 = (i + 0.85) / flags;
    const double fx0 = x0 + (x1 - x0) * t0, fx1 = x0 + (x1 - x0) * t1;
    cairo_move_to(cr, fx0, at(t0));
    cairo_line_to(cr, fx1, at(t1));
    // The tip hangs 26 px below the middle of the flag's upper edge, so a flag on a sloping part
    // of the string tilts with it.
    cairo_line_to(cr, (fx0 + fx1) / 2, (at(t0) + at(t1)) / 2 + 26);
    cairo_close_path(cr);
    fillAndOutline(cr, colours[i % 5], 2);
  }
  cairo_restore(cr);
}

// The game's name as a logo: "Trendora" in script over a ribbon "Boutique".
void drawLogo(cairo_t* cr, double centre_x, double baseline, double size) {
  cairo_save(cr);
  // Sizes and offsets follow size, so the logo scales as one piece, apart from fixed outline
  // widths and the band's corner radius. At the title's size of 92 the ribbon is about 285 px wide
  // and 39 px tall.
  const double ribbon_y = baseline + size * 0.12, ribbon_h = size * 0.42, ribbon_w = size * 3.1;
  // Ribbon with folded tails.
  for (int side = -1; side <= 1; side += 2) {
    const double ex = centre_x + side * ribbon_w / 2;
    // side is -1 for the left tail and 1 for the right, which mirrors one set of points. The tail
    // begins 0.25 * size inside the band's end, and the band drawn afterwards hides that part. The
    // third point, pulled in from 0.35 to 0.2, cuts the notch.
    cairo_move_to(cr, ex - side * size * 0.25, ribbon_y + size * 0.08);
    cairo_line_to(cr, ex + side * size * 0.35, ribbon_y + size * 0.08);
    cairo_line_to(cr, ex + side * size * 0.2, ribbon_y + size * 0.08 + ribbon_h / 2);
    cairo_line_to(cr, ex + side * size * 0.35, ribbon_y + size * 0.08 + ribbon_h);
    cairo_line_to(cr, ex - side * size * 0.25, ribbon_y + size * 0.08 + ribbon_h);
    cairo_close_path(cr);
    fillAndOutline(cr, PINK_DEEP, OUTLINE);
  }
  roundedRectangle(cr, centre_x - ribbon_w / 2, ribbon_y, ribbon_w, ribbon_h, 4);
  fillGradientAndOutline(cr, ribbon_y, ribbon_y + ribbon_h, Colour{1, 0.55, 0.72, 1}, PINK, OUTLINE);
  const Font ribbon_font{FACE_ROUND, ribbon_h * 0.72, true};
  // Centres the letters by their inked area instead of their baseline. Taking away ink_top and
  // half of ink_height puts the middle of the ink on the middle of the ribbon, whatever the font's
  // own spacing.
  const TextMetrics m = measureText(cr, "B O U T I Q U E", ribbon_font);
  drawText(cr, "B O U T I Q U E", ribbon_font, centre_x,
           ribbon_y + ribbon_h / 2 - m.ink_top - m.ink_height / 2, ALIGN_CENTRE, Colour{1, 1, 1, 1}, PLUM, 2);
  // The script name comes after the ribbon, so that strokes reaching below the baseline lie over
  // it.
  drawHeading(cr, "Trendora", centre_x, baseline, size * 1.1, rgb(255, 236, 244));
  drawSparkle(cr, centre_x + size * 1.55, baseline - size * 0.75, size * 0.16, Colour{1, 1, 1, 1});
  drawSparkle(cr, centre_x - size * 1.45, baseline - size * 0.2, size * 0.1, GOLD);
  cairo_restore(cr);
}

// A shop window with a striped blind, glass glint and two dress forms.
void drawShopWindow(cairo_t* cr, double x, double y, double w, double h, const Colour& dress_a,
                    const Colour& dress_b) {
  cairo_save(cr);
  // The frame stands 8 px outside the glass on each side, so callers need to leave that room, and
  // 22 px below the glass for the flower box.
  roundedRectangle(cr, x - 8, y - 8, w + 16, h + 16, 10);
  fillAndOutline(cr, PINK_DEEP, OUTLINE);
  cairo_rectangle(cr, x, y, w, h);
  cairo_pattern_t* glow = cairo_pattern_create_radial(x + w / 2, y + h * 0.6, 10, x + w / 2, y + h * 0.6, w);
  cairo_pattern_add_color_stop_rgb(glow, 0, 1, 0.97, 0.9);
  cairo_pattern_add_color_stop_rgb(glow, 1, 0.98, 0.8, 0.86);
  fillPatternAndOutline(cr, glow, OUTLINE);
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  // Holds the dress forms and the glints inside the glass. The inner save and restore end the clip
  // again; otherwise the flower box below the window would be cut away.
  cairo_clip(cr);
  // The forms scale with the window's height. At h = 160 this one is drawn at 0.8 and the next at
  // about 0.86 and 4 px lower, which makes the second look nearer.
  drawDressForm(cr, x + w * 0.3, y + h - 8, h / 200, dress_a, GOLD);
  drawDressForm(cr, x + w * 0.72, y + h - 4, h / 185, dress_b, PINK_LIGHT);
  // Glass glints.
  cairo_move_to(cr, x + w * 0.1, y + h);
  cairo_line_to(cr, x + w * 0.35, y);
  cairo_line_to(cr, x + w * 0.45, y);
  cairo_line_to(cr, x + w * 0.2, y + h);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
  cairo_fill(cr);
  cairo_restore(cr);
  // Window box of flowers below.
  roundedRectangle(cr, x - 4, y + h + 8, w + 8, 14, 4);
  fillAndOutline(cr, WOOD, 2.5);
  cairo_restore(cr);
}

}  // namespace

// The scene is built from the sky forward: facade, door, awning, shop windows, pavement, carpet,
// then plants, sign and logo. Moving a step changes what it hides. The positions are fixed numbers
// in window pixels, so the door, carpet and sign, which share the centre x = 400, have to be moved
// together.
void paintTitle(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  beginScreen(canvas, rgb(250, 220, 232));
  cairo_save(cr);
  // Sky.
  fillGradientRect(cr, -SCREEN_LEFT, -SCREEN_TOP, SCREEN_SHEET, SCREEN_TOP + 470, rgb(140, 206, 246),
                   rgb(255, 214, 228));
  for (int i = 0; i < 4; ++i) {
    const double cx = 90 + i * 210, cy = 70 + (i % 2) * 40;
    for (int j = 0; j < 3; ++j) {
      // A cloud is three circles with the middle one larger and 10 px higher. Each is filled on
      // its own at 0.7, so the overlaps come out whiter and give the cloud some body.
      cairo_arc(cr, cx + j * 26 - 26, cy - (j == 1 ? 10 : 0), j == 1 ? 26 : 19, 0, 2 * M_PI);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
      cairo_fill(cr);
    }
  }
  // Facade.
  cairo_rectangle(cr, 30, 196, 740, 300);
  fillGradientAndOutline(cr, 196, 496, Colour{1, 0.95, 0.93, 1}, Colour{0.99, 0.88, 0.88, 1}, OUTLINE);
  // Cornice.
  cairo_rectangle(cr, 18, 180, 764, 22);
  fillAndOutline(cr, PINK_LIGHT, OUTLINE);
  // Glass double door in the middle, where the continue button appears.
  roundedRectangle(cr, 296, 262, 208, 240, 14);
  fillAndOutline(cr, PINK_DEEP, OUTLINE);
  for (int leaf = 0; leaf < 2; ++leaf) {
    // The leaves are 92 px wide and 96 px apart, at 306 and 402, which leaves a 4 px joint centred
    // on x = 400.
    const double dx = 306 + leaf * 96;
    cairo_rectangle(cr, dx, 274, 92, 222);
    cairo_pattern_t* glass = cairo_pattern_create_linear(dx, 274, dx + 92, 496);
    cairo_pattern_add_color_stop_rgb(glass, 0, 0.86, 0.95, 1.0);
    cairo_pattern_add_color_stop_rgb(glass, 1, 0.98, 0.84, 0.92);
    fillPatternAndOutline(cr, glass, OUTLINE);
    cairo_move_to(cr, dx + 14, 480);
    cairo_line_to(cr, dx + 60, 290);
    cairo_line_to(cr, dx + 72, 290);
    cairo_line_to(cr, dx + 26, 480);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
    // Handles sit beside the joint in the middle: at 382 to 390 on the left leaf and 410 to 418 on
    // the right, each 10 px from x = 400.
    roundedRectangle(cr, dx + (leaf ? 8 : 76), 448, 8, 34, 4);
    fillAndOutline(cr, GOLD, 2);
  }
  drawAwning(cr, 36, 206, 728, 66, 18);
  drawShopWindow(cr, 64, 296, 180, 160, PINK, MINT);
  drawShopWindow(cr, 556, 296, 180, 160, LILAC, GOLD);
  // Pavement.
  fillGradientRect(cr, -SCREEN_LEFT, 496, SCREEN_SHEET, 320, rgb(236, 222, 226), rgb(214, 196, 204));
  cairo_set_line_width(cr, 1.5);
  for (int i = -8; i <= 16; ++i) {
    cairo_move_to(cr, i * 60, 500);
    // The joints lean more the further left they start: the foot shifts by 8 * i - 100. For i = 0
    // that is 100 px to the left, for i = 12 it is 4 px to the left and for i = 16 it is 28 px to
    // the right.
    cairo_line_to(cr, i * 60 - 100 + i * 8, 620);
  }
  for (double py = 520; py < 620; py += 28) {
    cairo_move_to(cr, -SCREEN_LEFT, py);
    cairo_line_to(cr, 900, py);
  }
  cairo_set_source_rgba(cr, PLUM.r, PLUM.g, PLUM.b, 0.12);
  // Both sets of joints are in one path and painted by one stroke, so the see-through colour does
  // not darken where they cross.
  cairo_stroke(cr);
  // The kerb is drawn after the paving lines and covers their upper ends, which start at y = 500,
  // with its lower outline.
  cairo_rectangle(cr, -SCREEN_LEFT, 492, SCREEN_SHEET, 8);
  fillAndOutline(cr, rgb(250, 244, 246), 2);
  // A red carpet leads up to the door where the button appears.
  cairo_move_to(cr, 330, 496);
  cairo_line_to(cr, 470, 496);
  cairo_line_to(cr, 540, 600);
  cairo_line_to(cr, 260, 600);
  cairo_close_path(cr);
  fillAndOutline(cr, PINK_DEEP, OUTLINE);
  drawPlant(cr, 24, 560, 1.1);
  drawPlant(cr, 776, 560, 1.1);
  drawBagIcon(cr, 130, 580, 1.3, MINT);
  drawBagIcon(cr, 170, 586, 1.0, GOLD);
  drawBagIcon(cr, 660, 584, 1.2, LILAC);
  // Hanging "Open" sign over the door.
  drawHangingCords(cr, 360, 440, 268, 292, 20, 2);
  drawPanel(cr, 350, 290, 100, 40, 12, rgb(200, 246, 236), MINT, true);
  drawLabel(cr, "Open", 400, 318, 22, ALIGN_CENTRE, PLUM);
  // Logo over the sky, with a few sparkles and hearts drifting round it.
  drawLogo(cr, 400, 122, 92);
  // Each row holds x, y and size; the hearts below use the same layout.
  const double sparkles[][3] = {{150, 40, 12}, {660, 150, 9}, {120, 150, 7}, {700, 30, 8}, {40, 100, 6}};
  for (const auto& s : sparkles) drawSparkle(cr, s[0], s[1], s[2], Colour{1, 1, 1, 0.95});
  const double hearts[][3] = {{80, 40, 7}, {730, 110, 9}, {190, 92, 5}};
  for (const auto& h : hearts) {
    heartPath(cr, h[0], h[1], h[2]);
    fillAndOutline(cr, PINK, 1.5);
  }
  cairo_restore(cr);
}

void paintMainMenu(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  beginScreen(canvas, rgb(255, 228, 236));
  cairo_save(cr);
  drawInterior(cr, 470);
  // A round rug under the menu.
  cairo_save(cr);
  // The unit circle becomes an ellipse of 360 by 48 through the scale. The restore comes before
  // the outline is drawn, because cairo keeps the path but strokes with the scale in force at that
  // moment; under this one the pen would be stretched 360 times sideways and 48 times down.
  cairo_translate(cr, 400, 540);
  cairo_scale(cr, 360, 48);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fillAndOutline(cr, PINK_LIGHT, OUTLINE);
  cairo_save(cr);
  cairo_translate(cr, 400, 540);
  cairo_scale(cr, 330, 38);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_set_dash(cr, (const double[]){6, 5}, 2, 0);
  cairo_stroke(cr);
  // The dash stays in the context until it is cleared, and the lamps and bunting drawn next would
  // otherwise get dashed outlines.
  cairo_set_dash(cr, nullptr, 0, 0);
  // Warm glow behind the arch of menu windows, and a wall lamp on each side.
  cairo_save(cr);
  cairo_translate(cr, 400, 330);
  // Here the scale stays on while filling, so gradient and circle stretch together into a glow 400
  // px by 250 px in radius. The gradient reaches zero opacity at the circle's edge, so no rim
  // shows.
  cairo_scale(cr, 1.6, 1);
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 20, 0, 0, 250);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 0.95, 0.7);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 0.95, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, 0, 0, 250, 0, 2 * M_PI);
  cairo_fill(cr);
  // cairo_set_source holds its own reference to the pattern, so this gives up just the one made by
  // the create call.
  cairo_pattern_destroy(glow);
  cairo_restore(cr);
  // Each lamp is placed from its centre lx. The halo goes first, so that the bracket and shade
  // stand in front of the light.
  for (double lx : {20.0, 780.0}) {
    cairo_pattern_t* halo = cairo_pattern_create_radial(lx, 190, 4, lx, 190, 46);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 0.95, 0.7, 0.9);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 0.95, 0.7, 0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, lx, 190, 46, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    roundedRectangle(cr, lx - 5, 196, 10, 22, 3);
    fillAndOutline(cr, GOLD, 2);
    cairo_move_to(cr, lx - 16, 194);
    cairo_line_to(cr, lx - 9, 170);
    cairo_line_to(cr, lx + 9, 170);
    cairo_line_to(cr, lx + 16, 194);
    cairo_close_path(cr);
    fillAndOutline(cr, rgb(255, 246, 220), 2.5);
  }
  // The two strings run 10 px past the window's sides, so their ends are out of view, and leave
  // the stretch from x = 300 to 500 free.
  drawBunting(cr, -10, 300, 118, 24, 7);
  drawBunting(cr, 500, 810, 118, 24, 7);
  drawPlant(cr, 18, 590, 1.0);
  drawPlant(cr, 782, 590, 1.0);
  // The name over the greeting.
  drawHeading(cr, "Trendora Boutique", 400, 50, 46, rgb(255, 236, 244));
  drawSparkle(cr, 600, 18, 9, Colour{1, 1, 1, 1});
  drawSparkle(cr, 196, 40, 6, GOLD);
  drawTextPanel(cr, MENU_GREETING_X, MENU_GREETING_Y, MENU_GREETING_W, MENU_GREETING_H);
  cairo_restore(cr);
}

namespace {

// How-to-play: one illustrated point.
struct RulePoint {
  const char* title;
  // May be null, in which case paintInstructions takes the text from colourRule().
  const char* text;
  // Called with a point 2 px above the medallion's centre; the drawing has to fit a circle of
  // radius 36 around that centre.
  void (*icon)(cairo_t*, double, double);
};

void iconDrag(cairo_t* cr, double x, double y) {
  // One of the boutique's own dolls, her top half inside the medallion.
  cairo_save(cr);
  // The y + 2 brings the clip back to the medallion's true centre, and 34 keeps the doll inside
  // its outline. The restore ends the clip, so the top and the arrow drawn afterwards may cross
  // the rim.
  cairo_arc(cr, x, y + 2, 34, 0, 2 * M_PI);
  cairo_clip(cr);
  cairo_translate(cr, x - 6, y - 30);
  cairo_scale(cr, 0.42, 0.42);
  drawDollFigure(cr, 3, 0, 0);
  cairo_restore(cr);
  drawTopIcon(cr, x - 18, y - 12, 0.62, MINT);
  drawArrow(cr, x - 18, y + 6, x + 6, y + 4, 12, GOLD);
}
void iconOutfit(cairo_t* cr, double x, double y) {
  drawHatIcon(cr, x - 14, y - 14, 0.6, PINK);
  drawDressIcon(cr, x + 12, y - 4, 0.6, PINK);
  drawShoeIcon(cr, x - 10, y + 16, 0.6, PINK);
  drawBagIcon(cr, x + 16, y + 26, 0.45, GOLD);
}
// Shows the rule in small: two pieces that share a colour, and a near-white and a grey one that go
// with them.
void iconColours(cairo_t* cr, double x, double y) {
  drawTopIcon(cr, x - 12, y - 10, 0.6, SKY);
  drawSkirtIcon(cr, x + 12, y - 10, 0.6, SKY);
  drawShoeIcon(cr, x - 12, y + 14, 0.6, rgb(250, 250, 250));
  drawHatIcon(cr, x + 12, y + 14, 0.55, rgb(130, 130, 140));
}
void iconScore(cairo_t* cr, double x, double y) {
  drawText(cr, "+25", Font{FACE_ROUND, 18, true}, x, y - 4, ALIGN_CENTRE, GOLD, PLUM, 2.2);
  drawText(cr, "\u00d73", Font{FACE_ROUND, 20, true}, x, y + 20, ALIGN_CENTRE, PINK, PLUM, 2.2);
}
void iconPowerUps(cairo_t* cr, double x, double y) {
  // The power-ups as the player meets them in the game, shrunk.
  int count = 0;
  const PowerUpPicture* powerups = powerUpPictures(count);
  const double places[4][2] = {{-15, -13}, {14, -14}, {-14, 14}, {15, 13}};
  // powerUpPictures reports its length through count. The second bound belongs to places, which
  // has four entries, so a longer list is cut off there.
  for (int i = 0; i < count && i < 4; ++i) {
    // Fits the longer side of the cell to 24 px and keeps its shape. A cell of 48 by 96 would get
    // scale 0.25 and come out as 12 by 24; half of that is taken off below, so the picture is
    // centred on its place.
    const double scale = 24.0 / std::max(powerups[i].cell_width, powerups[i].cell_height);
    cairo_save(cr);
    cairo_translate(cr, x + places[i][0] - powerups[i].cell_width * scale / 2,
                    y + places[i][1] - powerups[i].cell_height * scale / 2);
    cairo_scale(cr, scale, scale);
    drawPowerUp(cr, powerups[i].kind);
    cairo_restore(cr);
  }
}
void iconLevels(cairo_t* cr, double x, double y) {
  const Colour dots[] = {PINK, MINT, GOLD, LILAC, SKY, PINK_DEEP};
  for (int i = 0; i < 6; ++i) {
    // Lays the dots in two rows of three, 18 px apart. Dot 4 has column 1 and row 1, which puts it
    // at x, y + 10.
    cairo_arc(cr, x - 18 + (i % 3) * 18, y - 8 + (i / 3) * 18, 7, 0, 2 * M_PI);
    fillAndOutline(cr, dots[i], 2);
  }
  drawText(cr, "10", Font{FACE_ROUND, 14, true}, x, y + 32, ALIGN_CENTRE, Colour{1, 1, 1, 1}, PLUM, 2);
}
void iconUndoHint(cairo_t* cr, double x, double y) {
  drawButton(cr, x - 30, y - 26, 60, 26, "Undo", false, BUTTON_LILAC);
  drawButton(cr, x - 30, y + 2, 60, 26, "Hint", false, BUTTON_MINT);
}
void iconGameOver(cairo_t* cr, double x, double y) {
  drawDressIcon(cr, x - 8, y, 0.8, LILAC);
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, x + 8, y + 4, 14, 0, 2 * M_PI);
  // The move starts a new piece of the path, so no line joins the ring to the slash. The slash
  // runs through the ring's centre, x + 8, y + 4, and is about 14 px long each way, so it ends on
  // the ring.
  cairo_move_to(cr, x - 2, y + 14);
  cairo_line_to(cr, x + 18, y - 6);
  setSource(cr, PLUM);
  // Strokes the one path twice: 5 px plum, then 2.5 px red over it, which leaves a plum edge of
  // 1.25 px on both sides.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  setSource(cr, rgb(236, 70, 80));
  cairo_stroke(cr);
}

// The neutral colours are named as the colour strip names them.
std::string colourRule() {
  return std::string("Every new piece must repeat a colour the doll already wears. ") +
         paletteColor(PALETTE_WHITE).name + ", " + paletteColor(1).name + " and " + paletteColor(5).name +
         " go with anything. Right-click (or Ctrl-click) to see colour names.";
}

// The order is the layout: the first four entries fill the left column and the next four the
// right. paintInstructions reads exactly eight, so fewer would make it read past the end and a
// ninth would not be drawn. Scores, limits and costs are typed into the sentences and do not
// follow the game's own values. Rows have a fixed height, so a longer text can run into the next
// one.
const RulePoint RULES[] = {
    {"Dress the dolls",
     "Drag the item offered at the top left, or an item from a shelf, onto a doll. Park items you cannot use "
     "yet on an empty shelf.",
     iconDrag},
    {"Finish outfits",
     "An outfit is complete when a doll wears a hat, shoes, and a top with a bottom or a dress. It flies "
     "into "
     "the shopping bag and scores.",
     iconOutfit},
    {"Match colours", nullptr, iconColours},
    {"Score big",
     "A piece that does not finish an outfit scores 10. A finished outfit scores 25 per piece, times the "
     "streak "
     "of outfits finished in a row (up to \u00d710).",
     iconScore},
    {"Power-ups",
     "Bleach turns a piece white, scissors cut a piece off, the credit card buys a matching piece, the gift "
     "box "
     "completes an outfit.",
     iconPowerUps},
    {"Level up",
     "Ten outfits finish a level (more at the highest levels). New colours arrive as the levels rise.",
     iconLevels},
    {"Undo and Hint",
     "Undo takes back your last move for 100 points. Hint points at an item that can be used.", iconUndoHint},
    {"Game over",
     "The game ends when nothing can be used: the offered item fits no doll and every shelf holds an item "
     "that "
     "fits no doll.",
     iconGameOver},
};

}  // namespace

// The rules stand in rows this tall, leaving the panel's foot for the keys.
const int RULE_ROW_H = 98;
// Four rows of 98 px from y = 80 end at 472, just above the band at 478. The band ends at about
// 522, inside the panel, which ends at 528. A taller row or band needs these numbers worked out
// again.
const double KEY_BAND_Y = 478, KEY_BAND_H = 44;

// What the keys and a pad do, one line for the board and one for the menus.
// A key is drawn as a key cap; a pad's control ("pad:" before its name) as
// a round button, or a pill for the D-pad and the shoulder.
struct KeyHint {
  // Unused places are null, and the loops stop at the first one, so the names must stand at the
  // front without gaps. Four names fill the array and need no null after them.
  const char* controls[4];
  const char* does;
};
const KeyHint BOARD_KEYS[] = {
    {{"Arrows", "W A S D", "pad:D-pad"}, "Move"},
    {{"Enter", "Space", "pad:A"}, "Pick up, drop"},
    {{"H", "pad:X"}, "Hint"},
    {{"U", "pad:Y"}, "Undo"},
    {{"T", "pad:RB"}, "Colours"},
};
const KeyHint MENU_KEYS[] = {
    {{"Tab", "Arrows", "pad:D-pad"}, "Choose"},
    {{"Enter", "pad:A"}, "Press"},
    {{"Left", "Right"}, "Slide a volume"},
    {{"Esc", "pad:B"}, "Back"},
};

const Font KEY_FONT{FACE_ROUND, 11, true};
const Font KEY_LABEL_FONT{FACE_ROUND, 12, true};
// KEY_H is also the diameter of a round pad button. KEY_GAP follows each control, and HINT_GAP
// parts one hint from the next.
const double KEY_H = 17, KEY_GAP = 4, HINT_GAP = 13;

// Searching backwards from position 0 can match at the very start alone, so this tests for the
// prefix and not for "pad:" somewhere inside a name.
bool isPadControl(const char* control) { return std::string(control).rfind("pad:", 0) == 0; }
// Steps over the four characters of "pad:", so "pad:RB" gives "RB"; a key's name is returned as it
// is.
std::string controlName(const char* control) { return isPadControl(control) ? control + 4 : control; }

// Measuring and drawing both take their widths from here, which keeps the centred lines true. Text
// gets 5 px on each side, but a key is never narrower than it is tall: a 6 px letter still gives
// 17, and a 40 px word gives 50.
double controlWidth(cairo_t* cr, const char* control) {
  const std::string name = controlName(control);
  const double text = measureText(cr, name, KEY_FONT).width;
  // A single letter on a pad is a round button.
  if (isPadControl(control) && name.size() == 1) return KEY_H;
  return std::max(KEY_H, text + 10);
}

// Has to add up the same steps that drawKeyLine takes. Controls of 50 and 17 px with a 30 px label
// give 54 + 21 + 2 + 30 = 107; the gap after the last control counts, as it parts the control from
// the label.
double hintWidth(cairo_t* cr, const KeyHint& hint) {
  double width = 0;
  for (const char* control : hint.controls) {
    if (control == nullptr) break;
    width += controlWidth(cr, control) + KEY_GAP;
  }
  return width + 2 + measureText(cr, hint.does, KEY_LABEL_FONT).width;
}

// One key cap or pad control with its left edge at x, centred on y.
double drawControl(cairo_t* cr, const char* control, double x, double y) {
  const std::string name = controlName(control);
  const double w = controlWidth(cr, control);
  // The pad's face buttons in the colours pads give them.
  Colour fill = PAPER;
  if (isPadControl(control)) {
    // Names other than the four letters, such as the D-pad and the shoulder, fall through to
    // LILAC.
    fill = name == "A" ? MINT : name == "B" ? PINK : name == "X" ? SKY : name == "Y" ? GOLD : LILAC;
  }
  if (isPadControl(control) && name.size() == 1) {
    cairo_arc(cr, x + w / 2, y, KEY_H / 2, 0, 2 * M_PI);
  } else {
    // The half-pixel inset keeps the outline within the width the layout has set aside. A corner
    // radius of half the height rounds a pad control into a pill.
    roundedRectangle(cr, x + 0.5, y - KEY_H / 2 + 0.5, w - 1, KEY_H - 1,
                     isPadControl(control) ? KEY_H / 2 : 4);
  }
  fillAndOutline(cr, fill, 1.5);
  // A key cap's lip along its foot.
  if (!isPadControl(control)) {
    cairo_move_to(cr, x + 4, y + KEY_H / 2 - 3);
    cairo_line_to(cr, x + w - 4, y + KEY_H / 2 - 3);
    cairo_set_source_rgba(cr, PINK.r, PINK.g, PINK.b, 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  drawText(cr, name, KEY_FONT, x + w / 2, y + 4, ALIGN_CENTRE, PLUM);
  return w;
}

// Works in two passes: the first adds up the widths, the second draws from the left edge that
// centres the line on x = 400. A total of 600 starts at 100. Nothing wraps or shrinks, so a line
// with more hints grows towards both sides.
void drawKeyLine(cairo_t* cr, const char* heading, const KeyHint* hints, int count, double y) {
  const double heading_w = measureText(cr, heading, KEY_LABEL_FONT).width;
  double total = heading_w + HINT_GAP;
  // The gap is left out after the last hint; counting it would push the line off centre to the
  // left by half a gap.
  for (int i = 0; i < count; ++i) total += hintWidth(cr, hints[i]) + (i + 1 < count ? HINT_GAP : 0);
  double x = 400 - total / 2;
  drawText(cr, heading, KEY_LABEL_FONT, x, y + 4, ALIGN_LEFT, PINK_DEEP);
  x += heading_w + HINT_GAP;
  for (int i = 0; i < count; ++i) {
    for (const char* control : hints[i].controls) {
      if (control == nullptr) break;
      x += drawControl(cr, control, x, y) + KEY_GAP;
    }
    drawText(cr, hints[i].does, KEY_LABEL_FONT, x + 2, y + 4, ALIGN_LEFT, PLUM);
    x += 2 + measureText(cr, hints[i].does, KEY_LABEL_FONT).width + HINT_GAP;
  }
}

// The keyboard's and the pad's controls along the foot of the rules.
void drawKeyBand(cairo_t* cr) {
  roundedRectangle(cr, 30.5, KEY_BAND_Y + 0.5, 739, KEY_BAND_H, 10);
  cairo_set_source_rgba(cr, PINK_LIGHT.r, PINK_LIGHT.g, PINK_LIGHT.b, 0.55);
  cairo_fill(cr);
  // The count comes from the array itself, so a new hint is picked up without a change here. With
  // 17 px keys centred 12 and 33 px down, the two lines lie 4 px apart and about 3 px inside the
  // band.
  drawKeyLine(cr, "Playing", BOARD_KEYS, sizeof BOARD_KEYS / sizeof BOARD_KEYS[0], KEY_BAND_Y + 12);
  drawKeyLine(cr, "Menus", MENU_KEYS, sizeof MENU_KEYS / sizeof MENU_KEYS[0], KEY_BAND_Y + 33);
}

void paintInstructions(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  beginScreen(canvas, BUTTON_BED);
  cairo_save(cr);
  drawWallpaper(cr, -SCREEN_LEFT, -SCREEN_TOP, SCREEN_SHEET, SCREEN_TOP + 540);
  drawBottomBar(cr, INSTRUCTIONS_BAR_Y);
  drawHeading(cr, "How to Play", 400, 54, 50, rgb(255, 236, 244));
  drawSparkle(cr, 560, 22, 9, Colour{1, 1, 1, 1});
  drawSparkle(cr, 238, 42, 7, GOLD);
  drawPanel(cr, 16, 70, 768, 458, 18, rgb(255, 252, 248), rgb(255, 242, 236));
  const Font title_font{FACE_ROUND, 17, true};
  const Font body_font{FACE_ROUND, 14, true};
  for (int i = 0; i < 8; ++i) {
    // Whole-number division picks the column and the remainder picks the row. Entry 5 goes to
    // column 1, row 1, which is x = 408, y = 178.
    const double col_x = 28 + (i / 4) * 380, row_y = 80 + (i % 4) * RULE_ROW_H;
    // Icon medallion.
    cairo_arc(cr, col_x + 40, row_y + 50, 36, 0, 2 * M_PI);
    cairo_pattern_t* medal =
        cairo_pattern_create_radial(col_x + 32, row_y + 40, 4, col_x + 40, row_y + 50, 36);
    cairo_pattern_add_color_stop_rgb(medal, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(medal, 1, PINK_LIGHT.r, PINK_LIGHT.g, PINK_LIGHT.b);
    fillPatternAndOutline(cr, medal, OUTLINE);
    RULES[i].icon(cr, col_x + 40, row_y + 48);
    drawText(cr, RULES[i].title, title_font, col_x + 88, row_y + 26, ALIGN_LEFT, PINK_DEEP);
    // The two choices differ in type, so the result is a std::string that lives until the call
    // returns.
    drawParagraph(cr, RULES[i].text ? RULES[i].text : colourRule(), body_font, col_x + 88, row_y + 31, 268,
                  PLUM, 0.95);
    // The last row of each column gets no divider, since the key band follows it.
    if (i % 4 != 3) {
      cairo_move_to(cr, col_x + 12, row_y + RULE_ROW_H + 3);
      cairo_line_to(cr, col_x + 360, row_y + RULE_ROW_H + 3);
      cairo_set_source_rgba(cr, PINK.r, PINK.g, PINK.b, 0.35);
      cairo_set_line_width(cr, 1.5);
      cairo_set_dash(cr, (const double[]){4, 4}, 2, 0);
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
    }
  }
  cairo_move_to(cr, 400, 86);
  cairo_line_to(cr, 400, KEY_BAND_Y - 6);
  cairo_set_source_rgba(cr, PINK.r, PINK.g, PINK.b, 0.4);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  drawKeyBand(cr);
  cairo_restore(cr);
}

// The pieces overlap on purpose and depend on their order: the rank column and the dress form come
// first, the table covers their near edges, and badges, hearts and the bar go on top. The names
// and scores are not part of the picture, just the headings and the empty columns.
void paintHighScores(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  beginScreen(canvas, BUTTON_BED);
  cairo_save(cr);
  drawWallpaper(cr, -SCREEN_LEFT, -SCREEN_TOP, SCREEN_SHEET, SCREEN_TOP + 500);
  drawTrophy(cr, 190, 68, 0.8);
  drawTrophy(cr, 610, 68, 0.8);
  drawHeading(cr, "High Scores", 400, 86, 58, rgb(255, 240, 200));
  drawSparkle(cr, 560, 30, 10, Colour{1, 1, 1, 1});
  drawSparkle(cr, 240, 40, 7, GOLD);
  // The table: a header band with the column names over three plain columns.
  const int top = HIGHSCORES_ROW_TOP, bottom = HIGHSCORES_ROW_TOP + HIGHSCORES_ROW_COUNT * HIGHSCORES_ROW_H;
  // A rank column hooked onto the table's left side.
  drawSoftShadow(cr, 58, 150, 100, bottom - 150 + 4, 14);
  // Reaches to x = 158.5, while the table starts at 139.5, so the table hides the right-hand
  // corners and the column seems to come out from behind it.
  roundedRectangle(cr, 58.5, 150.5, 100, bottom - 150 + 3, 14);
  fillAndOutline(cr, rgb(255, 236, 242), OUTLINE);
  // A dress form wearing the winner's rosette on the right.
  drawDressForm(cr, 728, 492, 1.45, LILAC, GOLD);
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, 732 + i * 8, 300);
    cairo_line_to(cr, 726 + i * 16, 336);
    cairo_line_to(cr, 734 + i * 8, 330);
    cairo_close_path(cr);
    fillAndOutline(cr, i ? PINK : MINT, 2);
  }
  starPath(cr, 736, 296, 17, 12);
  fillAndOutline(cr, GOLD, 2.5);
  cairo_arc(cr, 736, 296, 7, 0, 2 * M_PI);
  fillAndOutline(cr, rgb(255, 244, 200), 1.5);
  drawSoftShadow(cr, 137, 132, 524, bottom - 132 + 8, 14);
  // The table is built in layers: a plum plate, then the pink header and a gold field on top of
  // it, each 2.5 px in from the plate's left and right edges, so that the plum shows as a frame.
  roundedRectangle(cr, 139.5, 134.5, 519, bottom - 134.5 + 5.5, 12);
  fillAndOutline(cr, PLUM, OUTLINE);
  roundedRectangle(cr, 142, 137, 514, top - 137 + 2, 10);
  setSource(cr, PINK);
  cairo_fill(cr);
  cairo_rectangle(cr, 142, top - 2, 514, bottom - top + 4);
  setSource(cr, GOLD);
  cairo_fill(cr);
  drawLabel(cr, "Name", 150, 170, 24, ALIGN_LEFT, Colour{1, 1, 1, 1});
  drawLabel(cr, "Score", 558, 170, 24, ALIGN_RIGHT, Colour{1, 1, 1, 1});
  drawLabel(cr, "Level", 647, 170, 24, ALIGN_RIGHT, Colour{1, 1, 1, 1});
  // Columns get hard edges without blended pixels. Where they leave the gold field uncovered it
  // shows as a dividing line. Smoothing is switched back on for the round badges.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  setSource(cr, PAPER);
  for (const ScreenBox& column : HIGHSCORES_COLUMNS) {
    cairo_rectangle(cr, column.x, top, column.w, bottom - top);
    cairo_fill(cr);
  }
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  // Rank badges left of the check-mark lane: gold, silver and bronze for the top three.
  const Colour medals[3] = {GOLD, rgb(214, 220, 232), rgb(230, 160, 110)};
  // Badges and hearts are drawn for eight rows, a number written here and in the loop below, apart
  // from HIGHSCORES_ROW_COUNT, which sets the table's height.
  for (int row = 0; row < 8; ++row) {
    const double cy = top + 20 + row * HIGHSCORES_ROW_H;
    if (row < 3) {
      starPath(cr, 84, cy, 17, 11);
      fillAndOutline(cr, medals[row], 2.5);
    } else {
      cairo_arc(cr, 84, cy, 12, 0, 2 * M_PI);
      fillAndOutline(cr, PINK_LIGHT, 2.5);
    }
    const Font rank{FACE_ROUND, 15, true};
    const std::string number = std::to_string(row + 1);
    const TextMetrics m = measureText(cr, number, rank);
    // Puts the middle of the digit's ink on the badge's centre. With ink_top at -11 and a height
    // of 11 the baseline falls 5.5 px below cy.
    drawText(cr, number, rank, 84, cy - m.ink_top - m.ink_height / 2, ALIGN_CENTRE, PLUM);
  }
  // Check-mark lane: a soft pink strip with a heart per row.
  roundedRectangle(cr, 106, top, 36, bottom - top, 10);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_fill(cr);
  for (int row = 0; row < 8; ++row) {
    // Uses the same row formula as the badges, so hearts and badges stay level; the 20 has to be
    // changed in both loops.
    heartPath(cr, HIGHSCORES_MARK_X, top + 20 + row * HIGHSCORES_ROW_H, 5);
    cairo_set_source_rgba(cr, PINK.r, PINK.g, PINK.b, 0.3);
    cairo_fill(cr);
  }
  // Last, so no shadow of the table falls on the buttons' bed.
  drawBottomBar(cr, HIGHSCORES_BAR_Y);
  cairo_restore(cr);
}

namespace {

// A dialog picture of w x h in the bottom-left corner of its sheet: flat body,
// pink stitched border, the heading on a ribbon at the top.
void beginDialog(Canvas& canvas, int w, int h, const std::string& title, double title_px, bool slim = false) {
  cairo_t* cr = canvas.cr();
  setSource(cr, DIALOG_BODY);
  cairo_paint(cr);
  // Pushes the dialog down to the sheet's bottom edge. On a 512 px sheet a dialog 400 px tall
  // starts at 112. A dialog taller than its sheet would lose its top.
  cairo_translate(cr, 0, canvas.height() - h);
  if (slim) {
    // The skill buttons come within 4 px of the edges: a narrow frame only.
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    setSource(cr, PLUM);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_rectangle(cr, 2.75, 2.75, w - 5.5, h - 5.5);
    setSource(cr, PINK);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    drawHeading(cr, title, w / 2.0, 10 + title_px * 0.8, title_px, rgb(255, 236, 244));
    return;
  }
  cairo_rectangle(cr, 1.5, 1.5, w - 3, h - 3);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, OUTLINE);
  cairo_stroke(cr);
  // The 6 px pink band covers 3 to 9 px from the edge. The white dashes are then stroked along the
  // same rectangle and so run down its middle, and the thin plum line at 10.5 closes it on the
  // inside.
  cairo_rectangle(cr, 6, 6, w - 12, h - 12);
  setSource(cr, PINK);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_rectangle(cr, 6, 6, w - 12, h - 12);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_set_dash(cr, (const double[]){4, 3}, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_rectangle(cr, 10.5, 10.5, w - 21, h - 21);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (int corner = 0; corner < 4; ++corner) {
    // The remainder picks left or right and the division top or bottom, so corner 2 is at the
    // bottom left. The hearts come after the border lines and cover their corners.
    const double cx = corner % 2 ? w - 7 : 7, cy = corner / 2 ? h - 7 : 7;
    heartPath(cr, cx, cy, 5.5);
    fillAndOutline(cr, GOLD, 1.5);
  }
  drawHeading(canvas.cr(), title, w / 2.0, 14 + title_px * 0.8, title_px, rgb(255, 236, 244));
}

}  // namespace

namespace {

void paintSkillDialog(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  beginDialog(canvas, SKILL_W, SKILL_H, "Choose Skill Level", 27, true);
  for (int i = 0; i < 3; ++i) {
    const double cx = SKILL_BUTTONS_X[i] + 38;
    for (int s = 0; s <= i; ++s) {
      // Level i gets i + 1 stars, 20 px apart and centred on cx: at 0, then -10 and 10, then -20,
      // 0 and 20. The 2.0 matters, since whole-number division would make i / 2 zero for the
      // second level and push its pair off centre.
      starPath(cr, cx + (s - i / 2.0) * 20, 90, 9.5, 4.2);
      fillAndOutline(cr, GOLD, 2);
    }
    drawLabel(cr, i == 0 ? "Relaxed" : i == 1 ? "Stylish" : "Expert", cx, 124, 14, ALIGN_CENTRE, PLUM);
  }
  cairo_restore(cr);
}

void paintOptionsDialog(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  beginDialog(canvas, OPTIONS_W, OPTIONS_H, "Options", 44);
  const char* labels[] = {"Music", "Sound Effects", "Voices"};
  for (int i = 0; i < 3; ++i) {
    const double centre = OPTIONS_SLIDER_Y[i] + 16;
    // Labels share the strip between the frame and the sliders.
    const Font label_font = fitText(cr, labels[i], Font{FACE_ROUND, 18, true}, 104);
    drawLabel(cr, labels[i], 120, centre + 6.5, label_font.size_px, ALIGN_RIGHT);
    drawLabel(cr, "Off", OPTIONS_OFF_BOX_X + 38, centre + 7, 18, ALIGN_LEFT);
  }
  drawLabel(cr, "Volume", 256, 112, 15, ALIGN_CENTRE, PINK_DEEP);
  cairo_move_to(cr, 40, 268);
  cairo_line_to(cr, OPTIONS_W - 40, 268);
  cairo_set_source_rgba(cr, PINK.r, PINK.g, PINK.b, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_set_dash(cr, (const double[]){5, 4}, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  drawLabel(cr, "Full Screen", OPTIONS_FULLSCREEN_X + 40, OPTIONS_FULLSCREEN_Y + 23, 18, ALIGN_LEFT);
  cairo_restore(cr);
}

void paintProfileDialog(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  beginDialog(canvas, PROFILE_W, PROFILE_H, "Choose Player", 34);
  drawTextPanel(cr, PROFILE_ROWS_X, PROFILE_ROWS_Y, PROFILE_ROWS_W, PROFILE_ROWS_H);
  drawDressForm(cr, 344, 388, 0.62, PINK, GOLD);
  // Centred under the rows panel through the layout's own values, so it follows the panel
  // sideways; its height of 376 is fixed.
  drawLabel(cr, "Click your name, or New to add one", PROFILE_ROWS_X + PROFILE_ROWS_W / 2.0, 376, 13.5,
            ALIGN_CENTRE, PINK_DEEP);
  cairo_restore(cr);
}

void paintDownloadDialog(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  beginDialog(canvas, DOWNLOAD_W, DOWNLOAD_H, "New Clothes", 38);
  drawTextPanel(cr, DOWNLOAD_STATUS.x, DOWNLOAD_STATUS.y, DOWNLOAD_STATUS.w, DOWNLOAD_STATUS.h);
  drawLabel(cr, "Progress", 120, 170, 18, ALIGN_RIGHT);
  cairo_restore(cr);
}

// The question before a step that cannot be undone: the game writes it on
// the panel, the buttons sit on the two places below it.
void paintConfirmDialog(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  beginDialog(canvas, CONFIRM_W, CONFIRM_H, "Are you sure?", 26);
  drawTextPanel(cr, CONFIRM_TEXT.x, CONFIRM_TEXT.y, CONFIRM_TEXT.w, CONFIRM_TEXT.h);
  cairo_restore(cr);
}

}  // namespace

// A kind without a case paints nothing and leaves the canvas as it was. A new dialog needs a case
// here and a row in the table in makeScreenPictures.
void paintDialog(DialogKind kind, Canvas& canvas) {
  switch (kind) {
    case DIALOG_SKILL:
      paintSkillDialog(canvas);
      break;
    case DIALOG_OPTIONS:
      paintOptionsDialog(canvas);
      break;
    case DIALOG_PROFILE:
      paintProfileDialog(canvas);
      break;
    case DIALOG_DOWNLOAD:
      paintDownloadDialog(canvas);
      break;
    case DIALOG_CONFIRM:
      paintConfirmDialog(canvas);
      break;
  }
}

// Goes on after a failed save, so the remaining pictures are still written, and returns false if
// one or more failed. File names are appended to dir as they are, so dir has to end with a
// separator.
bool makeScreenPictures(const std::string& dir) {
  bool ok = true;
  struct Screen {
    const char* file;
    void (*paint)(Canvas&);
  };
  const Screen screens[] = {{"title.pcx", paintTitle},
                            {"mainmenu.pcx", paintMainMenu},
                            {"instructions.pcx", paintInstructions},
                            {"highscores.pcx", paintHighScores}};
  for (const Screen& screen : screens) {
    // A new canvas for each picture, so that no moved origin or leftover path reaches the next
    // one.
    Canvas canvas(SCREEN_SHEET, SCREEN_SHEET);
    screen.paint(canvas);
    // The save stands before && ok on purpose: the other way round, one failure would stop the
    // later calls from being made.
    ok = saveCanvas(canvas, dir + screen.file) && ok;
  }
  struct Dialog {
    const char* file;
    DialogKind kind;
    int sheet_w, sheet_h;
  };
  // The last two numbers are the sheet's size, not the dialog's. The sheet has to be at least as
  // large as the dialog's own width and height, because beginDialog places the picture against its
  // bottom edge.
  const Dialog dialogs[] = {{"skilldialog.pcx", DIALOG_SKILL, 256, 256},
                            {"optionsdialog.pcx", DIALOG_OPTIONS, 512, 512},
                            {"profiledialog.pcx", DIALOG_PROFILE, 512, 512},
                            {"downloaddialog.pcx", DIALOG_DOWNLOAD, 512, 256},
                            {"confirmdialog.pcx", DIALOG_CONFIRM, 512, 256}};
  for (const Dialog& dialog : dialogs) {
    Canvas canvas(dialog.sheet_w, dialog.sheet_h);
    paintDialog(dialog.kind, canvas);
    ok = saveCanvas(canvas, dir + dialog.file) && ok;
  }
  return ok;
}
