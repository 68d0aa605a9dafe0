/*
 * Decides and carries out what happens when the dragged item is let go over a shelf or a doll.
 * aim() finds the target, wouldSucceed() foretells the result without changing anything, and
 * dropOnShelf() or dropOnDoll() performs it by item kind. Forecast and drop share rules such as
 * actsOnShelved(), actsOnDoll() and cutPiece(), so a change to a rule belongs there. A handler
 * checks first, then calls backupState(), changes the game and reports success; a refused drop
 * changes no shelf or doll and reports failure.
 */
#include "DropDecision.h"

#include <cstdlib>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "Bleach.h"
#include "Clothing.h"
#include "CreditCard.h"
#include "Doll.h"
#include "GameWindow.h"
#include "GiftBox.h"
#include "Item.h"
#include "Jukebox.h"
#include "OutfitScoring.h"
#include "Scissors.h"
#include "Shelf.h"
#include "Splash.h"
#include "SysAllocation.h"
#include "SysLog.h"
#include "Wardrobe.h"

namespace {

const int LARGEST_DRESS = Item::MINI_SIZE;

// rand() % 100 gives 0 to 99, so 20 percent accepts the 20 values 0 to 19; 0 never succeeds and
// 100 always does.
bool chance(int percent) { return rand() % 100 <= percent - 1; }

void playDropSound(Jukebox& jukebox, Clothing* piece) {
  using DropSound = void (Jukebox::*)();
  // By kind; accessories without a sound of their own land like a purse.
  static const DropSound SOUNDS[TR_CLOTHING_TYPE_COUNT] = {
      &Jukebox::playDropHatSound,    &Jukebox::playDropShirtSound, &Jukebox::playDropPantsSound,
      &Jukebox::playDropShoesSound,  &Jukebox::playDropDressSound, &Jukebox::playDropPurseSound,
      &Jukebox::playDropPurseSound,  &Jukebox::playDropPurseSound, &Jukebox::playDropJewelrySound,
      &Jukebox::playDropJacketSound, &Jukebox::playDropScarfSound, &Jukebox::playDropPurseSound};
  const tr_clothing_type kind = piece->getType();
  // A kind outside the table would index past its end, so it gets the purse sound.
  DropSound sound = kind >= 0 && kind < TR_CLOTHING_TYPE_COUNT ? SOUNDS[kind] : &Jukebox::playDropPurseSound;
  // Dresses share one kind, so only the full height tells a ball gown from a smaller dress.
  if (kind == TR_DRESS && piece->getFullHeight() > LARGEST_DRESS) sound = &Jukebox::playDropBallGownSound;
  if (kind == TR_PET && chance(20)) jukebox.playSpecialPetVoice();
  (jukebox.*sound)();
  if (kind == TR_JEWELRY) jukebox.playJewelryVoice();
}

}  // namespace

// The item and its kind are read once here, so an object serves one drag only; build a new one for
// the next.
DropDecision::DropDecision(GameWindow& window)
    : _window(window), _item(window._dragged_item), _kind(kindOf(window._dragged_item)) {}

DropDecision::item_kind_type DropDecision::kindOf(const Item* item) {
  // The match is on the exact class: a class derived from Clothing would count as OTHER. That is
  // what lets the handlers use static_cast on the item.
  static const std::unordered_map<std::type_index, item_kind_type> KINDS = {
      {typeid(Clothing), ITEM_KIND_CLOTHING}, {typeid(Bleach), ITEM_KIND_BLEACH},
      {typeid(Scissors), ITEM_KIND_SCISSORS}, {typeid(CreditCard), ITEM_KIND_CREDIT_CARD},
      {typeid(GiftBox), ITEM_KIND_GIFT_BOX},
  };
  // Must come first, since typeid of a dereferenced null pointer throws.
  if (item == nullptr) return ITEM_KIND_OTHER;
  const auto found = KINDS.find(typeid(*item));
  return found != KINDS.end() ? found->second : ITEM_KIND_OTHER;
}

