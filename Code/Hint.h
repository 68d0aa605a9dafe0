#ifndef HINT_H
#define HINT_H

#include <string>

#include "Sprite.h"

// The arrow under an item the player can use: it bobs up towards the item
// and back, pulsing, four times over two seconds, and is then done.
class Hint : public Sprite {
 public:
  static constexpr int SHOW_MS = 2000;
  static constexpr int BOB_MS = 500;
  // How far one bob rises, in pixels.
  static constexpr double BOB_PX = 12.0;
  // The arrow's cell in its picture, and where its top edge rests (world y).
  static constexpr int WIDTH = 48, HEIGHT = 34;
  static constexpr double TOP_Y = 500.0;

  Hint(const std::string& image_name, int src_x, int src_y, double x, double y, int width, int height);
  virtual ~Hint();

  virtual void refresh(unsigned int elapsed_ms, double elapsed_seconds);
  bool isDone() const { return _done; }
  int getElapsed() const { return _elapsed; }
  // How far above its resting place the arrow is drawn now.
  double getRise() const { return _rise; }

 private:
  Hint(const Hint&) = delete;
  Hint& operator=(const Hint&) = delete;

  int _elapsed;
  bool _done;
  double _rise;
};

#endif
