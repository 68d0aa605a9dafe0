// Buttons, check boxes, sliders and the slide-show arrows.
#include <cmath>
#include <functional>
#include <string>

#include "Decor.h"
#include "PictureSteps.h"
#include "ScreenLayout.h"
#include "Style.h"

namespace {

// One frame of a sheet: where it goes, its label and look.
struct Frame {
  // Position and size are pixels within the sheet, not on the screen.
  int x, y, w, h;
  // Borrowed pointer: the text must outlive the frame, which the string literals used here do.
  const char* label;
  bool lit;
};

// Paints a sheet of opaque button frames on a flat bed colour.
bool saveFrameSheet(const std::string& path, int sheet_w, int sheet_h, const Colour& bed,
                    const std::vector<Frame>& frames, ButtonColour colour, double font_px) {
  Canvas canvas(sheet_w, sheet_h);
  cairo_t* cr = canvas.cr();
  setSource(cr, bed);
  cairo_paint(cr);
  // The bed is painted over the whole sheet first, so the margin drawButton leaves around each
  // pill, and cells no frame uses, show the bed colour.
  for (const Frame& f : frames) drawButton(cr, f.x, f.y, f.w, f.h, f.label, f.lit, colour, font_px);
  return saveCanvas(canvas, path);
}

// Frames that sit on one particular place of a screen carry that place's
// pixels behind the button.
bool saveBackdropFrameSheet(const std::string& path, int sheet_w, int sheet_h, const Canvas& backdrop,
                            const std::vector<std::pair<Frame, ScreenBox>>& frames, ButtonColour colour) {
  Canvas canvas(sheet_w, sheet_h);
  cairo_t* cr = canvas.cr();
  setSource(cr, DIALOG_BODY);
  cairo_paint(cr);
  for (const auto& [f, place] : frames) {
    // The backdrop is a whole screen sheet, while place counts from the visible screen's corner,
    // hence the SCREEN_LEFT and SCREEN_TOP offsets. The copy has to come before the button, which
    // is drawn on top of it. Only the corner of place is used; the size comes from the frame.
    copyBackdrop(cr, backdrop, place.x + SCREEN_LEFT, place.y + SCREEN_TOP, f.x, f.y, f.w, f.h);
    drawButton(cr, f.x, f.y, f.w, f.h, f.label, f.lit, colour);
  }
  return saveCanvas(canvas, path);
}

// The arch of a main-menu shop window.
void archPath(cairo_t* cr, double x, double y, double w, double h) {
  // The half circle spans the full width, so its radius is w / 2 and the straight sides begin that
  // far below y. With w = 124 the sides start at y + 62. h must be at least w / 2, or the sides
  // would run upwards past the arch.
  const double r = w / 2;
  cairo_move_to(cr, x, y + h);
  cairo_line_to(cr, x, y + r);
  cairo_arc(cr, x + r, y + r, r, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + w, y + h);
  cairo_close_path(cr);
}

// Three tracks 30 px apart, centred on (x, y), each with a knob and a small glint.
void drawSlidersIllustration(cairo_t* cr, double x, double y) {
  for (int i = 0; i < 3; ++i) {
    const double ly = y - 30 + i * 30;
    roundedRectangle(cr, x - 40, ly - 4, 80, 8, 4);
    fillAndOutline(cr, CREAM, 2.5);
    // Spreads the knobs without a table: i * 37 % 50 gives 0, 37 and 24, so they sit at x - 24, x
    // + 13 and x. The remainder stays below 50, which keeps a knob of radius 10 within the track's
    // x - 40 to x + 40.
    const double knob = x - 24 + ((i * 37) % 50);
    cairo_arc(cr, knob, ly, 10, 0, 2 * M_PI);
    fillAndOutline(cr, i == 1 ? PINK : MINT, OUTLINE);
    cairo_arc(cr, knob - 3, ly - 3, 3, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    cairo_fill(cr);
  }
}

void drawHowToIllustration(cairo_t* cr, double x, double y) {
  // An open lookbook with a sketched dress and a question mark.
  for (int side = -1; side <= 1; side += 2) {
    // Both pages start and end on the spine at x, and side mirrors every other x offset. The pages
    // are 46 px wide, so the dress and the question mark at x - 23 and x + 23 are centred on them.
    cairo_move_to(cr, x, y - 26);
    cairo_curve_to(cr, x + side * 18, y - 34, x + side * 34, y - 32, x + side * 46, y - 28);
    cairo_line_to(cr, x + side * 46, y + 30);
    cairo_curve_to(cr, x + side * 34, y + 26, x + side * 18, y + 28, x, y + 36);
    cairo_close_path(cr);
    fillAndOutline(cr, side < 0 ? rgb(255, 252, 246) : rgb(255, 246, 236), OUTLINE);
  }
  drawDressIcon(cr, x - 23, y + 2, 0.9, PINK);
  drawText(cr, "?", Font{FACE_SCRIPT, 44, true}, x + 23, y + 18, ALIGN_CENTRE, MINT_DEEP, PLUM, 2);
}

void drawResumeIllustration(cairo_t* cr, double x, double y) {
  // A clothes rail with the pieces the player left waiting.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double side : {-1.0, 1.0}) {
    // Posts, feet and rail are gathered into one path, so each stroke below covers all of them and
    // no outline cuts across a joint.
    cairo_move_to(cr, x + side * 44, y - 44);
    cairo_line_to(cr, x + side * 44, y + 64);
    cairo_move_to(cr, x + side * 44 - 12, y + 64);
    cairo_line_to(cr, x + side * 44 + 12, y + 64);
  }
  cairo_move_to(cr, x - 50, y - 44);
  cairo_line_to(cr, x + 50, y - 44);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, 7);
  // The path is kept for a second, narrower stroke. Gold 3.5 wide over plum 7 wide leaves a 1.75
  // px plum edge on both sides.
  cairo_stroke_preserve(cr);
  setSource(cr, GOLD);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  const double hangers[3] = {x - 26, x, x + 26};
  for (int i = 0; i < 3; ++i) {
    const double hx = hangers[i];
    // Each hanger is a hook over the rail, a short neck and two sloping arms meeting at y - 38.
    cairo_move_to(cr, hx - 3, y - 44);
    cairo_curve_to(cr, hx - 3, y - 52, hx + 4, y - 52, hx + 3, y - 44);
    cairo_move_to(cr, hx, y - 44);
    cairo_line_to(cr, hx, y - 38);
    cairo_move_to(cr, hx - 11, y - 30);
    cairo_line_to(cr, hx, y - 38);
    cairo_line_to(cr, hx + 11, y - 30);
    setSource(cr, PLUM);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // Drawn after the hangers so the clothes cover the arms. They hang 26 px apart, and where
  // neighbours overlap the later one lies on top.
  drawTopIcon(cr, hangers[0], y - 16, 0.85, MINT);
  drawDressIcon(cr, hangers[1], y - 12, 0.95, PINK);
  drawSkirtIcon(cr, hangers[2], y - 18, 0.85, SKY);
  drawBagIcon(cr, x + 20, y + 62, 0.8, GOLD);
  drawShoeIcon(cr, x - 20, y + 56, 0.7, PINK_DEEP);
}

struct MenuButton {
  const char* label;
  Colour colour;
  // Called with the anchor point of the picture inside the window; the caller clips it and
  // restores the cairo state afterwards.
  std::function<void(cairo_t*, double, double)> illustration;
};

// Builds one main-menu window from back to front: halo or shadow, frame, glass, illustration,
// reflection, plaque, heart and sparkles. Later layers cover the edges of earlier ones, so the
// order matters.
bool saveMenuButton(const std::string& path, const MenuButton& button, bool lit) {
  Canvas canvas(256, 512);
  cairo_t* cr = canvas.cr();
  // The window covers x 8 to 132 and y 6 to 296 of the canvas. The margin on the left is what the
  // halo grows into.
  const double x = 8, y = 6, w = 124, h = 290;
  if (lit) {
    // A warm golden halo all round.
    for (int i = 6; i >= 1; --i) {
      // Each arch grows by 1.15 px per side and step, largest first. The layers are translucent
      // and add up: the outermost ring has one layer at 0.3, while next to the frame all six
      // overlap to about 0.88, so the glow fades outwards.
      archPath(cr, x - i * 1.15, y - i * 1.15, w + i * 2.3, h + i * 2.3);
      cairo_set_source_rgba(cr, 1, 0.84, 0.25, 0.3);
      cairo_fill(cr);
    }
  } else {
    // The shadow is the same arch shifted by (2, 4). Save and restore confine the shift to it;
    // otherwise the rest of the window would move too.
    cairo_save(cr);
    cairo_translate(cr, 2, 4);
    archPath(cr, x, y, w, h);
    cairo_set_source_rgba(cr, PLUM.r, PLUM.g, PLUM.b, 0.25);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  // Frame.
  archPath(cr, x, y, w, h);
  // Lit: the frame lights up and gets a white inner rim.
  const Colour frame = lit ? shade(button.colour, 0.12) : button.colour;
  cairo_pattern_t* frame_fill = cairo_pattern_create_linear(0, y, 0, y + h);
  const Colour frame_top = shade(frame, 0.3), frame_low = shade(frame, lit ? 0 : -0.12);
  cairo_pattern_add_color_stop_rgb(frame_fill, 0, frame_top.r, frame_top.g, frame_top.b);
  cairo_pattern_add_color_stop_rgb(frame_fill, 1, frame_low.r, frame_low.g, frame_low.b);
  cairo_set_source(cr, frame_fill);
  // Keeps the arch as the current path, because the outline stroke below needs it.
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this one can be dropped while the
  // pattern is still the source.
  cairo_pattern_destroy(frame_fill);
  setSource(cr, lit ? rgb(160, 70, 30) : PLUM);
  cairo_set_line_width(cr, OUTLINE);
  cairo_stroke(cr);
  if (lit) {
    // The rim is 2 px wide and centred 4 px inside the edge, covering 3 to 5 px. The outline
    // reaches 1.5 px inwards, so a thin band of frame colour stays between them.
    archPath(cr, x + 4, y + 4, w - 8, h - 8);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // Glass with a glowing interior.
  const double inset = 10;
  // The extra 58 px leave room for the plaque: the glass ends at y = 228 and the plaque starts at
  // 236, with 8 px of frame between.
  archPath(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset - 58);
  // The inner colour is flat up to 8 px from the centre, then blends to the outer one at 110 px.
  // Gradients pad by default, so the bottom corners, slightly further away, keep the outer colour.
  cairo_pattern_t* glass = cairo_pattern_create_radial(x + w / 2, y + 120, 8, x + w / 2, y + 120, 110);
  const Colour inner = lit ? rgb(255, 255, 244) : rgb(255, 240, 244);
  const Colour outer = lit ? shade(button.colour, 0.6) : shade(button.colour, 0.25);
  cairo_pattern_add_color_stop_rgb(glass, 0, inner.r, inner.g, inner.b);
  cairo_pattern_add_color_stop_rgb(glass, 1, outer.r, outer.g, outer.b);
  fillPatternAndOutline(cr, glass, OUTLINE);
  cairo_save(cr);
  // The same arch again, now as the clip, so a wide illustration and the reflection cannot spill
  // onto the frame.
  archPath(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset - 58);
  cairo_clip(cr);
  button.illustration(cr, x + w / 2, y + 130);
  // The reflection is a slanted band 14 px wide that runs past the glass at both ends and is
  // trimmed by the clip. It follows the illustration so that it seems to lie on the pane.
  cairo_move_to(cr, x + 20, y + h);
  cairo_line_to(cr, x + 60, y);
  cairo_line_to(cr, x + 74, y);
  cairo_line_to(cr, x + 34, y + h);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, lit ? 0.3 : 0.2);
  cairo_fill(cr);
  // Drops the clip, without which the plaque and heart would be cut off, and also undoes line
  // settings an illustration changed, such as the round caps of the clothes rail.
  cairo_restore(cr);
  // Label plaque.
  const double py = y + h - 60;
  drawPanel(cr, x + 3, py, w - 6, 48, 14, lit ? rgb(255, 255, 250) : rgb(255, 250, 252),
            lit ? rgb(255, 226, 150) : PINK_LIGHT, false);
  // The text may take w - 16 = 108 px of the 118 px plaque, leaving 5 px on either side for the
  // longest labels.
  Font font = fitText(cr, button.label, Font{FACE_ROUND, 20, true}, w - 16);
  const TextMetrics m = measureText(cr, button.label, font);
  // Centres the visible ink, not the font's line box, on the plaque's middle at py + 24. If the
  // ink starts 14 px above the baseline and is 14 px high, the baseline is 260 + 14 - 7 = 267 and
  // the ink covers 253 to 267.
  drawText(cr, button.label, font, x + w / 2, py + 24 - m.ink_top - m.ink_height / 2, ALIGN_CENTRE,
           lit ? PINK_DEEP : PLUM);
  // A little keystone heart.
  heartPath(cr, x + w / 2, y + 5, 7);
  fillAndOutline(cr, lit ? PINK : GOLD, 2);
  if (lit) {
    drawSparkle(cr, x + w - 12, y + 40, 11, Colour{1, 1, 1, 1});
    drawSparkle(cr, x + 12, y + 120, 8, Colour{1, 0.95, 0.7, 1});
    drawSparkle(cr, x + w - 6, y + 200, 7, Colour{1, 1, 1, 1});
  }
  return saveCanvas(canvas, path);
}

// A shaped PNG button (Menu, Hint, Undo).
bool saveShapedButton(const std::string& path, int w, int h, const char* label, bool lit, ButtonColour colour,
                      double visible_h) {
  // The canvas keeps the full w by h, while the button fills only visible_h rows from the top; the
  // rest is left unpainted.
  Canvas canvas(w, h);
  drawButton(canvas.cr(), 0, 0, w, visible_h, label, lit, colour);
  return saveCanvas(canvas, path);
}

void drawCheckBox(cairo_t* cr, bool lit) {
  setSource(cr, DIALOG_BODY);
  cairo_paint(cr);
  if (lit) {
    // The glow reaches 3 px beyond the 24 px box on every side, and the box is drawn over its
    // middle.
    roundedRectangle(cr, 1, 1, 30, 30, 8);
    cairo_set_source_rgba(cr, 1, 0.8, 0.2, 0.6);
    cairo_fill(cr);
  }
  roundedRectangle(cr, 4, 4, 24, 24, 6);
  // The gradient spans exactly the box, 4 to 28. Darker at the top and white below, it makes the
  // box look sunken.
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 4, 0, 28);
  cairo_pattern_add_color_stop_rgb(gradient, 0, 0.93, 0.9, 0.92);
  cairo_pattern_add_color_stop_rgb(gradient, 1, 1, 1, 1);
  cairo_set_source(cr, gradient);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gradient);
  setSource(cr, lit ? PINK_DEEP : PLUM);
  cairo_set_line_width(cr, OUTLINE_SMALL + (lit ? 1 : 0));
  cairo_stroke(cr);
}