void DropDecision::targetPoint(double x, double y, double& target_x, double& target_y) const {
  target_x = x;
  target_y = y;
  if (_kind != ITEM_KIND_SCISSORS) return;
  SYS_LOG("Adjusting drop coordinates for scissors");
  // Scissors act at a point shifted by the grab offset: a drop at x 300 with an offset of 20 aims
  // at 280.
  target_x = x - _window._grab_offset_x;
  target_y = y - _window._grab_offset_y;
}

void DropDecision::aim(double x, double y, Shelf*& shelf, Doll*& doll) const {
  double target_x = x, target_y = y;
  targetPoint(x, y, target_x, target_y);
  shelf = _window.findShelf(target_x, target_y);
  // A shelf wins over a doll, so at most one of the two results is set; both are null when the
  // point hits neither.
  doll = shelf != nullptr ? nullptr : _window.findDoll(target_x, target_y);
}

bool DropDecision::wouldSucceed(const Shelf* shelf, const Doll* doll, double x, double y) const {
  if (_item == nullptr) return false;
  // An empty shelf takes any item, while a full one only takes an item that acts on its content.
  if (shelf != nullptr) return !shelf->containsItem() || actsOnShelved(shelf);
  return doll != nullptr && actsOnDoll(doll, x, y);
}

// ---------------------------------------------------------------------------
// The rules

bool DropDecision::actsOnShelved(const Shelf* shelf) const {
  switch (_kind) {
    case ITEM_KIND_SCISSORS:
      // Scissors put back where they came from cut nothing.
      return shelf->getItem() != _item;
    case ITEM_KIND_BLEACH:
      // The cast gives null when the shelf holds a power-up, which bleachable() then refuses.
      return bleachable(dynamic_cast<const Clothing*>(shelf->getItem()));
    default:
      return false;
  }
}

bool DropDecision::actsOnDoll(const Doll* doll, double x, double y) const {
  switch (_kind) {
    case ITEM_KIND_CLOTHING:
      return doll->canAcceptClothing(static_cast<Clothing*>(_item)) == Doll::ACCEPTED;
    case ITEM_KIND_BLEACH:
      return bleachable(doll->getClothingToBleach(x, y));
    case ITEM_KIND_SCISSORS:
      return cutPiece(doll, x, y) != nullptr;
    case ITEM_KIND_CREDIT_CARD:
      return _window.hasMatch(doll, x, y);
    case ITEM_KIND_GIFT_BOX:
      return OutfitScoring(_window).canFillOutfit(*doll);
    default:
      return false;
  }
}

bool DropDecision::bleachable(const Clothing* piece) const {
  // A piece without a white version in the wardrobe cannot be bleached.
  return piece != nullptr && _window._wardrobe->whiteVersionOf(piece) != nullptr;
}

Clothing* DropDecision::cutPiece(const Doll* doll, double x, double y) const {
  // Applies the same shift as targetPoint(), so callers pass the unshifted drop point; a point
  // already adjusted would be moved twice.
  return doll->getClothingAt(x - _window._grab_offset_x, y - _window._grab_offset_y);
}

// ---------------------------------------------------------------------------
// Onto a shelf

void DropDecision::dropOnShelf(Shelf* shelf, double x, double y) {
  if (!shelf->containsItem()) {
    SYS_LOG("Shelf is empty");
    shelveItem(shelf);
    return;
  }
  SYS_LOG("Shelf is full");
  switch (_kind) {
    case ITEM_KIND_SCISSORS:
      scissorsOnShelf(shelf, x, y);
      break;
    case ITEM_KIND_BLEACH:
      bleachOnShelf(shelf, x, y);
      break;
    default:
      // Nothing else acts on what a shelf holds.
      _window.endFailedDragAndDrop();
      break;
  }
}

