/*
 * Runs the play screen: it owns the board, the wardrobe, the sounds and the effects, and turns
 * mouse input into moves. A press picks up an item, a release sends it to dropOnShelf() or
 * dropOnDoll(), and these finish through endSuccessfulDragAndDrop() or endFailedDragAndDrop().
 * Before a move changes the board, backupState() stores a snapshot for undo(). Finished outfits go
 * to _bagged_clothing, where refresh() flies the pieces into the bag, scores them and starts the
 * next level after the last one. Undo, save and load match dolls and shelves by list position, so
 * both lists must keep their build order.
 */
#include "GameWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "AtomicFile.h"
#include "Bleach.h"
#include "BonusTag.h"
#include "Clothing.h"
#include "CreditCard.h"
#include "Doll.h"
#include "GameFont.h"
#include "GameState.h"
#include "GiftBox.h"
#include "GphAnimatedTexture.h"
#include "GphRect.h"
#include "Hint.h"
#include "Item.h"
#include "Jukebox.h"
#include "Profile.h"
#include "Scissors.h"
#include "Score.h"
#include "ScreenBuilder.h"
#include "Shelf.h"
#include "ShpCoord.h"
#include "SndSoundEffect.h"
#include "Splash.h"
#include "SysAllocation.h"
#include "SysLog.h"
#include "SysSystem.h"
#include "TooltipManager.h"
#include "TrendoraApplication.h"
#include "UiButton.h"
#include "UiIcon.h"
#include "UiTextBox.h"
#include "Wardrobe.h"

namespace {

const double DEPTH = -10.0;
const double PI = 3.14159265358979323846;
const double HALF_PI = PI / 2.0;

// Board layout: the dolls' left edges (both rows), the rows' top and bottom
// edges, and the shelves' left edges.
const int DOLL_LEFT[5] = {190, 306, 422, 538, 654};
// The left edges are 116 apart, so 16 units stay free between neighbours and a point is never over
// two dolls.
const int DOLL_WIDTH = 100;
const int UPPER_ROW_TOP = 463, UPPER_ROW_BOTTOM = 259;
const int LOWER_ROW_TOP = 242, LOWER_ROW_BOTTOM = 38;
const int SHELF_LEFT[6] = {289, 373, 457, 541, 625, 709};
// The shelves are 84 apart and 80 wide, which leaves a gap of 4.
const int SHELF_TOP = 581, SHELF_WIDTH = 80, SHELF_HEIGHT = 78;

// The flight into the shopping bag.
const double FLIGHT_SPEED = 200.0;
// Height of the level part of the flight. The column below is where a piece comes down, before its
// own x offset is added, and the rim is the height at which it leaves the board and scores.
const int FLIGHT_LINE_Y = 488;
const int BAG_COLUMN_X = 45;
const double BAG_RIM_Y = 245.0;

const unsigned int IMPATIENCE_MS = 30000;
const unsigned int GAME_OVER_HOLD_MS = 4000;
const unsigned int MUSIC_FADE_MS = 5000;
const int MAX_MULTIPLIER = 10;
const int UNDO_CHARGE = 100;
const int POINTS_PER_PIECE = 10;
// A full height above this marks the tall dresses, which get their own drop sound and are shrunk
// before they sink into the bag.
const int LARGEST_DRESS = Item::MINI_SIZE;
// 2147483647, the largest score that fits, has ten digits.
const int MAX_SCORE_DIGITS = 10;

// rand() % 100 gives 0 to 99, so 10 percent is true for 0 to 9, and 0 percent is never true.
bool chance(int percent) { return rand() % 100 <= percent - 1; }

// The upper row comes first, left to right, then the lower one. Saved games and snapshots are
// matched to the dolls in this order.
void buildDolls(std::list<Doll*>& dolls) {
  for (int left : DOLL_LEFT)
    dolls.push_back(SysAllocation::create<Doll>(left, UPPER_ROW_TOP, left + DOLL_WIDTH, UPPER_ROW_BOTTOM));
  for (int left : DOLL_LEFT)
    dolls.push_back(SysAllocation::create<Doll>(left, LOWER_ROW_TOP, left + DOLL_WIDTH, LOWER_ROW_BOTTOM));
}

void buildShelves(std::list<Shelf*>& shelves) {
  int id = 1;
  for (int left : SHELF_LEFT)
    shelves.push_back(SysAllocation::create<Shelf>(id++, left, SHELF_TOP, SHELF_WIDTH, SHELF_HEIGHT));
}

template <typename T>
void deleteAll(std::list<T*>& objects) {
  for (T* object : objects) delete object;
  objects.clear();
}

// Deletes every element for which done() holds.
template <typename T, typename Done>
void deleteFinished(std::list<T*>& objects, Done done) {
  for (auto it = objects.begin(); it != objects.end();) {
    if (done(*it)) {
      delete *it;
      // erase() returns the next position; the old iterator is no longer valid after it.
      it = objects.erase(it);
    } else {
      ++it;
    }
  }
}

// The reader skips these bytes by count and ignores their content. The counts passed here must
// equal those it skips.
void writeFiller(std::ofstream& out, int count) {
  for (int i = 0; i < count; ++i) out.put(static_cast<char>(rand() % 255));
}

}  // namespace

// A saved game read into scratch objects, so a damaged file changes nothing.
struct GameWindow::SavedGame {
  int level = 0;
  int skill = 0;
  Item* current_item = nullptr;  // the catalog's own instance, or null
  int score = 0;
  int remaining_outfits = 0;
  std::list<Shelf*> shelves;
  std::list<Doll*> dolls;
  SavedGame() {
    // The same builders as for the live board, so loadGame() can copy object by object in list
    // order.
    buildShelves(shelves);
    buildDolls(dolls);
  }
  // The current item is left alone because the catalog keeps it.
  ~SavedGame() {
    deleteAll(shelves);
    deleteAll(dolls);
  }
};

GameWindow::GameWindow(TrendoraApplication& application)
    : UiWindow(application, 1, true),
      _application(application),
      _profile(nullptr),
      _background_texture(nullptr),
      _background(nullptr),
      _wardrobe(nullptr),
      _jukebox(nullptr),
      _font(nullptr),
      _saved_state(nullptr),
      _score_box(nullptr),
      _level_box(nullptr),
      _outfits_tens_box(nullptr),
      _outfits_units_box(nullptr),
      _hint_button(nullptr),
      _undo_button(nullptr),
      _menu_button(nullptr),
      _bag_back(nullptr),
      _bag_front(nullptr),
      _level_up_icon(nullptr),
      _game_over_icon(nullptr),
      _tooltips(nullptr),
      _hint(nullptr),
      _cash_register_sound(nullptr),
      _level(1),
      _skill_level(TR_SKILL_EASY),
      _queued_item_index(-1),
      _current_item_index(-1),
      _consecutive_completed_outfits(0),
      _score(0),
      _remaining_outfits(10),
      _idle_time(0),
      _game_over(false),
      _game_over_time(0),
      _game_in_progress(false),
      _paused(false),
      _ctrl_down(false),
      _dragging(false),
      _drag_moves(0),
      _dragged_item(nullptr),
      _drag_source_shelf(nullptr),
      _grab_offset_x(0.0),
      _grab_offset_y(0.0),
      _drag_start_x(0.0),
      _drag_start_y(0.0) {
  ScreenBuilder::attachBackground(*this, "background.pcx", 112, 212, 800, 600, _background_texture,
                                  _background);
  initialize();
}

