#ifndef DROP_DECISION_H
#define DROP_DECISION_H

class Clothing;
class Doll;
class GameWindow;
class Item;
class Shelf;

// What letting go of the carried item does, one step per kind of item and
// target: clothing is worn, bleach whitens, scissors cut, a credit card buys
// the piece under the pointer and a gift box finishes the outfit; anything
// may go onto an empty shelf. Every step either changes the board (snapshot
// for undo first) and ends the move as a success, or ends it as a failure
// with the board untouched. Works on the window's drag state.
class DropDecision {
 public:
  explicit DropDecision(GameWindow& window);

  // The point the drop aims at: scissors cut with their top-left corner,
  // everything else lands under the pointer.
  void targetPoint(double x, double y, double& target_x, double& target_y) const;
  // What letting go at the pointer (x, y) aims at: a shelf, else a doll,
  // else nothing (both null).
  void aim(double x, double y, Shelf*& shelf, Doll*& doll) const;
  // Whether letting go at (x, y) over that target would change the board.
  // Asks the very rules the drop follows and changes nothing (no voice, no
  // random draw), so the carry can show what a drop will do.
  bool wouldSucceed(const Shelf* shelf, const Doll* doll, double x, double y) const;
  // (x, y) is the pointer.
  void dropOnShelf(Shelf* shelf, double x, double y);
  void dropOnDoll(Doll* doll, double x, double y);

 private:
  enum item_kind_type {
    ITEM_KIND_CLOTHING,
    ITEM_KIND_BLEACH,
    ITEM_KIND_SCISSORS,
    ITEM_KIND_CREDIT_CARD,
    ITEM_KIND_GIFT_BOX,
    ITEM_KIND_OTHER
  };

  static item_kind_type kindOf(const Item* item);

  // The rules: whether the item acts on what a full shelf holds, and on the
  // doll at the pointer (x, y).
  bool actsOnShelved(const Shelf* shelf) const;
  bool actsOnDoll(const Doll* doll, double x, double y) const;
  bool bleachable(const Clothing* piece) const;
  // The piece scissors let go at the pointer would cut, or null.
  Clothing* cutPiece(const Doll* doll, double x, double y) const;

  void shelveItem(Shelf* shelf);
  void scissorsOnShelf(Shelf* shelf, double x, double y);
  void bleachOnShelf(Shelf* shelf, double x, double y);

  void clothingOnDoll(Doll* doll, double x, double y);
  void bleachOnDoll(Doll* doll, double x, double y);
  void scissorsOnDoll(Doll* doll, double x, double y);
  void creditCardOnDoll(Doll* doll, double x, double y);
  void giftBoxOnDoll(Doll* doll, double x, double y);

  GameWindow& _window;
  Item* _item;
  item_kind_type _kind;
};

#endif
