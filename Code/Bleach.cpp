/*
 * A power-up item that adds no data of its own: it marks itself through Item's flag, accepts any
 * colours and can be chosen once the level is above 1.
 */
#include "Bleach.h"

#include "SysAllocation.h"

Bleach::Bleach() : Item() { _powerup = true; }

Bleach::Bleach(const std::string& image_name, int src_x, int src_y, double x, double y, int width, int height)
    : Item(image_name, 0, src_x, src_y, x, y, width, height) {
  _powerup = true;
}

// Delegates to the default constructor so that the object is fully set up before assignment()
// copies over it.
Bleach::Bleach(const Bleach& other) : Bleach() { assignment(other); }

Bleach& Bleach::operator=(const Bleach& other) {
  if (this != &other) assignment(other);
  return *this;
}

Bleach::~Bleach() {}

void Bleach::assignment(const Sprite& other) {
  if (&other == this) return;
  Item::assignment(other);
}

Item* Bleach::clone() const { return SysAllocation::create<Bleach>(*this); }

bool Bleach::colorsAllowed(const std::list<tr_color_type>&) const { return true; }

bool Bleach::selectableForLevel(int level, const std::list<tr_color_type>&) const { return level > 1; }
