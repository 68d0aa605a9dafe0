// The credits page of the How to Play screen, and the buttons that switch
// between the two pages.
#include <cmath>
#include <string>

#include "Decor.h"
#include "Lettering.h"
#include "PictureSteps.h"
#include "ScreenLayout.h"
#include "Style.h"

namespace {

// One entry of the page; paintCredits draws the entries from top to bottom in array order.
struct CreditBlock {
  const char* title;
  const char* text;
};

// Who made what the generator draws and plays with; the same facts as CREDITS.
const CreditBlock CREDITS[] = {
    {"Trendora Boutique",
     "Made by Trendora Studio. The program is under the MIT licence; its pictures, sounds, voices and "
     "music are under CC BY 4.0."},
    {"Lettering",
     "Quicksand, by The Quicksand Project Authors, and Lobster Two, by Pablo Impallari and Igino Marini: "
     "SIL Open Font License 1.1. The game's letter sheet is a rendering of Quicksand and is under the OFL "
     "too. DejaVu Sans: Bitstream Vera licence."},
    {"Music", "Played through the FluidR3 GM SoundFont by Frank Wen (MIT licence), with FluidSynth."},
    {"Voices",
     "Spoken by the Festival Speech Synthesis System (CSTR, University of Edinburgh) with the CMU ARCTIC "
     "SLT HTS voice (Carnegie Mellon University, Nagoya Institute of Technology) and the CMU and POS "
     "lexicons for Festival."},
};

void paintCredits(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  setSource(cr, BUTTON_BED);
  cairo_paint(cr);
  // From here on (0, 0) is the point (SCREEN_LEFT, SCREEN_TOP) of the sheet, which is why the
  // wallpaper starts at negative coordinates.
  cairo_translate(cr, SCREEN_LEFT, SCREEN_TOP);
  drawWallpaper(cr, -SCREEN_LEFT, -SCREEN_TOP, SCREEN_SHEET, SCREEN_TOP + 540);
  drawBottomBar(cr, INSTRUCTIONS_BAR_Y);
  drawHeading(cr, "Credits", 400, 54, 50, rgb(255, 236, 244));
  drawSparkle(cr, 500, 22, 9, Colour{1, 1, 1, 1});
  drawSparkle(cr, 300, 42, 7, GOLD);
  drawPanel(cr, 16, 70, 768, 458, 18, rgb(255, 252, 248), rgb(255, 242, 236));
  const Font title_font{FACE_ROUND, 18, true};
  const Font body_font{FACE_ROUND, 15, true};
  double top = 84;
  for (const CreditBlock& block : CREDITS) {
    heartPath(cr, 52, top + 14, 9);
    fillAndOutline(cr, PINK, 2);
    drawText(cr, block.title, title_font, 70, top + 20, ALIGN_LEFT, PINK_DEEP);
    // The next block starts below this one's wrapped text: 26 for the title, the height
    // drawParagraph returns, and a gap of 22. A paragraph 40 high moves top from 84 to 172.
    top += 26 + drawParagraph(cr, block.text, body_font, 70, top + 26, 680, PLUM, 0.95) + 22;
  }
  // This line stays at y 496 however tall the blocks are, so entries added to CREDITS must end
  // above it.
  drawParagraph(
      cr, "The licence texts come with the game: see CREDITS and licenses/ in its documentation folder.",
      Font{FACE_ROUND, 13, true}, 70, 496, 680, PINK_DEEP, 0.9);
}

}  // namespace

// File names are appended to dir as it stands, so it must end with a slash. The result is false if
// one of the pictures could not be saved.
bool makeCreditsPictures(const std::string& dir) {
  Canvas page(SCREEN_SHEET, SCREEN_SHEET);
  paintCredits(page);
  bool ok = saveCanvas(page, dir + "credits.pcx");
  for (bool lit : {false, true}) {
    // Gives creditsbutton.png and rulesbutton.png on the first pass, and creditsbutton_lit.png and
    // rulesbutton_lit.png on the second.
    const std::string suffix = lit ? "_lit.png" : ".png";
    const struct {
      const char* file;
      const char* label;
    } buttons[] = {{"creditsbutton", "Credits"}, {"rulesbutton", "Rules"}};
    for (const auto& button : buttons) {
      Canvas canvas(128, 64);
      drawButton(canvas.cr(), 0, 0, 128, 62, button.label, lit, BUTTON_LILAC);
      // Saving before && ok lets the remaining buttons be written after a failure.
      ok = saveCanvas(canvas, dir + button.file + suffix) && ok;
    }
  }
  return ok;
}
