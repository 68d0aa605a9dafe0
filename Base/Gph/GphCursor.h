#ifndef GPH_CURSOR_H
#define GPH_CURSOR_H

#include <SDL.h>

class GphImage;

// A cursor picture and its hot spot, handed to the graphics window.
class GphCursor {
 public:
  GphCursor() = default;
  GphCursor(GphImage* image, int hotSpotX, int hotSpotY);
  virtual ~GphCursor();

  void setImage(GphImage* image) { _image = image; }
  GphImage* getImage() const { return _image; }
  void setHotSpot(int x, int y) {
    _hot_spot_x = x;
    _hot_spot_y = y;
  }
  void getHotSpot(int& x, int& y) const {
    x = _hot_spot_x;
    y = _hot_spot_y;
  }
  // The SDL cursor, owned; the engine never makes one, so null by default.
  SDL_Cursor* getCursor() const { return _sdl_cursor; }

 private:
  GphCursor(const GphCursor&) = delete;
  GphCursor& operator=(const GphCursor&) = delete;

  SDL_Cursor* _sdl_cursor = nullptr;
  GphImage* _image = nullptr;
  int _hot_spot_x = 0;
  int _hot_spot_y = 0;
};

#endif
