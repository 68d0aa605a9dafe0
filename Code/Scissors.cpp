/*
 * Implements a power-up item whose copies all go through assignment, while two level-dealing
 * questions are answered without looking at colours.
 */
#include "Scissors.h"

#include "SysAllocation.h"

Scissors::Scissors() : Item() { _powerup = true; }

Scissors::Scissors(const std::string& image_name, int src_x, int src_y, double x, double y, int width,
                   int height)
    : Item(image_name, 0, src_x, src_y, x, y, width, height) {
  _powerup = true;
}

// Delegating to the default constructor sets the power-up flag before assignment copies the rest.
Scissors::Scissors(const Scissors& other) : Scissors() { assignment(other); }

Scissors& Scissors::operator=(const Scissors& other) {
  if (this != &other) assignment(other);
  return *this;
}

Scissors::~Scissors() {}

void Scissors::assignment(const Sprite& other) {
  if (&other == this) return;
  Item::assignment(other);
}

// Returns a new object of the real type, so code holding an Item pointer can duplicate it.
Item* Scissors::clone() const { return SysAllocation::create<Scissors>(*this); }

bool Scissors::colorsAllowed(const std::list<tr_color_type>&) const { return true; }

bool Scissors::selectableForLevel(int level, const std::list<tr_color_type>&) const { return level > 2; }
