/*
 * Keeps one clothing pointer per kind and a list of the colours worn, and answers what may be put
 * on, picked up or bleached at a point. canAcceptClothing() only judges; addClothing() does not
 * ask it, so callers check first. addClothing() and removeClothing() keep slots and colours in
 * step, and the doll owns what is in its slots until a piece is removed or cleared without
 * deletion. Drawing and the saved look follow DRAWING_ORDER, while the record is written in slot
 * order.
 */
#include "Doll.h"

#include <algorithm>

#include "Clothing.h"
#include "Item.h"

namespace {

// Later pieces cover earlier ones.
const int DRAWING_ORDER[TR_CLOTHING_TYPE_COUNT] = {TR_SHOES,     TR_BOTTOM,  TR_TOP,    TR_DRESS,
                                                   TR_ACCESSORY, TR_JEWELRY, TR_JACKET, TR_PURSE_2,
                                                   TR_SCARF,     TR_PURSE,   TR_PET,    TR_HAT};

// Occupied slots that refuse a piece of each kind; -1 ends a list.
const int CONFLICTS[TR_CLOTHING_TYPE_COUNT][4] = {
    {TR_HAT, -1},                        // hat
    {TR_TOP, TR_DRESS, -1},              // top
    {TR_BOTTOM, TR_DRESS, -1},           // bottom
    {TR_SHOES, -1},                      // shoes
    {TR_DRESS, TR_TOP, TR_BOTTOM, -1},   // dress
    {TR_ACCESSORY, -1},                  // kind 5
    {TR_PURSE, TR_PURSE_2, TR_PET, -1},  // purse
    {TR_PURSE, TR_PURSE_2, -1},          // purse of the second style
    {TR_JEWELRY, -1},                    // jewelry
    {TR_JACKET, -1},                     // jacket
    {TR_SCARF, -1},                      // scarf
    {TR_PET, TR_PURSE, -1},              // pet
};

// Body bands, measured down from the doll's top, as the picking and
// bleaching choices see them.
int pickingBand(double y, double top) {
  // With y growing upwards this is negative inside the doll: for a top of 400, y 340 gives -60,
  // which is band 1. A point exactly 54 below the top already belongs to band 1.
  double below_top = y - top;
  if (below_top > -54) return 0;
  if (below_top > -96) return 1;
  if (below_top > -165) return 2;
  return 3;
}

const int PIECE_PRESENT = 1;

}  // namespace

Doll::Doll() : Doll(0.0, 0.0, 0.0, 0.0) {}

Doll::Doll(double left, double top, double right, double bottom)
    : _left(left), _right(right), _top(top), _bottom(bottom) {
  // The slots are raw pointers with no initial value, and assignment and destruction delete
  // whatever they hold, so they must start as null.
  std::fill(std::begin(_slots), std::end(_slots), nullptr);
}

// Delegates first so that the slots are null before the assignment deletes the old pieces.
Doll::Doll(const Doll& other) : Doll() { *this = other; }

Doll& Doll::operator=(const Doll& other) {
  // Without this test, assigning a doll to itself would delete the pieces it is about to clone.
  if (this == &other) return *this;
  deletePieces();
  for (int kind = 0; kind < TR_CLOTHING_TYPE_COUNT; ++kind) {
    Clothing* piece = other._slots[kind];
    _slots[kind] = piece != nullptr ? static_cast<Clothing*>(piece->clone()) : nullptr;
  }
  _left = other._left;
  _right = other._right;
  _top = other._top;
  _bottom = other._bottom;
  _colors = other._colors;
  return *this;
}

Doll::~Doll() { clear(true); }

void Doll::deletePieces() {
  for (Clothing*& piece : _slots) {
    delete piece;
    piece = nullptr;
  }
}

Clothing* Doll::presentPiece(int kind) const {
  // A kind outside the table reads as an empty slot.
  if (kind < 0 || kind >= TR_CLOTHING_TYPE_COUNT) return nullptr;
  return _slots[kind];
}

// The slots are checked before the colours, so a piece that fails on both counts is reported as
// KIND_CONFLICT.
int Doll::canAcceptClothing(Clothing* piece) const {
  if (piece == nullptr) return KIND_CONFLICT;
  int kind = piece->getType();
  if (kind >= 0 && kind < TR_CLOTHING_TYPE_COUNT) {
    // A dress, for example, is refused if a dress, a top or a bottom is already on.
    for (const int* taken = CONFLICTS[kind]; *taken >= 0; ++taken) {
      if (_slots[*taken] != nullptr) return KIND_CONFLICT;
    }
  }

  // A doll without colours, or with neutral ones only, takes any colour.
  if (_colors.empty()) return ACCEPTED;
  if (std::all_of(_colors.begin(), _colors.end(), [](tr_color_type c) { return isNeutralColor(c); })) {
    return ACCEPTED;
  }
  const std::list<tr_color_type>& colors = piece->getColors();
  for (tr_color_type color : colors) {
    // One shared colour that is not neutral is enough; the piece's other colours do not matter.
    if (!isNeutralColor(color) && hasColor(color)) return ACCEPTED;
  }
  bool all_neutral =
      std::all_of(colors.begin(), colors.end(), [](tr_color_type c) { return isNeutralColor(c); });
  // all_of is true for an empty list, so the size test also turns away a piece without colours. A
  // piece with three neutral colours clashes here too.
  if ((colors.size() == 1 || colors.size() == 2) && all_neutral) return ACCEPTED;
  return COLOR_CLASH;
}