GameWindow::~GameWindow() {
  SndSoundEffect::release(_cash_register_sound);
  // The music stops at once, without a fade, before the player object goes away.
  if (_jukebox != nullptr) _jukebox->stopMusic(0);
  delete _jukebox;
  _jukebox = nullptr;
  // The buttons are registered as children, so each leaves the window before it is deleted. The
  // boxes and icons below were never added and are simply deleted.
  for (UiButton* button : {_hint_button, _undo_button, _menu_button}) {
    removeChild(button);
    delete button;
  }
  delete _score_box;
  delete _level_box;
  delete _outfits_tens_box;
  delete _outfits_units_box;
  // Goes after the text boxes, which were built with this font.
  delete _font;
  delete _bag_back;
  delete _bag_front;
  delete _level_up_icon;
  delete _game_over_icon;
  delete _hint;
  delete _saved_state;
  delete _wardrobe;
  delete _tooltips;
  deleteAll(_bagged_clothing);
  deleteAll(_credit_cards);
  deleteAll(_falling_items);
  deleteAll(_splashes);
  deleteAll(_bonus_tags);
  deleteAll(_shelves);
  deleteAll(_dolls);
  ScreenBuilder::detachBackground(*this, _background_texture, _background);
}

int GameWindow::initialize() {
  buildDolls(_dolls);
  buildShelves(_shelves);
  _wardrobe = SysAllocation::create<Wardrobe>(*this);
  _jukebox = SysAllocation::create<Jukebox>();
  _font = SysAllocation::create<GameFont>();

  const UiTextBox::ui_text_justification_type right = UiTextBox::UI_TEXT_JUSTIFY_RIGHT;
  _score_box = SysAllocation::create<UiTextBox>(_application, 0, "", "", 94, 355, DEPTH, 86, 22, _font, "0",
                                                right, true);
  _level_box = SysAllocation::create<UiTextBox>(_application, 0, "", "", 114, 420, DEPTH, 52, 22, _font, "0",
                                                right, true);
  // The two digits have boxes of their own because they sit at slightly different places on the
  // background: 96, 214 and 115, 218.
  _outfits_tens_box = SysAllocation::create<UiTextBox>(_application, 0, "", "", 96, 214, DEPTH, 18, 22, _font,
                                                       "0", right, true);
  _outfits_units_box = SysAllocation::create<UiTextBox>(_application, 0, "", "", 115, 218, DEPTH, 18, 22,
                                                        _font, "0", right, true);

  _hint_button = SysAllocation::create<UiButton>(_application, HINT_BUTTON_ID, "hintbutton.png",
                                                 "hintbutton_lit.png", 92, 130, DEPTH, 64, 32, true);
  _undo_button = SysAllocation::create<UiButton>(_application, UNDO_BUTTON_ID, "undobutton.png",
                                                 "undobutton_lit.png", 92, 88, DEPTH, 64, 32, true);
  _menu_button = SysAllocation::create<UiButton>(_application, MENU_BUTTON_ID, "menubutton.png",
                                                 "menubutton_lit.png", 92, 30, DEPTH, 128, 64, true);
  // Of the controls made here, the buttons alone become children. render() draws the others by
  // hand, because the moving pieces have to come between them.
  addChild(_hint_button);
  addChild(_undo_button);
  addChild(_menu_button);

  _bag_back = SysAllocation::create<UiIcon>(_application, 0, "shoppingbag.png", 0, 11, 95, 117, 43, 285,
                                            DEPTH, 95, 117, SPRITE_ANCHOR_TOP_LEFT, true);
  _bag_front = SysAllocation::create<UiIcon>(_application, 0, "shoppingbag_front.png", 0, 11, 95, 117, 43,
                                             285, DEPTH, 95, 117, SPRITE_ANCHOR_TOP_LEFT, true);
  _level_up_icon = SysAllocation::create<UiIcon>(_application, 0, "levelup.pcx", 0, 0, 256, 175, 349, 336,
                                                 DEPTH, 256, 175, SPRITE_ANCHOR_TOP_LEFT, false);
  _game_over_icon = SysAllocation::create<UiIcon>(_application, 0, "gameover.pcx", 0, 0, 256, 175, 349, 336,
                                                  DEPTH, 256, 175, SPRITE_ANCHOR_TOP_LEFT, true);
  // Starts invisible; refresh() fades it in once the game is over.
  _game_over_icon->setAlpha(0.0f);

  _tooltips = SysAllocation::create<TooltipManager>();
  _cash_register_sound = SndSoundEffect::instance("cash_register.ogg");
  return 0;
}

// ---------------------------------------------------------------------------
// Life cycle

void GameWindow::startNewGame(Profile* profile, tr_skill_level_type skill) {
  _profile = profile;
  _level = 1;
  _skill_level = skill;
  _idle_time = 0;
  // Deals the level and sets the number of outfits through its last argument. It has to run before
  // selectNextItem(), which draws from what was dealt. The score and the board are not cleared
  // here; reset() does that.
  _wardrobe->selectItems(1, skill, _remaining_outfits);
  _current_item_index = _wardrobe->selectNextItem();
  _jukebox->playMusic();
  _jukebox->playStartGameVoice();
  _hint_button->enable();
  _game_in_progress = true;
}

void GameWindow::resume() { _jukebox->resumeMusic(); }

void GameWindow::reset() { cleanUp(); }

int GameWindow::cleanUp() {
  // A carried shelf item is about to be deleted with its shelf: the carry
  // ends first so no pointer to it is left behind.
  abandonDrag();
  _profile = nullptr;
  _queued_item_index = -1;
  _current_item_index = -1;
  _game_over = false;
  _game_over_time = 0;
  _remaining_outfits = 10;
  _score = 0;
  _level = 1;
  _consecutive_completed_outfits = 0;
  _game_in_progress = false;
  _game_over_icon->setAlpha(0.0f);
  _jukebox->stopMusic(0);
  delete _saved_state;
  _saved_state = nullptr;
  delete _hint;
  _hint = nullptr;
  // Clears the flying pieces, falling items and other effects, which are in neither the shelves
  // nor the dolls.
  deleteEffects();
  for (Shelf* shelf : _shelves) shelf->clear(true);
  for (Doll* doll : _dolls) doll->clear(true);
  return 0;
}

void GameWindow::reloadWardrobe() {
  if (_wardrobe == nullptr) return;
  // The carried item may be one of the catalog's own, so the drag has to end before the wardrobe
  // is deleted.
  abandonDrag();
  delete _wardrobe;
  _wardrobe = SysAllocation::create<Wardrobe>(*this);
  if (!_game_in_progress) return;
  // Item numbers belong to the old catalog: the level is dealt again, and
  // neither a held-back item nor the undo snapshot may point into it.
  int outfits_required = 0;
  // The count goes into a local variable: the player keeps the outfits still to be made instead of
  // getting the level's full number again.
  _wardrobe->selectItems(_level, _skill_level, outfits_required);
  _queued_item_index = -1;
  delete _saved_state;
  _saved_state = nullptr;
  // With no outfit left the level is already won, and levelUp() will deal the next item.
  if (_remaining_outfits > 0) _current_item_index = _wardrobe->selectNextItem();
}

void GameWindow::setVoicesOn(bool on) {
  if (_jukebox != nullptr) _jukebox->setVoicesOn(on);
}

void GameWindow::setVoiceVolume(int volume) {
  if (_jukebox != nullptr) _jukebox->setVoiceVolume(volume);
}

void GameWindow::activated() {
  _paused = false;
  _jukebox->resumeMusic();
  _jukebox->resumeVoiceover();
}

void GameWindow::deactivated() {
  _paused = true;
  // The Control key's release goes to whoever has the focus now.
  _ctrl_down = false;
  _jukebox->pauseMusic();
  _jukebox->pauseVoiceover();
}

void GameWindow::minimized() {
  _paused = true;
  _ctrl_down = false;
  _jukebox->pauseMusic();
}

void GameWindow::restored() {
  _paused = false;
  _jukebox->resumeMusic();
}

// ---------------------------------------------------------------------------
// Keys and buttons

