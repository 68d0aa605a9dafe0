/*
 * Builds one instance of each clothing piece and power-up whose sheet is present, picks those that
 * suit a level and deals their numbers for the item slot. The constructor fills _items, which owns
 * the objects; the number and kind maps borrow its pointers and stay empty until selectItems runs,
 * so that call must come before a draw. selectNextItem picks a kind by weighted chance, and
 * selectItem picks the piece, asking the board through _game_window which ones to refuse. Both
 * keep their history in function statics, which a new level or a new Wardrobe does not reset.
 */
#include "Wardrobe.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Bleach.h"
#include "Clothing.h"
#include "ClothingSheetTable.h"
#include "CreditCard.h"
#include "GiftBox.h"
#include "Scissors.h"
#include "SysAllocation.h"
#include "SysLog.h"
#include "SysSystem.h"

Wardrobe* Wardrobe::_this = nullptr;

namespace {

using clothing_table::sheet_type;
// loadClothes casts the table's colour numbers straight to tr_color_type, so both numberings must
// agree; the bleach rules depend on white in particular.
static_assert(clothing_table::WHITE == TR_COLOR_WHITE, "the sheet table and the game agree on white");

// The sheet's item code selects the class. Clothing sheets do not come here, because loadClothes
// cuts those into cells itself.
Item* makePowerup(const sheet_type& sheet) {
  switch (sheet.item) {
    case clothing_table::SHEET_BLEACH:
      return SysAllocation::create<Bleach>(sheet.file, 0, 0, sheet.start_x, sheet.start_y, sheet.width,
                                           sheet.height);
    case clothing_table::SHEET_SCISSORS:
      return SysAllocation::create<Scissors>(sheet.file, 0, 0, sheet.start_x, sheet.start_y, sheet.width,
                                             sheet.height);
    case clothing_table::SHEET_CREDIT_CARD:
      return SysAllocation::create<CreditCard>(sheet.file, 0, 0, sheet.start_x, sheet.start_y, sheet.width,
                                               sheet.height);
    case clothing_table::SHEET_GIFT_BOX:
      return SysAllocation::create<GiftBox>(sheet.file, 0, 0, sheet.start_x, sheet.start_y, sheet.width,
                                            sheet.height);
    default:
      return nullptr;
  }
}

// Colours in play by effective level; from 12 on every colour is.
const std::vector<std::vector<int>> LEVEL_COLOURS = {
    {2, 7, 14, 16, 17},
    {2, 7, 14, 15, 16, 17},
    {0, 2, 7, 14, 15, 16, 17},
    {0, 2, 7, 12, 14, 15, 16, 17},
    {0, 2, 7, 5, 10, 12, 14, 15, 16, 17},
    {0, 2, 7, 5, 9, 10, 12, 14, 15, 16, 17},
    {0, 2, 4, 7, 5, 9, 10, 12, 14, 15, 16, 17},
    {0, 2, 4, 7, 5, 9, 8, 10, 12, 14, 15, 16, 17},
    {0, 2, 3, 4, 7, 5, 9, 8, 10, 12, 14, 15, 16, 17},
    {0, 1, 2, 3, 4, 7, 5, 9, 8, 10, 12, 13, 14, 15, 16, 17},
    {0, 1, 2, 3, 4, 7, 5, 9, 8, 10, 11, 12, 13, 14, 15, 16, 17},
};
// Must stay one above the number of rows in LEVEL_COLOURS: the 11 rows serve levels 1 to 11, and
// colorsForLevel indexes the table for every level below this one.
const int ALL_COLOURS_LEVEL = 12;
const int OUTFITS_PER_LEVEL = 10;
// After this many refusals within one draw, selectItem drops its softer rules and keeps only those
// of isNeverDealt.
const int RELAXED_AFTER_TRIES = 20;
const int LONGEST_COLOUR_RUN = 3;

// The count is tested first, so front() is not reached for a piece without colours.
bool isWhiteOnly(const Clothing* piece) {
  return piece->getColorCount() == 1 && piece->getColors().front() == TR_COLOR_WHITE;
}

// A one-colour piece of that kind in one of the colours (any, when none given).
Clothing* plainMatch(Item* item, tr_clothing_type kind, const std::list<tr_color_type>& colors) {
  // Power-ups and null both fail the cast, so a caller can pass any entry of the items in play or
  // the result of getItem.
  Clothing* piece = dynamic_cast<Clothing*>(item);
  if (piece == nullptr || piece->getType() != kind || piece->getColorCount() != 1) return nullptr;
  if (colors.empty()) return piece;
  return std::find(colors.begin(), colors.end(), piece->getColors().front()) != colors.end() ? piece
                                                                                             : nullptr;
}

}  // namespace