void Doll::addClothing(Clothing* piece) {
  if (piece == nullptr) return;
  int kind = piece->getType();
  if (kind >= 0 && kind < TR_CLOTHING_TYPE_COUNT) {
    // Never lose a piece silently: one already in the slot makes way.
    if (_slots[kind] != nullptr && _slots[kind] != piece) removeClothing(_slots[kind], true);
    _slots[kind] = piece;
  }
  piece->shelve(false);
  // The offsets run right and down from the doll's top left corner: left 100, top 400 and offsets
  // 10 and 30 anchor the piece at 110, 370.
  piece->anchor(_left + piece->getXOffset(), _top - piece->getYOffset());
  for (int c = 0; c < TR_COLOR_COUNT; ++c) {
    tr_color_type color = static_cast<tr_color_type>(c);
    // Each colour is listed once however many pieces have it, because removeColor() erases a
    // single entry.
    if (piece->hasColor(color) && !hasColor(color)) _colors.push_back(color);
  }
}

void Doll::removeClothing(Clothing* piece, bool delete_piece) {
  if (piece == nullptr) return;
  // The colours are settled while the piece is still alive and in its slot. With a red hat and red
  // shoes, taking off the hat keeps red, and taking off the shoes afterwards drops it.
  for (int c = 0; c < TR_COLOR_COUNT; ++c) {
    tr_color_type color = static_cast<tr_color_type>(c);
    if (!piece->hasColor(color)) continue;
    bool worn_elsewhere = std::any_of(std::begin(_slots), std::end(_slots), [&](Clothing* other) {
      return other != nullptr && other != piece && other->hasColor(color);
    });
    if (!worn_elsewhere) removeColor(color);
  }
  int kind = piece->getType();
  if (kind < 0 || kind >= TR_CLOTHING_TYPE_COUNT) return;
  // The slot is found by kind alone, so the piece passed in must be the one worn. After deletion
  // the caller's pointer is dead; without deletion the caller has to take over the piece.
  if (delete_piece) delete _slots[kind];
  _slots[kind] = nullptr;
}

bool Doll::hasCompleteOutfit() const {
  bool body = _slots[TR_DRESS] != nullptr || (_slots[TR_TOP] != nullptr && _slots[TR_BOTTOM] != nullptr);
  return _slots[TR_HAT] != nullptr && _slots[TR_SHOES] != nullptr && body;
}

Clothing* Doll::getClothing(tr_clothing_type kind) const { return presentPiece(kind); }

const std::list<tr_color_type>& Doll::getColors() const { return _colors; }
int Doll::getColorCount() const { return static_cast<int>(_colors.size()); }

bool Doll::hasColor(tr_color_type color) const {
  return std::find(_colors.begin(), _colors.end(), color) != _colors.end();
}

void Doll::addColor(tr_color_type color) { _colors.push_back(color); }

void Doll::removeColor(tr_color_type color) {
  auto found = std::find(_colors.begin(), _colors.end(), color);
  if (found != _colors.end()) _colors.erase(found);
}

bool Doll::contains(int x, int y) const { return _left <= x && x <= _right && _bottom <= y && y <= _top; }

bool Doll::intersects(Item* item) const {
  if (item == nullptr) return false;
  // An item's position is its top left corner, so its bottom is y minus its height.
  double left = item->getX();
  double top = item->getY();
  double right = left + item->getWidth();
  double bottom = top - item->getHeight();
  return left <= _right && right >= _left && bottom <= _top && top >= _bottom;
}

int Doll::getRegion(int, int y) const {
  // These limits are not those of pickingBand(): a point 98 below the top is region 1 here but
  // band 2 there.
  if (y > _top - 54) return 0;
  if (y > _top - 100) return 1;
  if (y > _top - 170) return 2;
  return 3;
}