void GameWindow::keyPressed(char key) {
  // 27 is Escape. During a game it leaves the screen; during the banner it shortens the wait.
  if (key != 27) return;
  if (!_game_over) {
    leaveScreen();
    return;
  }
  // Skip the rest of the banner: the next frame ends the game.
  _jukebox->stopMusic(0);
  // Both values are needed. refresh() counts the hold only at full alpha, and it ends on more than
  // 4000 ms, so the next frame's own milliseconds carry the time past the limit.
  _game_over_icon->setAlpha(1.0f);
  _game_over_time = GAME_OVER_HOLD_MS;
}

void GameWindow::leaveScreen() {
  _jukebox->pauseMusic();
  // Keys released on another screen never reach this one.
  _ctrl_down = false;
  _application.onGameWindowClosed();
}

void GameWindow::extendedKeyPressed(std_extended_key_type key) {
  if (key == STD_KEY_CTRL) _ctrl_down = true;
}

void GameWindow::extendedKeyReleased(std_extended_key_type key) {
  if (key == STD_KEY_CTRL) _ctrl_down = false;
}

void GameWindow::buttonClick(int id) {
  switch (id) {
    case UNDO_BUTTON_ID:
      undo();
      break;
    case MENU_BUTTON_ID:
      leaveScreen();
      break;
    case HINT_BUTTON_ID: {
      // One hint at a time; a second click is ignored until refresh() has removed the first.
      if (_hint != nullptr) break;
      std::vector<Item*> candidates;
      bool empty_shelf = false;
      for (Shelf* shelf : _shelves) {
        Item* item = shelf->getItem();
        if (item == nullptr) {
          empty_shelf = true;
        } else if (canUseItem(item)) {
          candidates.push_back(item);
        }
      }
      Item* current = getCurrentItem();
      // The item on offer also counts when a shelf is empty, since it can be parked there even if
      // no doll takes it.
      if (current != nullptr && (empty_shelf || canUseItem(current))) candidates.push_back(current);
      if (candidates.empty()) break;
      Item* chosen = candidates.size() > 1 ? candidates[rand() % candidates.size()] : candidates.front();
      // Centres the 32 wide marker over the item by taking off half its width. An item at x 300
      // with a half width of 40 puts it at 324, so its middle is at 340.
      _hint = SysAllocation::create<Hint>("hint.png", 0, 0, chosen->getX() + chosen->getHalfWidth() - 16.0,
                                          486.0, 32, 18);
      break;
    }
    default:
      return;
  }
  for (UiButton* button : {_hint_button, _undo_button, _menu_button}) button->highlight(false);
}

// ---------------------------------------------------------------------------
// Drawing

void GameWindow::render() {
  UiWindow::render();
  char text[16];
  std::snprintf(text, sizeof(text), "%d", _score);
  _score_box->setText(text);
  _score_box->render();
  std::snprintf(text, sizeof(text), "%d", _level);
  _level_box->setText(text);
  _level_box->render();

  // The back of the bag is drawn here and the front after the flying pieces, which therefore seem
  // to drop inside.
  _bag_back->render();
  for (Shelf* shelf : _shelves) {
    // A shelf item being carried is skipped here and drawn near the end, above the board.
    if (!_dragging || shelf->getItem() != _dragged_item) shelf->renderContents();
  }
  for (Doll* doll : _dolls) doll->render();
  for (Item* item : _falling_items) item->render();
  for (Splash* splash : _splashes) splash->render();
  for (Clothing* piece : _bagged_clothing) piece->render();
  _bag_front->render();

  // A negative count is shown as 0. Below ten the tens box gets a fixed zero; 12 is split into its
  // characters 1 and 2.
  std::snprintf(text, sizeof(text), "%d", _remaining_outfits < 0 ? 0 : _remaining_outfits);
  if (_remaining_outfits <= 9) {
    _outfits_tens_box->setText("0");
    _outfits_units_box->setText(text);
  } else {
    _outfits_tens_box->setText(std::string(1, text[0]));
    _outfits_units_box->setText(std::string(1, text[1]));
  }
  _outfits_tens_box->render();
  _outfits_units_box->render();

  for (CreditCard* card : _credit_cards) card->render();
  for (BonusTag* tag : _bonus_tags) tag->render();
  if (_hint != nullptr) _hint->render();

  Item* current = getCurrentItem();
  // Left out while it is being dragged, because the next line draws it, and after the last outfit,
  // when there is nothing more to place.
  if (current != nullptr && current != _dragged_item && _remaining_outfits > 0) current->render();
  if (_dragging && _dragged_item != nullptr) _dragged_item->render();
  if (_remaining_outfits == 0) _level_up_icon->render();
  _tooltips->render();
  if (_game_over) _game_over_icon->render();
}

// ---------------------------------------------------------------------------
// Per frame

void GameWindow::refresh(unsigned int elapsed_ms) {
  const double dt = elapsed_ms / 1000.0;
  if (_game_over) {
    const float alpha = _game_over_icon->getAlpha();
    if (alpha < 1.0f) {
      // The alpha grows by 0.5 a second, so the fade takes two seconds and the four second hold
      // starts after it.
      _game_over_icon->setAlpha(std::min(1.0f, alpha + static_cast<float>(0.5 * dt)));
    } else {
      _game_over_time += elapsed_ms;
      if (_game_over_time > GAME_OVER_HOLD_MS) {
        _game_in_progress = false;
        // The finished game's file is removed so that it cannot be continued. The Score object
        // goes to the application and is not deleted here.
        if (_profile != nullptr) SysSystem::deleteFile(saveGamePath(_profile));
        Score* score = SysAllocation::create<Score>(_profile != nullptr ? _profile->getName() : std::string(),
                                                    _score, _level, _skill_level);
        _application.onGameOver(score, _skill_level);
        return;
      }
    }
  }
  // The pause stops the board but not the game over banner, which is handled above.
  if (_paused) return;

  if (_dragging) {
    _idle_time = 0;
  } else {
    _idle_time += elapsed_ms;
    // After 30 seconds without a drag the voice plays and the count restarts, so it repeats every
    // 30 seconds of idling.
    if (_idle_time > IMPATIENCE_MS) {
      _jukebox->playImpatientVoice();
      _idle_time = 0;
    }
  }

  for (auto it = _bagged_clothing.begin(); it != _bagged_clothing.end();) {
    Clothing* piece = *it;
    // The iterator moves on before the call, because flyIntoBag() may remove and delete the piece
    // it pointed to.
    ++it;
    flyIntoBag(piece, elapsed_ms, dt);
  }
  refreshEffects(elapsed_ms, dt);
  _jukebox->update(_game_over);
  _tooltips->refresh(elapsed_ms, dt);
}

void GameWindow::refreshEffects(unsigned int elapsed_ms, double dt) {
  for (Item* item : _falling_items) item->refresh(elapsed_ms, dt);
  // y is the item's top edge, so below 0 the whole item has left the screen.
  deleteFinished(_falling_items, [](Item* item) { return item->getY() < 0.0; });
  for (CreditCard* card : _credit_cards) card->refresh(elapsed_ms, dt);
  deleteFinished(_credit_cards, [](CreditCard* card) { return card->isProcessingDone(); });
  for (BonusTag* tag : _bonus_tags) tag->refresh(elapsed_ms, dt);
  deleteFinished(_bonus_tags, [](BonusTag* tag) { return tag->isDone(); });
  for (Splash* splash : _splashes) splash->update(dt);
  deleteFinished(_splashes, [](Splash* splash) { return splash->isDone(); });
  if (_hint != nullptr) {
    _hint->refresh(elapsed_ms, dt);
    if (_hint->isDone()) {
      delete _hint;
      _hint = nullptr;
    }
  }
}