Wardrobe::Wardrobe(BoardQueries* game_window)
    : _game_window(game_window),
      _dresses_available(false),
      _kind5_available(false),
      _purse2_available(false),
      _jewelry_available(false),
      _jackets_available(false),
      _scarves_available(false),
      _pets_available(false) {
  // retrieveItem is static and reads the catalog through this pointer, so the wardrobe built last
  // is the one that answers.
  _this = this;
  loadClothes();
}

Wardrobe::~Wardrobe() {
  // Cleared only if it still points here; a wardrobe built later keeps its own registration.
  if (_this == this) _this = nullptr;
  for (Item* item : _items) delete item;
  _items.clear();
  // This frees the BoardOf adapter made by the public constructor. The board itself is only
  // referenced by it and must outlive the wardrobe.
  delete _game_window;
}

// The constructor runs this once. It appends without clearing, so a second call would put a second
// set of items in the catalog.
void Wardrobe::loadClothes() {
  for (const sheet_type& sheet : clothing_table::SHEETS) {
    // Numbers in play follow catalog order, so a skipped sheet shifts the numbers of the items
    // after it.
    if (!SysSystem::doesResourceFileExist(std::string("Textures/") + sheet.file)) continue;
    if (sheet.item != clothing_table::SHEET_CLOTHING) {
      _items.push_back(makePowerup(sheet));
      continue;
    }
    for (const clothing_table::cell_type& cell : clothing_table::cellsOf(sheet)) {
      Clothing* piece = SysAllocation::create<Clothing>(
          sheet.name, sheet.file, cell.index, static_cast<tr_clothing_type>(sheet.kind), 25, sheet.x_offset,
          sheet.y_offset, cell.x, cell.y, sheet.start_x, sheet.start_y, sheet.width, sheet.height);
      for (int i = 0; i < cell.color_count; ++i) piece->addColor(static_cast<tr_color_type>(cell.colors[i]));
      _items.push_back(piece);
    }
  }
}

void Wardrobe::loadAddons() {}

Item* Wardrobe::retrieveItem(const std::string& image_name, int index) {
  if (_this == nullptr) return nullptr;
  for (Item* item : _this->_items) {
    if (item->matches(image_name, index)) return item;
  }
  return nullptr;
}

Item* Wardrobe::getItem(int number) const {
  auto found = _items_in_play.find(number);
  return found != _items_in_play.end() ? found->second : nullptr;
}

// Compares pointers, not looks: a clone of an item in play has no number of its own and gives -1.
int Wardrobe::numberInPlay(Item* item) const {
  auto found = _item_numbers.find(item);
  if (found != _item_numbers.end()) return found->second;
  for (const auto& entry : _items_in_play) {
    if (entry.second == item) return entry.first;
  }
  return -1;
}

// 0 is also the number of the first item in play, so code that must tell "not in play" apart uses
// numberInPlay instead.
int Wardrobe::getIndexOfItem(Item* item) const {
  int number = numberInPlay(item);
  return number >= 0 ? number : 0;
}

// The copy belongs to the caller; the white original stays in the catalog.
Clothing* Wardrobe::bleachItem(Clothing* piece) {
  const Clothing* white = whiteVersionOf(piece);
  return white != nullptr ? static_cast<Clothing*>(white->clone()) : nullptr;
}

// Pieces of one line share a name, so the search looks for that name with white as the single
// colour. Only items in play count: a white piece left out of this level is not found. A piece
// that is already white finds the white piece of its own line.
const Clothing* Wardrobe::whiteVersionOf(const Clothing* piece) const {
  if (piece == nullptr) return nullptr;
  for (const auto& entry : _items_in_play) {
    const Clothing* candidate = dynamic_cast<const Clothing*>(entry.second);
    if (candidate != nullptr && candidate->getName() == piece->getName() && isWhiteOnly(candidate)) {
      return candidate;
    }
  }
  return nullptr;
}

const std::list<Item*>& Wardrobe::getItems() const { return _items; }
const std::map<int, Item*>& Wardrobe::getItemsInPlay() const { return _items_in_play; }
const std::map<int, Item*>& Wardrobe::getPowerupsInPlay() const { return _powerups_in_play; }

const std::map<int, Item*>& Wardrobe::getItemsOfKind(tr_clothing_type kind) const {
  // The cast is harmless here because mapOfKind changes nothing and the result goes out as const.
  return const_cast<Wardrobe*>(this)->mapOfKind(kind);
}

