#ifndef OUTLINE_FRAME_H
#define OUTLINE_FRAME_H

// A frame of four bars in one colour round a box, over a darker, softer edge
// one pixel wider on each side, so that it reads on light and dark pictures
// alike. Used for what the keys or a pad have selected.
class OutlineFrame {
 public:
  // The frame's outer edges in world coordinates (y up), the bars'
  // thickness, their colour and how opaque the whole frame is (0 to 1).
  static void draw(double left, double top, double right, double bottom, double thickness,
                   const float colour[3], float opacity);
};

#endif