// One step of a finished outfit's piece: wait, climb to the flight line on
// a quarter circle, slide left, come down on a second quarter circle into
// the bag's column and sink into the bag.
void GameWindow::flyIntoBag(Clothing* piece, unsigned int elapsed_ms, double dt) {
  // Distance for this frame: 50 ms at 200 units a second is 10 units.
  const double s = FLIGHT_SPEED * dt;
  const double x = piece->getX();
  const double y = piece->getY();
  // Holds the piece in place until its delay has run out. The count may end below zero, which the
  // test treats like zero.
  if (piece->getExitDelay() > 0) {
    piece->setExitDelay(piece->getExitDelay() - static_cast<int>(elapsed_ms));
    return;
  }
  // A first radius of 0 means that the path is not planned yet. Planning takes one frame in which
  // the piece does not move, and the radius is at least 1 afterwards.
  if (piece->getFirstRadius() == 0) {
    // Distance to the bag column without the piece's own offset, which keeps the pieces of an
    // outfit arranged as they were worn. With x 200 and offset 10 it is 200 - 10 - 45 = 145, which
    // gives a second radius of 72.
    const int d = static_cast<int>(x - piece->getXOffset() - BAG_COLUMN_X);
    // Radii of at least one pixel keep every arc a real one.
    const int second_radius = std::max(1, d > 200 ? 100 : d / 2);
    piece->setSecondRadius(second_radius);
    // The centre lies one radius to the right of the landing column, so half a circle's angle ends
    // exactly on it. In the example the centre is at 127 and the piece comes down at 55, which is
    // 45 plus its offset of 10.
    piece->setSecondCenterX(second_radius + piece->getXOffset() + BAG_COLUMN_X);
    piece->setSecondCenterY(FLIGHT_LINE_Y - second_radius);
    const int h = static_cast<int>(FLIGHT_LINE_Y - y);
    int first_radius = h;
    // The first arc also uses up its radius in width, so it may not take more than the second arc
    // leaves. From y 242 the climb is 246, but just 145 - 72 = 73 is left. The radius becomes 73,
    // its centre height 415, and the piece rises straight from 242 to 415 first.
    if (h > second_radius && h > d - second_radius) first_radius = d - second_radius;
    first_radius = std::max(1, first_radius);
    piece->setFirstRadius(first_radius);
    piece->setFirstCenterX(static_cast<int>(x - first_radius));
    piece->setFirstCenterY(FLIGHT_LINE_Y - first_radius);
    return;
  }
  const double r1 = piece->getFirstRadius();
  const double r2 = piece->getSecondRadius();
  const int cx1 = piece->getFirstCenterX(), cy1 = piece->getFirstCenterY();
  const int cx2 = piece->getSecondCenterX(), cy2 = piece->getSecondCenterY();
  // The angle tells the parts of the flight apart: 0 is the start, a quarter turn the level slide,
  // and a half turn the descent. It never goes back, so a part that is over is not entered again.
  double a = piece->getFlightAngle();
  auto placeOnSecondArc = [&](double angle) {
    piece->setPosition(cx2 + static_cast<int>(r2 * std::cos(angle)),
                       cy2 + static_cast<int>(r2 * std::sin(angle)), DEPTH);
  };

  // Straight climb, needed when the first arc starts higher than the piece stands. Otherwise the
  // centre is at the piece's height and the arc begins at once.
  if (a == 0.0 && cy1 > y) {
    if (y + s > cy1) {
      a = static_cast<int>(cy1 - (y + s)) / r1;
      piece->setFlightAngle(a);
      piece->setPosition(cx1 + static_cast<int>(r1 * std::cos(a)), cy1 - static_cast<int>(r1 * std::sin(a)),
                         DEPTH);
    } else {
      piece->setPosition(x, y + s, DEPTH);
    }
  } else if (a < HALF_PI) {
    a += s / r1;
    if (a > HALF_PI) {
      piece->setPosition(cx1 - static_cast<int>(a - HALF_PI), cy1 + r1, DEPTH);
      // Held at exactly a quarter turn, because the branches below choose the slide by comparing
      // with this value.
      a = HALF_PI;
    } else {
      piece->setPosition(cx1 + static_cast<int>(r1 * std::cos(a)), cy1 + static_cast<int>(r1 * std::sin(a)),
                         DEPTH);
    }
    piece->setFlightAngle(a);
  } else if (a < PI && x > cx2) {
    if (x - s < cx2) {
      // A step past the second centre is carried over as an angle. From x 130 a step of 10 towards
      // a centre at 127 overshoots by 7, which on a radius of 72 is about 0.1 radians.
      a = std::min(PI, a + static_cast<int>(cx2 - (x - s)) / r2);
      piece->setFlightAngle(a);
      placeOnSecondArc(a);
    } else {
      piece->setPosition(x - s, y, DEPTH);
    }
  } else if (a < PI) {
    // The angle is capped at exactly PI. The test for this branch then fails on the next frame and
    // the descent begins.
    a = std::min(PI, a + s / r2);
    piece->setFlightAngle(a);
    placeOnSecondArc(a);
  } else {
    if (piece->getFullHeight() > LARGEST_DRESS) piece->shelve(true);
    const double new_y = y - s;
    if (new_y > BAG_RIM_Y) {
      piece->setPosition(x, new_y, DEPTH);
      return;
    }
    // Points are added when the piece reaches the rim, not when the outfit is completed. Until
    // then they exist just in the piece, and backupState() and saveGame() have to add them
    // separately.
    _score += piece->getPoints();
    _bagged_clothing.remove(piece);
    delete piece;
    // The next level waits for the last piece, so that levelUp() does not run with points still in
    // the air.
    if (_bagged_clothing.empty() && _remaining_outfits == 0) levelUp();
  }
}

// ---------------------------------------------------------------------------
// Board queries

Item* GameWindow::getCurrentItem() const {
  // A negative index stands for no item on offer.
  if (_wardrobe == nullptr || _current_item_index < 0) return nullptr;
  return _wardrobe->getItem(_current_item_index);
}

Doll* GameWindow::findDoll(double x, double y) const {
  for (Doll* doll : _dolls) {
    if (doll->contains(static_cast<int>(x), static_cast<int>(y))) return doll;
  }
  return nullptr;
}

Shelf* GameWindow::findShelf(double x, double y) const {
  for (Shelf* shelf : _shelves) {
    if (shelf->contains(x, y)) return shelf;
  }
  return nullptr;
}

// Compares pointers, so an equal piece that is another object is not found. A null item would
// match the first empty shelf, which is why isIdenticalItemShelved() tests for null before it
// calls this.
Shelf* GameWindow::findShelf(Item* item) const {
  for (Shelf* shelf : _shelves) {
    if (shelf->getItem() == item) return shelf;
  }
  return nullptr;
}

// An item wide enough to touch two dolls gets the first one in build order.
Doll* GameWindow::findTargetDoll(Item* item) const {
  for (Doll* doll : _dolls) {
    if (doll->intersects(item)) return doll;
  }
  return nullptr;
}

bool GameWindow::canUseItem(Item* item) const {
  if (item == nullptr) return false;
  Clothing* piece = dynamic_cast<Clothing*>(item);
  // Anything that is not clothing counts as usable whatever the board looks like, so holding such
  // an item keeps the game from ending.
  if (piece == nullptr) return true;
  for (Doll* doll : _dolls) {
    if (doll->canAcceptClothing(piece) == Doll::ACCEPTED) return true;
  }
  return false;
}

bool GameWindow::isIdenticalItemShelved(Item* item) const {
  return item != nullptr && findShelf(item) != nullptr;
}

// Similar means the same kind with at least one shared colour, or the very same object. Power-ups
// and null give false, because the cast to Clothing fails.
bool GameWindow::isSimilarItemShelved(Item* item) const {
  Clothing* piece = dynamic_cast<Clothing*>(item);
  if (piece == nullptr) return false;
  for (Shelf* shelf : _shelves) {
    Clothing* shelved = dynamic_cast<Clothing*>(shelf->getItem());
    if (shelved == nullptr) continue;
    if (shelved == piece) return true;
    if (shelved->getType() != piece->getType()) continue;
    for (tr_color_type color : piece->getColors()) {
      if (shelved->hasColor(color)) return true;
    }
  }
  return false;
}