std::map<int, Item*>& Wardrobe::mapOfKind(tr_clothing_type kind) {
  switch (kind) {
    case TR_HAT:
      return _hats;
    case TR_TOP:
      return _tops;
    case TR_BOTTOM:
      return _bottoms;
    case TR_SHOES:
      return _shoes;
    case TR_DRESS:
      return _dresses;
    default:
      // Purses, pets, jewelry, jackets, scarves and the rest share this map, so whoever draws from
      // it must still check the piece's type, as selectItem does.
      return _accessories;
  }
}

// Level 4 on medium deals as level 8, and on hard as level 12, where all colours are in play.
int Wardrobe::effectiveLevel(int level, tr_skill_level_type skill) {
  if (skill == TR_SKILL_MEDIUM) return level + 4;
  if (skill == TR_SKILL_HARD) return level + 8;
  return level;
}

std::list<tr_color_type> Wardrobe::colorsForLevel(int effective_level) {
  std::list<tr_color_type> colours;
  // This test has to come before the table lookup, which has no row for level 12 or above.
  if (effective_level >= ALL_COLOURS_LEVEL) {
    for (int c = 0; c < TR_COLOR_COUNT; ++c) colours.push_back(static_cast<tr_color_type>(c));
    return colours;
  }
  // A level below 1 only comes from a damaged saved game; deal it as level 1.
  int row = std::max(effective_level, 1) - 1;
  for (int c : LEVEL_COLOURS[row]) colours.push_back(static_cast<tr_color_type>(c));
  return colours;
}

void Wardrobe::selectItems(int level, tr_skill_level_type skill, int& outfits_required) {
  outfits_required = OUTFITS_PER_LEVEL;
  int effective = effectiveLevel(level, skill);
  std::list<tr_color_type> colours = colorsForLevel(effective);
  // From level 12 on the target grows with the level: 12 still needs 10 outfits, 13 needs 11.
  // Level 5 on hard is effective level 13, so it asks for 11.
  if (effective >= ALL_COLOURS_LEVEL) outfits_required = effective - 2;

  // Everything from the previous level goes first. The new numbers are taken from the map sizes,
  // so a leftover entry would shift them, and a number obtained before this call may now mean
  // another item.
  _dresses_available = _kind5_available = _purse2_available = _jewelry_available = false;
  _jackets_available = _scarves_available = _pets_available = false;
  _items_in_play.clear();
  _powerups_in_play.clear();
  _hats.clear();
  _tops.clear();
  _bottoms.clear();
  _shoes.clear();
  _dresses.clear();
  _accessories.clear();
  _item_numbers.clear();

  for (Item* item : _items) {
    if (!item->selectableForLevel(effective, colours)) continue;
    if (Clothing* piece = dynamic_cast<Clothing*>(item)) {
      std::map<int, Item*>& kind_map = mapOfKind(piece->getType());
      // The size before insertion is the next free key, so keys run from 0 without gaps and
      // selectItem can draw one with rand() % size.
      kind_map[static_cast<int>(kind_map.size())] = piece;
      switch (piece->getType()) {
        case TR_DRESS:
          // isNeverDealt refuses all-white dresses, so they alone must not open the dress share in
          // selectNextItem.
          if (!piece->hasColor(TR_COLOR_WHITE)) _dresses_available = true;
          break;
        case TR_ACCESSORY:
          _kind5_available = true;
          break;
        case TR_PURSE_2:
          _purse2_available = true;
          break;
        case TR_JEWELRY:
          _jewelry_available = true;
          break;
        case TR_JACKET:
          _jackets_available = true;
          break;
        case TR_SCARF:
          _scarves_available = true;
          break;
        case TR_PET:
          _pets_available = true;
          break;
        default:
          break;
      }
    }
    int number = static_cast<int>(_items_in_play.size());
    _items_in_play[number] = item;
    _item_numbers[item] = number;
    // Power-ups get a second numbering here, separate from their number in play. The first
    // power-up has key 0 in this map whatever its number among all items.
    if (item->isPowerup()) _powerups_in_play[static_cast<int>(_powerups_in_play.size())] = item;
  }
}

