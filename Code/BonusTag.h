#ifndef BONUS_TAG_H
#define BONUS_TAG_H

#include <string>

#include "Sprite.h"

// A multiplier label over a finished doll (or the undo charge): fully shown
// for half a second, then it rises and fades out over two seconds.
class BonusTag : public Sprite {
 public:
  static constexpr int HOLD_MS = 500;

  BonusTag(const std::string& image, int src_x, int src_y, double x, double y, int width, int height);
  virtual ~BonusTag();

  virtual void refresh(unsigned int elapsed_ms, double elapsed_seconds);
  bool isDone() const { return _done; }
  int getElapsed() const { return _elapsed; }

 private:
  BonusTag(const BonusTag&) = delete;
  BonusTag& operator=(const BonusTag&) = delete;

  int _elapsed;
  bool _done;
};

#endif