Clothing* GameWindow::findMatch(Doll* doll, double x, double y) const {
  if (doll == nullptr) return nullptr;
  const int region = doll->getRegion(static_cast<int>(x), static_cast<int>(y));
  const bool dress = doll->getClothing(TR_DRESS) != nullptr;
  bool open = false;
  // The body region is read as a clothing kind, which works because regions 0 to 3 stand in the
  // order hat, top, bottom, shoes. A worn dress closes the two middle regions but leaves head and
  // feet open.
  switch (region) {
    case TR_HAT:
      open = doll->getClothing(TR_HAT) == nullptr;
      break;
    case TR_TOP:
      open = doll->getClothing(TR_TOP) == nullptr && !dress;
      break;
    case TR_BOTTOM:
      open = doll->getClothing(TR_BOTTOM) == nullptr && !dress;
      break;
    case TR_SHOES:
      open = doll->getClothing(TR_SHOES) == nullptr;
      break;
    default:
      break;
  }
  if (!open) return nullptr;
  return _wardrobe->findMatch(static_cast<tr_clothing_type>(region), doll->getColors());
}

// ---------------------------------------------------------------------------
// Drag and drop

void GameWindow::leftMouseButtonPressed(double x, double y) {
  // A press during a carry is ignored: an item picked up by a click is put down by the release
  // that follows.
  if (_dragging || _remaining_outfits == 0) return;
  if (_game_over) {
    // Uses up the hold, so the game ends as soon as the banner has fully faded in.
    _game_over_time = GAME_OVER_HOLD_MS;
    return;
  }
  // A click with Control held acts as a right click and shows the colour tooltip.
  if (_ctrl_down) {
    rightMouseButtonPressed(x, y);
    return;
  }
  _idle_time = 0;
  _tooltips->clear();

  Item* item = getCurrentItem();
  Shelf* source = nullptr;
  if (item != nullptr && item->contains(x, y)) {
    SYS_LOG("==============================================");
    SYS_LOG("Player clicked on random item... starting drag");
  } else {
    item = nullptr;
    for (Shelf* shelf : _shelves) {
      Item* shelved = shelf->getItem();
      if (shelved != nullptr && shelved->contains(x, y)) {
        item = shelved;
        source = shelf;
        SYS_LOG("==============================================");
        SYS_LOG("Player clicked on item on shelf " << shelf->getId() << "... starting drag");
        break;
      }
    }
    if (item == nullptr) return;
  }
  _dragging = true;
  _drag_moves = 0;
  _dragged_item = item;
  // Null means that the item came from the wardrobe. The drop methods rely on this: a wardrobe
  // item is cloned and stays in the catalog, while a shelf item is moved itself.
  _drag_source_shelf = source;
  _grab_offset_x = x - item->getX();
  _grab_offset_y = y - item->getY();
  _drag_start_x = item->getX();
  _drag_start_y = item->getY();
  // The item is carried at full size. A snapshot taken during the drag copies this state too, and
  // undo() recognises the shelf item being moved by it.
  item->shelve(false);
}

void GameWindow::mouseMoved(double x, double y) {
  if (!_dragging || _dragged_item == nullptr) return;
  ++_drag_moves;
  _dragged_item->setX(x - _grab_offset_x);
  _dragged_item->setY(y - _grab_offset_y);
}

void GameWindow::leftMouseButtonReleased(double x, double y) {
  // A release after three moves or fewer counts as a click and leaves the item on the pointer, so
  // the player can carry it without holding the button.
  if (_dragging && _drag_moves <= 3) return;
  if (_dragging) {
    double target_x = x, target_y = y;
    if (dynamic_cast<Scissors*>(_dragged_item) != nullptr) {
      SYS_LOG("Adjusting drop coordinates for scissors");
      // Scissors act at their own top left corner instead of the pointer. Grabbed 20 units from
      // the left edge and released at x 410, they cut at 390.
      target_x = x - _grab_offset_x;
      target_y = y - _grab_offset_y;
    }
    if (Shelf* shelf = findShelf(target_x, target_y)) {
      SYS_LOG("Player dropped item on shelf " << shelf->getId());
      dropOnShelf(shelf, x, y);
    } else if (Doll* doll = findDoll(target_x, target_y)) {
      SYS_LOG("Player dropped item on doll");
      dropOnDoll(doll, x, y);
    } else {
      SYS_LOG("Player dropped item in middle of nowhere");
      endFailedDragAndDrop();
    }
    // Comes last because the drop methods still read the start position, the grab offset and the
    // source shelf.
    clearDragState();
  }
  if (_ctrl_down) rightMouseButtonReleased(x, y);
}

void GameWindow::dropOnShelf(Shelf* shelf, double x, double y) {
  Item* item = _dragged_item;
  if (!shelf->containsItem()) {
    SYS_LOG("Shelf is empty");
    // Taken before the streak is reset, so an undo brings the streak back as well.
    backupState();
    _consecutive_completed_outfits = 0;
    if (_drag_source_shelf != nullptr) {
      SYS_LOG("Existing item: adding to shelf as-is");
      // The old shelf still points to the item too. endSuccessfulDragAndDrop(false) clears that
      // shelf without deleting the item.
      shelf->addItem(item);
    } else {
      SYS_LOG("New item: cloning it and adding to shelf");
      shelf->addItem(item->clone());
    }
    _jukebox->playDropShelfSound();
    endSuccessfulDragAndDrop(false);
    return;
  }
  // An item put back on its own shelf also gets here, because the shelf holds it during the drag.
  // It then fails as a move and returns to its place.
  SYS_LOG("Shelf is full");
  Item* shelved = shelf->getItem();
  if (dynamic_cast<Scissors*>(item) != nullptr) {
    SYS_LOG("Dropped item is scissors");
    if (shelved == item) {
      endFailedDragAndDrop();
      return;
    }
    backupState();
    shelved->fall();
    // The falling list takes over the item, so the shelf is cleared without deleting it.
    // refreshEffects() deletes it once it is off the screen.
    _falling_items.push_back(shelved);
    shelf->clear(false);
    _jukebox->playScissorsVoice();
    _consecutive_completed_outfits = 0;
    endSuccessfulDragAndDrop(true);
    return;
  }
  if (dynamic_cast<Bleach*>(item) != nullptr) {
    SYS_LOG("Dropped item is bleach");
    Clothing* piece = dynamic_cast<Clothing*>(shelved);
    if (piece == nullptr) {
      endFailedDragAndDrop();
      return;
    }
    // Asked for before the backup, so when no bleached version exists the earlier undo snapshot
    // survives.
    Clothing* bleached = _wardrobe->bleachItem(piece);
    if (bleached == nullptr) {
      SYS_LOG("Failed to bleach item: " << piece->getName());
      endFailedDragAndDrop();
      return;
    }
    backupState();
    // Deletes the old piece, which therefore must not be used after this line.
    shelf->clear(true);
    shelf->addItem(bleached);
    _jukebox->playBleachVoice();
    _splashes.push_back(SysAllocation::create<Splash>(x, y, DEPTH));
    _consecutive_completed_outfits = 0;
    endSuccessfulDragAndDrop(true);
    return;
  }
  endFailedDragAndDrop();
}

