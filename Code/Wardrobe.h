#ifndef WARDROBE_H
#define WARDROBE_H

#include <list>
#include <map>
#include <string>

#include "TrendoraTypes.h"

class Clothing;
class GameWindow;
class Item;

// The clothing catalog and the dealer. Owns one instance of every item the
// game knows (built from the image sheets present in the resources); keeps
// the items in play for the current level, numbered in catalog order, and
// draws the next item for the item slot.
class Wardrobe {
 public:
  // Built with the play screen, which it asks about shelves and dolls when
  // dealing. Any board that answers isIdenticalItemShelved,
  // isSimilarItemShelved and canUseItem (each taking an Item*) will do, so the
  // dealer can also run against a stand-in board.
  template <typename Board>
  explicit Wardrobe(Board& game_window) : Wardrobe(new BoardOf<Board>(game_window)) {}
  ~Wardrobe();

  // Builds the catalog from the sheet table; a missing sheet is skipped.
  void loadClothes();
  // Add-on clothing is not loaded by the built-in game.
  void loadAddons();

  // The first catalog item of the live wardrobe with that image and index.
  static Item* retrieveItem(const std::string& image_name, int index);
  // The item in play with that number, or null.
  Item* getItem(int number) const;
  // The number of an item in play; 0 when it is not in play.
  int getIndexOfItem(Item* item) const;
  // A new copy of the white piece of the same line when it is in play, else null.
  Clothing* bleachItem(Clothing* piece);
  // The white piece in play that bleach turns this one into, or null; the
  // wardrobe keeps it.
  const Clothing* whiteVersionOf(const Clothing* piece) const;

  // Fixes the colours and items in play for a level and the outfits that
  // finish it. Medium and hard deal like 4 and 8 levels further up.
  void selectItems(int level, tr_skill_level_type skill, int& outfits_required);
  // Draws the next item for the item slot and returns its number in play.
  int selectNextItem();
  // Draws an item of one kind and returns its number in play. When the kind
  // has nothing usable, deals another main kind instead.
  int selectItem(tr_clothing_type kind);
  // A new copy of a random one-colour piece of `kind` in play that has one of
  // `colors` (any colour when empty); null when there is none.
  Clothing* findMatch(tr_clothing_type kind, const std::list<tr_color_type>& colors);
  // Whether findMatch would find one; draws nothing.
  bool hasMatch(tr_clothing_type kind, const std::list<tr_color_type>& colors) const;

  // The whole catalog, in building order.
  const std::list<Item*>& getItems() const;
  const std::map<int, Item*>& getItemsInPlay() const;
  const std::map<int, Item*>& getPowerupsInPlay() const;
  // The items in play of one kind (every kind above 4 shares the accessories).
  const std::map<int, Item*>& getItemsOfKind(tr_clothing_type kind) const;
  // The colours in play at an effective level, in dealing order.
  static std::list<tr_color_type> colorsForLevel(int effective_level);
  // The level the dealer deals: medium adds 4, hard 8.
  static int effectiveLevel(int level, tr_skill_level_type skill);

  // Draws without an answer give up after this many, so no draw can loop for
  // ever on a board or catalog where nothing fits.
  static constexpr int MAX_DRAWS = 1000;

 private:
  // What the dealer asks the play screen.
  class BoardQueries {
   public:
    virtual ~BoardQueries() {}
    virtual bool isIdenticalItemShelved(Item* item) const = 0;
    virtual bool isSimilarItemShelved(Item* item) const = 0;
    virtual bool canUseItem(Item* item) const = 0;
  };

  template <typename Board>
  class BoardOf : public BoardQueries {
   public:
    explicit BoardOf(Board& board) : _board(board) {}
    bool isIdenticalItemShelved(Item* item) const override { return _board.isIdenticalItemShelved(item); }
    bool isSimilarItemShelved(Item* item) const override { return _board.isSimilarItemShelved(item); }
    bool canUseItem(Item* item) const override { return _board.canUseItem(item); }

   private:
    Board& _board;
  };

  // Takes ownership of the board queries.
  explicit Wardrobe(BoardQueries* game_window);
  Wardrobe(const Wardrobe&) = delete;
  Wardrobe& operator=(const Wardrobe&) = delete;

  std::map<int, Item*>& mapOfKind(tr_clothing_type kind);
  // Hard rules that even a crowded board cannot relax.
  bool isNeverDealt(Item* item) const;
  // The accessory kind that the draw t (0 to 6) stands for.
  tr_clothing_type accessoryKindForDraw(int t) const;
  // Number in play of an item, or -1 when it is not in play.
  int numberInPlay(Item* item) const;

  BoardQueries* _game_window;
  std::list<Item*> _items;
  std::map<int, Item*> _items_in_play;
  std::map<int, Item*> _powerups_in_play;
  std::map<int, Item*> _hats;
  std::map<int, Item*> _tops;
  std::map<int, Item*> _bottoms;
  std::map<int, Item*> _shoes;
  std::map<int, Item*> _dresses;
  std::map<int, Item*> _accessories;
  std::map<Item*, int> _item_numbers;
  bool _dresses_available;
  bool _kind5_available;
  bool _purse2_available;
  bool _jewelry_available;
  bool _jackets_available;
  bool _scarves_available;
  bool _pets_available;

  static Wardrobe* _this;
};

#endif