void tickPath(cairo_t* cr) {
  cairo_move_to(cr, 7, 16);
  cairo_line_to(cr, 13, 23);
  cairo_line_to(cr, 26, 6);
}

void drawTick(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // cairo_stroke clears the path, so the tick is laid twice: 8 px of plum, then 4.5 px of pink,
  // leaving a 1.75 px border.
  tickPath(cr);
  setSource(cr, PLUM);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  tickPath(cr);
  setSource(cr, PINK);
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
}

void drawSliderFrame(cairo_t* cr, bool lit) {
  setSource(cr, DIALOG_BODY);
  cairo_paint(cr);
  // The half-pixel inset makes room for the 2 px outline, which then runs from 0.5 to 255.5 across
  // and 0.5 to 31.5 down, just within the 256 x 32 picture.
  roundedRectangle(cr, 1.5, 1.5, 253, 29, 12);
  const Colour rim = lit ? GOLD : PINK;
  const Colour top = shade(rim, 0.35);
  fillGradientAndOutline(cr, 0, 32, top, rim, OUTLINE_SMALL);
  // The groove: exactly the inner 244 x 20 area at (6, 6).
  cairo_rectangle(cr, 6, 6, 244, 20);
  // The shade is darkest at the top and clears within the first 30 percent, 6 of 20 px, like a
  // shadow cast by the rim. The groove has no outline, which would eat into its exact area.
  cairo_pattern_t* groove = cairo_pattern_create_linear(0, 6, 0, 26);
  cairo_pattern_add_color_stop_rgb(groove, 0, 0.78, 0.66, 0.74);
  cairo_pattern_add_color_stop_rgb(groove, 0.3, 0.96, 0.92, 0.94);
  cairo_pattern_add_color_stop_rgb(groove, 1, 1, 1, 1);
  cairo_set_source(cr, groove);
  cairo_fill(cr);
  if (lit) {
    for (double sx : {20.0, 128.0, 236.0}) drawSparkle(cr, sx, 3, 4, Colour{1, 1, 1, 1});
  }
}

