#ifndef FONT_SHEET_H
#define FONT_SHEET_H

// How far the pen moves after a glyph of the font sheet: the face's own
// advance at the size the glyph is drawn in its cell, never
// less than its ink plus a clear column on each side, never more than the
// cell. Digits keep their whole cell so counters do not jitter. code is a
// Latin-1 character. The font table's advances are these numbers.
int measureGlyphAdvance(unsigned char code, int cellLeft, int cellTop, int cellWidth);

#endif