// Any item may be parked, power-ups too.
void DropDecision::shelveItem(Shelf* shelf) {
  // The backup has to come before the first change, or it would hold the state after the drop. It
  // also comes after the checks, so a refused drop makes none.
  _window.backupState();
  // Parking an item ends a run of completed outfits, as using scissors or bleach does.
  _window._consecutive_completed_outfits = 0;
  if (_window._drag_source_shelf != nullptr) {
    SYS_LOG("Existing item: adding to shelf as-is");
    // An item that came from a shelf moves itself, so a copy would leave it in the game twice. A
    // new item is copied, and the shelf gets the copy.
    shelf->addItem(_item);
  } else {
    SYS_LOG("New item: cloning it and adding to shelf");
    shelf->addItem(_item->clone());
  }
  _window._jukebox->playDropShelfSound();
  _window.endSuccessfulDragAndDrop(false);
}

void DropDecision::scissorsOnShelf(Shelf* shelf, double, double) {
  SYS_LOG("Dropped item is scissors");
  Item* shelved = shelf->getItem();
  if (!actsOnShelved(shelf)) {
    _window.endFailedDragAndDrop();
    return;
  }
  _window.backupState();
  shelved->fall();
  _window._falling_items.push_back(shelved);
  // The piece now belongs to the falling items, so the shelf lets go of it without deleting it;
  // clear(true) would leave a dead pointer in that list.
  shelf->clear(false);
  _window._jukebox->playScissorsVoice();
  _window._consecutive_completed_outfits = 0;
  _window.endSuccessfulDragAndDrop(true);
}

void DropDecision::bleachOnShelf(Shelf* shelf, double x, double y) {
  SYS_LOG("Dropped item is bleach");
  Clothing* piece = dynamic_cast<Clothing*>(shelf->getItem());
  if (piece == nullptr) {
    _window.endFailedDragAndDrop();
    return;
  }
  // The rule is asked before a bleached piece is made, so a refusal creates nothing that would
  // need freeing.
  Clothing* bleached = actsOnShelved(shelf) ? _window._wardrobe->bleachItem(piece) : nullptr;
  if (bleached == nullptr) {
    SYS_LOG("Failed to bleach item: " << piece->getName());
    _window.endFailedDragAndDrop();
    return;
  }
  _window.backupState();
  // Deletes the old piece, so `piece` must not be used from here on.
  shelf->clear(true);
  shelf->addItem(bleached);
  _window._jukebox->playBleachVoice();
  _window.addBurst("bleachburst.png", x, y);
  _window._splashes.push_back(SysAllocation::create<Splash>(x, y, GameWindow::DEPTH));
  _window._consecutive_completed_outfits = 0;
  _window.endSuccessfulDragAndDrop(true);
}

// ---------------------------------------------------------------------------
// Onto a doll

void DropDecision::dropOnDoll(Doll* doll, double x, double y) {
  switch (_kind) {
    case ITEM_KIND_CLOTHING:
      clothingOnDoll(doll, x, y);
      break;
    case ITEM_KIND_BLEACH:
      bleachOnDoll(doll, x, y);
      break;
    case ITEM_KIND_SCISSORS:
      scissorsOnDoll(doll, x, y);
      break;
    case ITEM_KIND_CREDIT_CARD:
      creditCardOnDoll(doll, x, y);
      break;
    case ITEM_KIND_GIFT_BOX:
      giftBoxOnDoll(doll, x, y);
      break;
    default:
      _window.endFailedDragAndDrop();
      break;
  }
}

// A piece from the slot is worn as a copy; one from a shelf moves itself.
void DropDecision::clothingOnDoll(Doll* doll, double, double) {
  Clothing* piece = static_cast<Clothing*>(_item);
  // Asks the doll directly instead of through actsOnDoll(), because the reason matters: a colour
  // clash gets a voice, a taken slot fails without one.
  const int answer = doll->canAcceptClothing(piece);
  if (answer != Doll::ACCEPTED) {
    if (answer == Doll::COLOR_CLASH) _window._jukebox->playBadMoveVoice();
    _window.endFailedDragAndDrop();
    return;
  }
  _window.backupState();
  Clothing* worn = _window._drag_source_shelf != nullptr ? piece : static_cast<Clothing*>(piece->clone());
  doll->addClothing(worn);
  playDropSound(*_window._jukebox, worn);
  // Scoring comes after the piece is on, so that it sees the doll as now dressed.
  OutfitScoring(_window).scorePlacedPiece(doll);
  // False, unlike for a used power-up: a piece from a shelf now lives on the doll and must not be
  // deleted with the drag.
  _window.endSuccessfulDragAndDrop(false);
}

