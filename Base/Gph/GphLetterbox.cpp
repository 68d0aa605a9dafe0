#include "GphLetterbox.h"

#include <cmath>

GphLetterbox::GphLetterbox(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight)
    : _picture_width(pictureWidth), _picture_height(pictureHeight), _window_height(windowHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
    // Nothing sensible to fit: the picture keeps its own size at the origin.
    _width = pictureWidth > 0 ? pictureWidth : 0;
    _height = pictureHeight > 0 ? pictureHeight : 0;
    _window_height = _height;
    return;
  }
  // Whole-pixel comparisons decide which side binds, so a window of exactly
  // the picture's aspect gets no bar at all, not a one-pixel sliver.
  const long long width_by_height = static_cast<long long>(windowWidth) * pictureHeight;
  const long long height_by_width = static_cast<long long>(windowHeight) * pictureWidth;
  if (width_by_height <= height_by_width) {
    _width = windowWidth;
    _height = static_cast<int>(static_cast<long long>(windowWidth) * pictureHeight / pictureWidth);
    _scale = static_cast<double>(windowWidth) / pictureWidth;
  } else {
    _height = windowHeight;
    _width = static_cast<int>(static_cast<long long>(windowHeight) * pictureWidth / pictureHeight);
    _scale = static_cast<double>(windowHeight) / pictureHeight;
  }
  _left = (windowWidth - _width) / 2;
  _top = (windowHeight - _height) / 2;
}

void GphLetterbox::windowToPicture(int windowX, int windowY, int& pictureX, int& pictureY) const {
  if (_width <= 0 || _height <= 0) {
    pictureX = windowX;
    pictureY = windowY;
    return;
  }
  // Integer arithmetic: at scale 1 every pixel maps to itself, exactly.
  const auto map = [](int window, int start, int span, int picture) {
    const long long twice_centre = 2LL * (window - start) + 1;
    const long long scaled = twice_centre * picture;
    const long long divisor = 2LL * span;
    // Floor division, also for pixels left of or above the picture.
    long long result = scaled / divisor;
    if (scaled % divisor != 0 && scaled < 0) --result;
    return static_cast<int>(result);
  };
  pictureX = map(windowX, _left, _width, _picture_width);
  pictureY = map(windowY, _top, _height, _picture_height);
}

void GphLetterbox::pictureToWindow(int pictureX, int pictureY, int& windowX, int& windowY) const {
  if (_width <= 0 || _height <= 0 || _picture_width <= 0 || _picture_height <= 0) {
    windowX = pictureX;
    windowY = pictureY;
    return;
  }
  const auto map = [](int picture, int start, int span, int pictureSpan) {
    const double centre = (picture + 0.5) * span / pictureSpan - 0.5;
    return start + static_cast<int>(std::lround(centre));
  };
  windowX = map(pictureX, _left, _width, _picture_width);
  windowY = map(pictureY, _top, _height, _picture_height);
}