void GameWindow::dropOnDoll(Doll* doll, double x, double y) {
  Item* item = _dragged_item;
  if (Clothing* piece = dynamic_cast<Clothing*>(item)) {
    const int answer = doll->canAcceptClothing(piece);
    if (answer != Doll::ACCEPTED) {
      // The voice is for clashing colours; a piece whose place is taken goes back silently.
      if (answer == Doll::COLOR_CLASH) _jukebox->playBadMoveVoice();
      endFailedDragAndDrop();
      return;
    }
    backupState();
    // A wardrobe piece is cloned because the doll will own and delete what it wears. A shelf piece
    // simply changes owner.
    Clothing* worn = _drag_source_shelf != nullptr ? piece : static_cast<Clothing*>(piece->clone());
    doll->addClothing(worn);
    playDropSound(worn);
    scorePlacedPiece(doll);
    // Not consumed: the piece now belongs to the doll or is on its way to the bag, so the shelf
    // must not delete it.
    endSuccessfulDragAndDrop(false);
    return;
  }
  if (dynamic_cast<Bleach*>(item) != nullptr) {
    Clothing* old_piece = doll->getClothingToBleach(x, y);
    Clothing* bleached = old_piece != nullptr ? _wardrobe->bleachItem(old_piece) : nullptr;
    if (bleached == nullptr) {
      endFailedDragAndDrop();
      return;
    }
    backupState();
    // The old piece goes first, together with the colours no other piece has, before the bleached
    // one adds its own.
    doll->removeClothing(old_piece, true);
    doll->addClothing(bleached);
    _splashes.push_back(SysAllocation::create<Splash>(x, y, DEPTH));
    _jukebox->playBleachVoice();
    _consecutive_completed_outfits = 0;
    endSuccessfulDragAndDrop(true);
    return;
  }
  if (dynamic_cast<Scissors*>(item) != nullptr) {
    // Uses the same corner point that chose the doll, so the cut agrees with the drop target.
    Clothing* cut = doll->getClothingAt(x - _grab_offset_x, y - _grab_offset_y);
    if (cut == nullptr) {
      endFailedDragAndDrop();
      return;
    }
    backupState();
    cut->fall();
    // The falling list owns the piece from here on, hence the removal without a delete.
    _falling_items.push_back(cut);
    doll->removeClothing(cut, false);
    _jukebox->playScissorsVoice();
    _consecutive_completed_outfits = 0;
    endSuccessfulDragAndDrop(true);
    return;
  }
  // A used card or gift box is gone: one taken from a shelf is deleted.
  if (CreditCard* card = dynamic_cast<CreditCard*>(item)) {
    // The height at which the card is dropped decides the kind of piece it buys. If that place is
    // taken or no match exists, the card is not used up.
    Clothing* match = findMatch(doll, x, y);
    if (match == nullptr) {
      endFailedDragAndDrop();
      return;
    }
    backupState();
    doll->addClothing(match);
    _jukebox->playCreditCardVoice();
    // The animation needs a copy of its own, because the original returns to the wardrobe or is
    // deleted with the shelf's contents.
    CreditCard* swipe = static_cast<CreditCard*>(card->clone());
    swipe->process();
    _credit_cards.push_back(swipe);
    scorePlacedPiece(doll);
    endSuccessfulDragAndDrop(true);
    return;
  }
  if (dynamic_cast<GiftBox*>(item) != nullptr) {
    // Filled on a copy first: when some piece cannot be found the drop fails
    // with the doll untouched.
    Doll filled(*doll);
    if (!fillOutfit(filled)) {
      endFailedDragAndDrop();
      return;
    }
    _jukebox->playGiftBoxVoice();
    backupState();
    *doll = filled;
    // After a successful fill the doll has a hat, shoes and a covered body, so the outfit is
    // completed without another test.
    completeOutfit(doll);
    endSuccessfulDragAndDrop(true);
    return;
  }
  endFailedDragAndDrop();
}

// A piece that leaves the outfit unfinished earns 10 points at once and ends the streak. The bonus
// therefore grows just when successive moves each complete an outfit.
void GameWindow::scorePlacedPiece(Doll* doll) {
  if (doll->hasCompleteOutfit()) {
    completeOutfit(doll);
  } else {
    _score += POINTS_PER_PIECE;
    _consecutive_completed_outfits = 0;
  }
}

void GameWindow::playDropSound(Clothing* piece) {
  using DropSound = void (Jukebox::*)();
  // By kind; accessories without a sound of their own land like a purse.
  static const DropSound SOUNDS[TR_CLOTHING_TYPE_COUNT] = {
      &Jukebox::playDropHatSound,    &Jukebox::playDropShirtSound, &Jukebox::playDropPantsSound,
      &Jukebox::playDropShoesSound,  &Jukebox::playDropDressSound, &Jukebox::playDropPurseSound,
      &Jukebox::playDropPurseSound,  &Jukebox::playDropPurseSound, &Jukebox::playDropJewelrySound,
      &Jukebox::playDropJacketSound, &Jukebox::playDropScarfSound, &Jukebox::playDropPurseSound};
  const tr_clothing_type kind = piece->getType();
  DropSound sound = kind >= 0 && kind < TR_CLOTHING_TYPE_COUNT ? SOUNDS[kind] : &Jukebox::playDropPurseSound;
  // Replaces the ordinary dress sound for the tall dresses.
  if (kind == TR_DRESS && piece->getFullHeight() > LARGEST_DRESS) sound = &Jukebox::playDropBallGownSound;
  if (kind == TR_PET && chance(20)) _jukebox->playSpecialPetVoice();
  (_jukebox->*sound)();
  if (kind == TR_JEWELRY) _jukebox->playJewelryVoice();
}

void GameWindow::endSuccessfulDragAndDrop(bool consumed) {
  if (_drag_source_shelf != nullptr) {
    SYS_LOG("Removing item from original shelf " << _drag_source_shelf->getId());
    // The flag decides whether the shelf deletes its item: true for a used-up power-up, false when
    // the item has moved elsewhere.
    _drag_source_shelf->clear(consumed);
    _drag_source_shelf = nullptr;
    // A move from a shelf does not use up the item on offer, so nothing new is dealt. The game
    // cannot end here either, because the source shelf has just become empty.
    return;
  }
  SYS_LOG("Reset original wardrobe item");
  if (_dragged_item != nullptr) {
    // The catalog's own item goes back to its dealing place at shelf size, ready for the next time
    // it is dealt.
    _dragged_item->setPosition(_drag_start_x, _drag_start_y, DEPTH);
    _dragged_item->shelve(true);
  }
  // After an undo the item that had already been dealt waits here and comes up before a new one is
  // drawn, so undoing does not change the next item.
  if (_queued_item_index >= 0) {
    _current_item_index = _queued_item_index;
    _queued_item_index = -1;
  } else {
    _current_item_index = _wardrobe->selectNextItem();
  }
  if (isGameOver()) enterGameOver();
}

void GameWindow::endFailedDragAndDrop() {
  SYS_LOG("Terminating failed drag and drop");
  if (_dragged_item == nullptr) return;
  // Puts the item back where it was picked up. No snapshot has been taken on this path, so the
  // streak and the last undo point stay as they were.
  _dragged_item->setPosition(_drag_start_x, _drag_start_y, DEPTH);
  _dragged_item->shelve(true);
}

void GameWindow::clearDragState() {
  _dragging = false;
  _drag_moves = 0;
  _dragged_item = nullptr;
  _drag_source_shelf = nullptr;
  _grab_offset_x = _grab_offset_y = 0.0;
  _drag_start_x = _drag_start_y = 0.0;
}

void GameWindow::abandonDrag() {
  if (!_dragging) return;
  endFailedDragAndDrop();
  clearDragState();
}

void GameWindow::enterGameOver() {
  _game_over = true;
  _game_over_time = 0;
  _jukebox->stopMusic(MUSIC_FADE_MS);
  _jukebox->playGameOverVoice();
  // With the snapshot gone undo() has nothing to restore, so a finished game cannot be reopened.
  delete _saved_state;
  _saved_state = nullptr;
  _hint_button->disable();
  _undo_button->disable();
}