Clothing* Doll::getClothingAt(double x, double y) const {
  // Accessories drawn over the band's garment win when the point is on them.
  static const int ON_TOP[4][5] = {{TR_ACCESSORY, TR_JEWELRY, -1},
                                   {TR_SCARF, TR_JACKET, TR_PURSE_2, TR_JEWELRY, -1},
                                   {TR_PURSE, TR_PET, -1},
                                   {TR_PET, -1}};
  int band = pickingBand(y, _top);
  for (const int* kind = ON_TOP[band]; *kind >= 0; ++kind) {
    Clothing* piece = _slots[*kind];
    if (piece != nullptr && piece->contains(x, y)) return piece;
  }
  // The band's garment is returned without testing that the point lies on it, so a near miss still
  // picks it up. The result is null when its slot is empty.
  switch (band) {
    case 0:
      return _slots[TR_HAT];
    case 1:
      return _slots[TR_TOP] != nullptr ? _slots[TR_TOP] : _slots[TR_DRESS];
    case 2:
      return _slots[TR_BOTTOM] != nullptr ? _slots[TR_BOTTOM] : _slots[TR_DRESS];
    default:
      return _slots[TR_SHOES];
  }
}

Clothing* Doll::getClothingToBleach(double, double y) const {
  static const int CHOICES[4][7] = {{TR_HAT, TR_ACCESSORY, TR_JEWELRY, -1},
                                    {TR_TOP, TR_DRESS, TR_SCARF, TR_JACKET, TR_PURSE_2, TR_JEWELRY, -1},
                                    {TR_BOTTOM, TR_DRESS, TR_PURSE, TR_PURSE_2, TR_PET, -1},
                                    {TR_SHOES, TR_PET, -1}};
  // Only the height counts, and the first occupied slot in the list wins. The garment comes before
  // the accessories, the reverse of getClothingAt().
  for (const int* kind = CHOICES[pickingBand(y, _top)]; *kind >= 0; ++kind) {
    if (_slots[*kind] != nullptr) return _slots[*kind];
  }
  return nullptr;
}

void Doll::getAllClothing(std::list<Clothing*>& out) {
  std::list<Clothing*> pieces;
  for (int kind : DRAWING_ORDER) {
    if (_slots[kind] != nullptr) pieces.push_back(_slots[kind]);
  }
  // Splicing a finished list keeps the drawing order, which pushing each piece to the front of
  // `out` would reverse. Entries already in `out` follow the doll's.
  out.splice(out.begin(), pieces);
}

void Doll::applyBonusMultiplier(int multiplier) {
  for (Clothing* piece : _slots) {
    // The product is stored in the piece, so repeated calls compound: 10 points doubled twice
    // become 40.
    if (piece != nullptr) piece->setPoints(piece->getPoints() * multiplier);
  }
}

void Doll::clear(bool delete_pieces) {
  _colors.clear();
  if (delete_pieces) {
    deletePieces();
  } else {
    // The pieces are only forgotten here, so something else must already own them.
    std::fill(std::begin(_slots), std::end(_slots), nullptr);
  }
}

void Doll::render() {
  for (int kind : DRAWING_ORDER) {
    if (_slots[kind] != nullptr) _slots[kind]->render();
  }
}

void Doll::describeLook(std::vector<double>& look) const {
  for (int kind : DRAWING_ORDER) {
    // The marker is written for empty slots too, so the same piece count in different slots gives
    // a different look.
    look.push_back(_slots[kind] != nullptr ? 1.0 : 0.0);
    if (_slots[kind] != nullptr) _slots[kind]->describeLook(look);
  }
}

double Doll::getLeft() const { return _left; }
double Doll::getTop() const { return _top; }
double Doll::getRight() const { return _right; }
double Doll::getBottom() const { return _bottom; }

int Doll::write(std::ofstream& out) const {
  for (Clothing* piece : _slots) {
    out.put(piece != nullptr ? PIECE_PRESENT : 0);
    // Colours are not part of the doll's own record, since read() rebuilds them through
    // addClothing().
    if (piece != nullptr) piece->save(out);
  }
  return 0;
}

int Doll::read(std::istream& in) {
  clear(true);
  for (int slot = 0; slot < TR_CLOTHING_TYPE_COUNT; ++slot) {
    int present = in.get();
    // An early end leaves the pieces read so far on the doll.
    if (present == std::char_traits<char>::eof()) return -1;
    if (present != PIECE_PRESENT) continue;
    Item* item = Item::retrieve(in, false);
    Clothing* piece = dynamic_cast<Clothing*>(item);
    // A damaged record may name a power-up or a second piece for one slot.
    bool fits = piece != nullptr && piece->getType() >= 0 && piece->getType() < TR_CLOTHING_TYPE_COUNT &&
                _slots[piece->getType()] == nullptr;
    if (!fits) {
      // The item was created for this record and found no slot, so it is freed here; deleting null
      // is harmless. Reading then goes on unless the stream has ended.
      delete item;
      if (in.eof()) return -1;
      continue;
    }
    addClothing(piece);
  }
  return 0;
}
