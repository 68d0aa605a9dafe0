// The font table's advances are what the face measures at the size each
// glyph is drawn; a change of face or size shows here with the numbers to write.
#include <gtest/gtest.h>

#include "FontSheet.h"
#include "FontSheetTable.h"

namespace {

const font_table::glyph_type& glyph(unsigned char c) {
  for (const auto& g : font_table::GLYPHS)
    if (g.character == c) return g;
  static const font_table::glyph_type none{0, 0, 0, 0, 0};
  ADD_FAILURE() << "no glyph " << int(c);
  return none;
}

// The accented letters are drawn as condensed as their plain letters, so an
// e with an accent is as wide as an e: they are measured in the cell of the
// letter they are made like.
int referenceWidth(unsigned char c) {
  switch (c) {
    case 0xC6:  // AE
      return glyph('M').width;
    case 0xD7:  // multiplication sign
      return glyph('+').width;
    case 0xE6:  // ae
      return glyph('m').width;
    case 0xF7:  // division sign
      return glyph('=').width;
    default:
      return c < 0xDF ? glyph('A').width : glyph('a').width;
  }
}

TEST(FontAdvances, EveryAdvanceIsTheMeasuredOne) {
  for (const auto& g : font_table::GLYPHS) {
    const bool latin1 = g.character >= 0xA0;
    const int measured = latin1 ? measureGlyphAdvance(g.character, g.left, g.top, referenceWidth(g.character))
                                : measureGlyphAdvance(g.character, g.left, g.top, g.width);
    EXPECT_EQ(g.advance, measured) << "glyph " << int(g.character) << " at " << g.left << ", " << g.top;
    // A Latin-1 glyph's cell is exactly its advance; the others keep their
    // cells and draw the middle part.
    if (latin1) {
      EXPECT_EQ(g.width, g.advance) << int(g.character);
    }
    EXPECT_GT(g.advance, 0) << int(g.character);
    EXPECT_LE(g.advance, g.width) << int(g.character);
  }
}

}  // namespace
