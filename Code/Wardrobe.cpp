/*
 * Builds the stock of clothes and power-ups from a table of image sheets, chooses what is in play
 * for a level and deals it piece by piece. The constructor loads the stock once; selectItems must
 * then run before any dealing, because it fills the numbered maps that selectNextItem and
 * selectItem draw from. The numbers dealt are keys of _items_in_play and hold until the next
 * selectItems. Kind counts and the colour run live in function statics, so they carry over between
 * levels and wardrobes. Lookups return pointers the wardrobe owns, while bleachItem and findMatch
 * hand out new objects.
 */
#include "Wardrobe.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Bleach.h"
#include "Clothing.h"
#include "CreditCard.h"
#include "GiftBox.h"
#include "Scissors.h"
#include "SysAllocation.h"
#include "SysLog.h"
#include "SysSystem.h"

// The wardrobe constructed last, which retrieveItem searches; null when that one has been
// destroyed.
Wardrobe* Wardrobe::_this = nullptr;

namespace {

// CLOTHING makes one piece per index of the sheet; the other values make a single object through
// makePowerup.
enum item_class { CLOTHING, BLEACH, SCISSORS, CREDIT_CARD, GIFT_BOX };
// Tells coloursOf how to turn a picture's index into the colours of the piece.
enum colour_rule { NO_COLOURS, COLOUR_OF_INDEX, FLOPPY_HAT_COLOURS, CROP_TOP_COLOURS, SUMMER_HAT_COLOURS };

// One image sheet: every piece of a sheet shares kind, size, offsets and
// start position. Pictures lie in rows: with a row length, row r holds the
// indices from r * row_length on, at row_y[r]; without one, a single row at
// row_y[0]. Columns advance by `step` from x0; a packed sheet leaves no gap
// for its missing index.
struct Sheet {
  // Names the line of clothing. bleachItem compares these names and isNeverDealt tests two of them
  // literally, so a renamed sheet must be changed there too.
  const char* name;
  const char* file;
  item_class item;
  int kind;
  // Inclusive. With COLOUR_OF_INDEX it is also the highest colour, so it must not pass 17; with
  // the colour lists it must stay inside the list.
  int last_index;
  bool without_index_5;
  int x0, step, row_length;
  // Holds at most three rows, so last_index / row_length must stay below 3. Rows need not run
  // downwards: sneakers start at y 94 and end at 26.
  int row_y[3];
  bool packed;
  int width, height;
  int x_offset, y_offset;
  int start_x, start_y;
  colour_rule colours;
};

// The order here becomes the order of the stock, and with it the order in which selectItems
// numbers the items in play.
const Sheet SHEETS[] = {
    // clang-format off
    // name, file, item, kind, last_index, without_index_5, x0, step, row_length, row_y,
    //   packed, width, height, x_offset, y_offset, start_x, start_y, colours
    {"baseball_caps",    "baseball_caps.png",    CLOTHING,    TR_HAT,     17, false, 0, 44, 0, {0},
     false, 44, 27, 32, 3,   210, 557, COLOUR_OF_INDEX},
    {"floppyhats",       "floppyhats.png",       CLOTHING,    TR_HAT,     13, false, 0, 73, 7, {0, 43},
     false, 73, 43, 11, 9,   195, 565, FLOPPY_HAT_COLOURS},
    {"headbands",        "headbands.png",        CLOTHING,    TR_HAT,     17, false, 0, 31, 0, {7},
     false, 31, 25, 38, 11,  217, 555, COLOUR_OF_INDEX},
    {"pebblebeach_hats", "pebblebeach_hats.png", CLOTHING,    TR_HAT,     17, true,  0, 79, 6, {0, 42, 84},
     false, 79, 42, 11, 6,   193, 564, COLOUR_OF_INDEX},
    {"summerhats",       "summerhats.png",       CLOTHING,    TR_HAT,     11, false, 0, 79, 0, {0},
     false, 79, 49, 5,  9,   193, 568, SUMMER_HAT_COLOURS},
    {"croptops",         "croptops.png",         CLOTHING,    TR_TOP,     25, false, 0, 39, 0, {0},
     false, 39, 37, 30, 61,  212, 558, CROP_TOP_COLOURS},
    {"golfshirts",       "golfshirts.png",       CLOTHING,    TR_TOP,     17, false, 0, 38, 0, {0},
     false, 38, 53, 31, 55,  212, 571, COLOUR_OF_INDEX},
    {"shirts1",          "shirts1.png",          CLOTHING,    TR_TOP,     17, false, 1, 37, 0, {17},
     false, 37, 47, 32, 61,  214, 566, COLOUR_OF_INDEX},
    {"shelltops",        "shelltops.png",        CLOTHING,    TR_TOP,     17, false, 0, 29, 0, {0},
     false, 29, 53, 40, 55,  217, 571, COLOUR_OF_INDEX},
    {"tanktops",         "tanktops.png",         CLOTHING,    TR_TOP,     17, true,  0, 29, 0, {0},
     true,  29, 36, 40, 62,  217, 561, COLOUR_OF_INDEX},
    {"capri_pants",      "capri_pants.png",      CLOTHING,    TR_BOTTOM,  17, false, 0, 42, 0, {2},
     false, 42, 62, 28, 103, 211, 573, COLOUR_OF_INDEX},
    {"medskirts",        "medskirts.png",        CLOTHING,    TR_BOTTOM,  17, false, 0, 37, 0, {0},
     false, 37, 41, 32, 103, 213, 564, COLOUR_OF_INDEX},
    {"longskirts",       "longskirts.png",       CLOTHING,    TR_BOTTOM,  17, false, 0, 48, 0, {0},
     false, 48, 75, 25, 103, 208, 580, COLOUR_OF_INDEX},
    {"pants",            "pants.png",            CLOTHING,    TR_BOTTOM,  17, false, 0, 48, 0, {0},
     false, 48, 75, 24, 103, 208, 580, COLOUR_OF_INDEX},
    {"shorts",           "shorts.png",           CLOTHING,    TR_BOTTOM,  17, false, 0, 36, 0, {0},
     false, 36, 41, 32, 103, 213, 564, COLOUR_OF_INDEX},
    {"sweats",           "sweats.png",           CLOTHING,    TR_BOTTOM,  17, true,  0, 54, 0, {0},
     false, 54, 77, 22, 103, 206, 580, COLOUR_OF_INDEX},
    {"boots",            "boots.png",            CLOTHING,    TR_SHOES,   17, true,  0, 70, 7, {0, 42, 84},
     false, 70, 42, 18, 162, 196, 565, COLOUR_OF_INDEX},
    {"sandals",          "sandals.png",          CLOTHING,    TR_SHOES,   17, true,  0, 71, 7, {0, 26, 52},
     false, 71, 26, 17, 178, 196, 557, COLOUR_OF_INDEX},
    {"slides",           "slides.png",           CLOTHING,    TR_SHOES,   17, true,  0, 70, 7, {0, 25, 50},
     false, 70, 25, 18, 179, 197, 556, COLOUR_OF_INDEX},
    {"slippers",         "slippers.png",         CLOTHING,    TR_SHOES,   17, true,  0, 71, 7, {0, 24, 48},
     false, 71, 24, 17, 180, 196, 556, COLOUR_OF_INDEX},
    {"sneakers",         "sneakers.png",         CLOTHING,    TR_SHOES,   17, false, 0, 73, 7, {94, 60, 26},
     false, 73, 34, 16, 170, 196, 560, COLOUR_OF_INDEX},
    {"purses1",          "purses1.png",          CLOTHING,    TR_PURSE,   17, false, 0, 33, 0, {0},
     false, 33, 46, 16, 118, 216, 571, COLOUR_OF_INDEX},
    {"purses2",          "purses2.png",          CLOTHING,    TR_PURSE_2, 17, false, 0, 16, 0, {0},
     false, 16, 56, 33, 61,  224, 568, COLOUR_OF_INDEX},
    {"bleach",           "bleach.png",           BLEACH,      0,          0,  false, 0, 0,  0, {0},
     false, 32, 51, 0,  0,   217, 567, NO_COLOURS},
    {"scissors",         "scissors.png",         SCISSORS,    0,          0,  false, 0, 0,  0, {0},
     false, 49, 32, 0,  0,   208, 559, NO_COLOURS},
    {"creditcard",       "creditcard.png",       CREDIT_CARD, 0,          0,  false, 0, 0,  0, {0},
     false, 45, 28, 0,  0,   210, 557, NO_COLOURS},
    {"giftbox",          "giftbox.png",          GIFT_BOX,    0,          0,  false, 0, 0,  0, {0},
     false, 41, 38, 0,  0,   212, 562, NO_COLOURS},
    // clang-format on
};

// Floppy hats and crop tops, colours by index in the order they are added.
const std::vector<std::vector<int>> FLOPPY_HATS = {{16},    {12, 13}, {8, 15},  {9, 2},   {11, 4},
                                                   {7, 4},  {17, 10}, {0, 3},   {14, 12}, {13, 8},
                                                   {4, 11}, {2, 9},   {15, 12}, {9, 17}};
// Needs an entry for each index from 0 to 25 of its sheet, since coloursOf reads it without a
// bounds check.
const std::vector<std::vector<int>> CROP_TOPS = {
    {16},    {14, 12}, {17, 2},  {7, 2}, {17, 7}, {9, 2},  {17, 10}, {15, 12},   {8, 4},
    {7, 4},  {2, 12},  {12, 13}, {4, 0}, {8, 15}, {3, 0},  {15, 17}, {2, 9, 16}, {11, 7},
    {3, 11}, {6, 14},  {6, 17},  {2, 6}, {7, 6},  {10, 6}, {13, 8},  {11, 4}};
// Each summer hat has its colour and 0, but the white one is white only.
const int SUMMER_HATS[] = {2, 4, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17};

// For summer hats, index 0 gives {2, 0}, while index 10 holds 16 and gives {16} alone, which makes
// it the white-only piece that bleach can produce. Power-ups get an empty list.
std::vector<int> coloursOf(const Sheet& sheet, int index) {
  switch (sheet.colours) {
    case COLOUR_OF_INDEX:
      return {index};
    case FLOPPY_HAT_COLOURS:
      return FLOPPY_HATS[index];
    case CROP_TOP_COLOURS:
      return CROP_TOPS[index];
    case SUMMER_HAT_COLOURS:
      if (SUMMER_HATS[index] == TR_COLOR_WHITE) return {TR_COLOR_WHITE};
      return {SUMMER_HATS[index], 0};
    default:
      return {};
  }
}

// Power-ups take their picture from corner 0, 0, so the sheet's column and row fields play no
// part. Returns null for CLOTHING, which loadClothes handles before it gets here.
Item* makePowerup(const Sheet& sheet) {
  switch (sheet.item) {
    case BLEACH:
      return SysAllocation::create<Bleach>(sheet.file, 0, 0, sheet.start_x, sheet.start_y, sheet.width,
                                           sheet.height);
    case SCISSORS:
      return SysAllocation::create<Scissors>(sheet.file, 0, 0, sheet.start_x, sheet.start_y, sheet.width,
                                             sheet.height);
    case CREDIT_CARD:
      return SysAllocation::create<CreditCard>(sheet.file, 0, 0, sheet.start_x, sheet.start_y, sheet.width,
                                               sheet.height);
    case GIFT_BOX:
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
// LEVEL_COLOURS has eleven rows, for levels 1 to 11. Colour 6 is in none of them, so it first
// appears at level 12.
const int ALL_COLOURS_LEVEL = 12;
const int OUTFITS_PER_LEVEL = 10;
// Counts refused candidates within one draw; from then on only the rules in isNeverDealt still
// apply.
const int RELAXED_AFTER_TRIES = 20;
// After three pieces in a row with a colour, a fourth one containing it is refused while the
// strict rules hold.
const int LONGEST_COLOUR_RUN = 3;

// White next to other colours does not count: crop top 16 has {2, 9, 16} and is an ordinary piece
// here. The count is tested first, so front is not reached on a piece without colours.
bool isWhiteOnly(const Clothing* piece) {
  return piece->getColorCount() == 1 && piece->getColors().front() == TR_COLOR_WHITE;
}

}  // namespace

// Takes ownership of game_window, which the destructor deletes. It must not be null by the time
// pieces are dealt, because the dealing rules call it unchecked.
Wardrobe::Wardrobe(BoardQueries* game_window)
    : _game_window(game_window),
      _dresses_available(false),
      _kind5_available(false),
      _purse2_available(false),
      _jewelry_available(false),
      _jackets_available(false),
      _scarves_available(false),
      _pets_available(false) {
  _this = this;
  loadClothes();
}

Wardrobe::~Wardrobe() {
  // A wardrobe created later may have registered itself already, and its registration must survive
  // this one.
  if (_this == this) _this = nullptr;
  // The maps hold the same pointers as _items, so deleting through the stock alone frees each item
  // once.
  for (Item* item : _items) delete item;
  _items.clear();
  delete _game_window;
}

void Wardrobe::loadClothes() {
  for (const Sheet& sheet : SHEETS) {
    // A sheet without its picture is left out, so a kind can end up smaller or empty; selectItem
    // copes by dealing another kind.
    if (!SysSystem::doesResourceFileExist(std::string("Textures/") + sheet.file)) continue;
    if (sheet.item != CLOTHING) {
      _items.push_back(makePowerup(sheet));
      continue;
    }
    // Counts the pieces made so far, which is the column in a packed sheet. Tank top 6 follows the
    // skipped 5, so it is the sixth piece, in column 5 at x 145.
    int created = 0;
    for (int index = 0; index <= sheet.last_index; ++index) {
      if (sheet.without_index_5 && index == 5) continue;
      // Boots 13 with rows of 7 gives column 6, x 420, and row 1, y 42. An unpacked sheet keeps
      // the column of a skipped index empty.
      int column = sheet.packed ? created : (sheet.row_length > 0 ? index % sheet.row_length : index);
      int src_x = sheet.x0 + sheet.step * column;
      int src_y = sheet.row_length > 0 ? sheet.row_y[index / sheet.row_length] : sheet.row_y[0];
      Clothing* piece = SysAllocation::create<Clothing>(
          sheet.name, sheet.file, index, static_cast<tr_clothing_type>(sheet.kind), 25, sheet.x_offset,
          sheet.y_offset, src_x, src_y, sheet.start_x, sheet.start_y, sheet.width, sheet.height);
      for (int colour : coloursOf(sheet, index)) piece->addColor(static_cast<tr_color_type>(colour));
      _items.push_back(piece);
      ++created;
    }
  }
}

void Wardrobe::loadAddons() {}

// Searches the whole stock, whether in play or not. Returns null without a wardrobe or a match;
// the item found still belongs to the wardrobe.
Item* Wardrobe::retrieveItem(const std::string& image_name, int index) {
  if (_this == nullptr) return nullptr;
  for (Item* item : _this->_items) {
    if (item->matches(image_name, index)) return item;
  }
  return nullptr;
}

// Returns null for a number that is not in play.
Item* Wardrobe::getItem(int number) const {
  auto found = _items_in_play.find(number);
  return found != _items_in_play.end() ? found->second : nullptr;
}

// Looks the pointer up in the reverse map first and walks the items in play only if that fails. It
// compares addresses, so a copy made by findMatch is not found and yields -1.
int Wardrobe::numberInPlay(Item* item) const {
  auto found = _item_numbers.find(item);
  if (found != _item_numbers.end()) return found->second;
  for (const auto& entry : _items_in_play) {
    if (entry.second == item) return entry.first;
  }
  return -1;
}

// Gives 0 for an item not in play, which is also the number of the first item; use numberInPlay
// where the two must be told apart.
int Wardrobe::getIndexOfItem(Item* item) const {
  int number = numberInPlay(item);
  return number >= 0 ? number : 0;
}

// Looks for the white-only piece with the same name among the items in play and returns a clone,
// leaving the dealt stock untouched. The result is null when the line has no such piece in play,
// so callers must check it.
Clothing* Wardrobe::bleachItem(Clothing* piece) {
  if (piece == nullptr) return nullptr;
  for (const auto& entry : _items_in_play) {
    Clothing* candidate = dynamic_cast<Clothing*>(entry.second);
    if (candidate != nullptr && candidate->getName() == piece->getName() && isWhiteOnly(candidate)) {
      return static_cast<Clothing*>(candidate->clone());
    }
  }
  return nullptr;
}

const std::list<Item*>& Wardrobe::getItems() const { return _items; }
const std::map<int, Item*>& Wardrobe::getItemsInPlay() const { return _items_in_play; }
const std::map<int, Item*>& Wardrobe::getPowerupsInPlay() const { return _powerups_in_play; }

// The cast is there to share the switch in mapOfKind, which just picks a member and changes
// nothing; the result goes out as const again.
const std::map<int, Item*>& Wardrobe::getItemsOfKind(tr_clothing_type kind) const {
  return const_cast<Wardrobe*>(this)->mapOfKind(kind);
}

// Kinds 5 to 11 share the accessories map, so whoever draws from it must still check the type of
// the piece, as selectItem does.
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
      return _accessories;
  }
}

