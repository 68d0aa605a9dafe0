/*
 * Stores a picture and hot spot; frees the SDL cursor, not the image.
 */
#include "GphCursor.h"

GphCursor::GphCursor(GphImage* image, int hotSpotX, int hotSpotY)
    : _image(image), _hot_spot_x(hotSpotX), _hot_spot_y(hotSpotY) {}

GphCursor::~GphCursor() {
  if (_sdl_cursor != nullptr) SDL_FreeCursor(_sdl_cursor);
}