void drawSliderValue(cairo_t* cr) {
  // Nothing here varies from left to right and there are no end caps, so the bar looks the same
  // wherever it is cut.
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, 32);
  const Colour top = shade(PINK, 0.5), mid = PINK, low = PINK_DEEP;
  cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(gradient, 0.4, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(gradient, 1, low.r, low.g, low.b);
  cairo_set_source(cr, gradient);
  cairo_paint(cr);
  cairo_pattern_destroy(gradient);
  // A glossy stripe along the bar.
  cairo_rectangle(cr, 0, 6, 256, 5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_fill(cr);
}

// Slide-show arrow in a round badge, on pure black.
void drawArrowButton(cairo_t* cr, int direction, bool lit) {
  const double cx = 32, cy = 16;
  roundedRectangle(cr, 4, 2, 56, 28, 14);
  fillAndOutline(cr, lit ? shade(GOLD, 0.2) : PINK, OUTLINE_SMALL);
  // direction is 1 for right or -1 for left and mirrors every x offset about the centre. The tip
  // is at 46 and the tail at 16 for right, 18 and 48 for left.
  cairo_move_to(cr, cx + direction * 14, cy);
  cairo_line_to(cr, cx - direction * 6, cy - 10);
  cairo_line_to(cr, cx - direction * 6, cy - 4);
  cairo_line_to(cr, cx - direction * 16, cy - 4);
  cairo_line_to(cr, cx - direction * 16, cy + 4);
  cairo_line_to(cr, cx - direction * 6, cy + 4);
  cairo_line_to(cr, cx - direction * 6, cy + 10);
  cairo_close_path(cr);
  fillAndOutline(cr, Colour{1, 1, 1, 1}, OUTLINE_SMALL);
}

void drawEscapeButton(cairo_t* cr, bool lit) {
  // Same badge, colours and outline as the arrows, so the three look like one set.
  roundedRectangle(cr, 4, 2, 56, 28, 14);
  fillAndOutline(cr, lit ? shade(GOLD, 0.2) : PINK, OUTLINE_SMALL);
  drawText(cr, "Esc", Font{FACE_ROUND, 16, true}, 32, 22, ALIGN_CENTRE, Colour{1, 1, 1, 1}, PLUM, 1.6);
}

}  // namespace