// Medium plays four levels ahead and hard eight, so level 4 on hard counts as 12 and already has
// every colour.
int Wardrobe::effectiveLevel(int level, tr_skill_level_type skill) {
  if (skill == TR_SKILL_MEDIUM) return level + 4;
  if (skill == TR_SKILL_HARD) return level + 8;
  return level;
}

// Row 0 belongs to level 1, so level 3 reads row 2: {0, 2, 7, 14, 15, 16, 17}.
std::list<tr_color_type> Wardrobe::colorsForLevel(int effective_level) {
  std::list<tr_color_type> colours;
  if (effective_level >= ALL_COLOURS_LEVEL) {
    for (int c = 0; c < TR_COLOR_COUNT; ++c) colours.push_back(static_cast<tr_color_type>(c));
    return colours;
  }
  // A level below 1 only comes from a damaged saved game; deal it as level 1.
  int row = std::max(effective_level, 1) - 1;
  for (int c : LEVEL_COLOURS[row]) colours.push_back(static_cast<tr_color_type>(c));
  return colours;
}

// Rebuilds everything that depends on the level, in stock order. Item numbers from an earlier call
// lose their meaning here, since the same number may now stand for another item.
void Wardrobe::selectItems(int level, tr_skill_level_type skill, int& outfits_required) {
  outfits_required = OUTFITS_PER_LEVEL;
  int effective = effectiveLevel(level, skill);
  std::list<tr_color_type> colours = colorsForLevel(effective);
  // Continues from the fixed 10 without a jump: level 12 still asks for 10 outfits and level 15
  // asks for 13.
  if (effective >= ALL_COLOURS_LEVEL) outfits_required = effective - 2;

  // The loop below only ever sets these flags, so they have to be cleared before each selection.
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
      // Keys run 0, 1, 2 and so on without gaps. The random draws depend on that, because they
      // take rand() modulo the size as a key.
      kind_map[static_cast<int>(kind_map.size())] = piece;
      switch (piece->getType()) {
        case TR_DRESS:
          // White-only dresses are refused by isNeverDealt, so a dress with white in it does not
          // open the dress share in selectNextItem.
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
    // Reverse of the line above; both maps must be filled together for numberInPlay to agree with
    // getItem.
    _item_numbers[item] = number;
    // Power-ups carry a number in play as well. The key in this map serves only to draw one at
    // random.
    if (item->isPowerup()) _powerups_in_play[static_cast<int>(_powerups_in_play.size())] = item;
  }
}

