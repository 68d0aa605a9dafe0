/*
 * Turns pieces placed on a doll into points and moves the game from level to level. A piece enters
 * at scorePlacedPiece; once the outfit is complete, completeOutfit multiplies its points, empties
 * the doll into the window's bag and counts the outfit off. Bagged pieces score later, singly in
 * pieceLanded or together in finishWonLevel, and whichever empties the bag of a won level calls
 * levelUp. fillOutfit and canFillOutfit both rest on fillColours, so they judge by the same
 * colours.
 */
#include "OutfitScoring.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "BonusTag.h"
#include "Clothing.h"
#include "Doll.h"
#include "GameState.h"
#include "GameWindow.h"
#include "Item.h"
#include "Jukebox.h"
#include "Shelf.h"
#include "SndSoundEffect.h"
#include "SysAllocation.h"
#include "UiButton.h"
#include "Wardrobe.h"

namespace {

const int LARGEST_DRESS = Item::MINI_SIZE;

// The remainder runs from 0 to 99, so chance(10) holds for 0 to 9, ten values in a hundred.
bool chance(int percent) { return rand() % 100 <= percent - 1; }

// The main places a gift box fills: hat and shoes, and a top and a bottom
// unless a dress is worn.
std::vector<tr_clothing_type> missingMainKinds(const Doll& doll) {
  const bool dress = doll.getClothing(TR_DRESS) != nullptr;
  std::vector<tr_clothing_type> kinds;
  for (tr_clothing_type kind : {TR_HAT, TR_TOP, TR_BOTTOM, TR_SHOES}) {
    if (doll.getClothing(kind) != nullptr) continue;
    // A dress stands in for both pieces: with a dress and a hat on, shoes are the one kind left.
    if (dress && (kind == TR_TOP || kind == TR_BOTTOM)) continue;
    kinds.push_back(kind);
  }
  return kinds;
}

}  // namespace

void OutfitScoring::scorePlacedPiece(Doll* doll) {
  if (doll->hasCompleteOutfit()) {
    completeOutfit(doll);
  } else {
    _window._score += POINTS_PER_PIECE;
    _window._consecutive_completed_outfits = 0;
  }
}

void OutfitScoring::completeOutfit(Doll* doll) {
  GameWindow& w = _window;
  ++w._consecutive_completed_outfits;
  // The streak itself keeps counting past the cap; a twelfth outfit in a row still gives 10.
  const int m = std::min(w._consecutive_completed_outfits, MAX_MULTIPLIER);
  if (m >= 2) {
    // The picture offset grows by 46 for each multiplier, from 2 upwards: 46 * 2 - 92 is 0, and
    // multiplier 3 gives 46.
    w._bonus_tags.push_back(SysAllocation::create<BonusTag>(
        "bonus_tags.pcx", 46 * m - 92, 0, doll->getLeft() + 30.0, doll->getTop() - 100.0, 46, 30));
  }
  doll->applyBonusMultiplier(m);

  // The neutral and plainest colours do not count when the outfit is judged.
  int n = doll->getColorCount();
  for (int color : {TR_COLOR_WHITE, TR_COLOR_5, TR_COLOR_0, TR_COLOR_1, TR_COLOR_6}) {
    if (doll->hasColor(static_cast<tr_color_type>(color))) --n;
  }
  // The colours are counted and the pieces handed to the bag before clear, since both are read
  // from the doll.
  doll->getAllClothing(w._bagged_clothing);
  doll->clear(false);

  if (w._cash_register_sound != nullptr) {
    if (w._cash_register_sound->isPlaying()) w._cash_register_sound->stop(0);
    w._cash_register_sound->play();
  }
  w._jukebox->playBonusSound(m);

  --w._remaining_outfits;
  if (w._remaining_outfits <= 0) {
    // The level is won but its last pieces are still in the bag, so undo goes away and no item is
    // current until levelUp picks one.
    delete w._saved_state;
    w._saved_state = nullptr;
    w._undo_button->disable();
    w._current_item_index = -1;
    w._jukebox->playLevelUpVoice();
  } else if (w._remaining_outfits == 1) {
    w._jukebox->playOneOutfitVoice();
  } else {
    commentOutfit(m, n);
  }
}