// dir is joined directly to the file names, so it must end with a separator. Returns false if any
// picture could not be saved. Each save stands before "&& ok", so one failure doesn't stop the
// later pictures from being written.
bool makeWidgetPictures(const std::string& dir) {
  bool ok = true;

  {
    Canvas title(SCREEN_SHEET, SCREEN_SHEET);
    paintTitle(title);
    for (bool lit : {false, true}) {
      Canvas canvas(256, 128);
      // The frame carries the title screen behind it: the button starts at (16, 28), and the area
      // around it shows these pixels. The title is painted once and serves both states.
      copyBackdrop(canvas.cr(), title, 272 + SCREEN_LEFT, 346 + SCREEN_TOP, 0, 0, 256, 128);
      drawButton(canvas.cr(), 16, 28, 224, 72, "Continue", lit, BUTTON_PINK, 32);
      ok = saveCanvas(canvas, dir + (lit ? "title_continue_button_lit.pcx" : "title_continue_button.pcx")) &&
           ok;
    }
  }

  const MenuButton menu_buttons[5] = {
      {"How to Play", SKY, drawHowToIllustration},
      {"Options", MINT, drawSlidersIllustration},
      {"New Game", PINK,
       [](cairo_t* cr, double x, double y) { drawDressForm(cr, x, y + 80, 0.95, PINK, GOLD); }},
      {"Resume Game", LILAC, drawResumeIllustration},
      {"High Scores", GOLD, [](cairo_t* cr, double x, double y) { drawTrophy(cr, x, y, 1.5); }},
  };
  for (int i = 0; i < 5; ++i) {
    // The number in the file name is the place in menu_buttons plus one, so reordering the array
    // would put the pictures under other names.
    const std::string base = dir + "mainmenubutton" + std::to_string(i + 1);
    ok = saveMenuButton(base + ".png", menu_buttons[i], false) && ok;
    ok = saveMenuButton(base + "_lit.png", menu_buttons[i], true) && ok;
  }

  {
    Canvas menu(SCREEN_SHEET, SCREEN_SHEET);
    paintMainMenu(menu);
    // Plain frames are in the left column and lit ones in the right. Both states of a button name
    // the same screen place, so the background doesn't change when the highlight does.
    ok = saveBackdropFrameSheet(dir + "ingamemenubuttons.pcx", 512, 128, menu,
                                {{{0, 25, 148, 32, "Exit", false}, MENU_EXIT},
                                 {{148, 25, 148, 32, "Exit", true}, MENU_EXIT},
                                 {{0, 58, 148, 32, "Choose Player", false}, MENU_CHOOSE_PLAYER},
                                 {{148, 58, 148, 32, "Choose Player", true}, MENU_CHOOSE_PLAYER}},
                                BUTTON_LILAC) &&
         ok;
  }

  // Cells are 76 x 33, plain at x = 0 and lit at x = 76. The rows end flush with the sheet: 95 +
  // 33 = 128.
  ok = saveFrameSheet(dir + "skillbuttons.pcx", 256, 128, DIALOG_BODY,
                      {{0, 29, 76, 33, "Hard", false},
                       {76, 29, 76, 33, "Hard", true},
                       {0, 62, 76, 33, "Medium", false},
                       {76, 62, 76, 33, "Medium", true},
                       {0, 95, 76, 33, "Easy", false},
                       {76, 95, 76, 33, "Easy", true}},
                      BUTTON_PINK, 0) &&
       ok;
  // Same cells as above, but the row from 190 to 223 is left as bare bed between "New" and "Done".
  ok = saveFrameSheet(dir + "profilebuttons.pcx", 256, 256, DIALOG_BODY,
                      {{0, 91, 76, 33, "Delete", false},
                       {76, 91, 76, 33, "Delete", true},
                       {0, 124, 76, 33, "Rename", false},
                       {76, 124, 76, 33, "Rename", true},
                       {0, 157, 76, 33, "New", false},
                       {76, 157, 76, 33, "New", true},
                       {0, 223, 76, 33, "Done", false},
                       {76, 223, 76, 33, "Done", true}},
                      BUTTON_PINK, 0) &&
       ok;
  {
    // The safe answer in calm mint, the steps that lose something in gold.
    std::vector<Frame> keep, steps;
    // The order must match the rows of CONFIRM_BUTTON_CELL_Y, and row 0 is the one that gets mint.
    const char* labels[4] = {"Keep", "Delete", "Reset", "Start New"};
    for (int row = 0; row < 4; ++row) {
      for (int lit = 0; lit < 2; ++lit) {
        const Frame frame{CONFIRM_BUTTON_CELL_X[lit],
                          CONFIRM_BUTTON_CELL_Y[row],
                          CONFIRM_KEEP.w,
                          CONFIRM_KEEP.h,
                          labels[row],
                          lit == 1};
        (row == 0 ? keep : steps).push_back(frame);
      }
    }
    // Painted here instead of through saveFrameSheet, which takes a single button colour per
    // sheet.
    Canvas canvas(256, 256);
    cairo_t* cr = canvas.cr();
    setSource(cr, DIALOG_BODY);
    cairo_paint(cr);
    for (const Frame& f : keep) drawButton(cr, f.x, f.y, f.w, f.h, f.label, f.lit, BUTTON_MINT, 0);
    for (const Frame& f : steps) drawButton(cr, f.x, f.y, f.w, f.h, f.label, f.lit, BUTTON_GOLD, 0);
    ok = saveCanvas(canvas, dir + "confirmbuttons.pcx") && ok;
  }

  struct WideButton {
    const char* file;
    const char* label;
    ButtonColour colour;
  };
  const WideButton wide[] = {{"returntomainmenubutton.pcx", "Main Menu", BUTTON_LILAC},
                             {"resethighscoresbutton.pcx", "Reset Scores", BUTTON_GOLD},
                             {"playbutton.pcx", "Play", BUTTON_MINT}};
  // These frames are too wide for two columns in 256 px, so the states are stacked, with the lit
  // one on top.
  for (const WideButton& b : wide)
    ok = saveFrameSheet(dir + b.file, 256, 128, BUTTON_BED,
                        {{0, 62, 172, 33, b.label, true}, {0, 95, 172, 33, b.label, false}}, b.colour, 0) &&
         ok;

  for (bool lit : {false, true}) {
    const std::string suffix = lit ? "_lit.png" : ".png";
    // The menu button is drawn 62 px high in a 64 px picture; the other two fill their full
    // height.
    ok = saveShapedButton(dir + "menubutton" + suffix, 128, 64, "Menu", lit, BUTTON_PINK, 62) && ok;
    ok = saveShapedButton(dir + "hintbutton" + suffix, 64, 32, "Hint", lit, BUTTON_MINT, 32) && ok;
    ok = saveShapedButton(dir + "undobutton" + suffix, 64, 32, "Undo", lit, BUTTON_LILAC, 32) && ok;
  }

  struct Widget {
    const char* file;
    int w, h;
    // The opaque entries have painters that cover the whole canvas; the keyed ones leave it bare
    // around the shape.
    PcxBackground background;
    // Painters use fixed coordinates, so w and h must suit the one they are paired with.
    std::function<void(cairo_t*)> paint;
  };
  const Widget widgets[] = {
      {"checkbox_empty.pcx", 32, 32, PCX_OPAQUE, [](cairo_t* cr) { drawCheckBox(cr, false); }},
      {"checkbox_empty_lit.pcx", 32, 32, PCX_OPAQUE, [](cairo_t* cr) { drawCheckBox(cr, true); }},
      {"checkmark.pcx", 32, 32, PCX_KEYED, drawTick},
      {"check_mark.pcx", 32, 32, PCX_KEYED, drawTick},
      {"checkmark2.pcx", 32, 32, PCX_KEYED,
       [](cairo_t* cr) {
         heartPath(cr, 16, 16, 12.5);
         fillGradientAndOutline(cr, 4, 28, Colour{1, 0.6, 0.76, 1}, PINK_DEEP, OUTLINE_SMALL);
         drawSparkle(cr, 11, 11, 4, Colour{1, 1, 1, 0.95});
       }},
      {"slider_frame.pcx", 256, 32, PCX_OPAQUE, [](cairo_t* cr) { drawSliderFrame(cr, false); }},
      {"slider_frame_lit.pcx", 256, 32, PCX_OPAQUE, [](cairo_t* cr) { drawSliderFrame(cr, true); }},
      {"slider_value.pcx", 256, 32, PCX_OPAQUE, drawSliderValue},
      {"right_arrow.pcx", 64, 32, PCX_KEYED, [](cairo_t* cr) { drawArrowButton(cr, 1, false); }},
      {"right_arrow_lit.pcx", 64, 32, PCX_KEYED, [](cairo_t* cr) { drawArrowButton(cr, 1, true); }},
      {"left_arrow.pcx", 64, 32, PCX_KEYED, [](cairo_t* cr) { drawArrowButton(cr, -1, false); }},
      {"left_arrow_lit.pcx", 64, 32, PCX_KEYED, [](cairo_t* cr) { drawArrowButton(cr, -1, true); }},
      {"escape_button.pcx", 64, 32, PCX_KEYED, [](cairo_t* cr) { drawEscapeButton(cr, false); }},
      {"escape_button_lit.pcx", 64, 32, PCX_KEYED, [](cairo_t* cr) { drawEscapeButton(cr, true); }},
  };
  for (const Widget& widget : widgets) {
    // A fresh canvas for each widget keeps settings such as the tick's round caps out of the next
    // picture.
    Canvas canvas(widget.w, widget.h);
    widget.paint(canvas.cr());
    ok = saveCanvas(canvas, dir + widget.file, widget.background) && ok;
  }
  return ok;
}
