#ifndef GPH_LETTERBOX_H
#define GPH_LETTERBOX_H

// Where a picture of fixed size goes in a window of any size: scaled by the
// largest factor that fits, its aspect kept, centred, with bars on the two
// sides (or above and below) that it does not fill.
class GphLetterbox {
 public:
  GphLetterbox() = default;
  GphLetterbox(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight);

  // The picture's rectangle in window pixels, counted from the top left.
  int getLeft() const { return _left; }
  int getTop() const { return _top; }
  int getWidth() const { return _width; }
  int getHeight() const { return _height; }
  // The same rectangle's bottom edge counted from the window's bottom, as
  // OpenGL counts rows.
  int getBottomFromBelow() const { return _window_height - _top - _height; }
  double getScale() const { return _scale; }

  // The picture pixel under a window pixel: the one whose area holds the
  // window pixel's centre. Outside the picture the answer lies outside it
  // too (negative or past its size), so nothing in the bars is hit.
  void windowToPicture(int windowX, int windowY, int& pictureX, int& pictureY) const;
  // The window pixel whose centre lies in the given picture pixel, the
  // nearest to that pixel's centre (what a test clicks to hit it).
  void pictureToWindow(int pictureX, int pictureY, int& windowX, int& windowY) const;

 private:
  int _picture_width = 0;
  int _picture_height = 0;
  int _window_height = 0;
  int _left = 0;
  int _top = 0;
  int _width = 0;
  int _height = 0;
  double _scale = 1.0;
};

#endif
