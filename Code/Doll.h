#ifndef DOLL_H
#define DOLL_H

#include <fstream>
#include <list>
#include <vector>

#include "TrendoraTypes.h"

class Clothing;
class Item;

// One figure the player dresses: a slot per clothing kind, the colours it
// wears, and the rules for what it accepts. The figure itself is drawn by the
// play screen; the doll is the rectangle over it (y grows upwards).
class Doll {
 public:
  // Answers of canAcceptClothing.
  static constexpr int ACCEPTED = 0;
  static constexpr int KIND_CONFLICT = 1;
  static constexpr int COLOR_CLASH = 2;

  Doll();
  Doll(double left, double top, double right, double bottom);
  // Deep copies: the pieces are cloned.
  Doll(const Doll& other);
  Doll& operator=(const Doll& other);
  ~Doll();

  // ACCEPTED, KIND_CONFLICT (its place is taken) or COLOR_CLASH.
  int canAcceptClothing(Clothing* piece) const;
  // Puts the piece on at full size and anchors it; the doll owns it.
  void addClothing(Clothing* piece);
  // Takes the piece off; a colour stays while another piece still has it.
  void removeClothing(Clothing* piece, bool delete_piece);
  // Hat, shoes, and a dress or a top and a bottom.
  bool hasCompleteOutfit() const;
  // The piece in the slot of that kind, or null.
  Clothing* getClothing(tr_clothing_type kind) const;

  const std::list<tr_color_type>& getColors() const;
  int getColorCount() const;
  bool hasColor(tr_color_type color) const;
  void addColor(tr_color_type color);
  void removeColor(tr_color_type color);

  bool contains(int x, int y) const;
  // The item's current box overlaps the doll; touching counts.
  bool intersects(Item* item) const;
  // Body band of a height: 0 head, 1 chest, 2 legs, 3 feet.
  int getRegion(int x, int y) const;
  // The piece picked up at that point, or null.
  Clothing* getClothingAt(double x, double y) const;
  // The piece bleach poured at that height changes, or null.
  Clothing* getClothingToBleach(double x, double y) const;
  // Puts every piece at the front of `out`, in drawing order; the doll keeps them.
  void getAllClothing(std::list<Clothing*>& out);
  void applyBonusMultiplier(int multiplier);
  void clear(bool delete_pieces);
  void render();
  // What render() draws, as numbers (see Sprite::describeLook).
  void describeLook(std::vector<double>& look) const;

  double getLeft() const;
  double getTop() const;
  double getRight() const;
  double getBottom() const;

  // Doll record: per slot a presence byte and the piece's item record. The
  // reader puts on what the catalog knows and leaves other slots empty;
  // both return 0, read -1 when the record ends early.
  int write(std::ofstream& out) const;
  int read(std::istream& in);

 private:
  void deletePieces();
  Clothing* presentPiece(int kind) const;

  Clothing* _slots[TR_CLOTHING_TYPE_COUNT];
  double _left, _right, _top, _bottom;
  std::list<tr_color_type> _colors;
};

#endif
