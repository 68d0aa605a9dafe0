/*
 * A power-up item that ignores colours: the constructors set the flag Item keeps, and copying and
 * cloning reuse Item's own deep copy.
 */
#include "GiftBox.h"

#include "SysAllocation.h"

GiftBox::GiftBox() : Item() { _powerup = true; }

GiftBox::GiftBox(const std::string& image_name, int src_x, int src_y, double x, double y, int width,
                 int height)
    : Item(image_name, 0, src_x, src_y, x, y, width, height) {
  _powerup = true;
}

// Delegating to the default constructor nulls the picture pointers first, because assignment
// begins by deleting whatever pictures the target holds.
GiftBox::GiftBox(const GiftBox& other) : GiftBox() { assignment(other); }

GiftBox& GiftBox::operator=(const GiftBox& other) {
  if (this != &other) assignment(other);
  return *this;
}

GiftBox::~GiftBox() {}

void GiftBox::assignment(const Sprite& other) {
  if (&other == this) return;
  Item::assignment(other);
}

Item* GiftBox::clone() const { return SysAllocation::create<GiftBox>(*this); }

bool GiftBox::colorsAllowed(const std::list<tr_color_type>&) const { return true; }

bool GiftBox::selectableForLevel(int level, const std::list<tr_color_type>&) const { return level > 5; }
