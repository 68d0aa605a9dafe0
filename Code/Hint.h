#ifndef HINT_H
#define HINT_H

#include <string>

#include "Sprite.h"

// The little pointer under an item the player can use: it bobs up and down
// once (0.8 s) and is then done.
class Hint : public Sprite {
 public:
  static constexpr int BOB_MS = 800;

  Hint(const std::string& image_name, int src_x, int src_y, double x, double y, int width, int height);
  virtual ~Hint();

  virtual void refresh(unsigned int elapsed_ms, double elapsed_seconds);
  bool isDone() const { return _done; }
  int getElapsed() const { return _elapsed; }

 private:
  Hint(const Hint&) = delete;
  Hint& operator=(const Hint&) = delete;

  int _elapsed;
  bool _done;
};

#endif
