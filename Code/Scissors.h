#ifndef SCISSORS_H
#define SCISSORS_H

#include <list>
#include <string>

#include "Item.h"

// Cuts a piece off a doll or a shelf: dealt from level 3 on.
class Scissors : public Item {
 public:
  Scissors();
  Scissors(const std::string& image_name, int src_x, int src_y, double x, double y, int width, int height);
  Scissors(const Scissors& other);
  Scissors& operator=(const Scissors& other);
  virtual ~Scissors();

  void assignment(const Sprite& other) override;
  Item* clone() const override;
  // A power-up goes with any colours.
  bool colorsAllowed(const std::list<tr_color_type>& colors) const override;
  bool selectableForLevel(int level, const std::list<tr_color_type>& level_colors) const override;
};

#endif