void DropDecision::bleachOnDoll(Doll* doll, double x, double y) {
  Clothing* old_piece = doll->getClothingToBleach(x, y);
  // old_piece may be null, but actsOnDoll() is false then, so bleachItem() is not reached with it.
  Clothing* bleached = actsOnDoll(doll, x, y) ? _window._wardrobe->bleachItem(old_piece) : nullptr;
  if (bleached == nullptr) {
    _window.endFailedDragAndDrop();
    return;
  }
  _window.backupState();
  // Taken off before the white piece goes on, so that the old colours leave the doll unless
  // another piece has them.
  doll->removeClothing(old_piece, true);
  doll->addClothing(bleached);
  _window.addBurst("bleachburst.png", x, y);
  _window._splashes.push_back(SysAllocation::create<Splash>(x, y, GameWindow::DEPTH));
  _window._jukebox->playBleachVoice();
  _window._consecutive_completed_outfits = 0;
  _window.endSuccessfulDragAndDrop(true);
}

void DropDecision::scissorsOnDoll(Doll* doll, double x, double y) {
  Clothing* cut = cutPiece(doll, x, y);
  if (cut == nullptr) {
    _window.endFailedDragAndDrop();
    return;
  }
  _window.backupState();
  cut->fall();
  _window._falling_items.push_back(cut);
  // The falling items own the piece now, so it is taken off without being deleted.
  doll->removeClothing(cut, false);
  _window._jukebox->playScissorsVoice();
  _window._consecutive_completed_outfits = 0;
  _window.endSuccessfulDragAndDrop(true);
}

// A used card or gift box is gone: one taken from a shelf is deleted.
void DropDecision::creditCardOnDoll(Doll* doll, double x, double y) {
  // hasMatch() is asked through the rule first, and findMatch() then supplies the piece that the
  // doll will own.
  Clothing* match = actsOnDoll(doll, x, y) ? _window.findMatch(doll, x, y) : nullptr;
  if (match == nullptr) {
    _window.endFailedDragAndDrop();
    return;
  }
  _window.backupState();
  doll->addClothing(match);
  _window._jukebox->playCreditCardVoice();
  // The swipe needs its own card, because the dragged one is used up when the drag ends. The copy
  // starts from its own current x.
  CreditCard* swipe = static_cast<CreditCard*>(_item->clone());
  swipe->process();
  _window._credit_cards.push_back(swipe);
  OutfitScoring(_window).scorePlacedPiece(doll);
  _window.endSuccessfulDragAndDrop(true);
}

void DropDecision::giftBoxOnDoll(Doll* doll, double x, double y) {
  // Filled on a copy first: when some piece cannot be found the drop fails
  // with the doll untouched.
  Doll filled(*doll);
  // The rule is tested first, so fillOutfit() runs only on a doll it can fill, and then only on
  // the copy.
  if (!actsOnDoll(doll, x, y) || !OutfitScoring(_window).fillOutfit(filled)) {
    _window.endFailedDragAndDrop();
    return;
  }
  _window._jukebox->playGiftBoxVoice();
  // The real doll is still unfilled at this point, so the backup holds it as it was before the
  // gift.
  _window.backupState();
  _window.addBurst("giftburst.png", (doll->getLeft() + doll->getRight()) / 2.0,
                   (doll->getTop() + doll->getBottom()) / 2.0);
  *doll = filled;
  // Runs once the real doll wears the full outfit. The assignment cloned the pieces, so those of
  // the local copy can be deleted with it on return.
  _window.completeOutfit(doll);
  _window.endSuccessfulDragAndDrop(true);
}