// Expects t from 0 to 6. A kind with nothing in play is replaced by one of the two purse kinds:
// with no flag set, 0, 4 and 5 give TR_PURSE_2 and the other four give TR_PURSE.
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

// Returns the number in play of the next item. A main kind that lags is served first; otherwise a
// draw out of 23 gives hats 5 shares, tops, bottoms and dresses 10 together, shoes 5, accessories
// 2 and power-ups 1.
int Wardrobe::selectNextItem() {
  static const int MAX_DIFFERENCE = 2;
  // How many of each main kind were dealt so far, over every game of the run.
  static int hat_count = 0;
  static int top_count = 0;
  static int bottom_count = 0;
  static int shoes_count = 0;
  static int max = 0;
  static Item* item = nullptr;
  // Indexed by clothing type, so the order must follow TR_HAT to TR_SHOES, 0 to 3.
  int* const counts[] = {&hat_count, &top_count, &bottom_count, &shoes_count};
  const auto deal = [this, &counts](tr_clothing_type kind) {
    // Counts the kind asked for, even if selectItem falls back to another. A kind with nothing to
    // deal therefore still catches up instead of being asked for on each call.
    ++*counts[kind];
    return selectItem(kind);
  };

  max = std::max({hat_count, top_count, bottom_count, shoes_count, 0});
  // A kind that fell behind catches up first.
  for (tr_clothing_type kind : {TR_HAT, TR_TOP, TR_BOTTOM, TR_SHOES}) {
    // The gap must exceed two: with 5 hats and 8 tops a hat is dealt, with 6 hats the random draw
    // decides.
    if (*counts[kind] + MAX_DIFFERENCE < max) return deal(kind);
  }

  // Redrawn shares (no dress, no power-up in play) go to the other kinds; a
  // hat, a top, a bottom or shoes always ends the loop.
  for (;;) {
    int r = std::rand() % 23;
    if (r <= 4) return deal(TR_HAT);
    if (r <= 14) {
      // Out of 22, tops and bottoms take 10 each and dresses 2.
      int s = std::rand() % 22;
      if (s <= 9) return deal(TR_TOP);
      if (s <= 19) return deal(TR_BOTTOM);
      if (!_dresses_available) continue;
      // A dress covers both halves of an outfit, so it counts as a top and as a bottom.
      ++top_count;
      ++bottom_count;
      return selectItem(TR_DRESS);
    }
    if (r <= 19) return deal(TR_SHOES);
    // Accessories leave the four counts alone and so never affect the catching up.
    if (r <= 21) return selectItem(accessoryKindForDraw(std::rand() % 7));

    if (_powerups_in_play.empty()) continue;
    int size = static_cast<int>(_powerups_in_play.size());
    int choice = size == 1 ? 0 : std::rand() % size;
    auto found = _powerups_in_play.find(choice);
    item = found != _powerups_in_play.end() ? found->second : _powerups_in_play.begin()->second;
    // The choice was a key among the power-ups; callers need the number in _items_in_play.
    return getIndexOfItem(item);
  }
}