// An accessory kind with nothing in play passes its share to one of the two purse kinds. If that
// purse kind is absent too, selectItem finds no piece of the type and deals a main kind.
tr_clothing_type Wardrobe::accessoryKindForDraw(int t) const {
  switch (t) {
    case 0:
      return _kind5_available ? TR_ACCESSORY : TR_PURSE_2;
    case 1:
      return _pets_available ? TR_PET : TR_PURSE;
    case 2:
      return _jewelry_available ? TR_JEWELRY : TR_PURSE;
    case 3:
      return _purse2_available ? TR_PURSE_2 : TR_PURSE;
    case 4:
      return _jackets_available ? TR_JACKET : TR_PURSE_2;
    case 5:
      return _scarves_available ? TR_SCARF : TR_PURSE_2;
    default:
      return TR_PURSE;
  }
}

int Wardrobe::selectNextItem() {
  static const int MAX_DIFFERENCE = 2;
  // How many of each main kind were dealt so far, over every game of the run.
  static int hat_count = 0;
  static int top_count = 0;
  static int bottom_count = 0;
  static int shoes_count = 0;
  static int max = 0;
  static Item* item = nullptr;
  // Indexed by the kind's value, so hat, top, bottom and shoes must have the values 0 to 3 in this
  // order; the fallback in selectItem relies on the same range.
  int* const counts[] = {&hat_count, &top_count, &bottom_count, &shoes_count};
  // Counts the kind asked for, before the draw, even if selectItem ends up dealing another kind.
  const auto deal = [this, &counts](tr_clothing_type kind) {
    ++*counts[kind];
    return selectItem(kind);
  };

  max = std::max({hat_count, top_count, bottom_count, shoes_count, 0});
  // A kind that fell behind catches up first.
  for (tr_clothing_type kind : {TR_HAT, TR_TOP, TR_BOTTOM, TR_SHOES}) {
    // A kind catches up once it is three or more behind the leader. With a maximum of 7, a count
    // of 4 is dealt at once (4 + 2 < 7), while a count of 5 is left to chance.
    if (*counts[kind] + MAX_DIFFERENCE < max) return deal(kind);
  }

  // Redrawn shares (no dress, no power-up in play) go to the other kinds; a
  // hat, a top, a bottom or shoes always ends the loop.
  for (;;) {
    // Of 23 equal shares, hats get 5, tops, bottoms and dresses together 10, shoes 5, accessories
    // 2 and power-ups 1.
    int r = std::rand() % 23;
    if (r <= 4) return deal(TR_HAT);
    if (r <= 14) {
      // Within that group 10 of 22 shares are tops, 10 bottoms and 2 dresses.
      int s = std::rand() % 22;
      if (s <= 9) return deal(TR_TOP);
      if (s <= 19) return deal(TR_BOTTOM);
      if (!_dresses_available) continue;
      // A dress covers both halves of an outfit, so it counts as a top and a bottom; otherwise the
      // catch-up rule would soon deal extra ones.
      ++top_count;
      ++bottom_count;
      return selectItem(TR_DRESS);
    }
    if (r <= 19) return deal(TR_SHOES);
    if (r <= 21) return selectItem(accessoryKindForDraw(std::rand() % 7));

    if (_powerups_in_play.empty()) continue;
    int size = static_cast<int>(_powerups_in_play.size());
    int choice = size == 1 ? 0 : std::rand() % size;
    auto found = _powerups_in_play.find(choice);
    item = found != _powerups_in_play.end() ? found->second : _powerups_in_play.begin()->second;
    // The choice was a key of the power-up map; callers expect the number among all items in play.
    return getIndexOfItem(item);
  }
}

bool Wardrobe::isNeverDealt(Item* item) const {
  Clothing* piece = dynamic_cast<Clothing*>(item);
  if (piece != nullptr && isWhiteOnly(piece)) {
    // White pieces of these lines only appear through bleach.
    if (piece->getName() == "summerhats" || piece->getName() == "croptops" || piece->getType() == TR_DRESS) {
      return true;
    }
  }
  // Applies to every item, coloured or white: a piece the board reports as identical to a shelved
  // one is refused even after the softer rules are dropped.
  return _game_window->isIdenticalItemShelved(item);
}

