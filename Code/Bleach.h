#ifndef BLEACH_H
#define BLEACH_H

#include <list>
#include <string>

#include "Item.h"

// Turns a piece white: dealt from level 2 on.
class Bleach : public Item {
 public:
  Bleach();
  Bleach(const std::string& image_name, int src_x, int src_y, double x, double y, int width, int height);
  Bleach(const Bleach& other);
  Bleach& operator=(const Bleach& other);
  virtual ~Bleach();

  void assignment(const Sprite& other) override;
  Item* clone() const override;
  // A power-up goes with any colours.
  bool colorsAllowed(const std::list<tr_color_type>& colors) const override;
  bool selectableForLevel(int level, const std::list<tr_color_type>& level_colors) const override;
};

#endif