// These refusals hold even after the other rules are relaxed. Being white is not enough: a white
// golf shirt passes unless an identical one is already shelved.
bool Wardrobe::isNeverDealt(Item* item) const {
  Clothing* piece = dynamic_cast<Clothing*>(item);
  if (piece != nullptr && isWhiteOnly(piece)) {
    // White pieces of these lines only appear through bleach.
    if (piece->getName() == "summerhats" || piece->getName() == "croptops" || piece->getType() == TR_DRESS) {
      return true;
    }
  }
  return _game_window->isIdenticalItemShelved(item);
}

// Returns the number of a piece of this kind or, failing that, of another main kind. If those fail
// too it returns 0, so the result alone does not show that dealing failed.
int Wardrobe::selectItem(tr_clothing_type kind) {
  // The dealer's memory outlives levels and games: the last item accepted
  // and the current run of one colour (which starts out keeping white away).
  static int previous_index = -1;
  static tr_color_type previous_color = TR_COLOR_WHITE;
  // Starting at LONGEST_COLOUR_RUN or above is what makes the strict rules refuse white from the
  // very first draw.
  static int color_count = 10;
  static int tries = 0;
  static Item* item = nullptr;
  static int item_index = 0;

  // One bounded draw of a kind: the number accepted, or -1 when nothing of
  // the kind can be dealt now.
  auto draw = [this](tr_clothing_type asked) -> int {
    // Only the state of a single draw is reset; the previous item and the colour run must carry
    // over.
    tries = 0;
    item_index = 0;
    item = nullptr;
    const std::map<int, Item*>& candidates = mapOfKind(asked);
    if (candidates.empty()) return -1;
    int size = static_cast<int>(candidates.size());

    Clothing* accepted = nullptr;
    // The limit stops the loop when every candidate is refused, for example because all of them
    // are shelved.
    for (int draws = 0; draws < MAX_DRAWS && accepted == nullptr; ++draws) {
      item_index = std::rand() % size;
      auto found = candidates.find(item_index);
      item = found != candidates.end() ? found->second : nullptr;
      Clothing* piece = dynamic_cast<Clothing*>(item);
      // Happens with accessories, whose map mixes several kinds. Such a miss uses up a draw but
      // does not bring the relaxed rules closer.
      if (piece == nullptr || piece->getType() != asked) continue;
      if (isNeverDealt(piece)) {
        ++tries;
        continue;
      }
      if (tries < RELAXED_AFTER_TRIES) {
        // After three pieces with colour 14, a floppy hat with {14, 12} is refused, because one
        // shared colour is enough.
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

    if (accepted == nullptr) {
      // Rare candidates can escape many random draws; look at all of them once.
      std::vector<Clothing*> usable;
      // Applies the type check and isNeverDealt but none of the strict rules, so -1 below means
      // that no piece of this kind may be dealt at all.
      for (const auto& entry : candidates) {
        Clothing* piece = dynamic_cast<Clothing*>(entry.second);
        if (piece != nullptr && piece->getType() == asked && !isNeverDealt(piece)) usable.push_back(piece);
      }
      if (usable.empty()) return -1;
      accepted = usable[std::rand() % usable.size()];
    }

    item = accepted;
    item_index = getIndexOfItem(accepted);
    // Any shared colour extends the run and keeps the old colour: after 2, a crop top with {17, 2}
    // still counts towards 2. Without a shared colour, the front colour of the piece starts a new
    // run at 1.
    if (accepted->hasColor(previous_color)) {
      ++color_count;
    } else if (accepted->getColorCount() > 0) {
      previous_color = accepted->getColors().front();
      color_count = 1;
    } else {
      color_count = 0;
    }
    ++tries;
    // Lets the next draw refuse the same item twice in a row, whichever kind it asks for.
    previous_index = item_index;
    return item_index;
  };

  int number = draw(kind);
  if (number >= 0) return number;
  SYS_LOG("No item of kind " << static_cast<int>(kind) << " can be dealt; dealing another kind");
  // A random start keeps the fallback from favouring hats: first = 2 tries shoes' neighbours in
  // the order 2, 3, 0, 1, leaving out the kind that just failed.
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

// Picks a random single-coloured piece of the kind from the items in play and returns a new copy,
// not the item itself. An empty colour list accepts any single colour; null means nothing in play
// fits.
Clothing* Wardrobe::findMatch(tr_clothing_type kind, const std::list<tr_color_type>& colors) {
  auto matching = [kind, &colors](Item* item) -> Clothing* {
    Clothing* piece = dynamic_cast<Clothing*>(item);
    if (piece == nullptr || piece->getType() != kind || piece->getColorCount() != 1) return nullptr;
    if (colors.empty()) return piece;
    return std::find(colors.begin(), colors.end(), piece->getColors().front()) != colors.end() ? piece
                                                                                               : nullptr;
  };

  // Gathering the matches first settles whether there is one, so the random search below runs only
  // when it can succeed.
  std::vector<Clothing*> matches;
  for (const auto& entry : _items_in_play) {
    if (Clothing* piece = matching(entry.second)) matches.push_back(piece);
  }
  if (matches.empty()) return nullptr;

  int size = static_cast<int>(_items_in_play.size());
  for (int draw = 0; draw < MAX_DRAWS; ++draw) {
    // matching also accepts the null that getItem may return, since a dynamic_cast of null yields
    // null.
    if (Clothing* piece = matching(getItem(std::rand() % size)))
      return SysAllocation::create<Clothing>(*piece);
  }
  // Reached when the random draws all missed a rare match; choosing from the gathered list cannot
  // miss.
  return SysAllocation::create<Clothing>(*matches[std::rand() % matches.size()]);
}