int Wardrobe::selectItem(tr_clothing_type kind) {
  // The dealer's memory outlives levels and games: the last item accepted
  // and the current run of one colour (which starts out keeping white away).
  static int previous_index = -1;
  static tr_color_type previous_color = TR_COLOR_WHITE;
  static int color_count = 10;
  static int tries = 0;
  static Item* item = nullptr;
  static int item_index = 0;

  // One bounded draw of a kind: the number accepted, or -1 when nothing of
  // the kind can be dealt now.
  auto draw = [this](tr_clothing_type asked) -> int {
    tries = 0;
    item_index = 0;
    item = nullptr;
    const std::map<int, Item*>& candidates = mapOfKind(asked);
    if (candidates.empty()) return -1;
    int size = static_cast<int>(candidates.size());

    Clothing* accepted = nullptr;
    // Draws of the wrong type use up MAX_DRAWS but do not raise tries, so a rare accessory kind in
    // the shared map does not lose its softer rules early.
    for (int draws = 0; draws < MAX_DRAWS && accepted == nullptr; ++draws) {
      item_index = std::rand() % size;
      auto found = candidates.find(item_index);
      item = found != candidates.end() ? found->second : nullptr;
      Clothing* piece = dynamic_cast<Clothing*>(item);
      if (piece == nullptr || piece->getType() != asked) continue;
      if (isNeverDealt(piece)) {
        ++tries;
        continue;
      }
      if (tries < RELAXED_AFTER_TRIES) {
        // A fourth piece in a row with the same colour is refused. The starting values, white with
        // a count of 10, already exceed the limit, so the first draws avoid white.
        bool repeats_colour = piece->hasColor(previous_color) && color_count >= LONGEST_COLOUR_RUN;
        bool useless_accessory = piece->isAccessory() && !_game_window->canUseItem(piece);
        if (_game_window->isSimilarItemShelved(piece) || numberInPlay(piece) == previous_index ||
            repeats_colour || useless_accessory) {
          ++tries;
          continue;
        }
      }
      accepted = piece;
    }

    // The scan applies only the type check and isNeverDealt, so -1 means that no piece of this
    // kind may be dealt at all.
    if (accepted == nullptr) {
      // Rare candidates can escape many random draws; look at all of them once.
      std::vector<Clothing*> usable;
      for (const auto& entry : candidates) {
        Clothing* piece = dynamic_cast<Clothing*>(entry.second);
        if (piece != nullptr && piece->getType() == asked && !isNeverDealt(piece)) usable.push_back(piece);
      }
      if (usable.empty()) return -1;
      accepted = usable[std::rand() % usable.size()];
    }

    item = accepted;
    item_index = getIndexOfItem(accepted);
    // A piece of several colours continues the run if one of them is the current colour; otherwise
    // its first colour starts a new run at 1. Dealing red, red, red gives 1, 2, 3, and the next
    // red is refused while the softer rules hold.
    if (accepted->hasColor(previous_color)) {
      ++color_count;
    } else if (accepted->getColorCount() > 0) {
      previous_color = accepted->getColors().front();
      color_count = 1;
    } else {
      color_count = 0;
    }
    ++tries;
    previous_index = item_index;
    return item_index;
  };

  int number = draw(kind);
  if (number >= 0) return number;
  SYS_LOG("No item of kind " << static_cast<int>(kind) << " can be dealt; dealing another kind");
  // Starts at a random main kind and goes round all four, so the replacement is not always a hat.
  // Calling draw rather than selectItem keeps this from recursing.
  int first = std::rand() % 4;
  for (int i = 0; i < 4; ++i) {
    tr_clothing_type other = static_cast<tr_clothing_type>((first + i) % 4);
    if (other == kind) continue;
    number = draw(other);
    if (number >= 0) return number;
  }
  SYS_LOG("ERROR! No item can be dealt");
  return 0;
}

Clothing* Wardrobe::findMatch(tr_clothing_type kind, const std::list<tr_color_type>& colors) {
  auto matching = [kind, &colors](Item* item) { return plainMatch(item, kind, colors); };

  // Collecting the matches first proves that one exists, which also guarantees a size above 0 for
  // the modulo below.
  std::vector<Clothing*> matches;
  for (const auto& entry : _items_in_play) {
    if (Clothing* piece = matching(entry.second)) matches.push_back(piece);
  }
  if (matches.empty()) return nullptr;

  int size = static_cast<int>(_items_in_play.size());
  for (int draw = 0; draw < MAX_DRAWS; ++draw) {
    if (Clothing* piece = matching(getItem(std::rand() % size)))
      return SysAllocation::create<Clothing>(*piece);
  }
  // Reached when the random draws all missed; the collected list still gives a match. The caller
  // owns the copy in either case.
  return SysAllocation::create<Clothing>(*matches[std::rand() % matches.size()]);
}

bool Wardrobe::hasMatch(tr_clothing_type kind, const std::list<tr_color_type>& colors) const {
  for (const auto& entry : _items_in_play) {
    if (plainMatch(entry.second, kind, colors) != nullptr) return true;
  }
  return false;
}
