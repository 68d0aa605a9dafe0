/*
 * Turns strings into measured boxes, cairo paths and painted text, building a short-lived Pango
 * layout for each call. initLettering must succeed first, because makeLayout takes its contexts
 * from the shared font_map, which is null until then. drawText gets its outline from textPath, and
 * fitText its width from measureText. Pango counts in units of 1/PANGO_SCALE pixel, so lengths are
 * multiplied by that on the way in and divided on the way out.
 */
#include "Lettering.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cstdio>
#include <cstring>

const char* const FACE_SCRIPT = "Lobster Two";
const char* const FACE_ROUND = "Quicksand";
const char* const FACE_SANS = "DejaVu Sans";

namespace {

// The faces we draw with, chosen when configuring (Debian's paths by default).
const char* const FONT_FILES[] = {
    TRENDORA_FONT_LOBSTER_TWO_PATH, TRENDORA_FONT_QUICKSAND_BOLD_PATH,   TRENDORA_FONT_QUICKSAND_MEDIUM_PATH,
    TRENDORA_FONT_DEJAVU_SANS_PATH, TRENDORA_FONT_DEJAVU_SANS_BOLD_PATH,
};

// Doubles as the mark that the fonts are loaded: while it is null, initLettering runs the whole
// load again.
PangoFontMap* font_map = nullptr;

// The caller owns the returned layout and must release it with g_object_unref. The current
// transformation of cr is read here, so any scaling has to be set before the call.
PangoLayout* makeLayout(cairo_t* cr, const std::string& text, const Font& font) {
  PangoContext* context = pango_font_map_create_context(font_map);
  // Unhinted outlines at fractional positions: the same shapes whatever the
  // desktop's font settings are.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  pango_cairo_update_context(cr, context);
  PangoLayout* layout = pango_layout_new(context);
  g_object_unref(context);

  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, font.face);
  // The script face is asked for in bold italic whatever font.bold says; other faces are upright,
  // bold or medium.
  const bool script = std::strcmp(font.face, FACE_SCRIPT) == 0;
  pango_font_description_set_weight(description,
                                    font.bold || script ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM);
  pango_font_description_set_style(description, script ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // An absolute size is in device units, not points, so no screen resolution enters: 18 px becomes
  // 18 * 1024 = 18432.
  pango_font_description_set_absolute_size(description, font.size_px * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  pango_layout_set_text(layout, text.c_str(), -1);
  return layout;
}

}  // namespace

bool initLettering() {
  if (font_map) return true;
  // A private configuration that knows our files and nothing else: fontconfig
  // cannot substitute some other installed face.
  FcConfig* config = FcConfigCreate();
  for (const char* file : FONT_FILES) {
    if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file))) {
      std::fprintf(
          stderr,
          "font file missing: %s (install scripts/packages/pictures.txt, or configure TRENDORA_FONT_*)\n",
          file);
      FcConfigDestroy(config);
      return false;
    }
  }
  // The FreeType kind is requested by name because the PANGO_FC_FONT_MAP cast below needs a map
  // based on fontconfig.
  font_map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  if (!font_map) {
    std::fprintf(stderr, "Pango has no FreeType font map\n");
    FcConfigDestroy(config);
    return false;
  }
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(font_map), config);
  FcConfigDestroy(config);  // the font map holds its own reference
  return true;
}

TextMetrics measureText(cairo_t* cr, const std::string& text, const Font& font) {
  PangoLayout* layout = makeLayout(cr, text, font);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  const double baseline = pango_layout_get_baseline(layout) / double(PANGO_SCALE);
  g_object_unref(layout);
  TextMetrics m;
  m.width = logical.width / double(PANGO_SCALE);
  // Pango's y grows downwards from the layout's top. With the baseline at 20, logical.y 0 and
  // height 26, ascent is 20 and descent 6; ink starting at y 5 gives ink_top -15.
  m.ascent = baseline - logical.y / double(PANGO_SCALE);
  m.descent = (logical.y + logical.height) / double(PANGO_SCALE) - baseline;
  m.ink_left = ink.x / double(PANGO_SCALE) - logical.x / double(PANGO_SCALE);
  m.ink_top = ink.y / double(PANGO_SCALE) - baseline;
  m.ink_width = ink.width / double(PANGO_SCALE);
  m.ink_height = ink.height / double(PANGO_SCALE);
  return m;
}

void textPath(cairo_t* cr, const std::string& text, const Font& font, double x, double baseline,
              TextAlign align) {
  PangoLayout* layout = makeLayout(cr, text, font);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  const double width = logical.width / double(PANGO_SCALE);
  // For a text 80 wide and x = 100, left is 100, 60 or 20 for left, centre and right.
  const double left = align == ALIGN_LEFT ? x : align == ALIGN_CENTRE ? x - width / 2 : x - width;
  // Pango places a layout by its top-left corner, so the baseline's depth is taken off to land the
  // letters on the requested baseline.
  cairo_move_to(cr, left - logical.x / double(PANGO_SCALE),
                baseline - pango_layout_get_baseline(layout) / double(PANGO_SCALE));
  pango_cairo_layout_path(cr, layout);
  g_object_unref(layout);
}

void drawText(cairo_t* cr, const std::string& text, const Font& font, double x, double baseline,
              TextAlign align, const Colour& fill, const Colour& outline, double outline_width) {
  cairo_save(cr);
  // cairo_save does not cover the path, so a leftover one would be stroked and filled along with
  // the text.
  cairo_new_path(cr);
  textPath(cr, text, font, x, baseline, align);
  if (outline_width > 0 && outline.a > 0) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, outline_width * 2);  // half the stroke lies under the fill
    setSource(cr, outline);
    cairo_stroke_preserve(cr);
  }
  setSource(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

Font fitText(cairo_t* cr, const std::string& text, Font font, double width) {
  const double natural = measureText(cr, text, font).width;
  // A text 200 wide at size 20 comes back at size 15 for a width of 150. Shorter texts keep their
  // size, and the second test keeps an empty text from dividing by zero.
  if (natural > width && natural > 0) font.size_px *= width / natural;
  return font;
}

double drawParagraph(cairo_t* cr, const std::string& markup, const Font& font, double x, double top,
                     double width, const Colour& colour, double line_spacing, TextAlign align) {
  PangoLayout* layout = makeLayout(cr, "", font);
  pango_layout_set_markup(layout, markup.c_str(), -1);
  pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
  // Lines break only between words, so a single word wider than width sticks out.
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  pango_layout_set_alignment(layout, align == ALIGN_LEFT     ? PANGO_ALIGN_LEFT
                                     : align == ALIGN_CENTRE ? PANGO_ALIGN_CENTER
                                                             : PANGO_ALIGN_RIGHT);
  if (line_spacing != 1.0) pango_layout_set_line_spacing(layout, static_cast<float>(line_spacing));
  cairo_save(cr);
  setSource(cr, colour);
  cairo_move_to(cr, x, top);
  pango_cairo_show_layout(cr, layout);
  cairo_new_path(cr);  // showing the layout leaves the current point behind
  cairo_restore(cr);
  PangoRectangle logical;
  // Measured after wrapping, so the height counts every line and callers can stack the next block
  // below it.
  pango_layout_get_extents(layout, nullptr, &logical);
  g_object_unref(layout);
  return logical.height / double(PANGO_SCALE);
}