void OutfitScoring::commentOutfit(int multiplier, int counted_colors) {
  Jukebox* jukebox = _window._jukebox;
  if (multiplier >= 5) {
    jukebox->playBonusVoice();
  } else if (counted_colors <= 2) {
    if (!chance(10)) return;
    Clothing* dropped = dynamic_cast<Clothing*>(_window._dragged_item);
    // One call in ten gets this far, so a large dress earns its special voice about once in a
    // hundred such outfits and a hat about three times.
    if (dropped != nullptr && dropped->getType() == TR_DRESS && dropped->getFullHeight() > LARGEST_DRESS) {
      if (chance(10)) {
        jukebox->playSpecialDressVoice();
      } else {
        jukebox->playGoodOutfitVoice();
      }
    } else if (dropped != nullptr && dropped->getType() == TR_HAT) {
      if (chance(30)) {
        jukebox->playSpecialHatVoice();
      } else {
        jukebox->playGoodOutfitVoice();
      }
    } else {
      jukebox->playGoodOutfitVoice();
    }
  } else if (chance(10)) {
    jukebox->playBadOutfitVoice();
  }
}

bool OutfitScoring::fillOutfit(Doll& doll) {
  std::list<tr_color_type> colours = fillColours(doll);
  if (colours.empty()) return false;
  // A bare doll takes one colour for the whole outfit, chosen among those
  // that can finish it, so a fill never stops half way.
  if (doll.getColorCount() == 0) colours = {*std::next(colours.begin(), rand() % colours.size())};
  for (tr_clothing_type kind : missingMainKinds(doll)) {
    Clothing* match = _window._wardrobe->findMatch(kind, colours);
    if (match == nullptr) return false;
    doll.addClothing(match);
  }
  return true;
}

bool OutfitScoring::canFillOutfit(const Doll& doll) const { return !fillColours(doll).empty(); }

std::list<tr_color_type> OutfitScoring::fillColours(const Doll& doll) const {
  const std::vector<tr_clothing_type> kinds = missingMainKinds(doll);
  const auto every_kind_in = [this, &kinds](const std::list<tr_color_type>& colours) {
    return std::all_of(kinds.begin(), kinds.end(), [this, &colours](tr_clothing_type kind) {
      return _window._wardrobe->hasMatch(kind, colours);
    });
  };
  // A doll with colours is tested against its whole list, a bare one against a single colour at a
  // time. With no kind missing, all_of over an empty list is true and the test passes.
  if (doll.getColorCount() > 0) {
    return every_kind_in(doll.getColors()) ? doll.getColors() : std::list<tr_color_type>();
  }
  std::list<tr_color_type> usable;
  for (int c = 0; c < TR_COLOR_COUNT; ++c) {
    const tr_color_type colour = static_cast<tr_color_type>(c);
    if (every_kind_in({colour})) usable.push_back(colour);
  }
  return usable;
}

void OutfitScoring::pieceLanded(Clothing* piece) {
  GameWindow& w = _window;
  w._score += piece->getPoints();
  // The points are read and the pointer leaves the bag before the piece is deleted. An empty bag
  // does not end the level while outfits are still needed.
  w._bagged_clothing.remove(piece);
  delete piece;
  if (w._bagged_clothing.empty() && w._remaining_outfits == 0) levelUp();
}

void OutfitScoring::finishWonLevel() {
  GameWindow& w = _window;
  if (w._remaining_outfits >= 1 || w._bagged_clothing.empty()) return;
  for (Clothing* piece : w._bagged_clothing) w._score += piece->getPoints();
  for (Clothing* piece : w._bagged_clothing) delete piece;
  w._bagged_clothing.clear();
  levelUp();
}

bool OutfitScoring::isGameOver(const GameWindow& window) {
  if (window.canUseItem(window.getCurrentItem())) return false;
  for (Shelf* shelf : window._shelves) {
    if (!shelf->containsItem() || window.canUseItem(shelf->getItem())) return false;
  }
  return true;
}

void OutfitScoring::levelUp() {
  GameWindow& w = _window;
  ++w._level;
  // An item held back by an undo is numbered for the level just finished.
  w._queued_item_index = -1;
  for (Doll* doll : w._dolls) doll->clear(true);
  for (Shelf* shelf : w._shelves) shelf->clear(true);
  // The level number is raised before this call, which selects the items by it.
  w._wardrobe->selectItems(w._level, w._skill_level, w._remaining_outfits);
  w._current_item_index = w._wardrobe->selectNextItem();
}
