#ifndef GIFTBOX_H
#define GIFTBOX_H

#include <list>
#include <string>

#include "Item.h"

// Completes a doll's outfit: dealt from level 6 on.
class GiftBox : public Item {
 public:
  GiftBox();
  GiftBox(const std::string& image_name, int src_x, int src_y, double x, double y, int width, int height);
  GiftBox(const GiftBox& other);
  GiftBox& operator=(const GiftBox& other);
  virtual ~GiftBox();

  void assignment(const Sprite& other) override;
  Item* clone() const override;
  // A power-up goes with any colours.
  bool colorsAllowed(const std::list<tr_color_type>& colors) const override;
  bool selectableForLevel(int level, const std::list<tr_color_type>& level_colors) const override;
};

#endif
