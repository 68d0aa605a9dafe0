#ifndef ITEM_H
#define ITEM_H

#include <fstream>
#include <list>
#include <string>

#include "Sprite.h"
#include "TrendoraTypes.h"

class GphRect;

// Anything the player can drag on the board: a picture cut from an image
// sheet, shown at a "mini" size (at most 81 x 81) in the item slot and on
// shelves and at full size on a doll or while carried. Anchored top-left.
class Item : public Sprite {
 public:
  // Largest side of the mini picture, and where the item slot sits.
  static constexpr int MINI_SIZE = 81;
  static constexpr int SLOT_X = 191;
  static constexpr int SLOT_Y = 584;

  Item();
  // Cuts the width x height rectangle whose lower-left corner is
  // (src_x, src_y) (rows counted from the bottom) out of image_name and places
  // it with its top-left corner at (x, y); an item too large for the slot is
  // centred in it instead.
  Item(const std::string& image_name, int index, int src_x, int src_y, double x, double y, int width,
       int height);
  // Deep copy: the copy has pictures of its own.
  Item(const Item& other);
  Item& operator=(const Item& other);
  virtual ~Item();

  void render() override;
  // Writes the item record (index and image name behind length bytes). 0.
  int save(std::ofstream& out) override;
  void assignment(const Sprite& other) override;

  // A new copy of the same dynamic type; the caller owns it.
  virtual Item* clone() const = 0;
  // May the item join an outfit whose colours so far are `colors`?
  virtual bool colorsAllowed(const std::list<tr_color_type>& colors) const = 0;
  // May the dealer offer the item at this (effective) level and colours?
  virtual bool selectableForLevel(int level, const std::list<tr_color_type>& level_colors) const = 0;
  // Moves a falling item; nothing otherwise.
  virtual void refresh(unsigned int elapsed_ms, double elapsed_seconds);

  // Builds the pictures of an item whose index and name are already set,
  // from a file given by its path. -1 (nothing built) when the file is missing.
  int initialize(const std::string& image_path, int src_x, int src_y, double x, double y, int width,
                 int height);

  // Fixes the item to a doll at (x, y).
  void anchor(double x, double y);
  void unanchor();
  bool isAnchored() const;

  // Mini size when true, full size when false; the picture stays in place.
  void shelve(bool shelved);
  bool isShelved() const;

  int getMiniWidth() const;
  int getMiniHeight() const;
  int getFullWidth() const;
  int getFullHeight() const;

  // Inside the current box, edges included.
  bool contains(double x, double y) const;

  // Jumps up, then drops off the screen under gravity.
  void fall();
  bool isFalling() const;
  double getFallSpeed() const;

  bool matches(const std::string& image_name, int index) const;
  bool isPowerup() const;
  int getIndex() const;
  const std::string& getImageName() const;

  // Reads one item record and finds the item in the catalog: its own
  // instance, or a new copy of it. Null for an unknown or damaged record.
  static Item* retrieve(std::istream& in, bool use_catalog_instance);

 protected:
  int _index;
  std::string _image_name;
  int _full_width, _full_height;
  int _mini_width, _mini_height;
  GphRect* _mini_graphic;
  GphRect* _full_graphic;
  bool _anchored;
  bool _shelved;
  bool _falling;
  double _fall_speed;
  bool _powerup;

 private:
  // Sets the full and mini sizes of a width x height picture: a tall one (and,
  // with shrinkWide, a wide one) is scaled down to the slot and centred in it,
  // which moves (x, y).
  void fitToSlot(int width, int height, bool shrinkWide, double& x, double& y);
  // Builds both pictures once the sizes are known and shows the mini one.
  void buildPictures(const std::string& image_path, int src_x, int src_y, double x, double y, int width,
                     int height);
  void deletePictures();
};

#endif
