/*
 * Holds at most one item, places it inside the shelf's rectangle and saves or restores it as a
 * presence byte plus the item's own record. The shelf deletes its item on destruction, on
 * assignment and on clear(true); clear(false) only forgets it, leaving ownership with the caller.
 * addItem replaces the pointer without deleting the old item, so an occupied shelf has to be
 * cleared first.
 */
#include "Shelf.h"

#include "Clothing.h"
#include "Item.h"

namespace {
const int ITEM_PRESENT = 1;
}

Shelf::Shelf() : Shelf(0, 0.0, 0.0, 0.0, 0.0) {}

Shelf::Shelf(int id, double x, double y, double width, double height)
    : _item(nullptr), _id(id), _x(x), _y(y), _width(width), _height(height) {}

// The default constructor runs first so that _item is null when the assignment deletes it.
Shelf::Shelf(const Shelf& other) : Shelf() { *this = other; }

Shelf& Shelf::operator=(const Shelf& other) {
  // Without this test, self-assignment would delete the item and then clone the deleted object.
  if (this == &other) return *this;
  delete _item;
  _item = other._item != nullptr ? other._item->clone() : nullptr;
  _x = other._x;
  _y = other._y;
  _width = other._width;
  _height = other._height;
  return *this;
}

Shelf::~Shelf() { delete _item; }

int Shelf::getId() const { return _id; }

void Shelf::addItem(Item* item) {
  _item = item;
  if (item == nullptr) return;
  // Whole pixels, as the shelf pictures are laid out.
  int x = static_cast<int>(_x);
  int y = static_cast<int>(_y);
  int width = static_cast<int>(_width);
  int height = static_cast<int>(_height);
  item->setX(x + (width - item->getMiniWidth()) / 2);
  item->shelve(true);
  Clothing* clothing = dynamic_cast<Clothing*>(item);
  if (clothing != nullptr && clothing->getType() == TR_SHOES) {
    // With the top at 300, a height of 50 and a mini height of 30, shoes get y 280 and so end at
    // the bottom edge, 250. Other items get 290, leaving 10 above and below.
    item->setY(y - height + item->getMiniHeight());
  } else {
    item->setY(y - (height - item->getMiniHeight()) / 2);
  }
}

Item* Shelf::getItem() const { return _item; }
bool Shelf::containsItem() const { return _item != nullptr; }

void Shelf::clear(bool delete_item) {
  if (delete_item) delete _item;
  _item = nullptr;
}

bool Shelf::contains(double x, double y) const {
  // All four edges count as inside; with the top at 300 and a height of 50, y may run from 250 to
  // 300.
  return _x <= x && x <= _x + _width && _y - _height <= y && y <= _y;
}

void Shelf::renderContents() {
  if (_item != nullptr) _item->render();
}

void Shelf::describeContents(std::vector<double>& look) const {
  look.push_back(_item != nullptr ? 1.0 : 0.0);
  if (_item != nullptr) _item->describeLook(look);
}

int Shelf::write(std::ofstream& out) const {
  out.put(_item != nullptr ? ITEM_PRESENT : 0);
  if (_item != nullptr) _item->save(out);
  return 0;
}

int Shelf::read(std::istream& in) {
  clear(true);
  int present = in.get();
  if (present == std::char_traits<char>::eof()) return -1;
  // Any byte other than 1 means an empty shelf, and no item record is read after it.
  if (present != ITEM_PRESENT) return 0;
  Item* item = Item::retrieve(in, false);
  if (item != nullptr) addItem(item);
  return in.eof() && item == nullptr ? -1 : 0;
}