void GameWindow::rightMouseButtonPressed(double x, double y) {
  if (_dragging || _remaining_outfits == 0) return;
  // Looks at the item on offer first, then a shelf, then a doll, and shows the colours of the
  // first one hit. Power-ups fail the cast and get no tooltip.
  Clothing* current = dynamic_cast<Clothing*>(getCurrentItem());
  if (current != nullptr && current->contains(x, y)) {
    _tooltips->displayTooltips(x, y, current->getColors());
    return;
  }
  if (Shelf* shelf = findShelf(x, y)) {
    Clothing* shelved = dynamic_cast<Clothing*>(shelf->getItem());
    if (shelved != nullptr && shelved->contains(x, y)) {
      _tooltips->displayTooltips(x, y, shelved->getColors());
      return;
    }
  }
  if (Doll* doll = findDoll(x, y)) _tooltips->displayTooltips(x, y, doll->getColors());
}

// ---------------------------------------------------------------------------
// Outfits and levels

void GameWindow::completeOutfit(Doll* doll) {
  ++_consecutive_completed_outfits;
  // The multiplier equals the streak, capped at ten.
  const int m = std::min(_consecutive_completed_outfits, MAX_MULTIPLIER);
  if (m >= 2) {
    // The tags lie side by side, 46 wide, starting with the one for 2: that is at 0, and the one
    // for 10 at 368. A first outfit gets no tag.
    _bonus_tags.push_back(SysAllocation::create<BonusTag>(
        "bonus_tags.pcx", 46 * m - 92, 0, doll->getLeft() + 30.0, doll->getTop() - 100.0, 46, 30));
  }
  // Each piece's own points are multiplied, so with a streak of 3 a piece worth 10 brings 30. This
  // has to happen while the doll still holds the pieces.
  doll->applyBonusMultiplier(m);

  // Counts the colours apart from the five listed, to choose a comment on the outfit. White and
  // two colours outside the list give 3 - 1 = 2, which still belongs to the favourable branch.
  int n = doll->getColorCount();
  for (int color : {TR_COLOR_WHITE, TR_COLOR_5, TR_COLOR_0, TR_COLOR_1, TR_COLOR_6}) {
    if (doll->hasColor(static_cast<tr_color_type>(color))) --n;
  }
  doll->getAllClothing(_bagged_clothing);
  // The pieces are in the bag list by now, so the doll forgets them without deleting them.
  doll->clear(false);

  if (_cash_register_sound != nullptr) {
    if (_cash_register_sound->isPlaying()) _cash_register_sound->stop(0);
    _cash_register_sound->play();
  }
  _jukebox->playBonusSound(m);

  --_remaining_outfits;
  // The level is won and its undo point dropped. The next level starts later, when the last piece
  // reaches the bag, or earlier if the game is saved in between.
  if (_remaining_outfits <= 0) {
    delete _saved_state;
    _saved_state = nullptr;
    _undo_button->disable();
    _current_item_index = -1;
    _jukebox->playLevelUpVoice();
  } else if (_remaining_outfits == 1) {
    _jukebox->playOneOutfitVoice();
  } else if (m >= 5) {
    _jukebox->playBonusVoice();
  } else if (n <= 2) {
    // Most outfits pass without a comment. The second roll multiplies with the first: a special
    // dress voice comes in 10 percent of 10 percent, or 1 in 100, and a special hat voice in 3 in
    // 100.
    if (!chance(10)) return;
    Clothing* dropped = dynamic_cast<Clothing*>(_dragged_item);
    if (dropped != nullptr && dropped->getType() == TR_DRESS && dropped->getFullHeight() > LARGEST_DRESS) {
      if (chance(10)) {
        _jukebox->playSpecialDressVoice();
      } else {
        _jukebox->playGoodOutfitVoice();
      }
    } else if (dropped != nullptr && dropped->getType() == TR_HAT) {
      if (chance(30)) {
        _jukebox->playSpecialHatVoice();
      } else {
        _jukebox->playGoodOutfitVoice();
      }
    } else {
      _jukebox->playGoodOutfitVoice();
    }
  } else if (chance(10)) {
    _jukebox->playBadOutfitVoice();
  }
}

// Adds what is missing of hat, top, bottom and shoes, where a dress stands for the middle two.
// Each match joins the doll before the next is sought, so its colours steer the later choices. On
// failure the pieces already added stay on, so a caller that needs all or nothing passes a copy.
bool GameWindow::fillOutfit(Doll& doll) {
  const bool dress = doll.getClothing(TR_DRESS) != nullptr;
  for (tr_clothing_type kind : {TR_HAT, TR_TOP, TR_BOTTOM, TR_SHOES}) {
    if (doll.getClothing(kind) != nullptr) continue;
    if (dress && (kind == TR_TOP || kind == TR_BOTTOM)) continue;
    Clothing* match = _wardrobe->findMatch(kind, doll.getColors());
    if (match == nullptr) return false;
    doll.addClothing(match);
  }
  return true;
}

void GameWindow::finishOutfit(Doll* doll) {
  if (doll != nullptr) fillOutfit(*doll);
}

// The game goes on as long as a shelf is empty, or the item on offer or a shelved one can be used.
// With nothing on offer the first test is simply false.
bool GameWindow::isGameOver() const {
  if (canUseItem(getCurrentItem())) return false;
  for (Shelf* shelf : _shelves) {
    if (!shelf->containsItem() || canUseItem(shelf->getItem())) return false;
  }
  return true;
}

void GameWindow::levelUp() {
  ++_level;
  // An item held back by an undo is numbered for the level just finished.
  _queued_item_index = -1;
  for (Doll* doll : _dolls) doll->clear(true);
  for (Shelf* shelf : _shelves) shelf->clear(true);
  // Overwrites the outfit count with that of the new level, and must come before the next item is
  // drawn.
  _wardrobe->selectItems(_level, _skill_level, _remaining_outfits);
  _current_item_index = _wardrobe->selectNextItem();
}

// ---------------------------------------------------------------------------
// Undo

void GameWindow::backupState() {
  // Pieces in flight are counted as if they had landed, because undo() deletes them without
  // scoring. A score of 100 with four pieces of 10 in the air is stored as 140.
  int score = _score;
  for (Clothing* piece : _bagged_clothing) score += piece->getPoints();
  // One snapshot is kept, so just the latest move can be taken back.
  delete _saved_state;
  _saved_state = SysAllocation::create<GameState>(
      _dolls, _shelves, score, _level, _remaining_outfits, _current_item_index,
      _consecutive_completed_outfits, static_cast<int>(_drag_start_x), static_cast<int>(_drag_start_y));
  _undo_button->enable();
}

void GameWindow::undo() {
  if (_saved_state == nullptr) return;
  // The board is about to be replaced: a carried item goes back first.
  abandonDrag();

  // Saved and live dolls are matched by position. The assignment clones the pieces, so the
  // snapshot can be deleted afterwards.
  auto saved_doll = _saved_state->getDolls().begin();
  for (Doll* doll : _dolls) *doll = **saved_doll++;
  bool shelf_item_restored = false;
  auto saved_shelf = _saved_state->getShelves().begin();
  for (Shelf* shelf : _shelves) {
    *shelf = **saved_shelf++;
    Item* item = shelf->getItem();
    if (item != nullptr && !item->isShelved()) {
      // It was on its way from this shelf when the snapshot was taken.
      item->setPosition(_saved_state->getDragStartX(), _saved_state->getDragStartY(), DEPTH);
      item->shelve(true);
      shelf_item_restored = true;
    }
  }
  // The undone move came from the wardrobe, so the item dealt after it is held back for the next
  // turn. This must happen before the index is overwritten below. A shelf move dealt nothing, so
  // there is nothing to hold.
  if (!shelf_item_restored) _queued_item_index = _current_item_index;

  _score = _saved_state->getScore();
  _level = _saved_state->getLevel();
  _remaining_outfits = _saved_state->getRemainingOutfits();
  _current_item_index = _saved_state->getCurrentItem();
  _consecutive_completed_outfits = _saved_state->getConsecutiveCompletedOutfits();
  deleteEffects();
  // The undo costs 100 points but the score never drops below zero: 60 becomes 0, not -40.
  _score = std::max(0, _score - UNDO_CHARGE);
  // Added after deleteEffects(), which would remove it. Its image at 414 is the one after the tag
  // for ten, which starts at 368.
  _bonus_tags.push_back(SysAllocation::create<BonusTag>("bonus_tags.pcx", 414, 0, 75.0, 100.0, 46, 30));
  delete _saved_state;
  _saved_state = nullptr;
}

