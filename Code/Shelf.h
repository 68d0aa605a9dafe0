#ifndef SHELF_H
#define SHELF_H

#include <fstream>
#include <vector>

class Item;

// A parking place for one item, shown at its mini size. (_x, _y) is the
// top-left corner; y grows upwards.
class Shelf {
 public:
  Shelf();
  Shelf(int id, double x, double y, double width, double height);
  // An empty shelf with id 0 that then takes a copy of the other's item.
  Shelf(const Shelf& other);
  // Copies the item (as a clone) and the rectangle; the id stays our own.
  Shelf& operator=(const Shelf& other);
  virtual ~Shelf();

  int getId() const;
  // Centres the item (shoes stand on the bottom edge); the shelf owns it.
  void addItem(Item* item);
  Item* getItem() const;
  bool containsItem() const;
  void clear(bool delete_item);
  bool contains(double x, double y) const;
  // The top-left corner.
  double getLeft() const { return _x; }
  double getTop() const { return _y; }
  void renderContents();
  // What renderContents() draws, as numbers (see Sprite::describeLook).
  void describeContents(std::vector<double>& look) const;

  // Shelf record: a presence byte and the item record. Both return 0; read
  // returns -1 when the record ends early and leaves the shelf empty.
  int write(std::ofstream& out) const;
  int read(std::istream& in);

 private:
  Item* _item;
  int _id;
  double _x, _y;
  double _width, _height;
};

#endif