void GameWindow::deleteEffects() {
  // Pieces in flight are dropped without scoring; a caller that wants their points must add them
  // up beforehand.
  deleteAll(_bagged_clothing);
  deleteAll(_credit_cards);
  deleteAll(_falling_items);
  deleteAll(_splashes);
  deleteAll(_bonus_tags);
}

// ---------------------------------------------------------------------------
// Saved game

std::string GameWindow::saveGamePath(const Profile* profile) {
  SysSystem* system = SysSystem::instance();
  return system->getApplicationDirectory() + system->getDirectoryDelimiter() + profile->getSaveGameName();
}

int GameWindow::saveGame(Profile* profile) {
  if (profile == nullptr) {
    SYS_LOG("ERROR! No player to save the game for");
    return -1;
  }
  // readSavedGame() refuses a count below 1, so a level won in the meantime has to be finished
  // before anything is written.
  if (_remaining_outfits < 1 && !_bagged_clothing.empty()) {
    // The level is won: the file starts the next one with the bag scored.
    for (Clothing* piece : _bagged_clothing) _score += piece->getPoints();
    deleteAll(_bagged_clothing);
    levelUp();
  }
  const std::string path = saveGamePath(profile);
  // Replaced as a whole, so a failed write never destroys the previous game.
  bool opened = false;
  const int written = AtomicFile::write(path, [this, &path, &opened](std::ofstream& out) {
    // Set once the callback runs, so that the log can tell a file that would not open from one
    // that failed while being written.
    opened = true;
    SYS_LOG("Writing save game file: " << path);
    writeFiller(out, SAVE_LEADING_FILLER);
    // Level, skill and outfit count take one byte each, so they have to stay within 0 to 255.
    out.put(static_cast<char>(_level & 0xFF));
    out.put(static_cast<char>(_skill_level));
    if (Item* current = getCurrentItem()) current->save(out);
    char score_text[16];
    const int length = std::snprintf(score_text, sizeof(score_text), "%d", _score);
    // The score is stored as its length followed by its digits: 1250 becomes a byte of 4 and the
    // text 1250.
    out.put(static_cast<char>(length));
    out.write(score_text, length);
    out.put(static_cast<char>(_remaining_outfits & 0xFF));
    // Shelves before dolls, each list in build order. The reader expects the same sequence.
    for (Shelf* shelf : _shelves) shelf->write(out);
    for (Doll* doll : _dolls) doll->write(out);
    writeFiller(out, SAVE_TRAILING_FILLER);
    // A write that failed at any point leaves the stream in a bad state, and the result tells
    // AtomicFile about it.
    return out.good();
  });
  if (written != 0) {
    if (opened) {
      SYS_LOG("ERROR! Failed to write save game file: " << path);
    } else {
      SYS_LOG("Failed to open save game file for write: " << path);
    }
    return -1;
  }
  SYS_LOG("Saved game file written.");
  return 0;
}

// Mirrors the order in saveGame() and returns -1 at the first field that is missing or out of
// range. It fills the scratch object alone, so the running game is not touched.
int GameWindow::readSavedGame(std::ifstream& in, SavedGame& game) {
  in.ignore(SAVE_LEADING_FILLER);
  if (in.gcount() != SAVE_LEADING_FILLER) return -1;
  game.level = in.get();
  game.skill = in.get();
  if (!in || game.level < 1 || game.skill < TR_SKILL_EASY || game.skill > TR_SKILL_HARD) return -1;
  game.current_item = Item::retrieve(in, true);
  if (!in) return -1;

  const int length = in.get();
  // The length is checked before the string is made. A length of 0 is accepted and gives a score
  // of 0.
  if (!in || length > MAX_SCORE_DIGITS) return -1;
  std::string digits(static_cast<size_t>(length), '\0');
  if (length > 0) {
    in.read(&digits[0], length);
    if (in.gcount() != length) return -1;
  }
  // Ten digits can exceed an int, 9999999999 for example, so the sum is built in a wider type and
  // compared with the limit afterwards.
  long long score = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    score = score * 10 + (c - '0');
  }
  if (score > 2147483647LL) return -1;
  game.score = static_cast<int>(score);

  // A level with no outfit left to make could never be finished.
  game.remaining_outfits = in.get();
  if (!in || game.remaining_outfits < 1) return -1;
  for (Shelf* shelf : game.shelves) {
    if (shelf->read(in) != 0 || !in) return -1;
  }
  for (Doll* doll : game.dolls) {
    if (doll->read(in) != 0 || !in) return -1;
  }
  in.ignore(SAVE_TRAILING_FILLER);
  if (in.gcount() != SAVE_TRAILING_FILLER) return -1;
  // Nothing may follow the trailing filler; a file with extra bytes is refused as damaged.
  if (in.peek() != std::char_traits<char>::eof()) return -1;
  return 0;
}

int GameWindow::loadGame(Profile* profile) {
  if (profile == nullptr) {
    SYS_LOG("ERROR! No player to load the game for");
    return -1;
  }
  const std::string path = saveGamePath(profile);
  std::ifstream in(path.c_str(), std::ios::in | std::ios::binary);
  if (!in.is_open()) {
    SYS_LOG("Failed to open save game file for read: " << path);
    return -1;
  }
  SYS_LOG("Reading save game file: " << path);
  SavedGame game;
  if (readSavedGame(in, game) != 0) {
    SYS_LOG("ERROR! Save game file is damaged or truncated, not loaded: " << path);
    return -1;
  }
  in.close();

  // Runs after the file has been read in full, so a damaged one leaves the current game as it is.
  // It also resets the profile and the flags, which are therefore set below.
  cleanUp();
  _level = game.level;
  _skill_level = static_cast<tr_skill_level_type>(game.skill);
  int outfits_required = 0;
  // The level is dealt again to fill the wardrobe, but its outfit count is thrown away because the
  // saved one applies.
  _wardrobe->selectItems(_level, _skill_level, outfits_required);
  // Looked up after the deal, since item numbers belong to the level dealt. Without a saved item
  // the first one is offered.
  _current_item_index = game.current_item != nullptr ? _wardrobe->getIndexOfItem(game.current_item) : 0;
  _score = game.score;
  _remaining_outfits = game.remaining_outfits;
  auto saved_shelf = game.shelves.begin();
  // Copies by position into the live shelves; the scratch objects are deleted when game goes out
  // of scope.
  for (Shelf* shelf : _shelves) *shelf = **saved_shelf++;
  auto saved_doll = game.dolls.begin();
  for (Doll* doll : _dolls) *doll = **saved_doll++;
  SYS_LOG("Saved game file read. Resuming game...");

  _profile = profile;
  _idle_time = 0;
  _jukebox->playMusic();
  _game_in_progress = true;
  _hint_button->enable();
  // The stored board may already be stuck, in which case the banner starts straight away instead
  // of the welcome voice.
  if (isGameOver()) {
    enterGameOver();
  } else {
    _jukebox->playStartGameVoice();
  }
  return 0;
}
