/*
 * Runs the play screen: owns the dolls, shelves, wardrobe and passing effects, turns input into
 * moves, and draws the result. Mouse, keys and pad all end in the same press, carry and release
 * methods, which share one drag state, while DropDecision judges what a drop does. The carried
 * item is a borrowed pointer, so methods that replace the board or the wardrobe end the carry
 * first. backupState() keeps one snapshot, which undo() uses up. Each frame refresh() moves things
 * on and render() draws them; millisecondsUntilChange() tells how long the picture may stand
 * still.
 */
#include "GameWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "AtomicFile.h"
#include "GphLayerCache.h"
#include "BagFlightPath.h"
#include "BonusTag.h"
#include "BurstEffect.h"
#include "Clothing.h"
#include "CreditCard.h"
#include "Doll.h"
#include "DropDecision.h"
#include "DropTargetMark.h"
#include "GameFont.h"
#include "GameState.h"
#include "GphAnimatedTexture.h"
#include "GphRect.h"
#include "Hint.h"
#include "Item.h"
#include "Jukebox.h"
#include "OutfitScoring.h"
#include "PlayScreenTable.h"
#include "PlaySelection.h"
#include "Profile.h"
#include "SavedGameFile.h"
#include "Score.h"
#include "ScreenBuilder.h"
#include "Shelf.h"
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

// Board layout: the dolls' left edges (both rows), the rows' top and bottom
// edges, and the shelves' left edges.
// The board stands where the play background leaves room for it.
using play_table::DOLL_WIDTH;
// World coordinates grow upwards, so a row's bottom edge is its top minus the doll height.
const int UPPER_ROW_TOP = static_cast<int>(screen_table::worldY(play_table::DOLL_ROW_TOPS[0]));
const int UPPER_ROW_BOTTOM = UPPER_ROW_TOP - play_table::DOLL_HEIGHT;
const int LOWER_ROW_TOP = static_cast<int>(screen_table::worldY(play_table::DOLL_ROW_TOPS[1]));
const int LOWER_ROW_BOTTOM = LOWER_ROW_TOP - play_table::DOLL_HEIGHT;
const int SHELF_TOP = static_cast<int>(screen_table::topY(play_table::SHELF));

// Time without a carry before an impatient voice plays; refresh() then starts counting again from
// 0.
const unsigned int IMPATIENCE_MS = 30000;
const unsigned int GAME_OVER_HOLD_MS = 4000;
const unsigned int MUSIC_FADE_MS = 5000;
const int UNDO_CHARGE = 100;
// A carry that never went further than this from the press is a click: its
// release puts the item back. However few motion events a quick flick
// makes, a release further away is a drop.
const double CLICK_DISTANCE_PX = 4.0;
const double DEPTH = GameWindow::DEPTH;

// Upper row first, each row in the order of DOLL_LEFTS. undo() and loadGame() copy dolls by their
// position in the list, so the order has to be the same wherever a set of dolls is built.
void buildDolls(std::list<Doll*>& dolls) {
  for (int left : play_table::DOLL_LEFTS)
    dolls.push_back(SysAllocation::create<Doll>(left, UPPER_ROW_TOP, left + DOLL_WIDTH, UPPER_ROW_BOTTOM));
  for (int left : play_table::DOLL_LEFTS)
    dolls.push_back(SysAllocation::create<Doll>(left, LOWER_ROW_TOP, left + DOLL_WIDTH, LOWER_ROW_BOTTOM));
}

// Shelf ids count from 1 in list order. The list order also matters by itself: saved shelves and
// the key selection are matched to shelves by position.
void buildShelves(std::list<Shelf*>& shelves) {
  int id = 1;
  for (int left : play_table::SHELF_LEFTS)
    shelves.push_back(
        SysAllocation::create<Shelf>(id++, left, SHELF_TOP, play_table::SHELF.w, play_table::SHELF.h));
}

// Leaves the list empty, so calling it again on the same list does nothing.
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
      it = objects.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace

// All pointers start as null and all counters at rest before initialize() builds the objects. The
// dolls, shelves and icons made there last as long as the window; between games cleanUp() empties
// them instead of building new ones.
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
      _counter_panels{nullptr, nullptr},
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
      _drag_start_y(0.0),
      _press_x(0.0),
      _press_y(0.0),
      _moved_away(false),
      _drop_refused(false),
      _target_mark(nullptr),
      _board_layer(nullptr),
      _selection(SysAllocation::create<PlaySelection>()),
      _last_mouse_x(-1.0),
      _last_mouse_y(-1.0) {
  ScreenBuilder::attachScreenBackground(*this, "background.pcx", _background_texture, _background);
  initialize();
}

GameWindow::~GameWindow() {
  // The sound came from instance(), so it is given back with release() and not deleted.
  SndSoundEffect::release(_cash_register_sound);
  if (_jukebox != nullptr) _jukebox->stopMusic(0);
  delete _jukebox;
  _jukebox = nullptr;
  for (UiButton* button : {_hint_button, _undo_button, _menu_button}) {
    // The buttons were added as children in initialize(); each is taken out before it is deleted
    // so the window keeps no pointer to a dead button.
    removeChild(button);
    delete button;
  }
  delete _score_box;
  delete _level_box;
  delete _outfits_tens_box;
  delete _outfits_units_box;
  delete _font;
  for (UiIcon* panel : _counter_panels) delete panel;
  delete _bag_back;
  delete _bag_front;
  delete _level_up_icon;
  delete _game_over_icon;
  delete _hint;
  delete _target_mark;
  delete _board_layer;
  delete _selection;
  delete _saved_state;
  delete _wardrobe;
  delete _tooltips;
  deleteAll(_bagged_clothing);
  deleteAll(_credit_cards);
  deleteAll(_falling_items);
  deleteAll(_splashes);
  deleteAll(_bursts);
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
  // The counters below are handed this font, so it has to exist before the first of them is made.
  _font = SysAllocation::create<GameFont>();

  const UiTextBox::ui_text_justification_type right = UiTextBox::UI_TEXT_JUSTIFY_RIGHT;
  const auto counter = [this, right](const screen_table::box_type& box) {
    return SysAllocation::create<UiTextBox>(_application, 0, "", "", screen_table::centreX(box),
                                            screen_table::centreY(box), DEPTH, box.w, box.h, _font, "0",
                                            right, true);
  };
  _score_box = counter(play_table::SCORE_BOX);
  _level_box = counter(play_table::LEVEL_BOX);
  // The outfit count has one box per digit, set at slightly different heights; render() splits the
  // number between them.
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
  addChild(_hint_button);
  addChild(_undo_button);
  addChild(_menu_button);

  int panel = 0;
  for (const screen_table::box_type& box : {play_table::SCORE_BOX, play_table::LEVEL_BOX}) {
    // With a margin for the panel's frame; window pixels map 1:1 into the sheet's screen cell.
    const int x = box.x - 13, y = box.y - 7, w = box.w + 19, h = box.h + 14;
    // Each panel is a patch of the background picture around a counter, 13 pixels wider on the
    // left and 6 on the right (19 in all), and 7 more above and below (14 in all). render() lays
    // it over the flying pieces before the number is drawn.
    _counter_panels[panel++] = SysAllocation::create<UiIcon>(
        _application, 0, "background.pcx", screen_table::SCREEN_LEFT_IN_SHEET + x,
        screen_table::SCREEN_SHEET - screen_table::SCREEN_BOTTOM_IN_SHEET - screen_table::SCREEN_HEIGHT + y,
        w, h, x, screen_table::worldY(y), DEPTH, w, h, SPRITE_ANCHOR_TOP_LEFT, false);
  }
  _bag_back = SysAllocation::create<UiIcon>(_application, 0, "shoppingbag.png", 0, 11, 95, 117, 43, 285,
                                            DEPTH, 95, 117, SPRITE_ANCHOR_TOP_LEFT, true);
  _bag_front = SysAllocation::create<UiIcon>(_application, 0, "shoppingbag_front.png", 0, 11, 95, 117, 43,
                                             285, DEPTH, 95, 117, SPRITE_ANCHOR_TOP_LEFT, true);
  _level_up_icon = SysAllocation::create<UiIcon>(_application, 0, "levelup.pcx", 0, 0, 256, 175, 349, 336,
                                                 DEPTH, 256, 175, SPRITE_ANCHOR_TOP_LEFT, false);
  _game_over_icon = SysAllocation::create<UiIcon>(_application, 0, "gameover.pcx", 0, 0, 256, 175, 349, 336,
                                                  DEPTH, 256, 175, SPRITE_ANCHOR_TOP_LEFT, true);
  // Starts invisible; refresh() fades the banner in once the game is over, and cleanUp() hides it
  // again for the next game.
  _game_over_icon->setAlpha(0.0f);

  _tooltips = SysAllocation::create<TooltipManager>();
  _target_mark = SysAllocation::create<DropTargetMark>(_application);
  _board_layer = SysAllocation::create<GphLayerCache>();
  _cash_register_sound = SndSoundEffect::instance("cash_register.ogg");
  return 0;
}

// ---------------------------------------------------------------------------
// Life cycle

void GameWindow::startNewGame(Profile* profile, tr_skill_level_type skill) {
  // Leaves the score, the game-over flags, the board and the undo snapshot alone: they must
  // already be as the constructor or cleanUp() left them.
  _profile = profile;
  _level = 1;
  _skill_level = skill;
  _idle_time = 0;
  _wardrobe->selectItems(1, skill, _remaining_outfits);
  _current_item_index = _wardrobe->selectNextItem();
  _jukebox->playMusic();
  _jukebox->playStartGameVoice();
  // Pairs with enterGameOver(), which disables the button; without this a game begun after a lost
  // one would have no hints.
  _hint_button->enable();
  _game_in_progress = true;
}

void GameWindow::resume() {
  // Back from the menu: whatever was carried went back when the screen was left.
  abandonDrag();
  _jukebox->resumeMusic();
}

void GameWindow::reset() { cleanUp(); }

// Brings the window back to its state before a game, but keeps the wardrobe, the dolls and the
// shelves themselves. loadGame() relies on this to get an empty board to fill, and has to set the
// profile afterwards because it is dropped here.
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
  deleteEffects();
  // clear() and not hide(): hide() would let a running refusal go on shaking over the emptied
  // board.
  _target_mark->clear();
  _selection->reset();
  for (Shelf* shelf : _shelves) shelf->clear(true);
  for (Doll* doll : _dolls) doll->clear(true);
  return 0;
}

// Swaps in a new catalog, also in the middle of a game. What stands on dolls and shelves, the
// score and the outfits still to do stay as they are.
void GameWindow::reloadWardrobe() {
  if (_wardrobe == nullptr) return;
  // The carried item may belong to the wardrobe deleted next, so the carry has to end while that
  // item still exists.
  abandonDrag();
  delete _wardrobe;
  _wardrobe = SysAllocation::create<Wardrobe>(*this);
  if (!_game_in_progress) return;
  // Item numbers belong to the old catalog: the level is dealt again, and
  // neither a held-back item nor the undo snapshot may point into it.
  int outfits_required = 0;
  // A local takes the place of the outfit count here, so the player's own _remaining_outfits is
  // not touched by dealing the level again.
  _wardrobe->selectItems(_level, _skill_level, outfits_required);
  _queued_item_index = -1;
  delete _saved_state;
  _saved_state = nullptr;
  // With no outfits left the level-up is showing and no item is on offer, so none is drawn.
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
  // The button's release goes to whoever has the focus now: the carried
  // item goes back rather than stay glued to the pointer.
  abandonDrag();
  _paused = true;
  // The Control key's release goes to whoever has the focus now.
  _ctrl_down = false;
  _jukebox->pauseMusic();
  _jukebox->pauseVoiceover();
}

void GameWindow::minimized() {
  abandonDrag();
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
  // The selection keys come first and swallow what they know; only Escape (27) means anything
  // after them.
  if (selectionKeyPressed(key)) return;
  if (key != 27) return;
  if (_dragging) {
    // Escape puts a carried item back; the next one leaves the screen.
    abandonDrag();
    return;
  }
  if (!_game_over) {
    leaveScreen();
    return;
  }
  // Skip the rest of the banner: the next frame ends the game.
  _jukebox->stopMusic(0);
  // Both values are needed: refresh() counts the hold time only once the banner is fully opaque,
  // and ends the game when the time goes above the hold, which the next frame's elapsed time
  // brings about.
  _game_over_icon->setAlpha(1.0f);
  _game_over_time = GAME_OVER_HOLD_MS;
}

void GameWindow::leaveScreen() {
  abandonDrag();
  _jukebox->pauseMusic();
  // Keys released on another screen never reach this one.
  _ctrl_down = false;
  _application.onGameWindowClosed();
}

void GameWindow::extendedKeyPressed(std_extended_key_type key) {
  // Only remembered here. leftMouseButtonPressed() reads the flag to treat a Control click as a
  // right click, and it is cleared whenever the screen loses the keys, or a release missed
  // elsewhere would leave it stuck.
  if (key == STD_KEY_CTRL) _ctrl_down = true;
  switch (key) {
    case STD_KEY_LEFT:
      moveSelection(PlaySelection::DIRECTION_LEFT);
      break;
    case STD_KEY_RIGHT:
      moveSelection(PlaySelection::DIRECTION_RIGHT);
      break;
    case STD_KEY_UP:
      moveSelection(PlaySelection::DIRECTION_UP);
      break;
    case STD_KEY_DOWN:
      moveSelection(PlaySelection::DIRECTION_DOWN);
      break;
    default:
      break;
  }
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
      // One hint at a time: a second click does nothing until refresh() has deleted the finished
      // one.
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
      // The item on offer counts as a good move if a shelf is free to take it, even when no doll
      // can wear it. A shelved item must have a use, as it already lies on a shelf.
      if (current != nullptr && (empty_shelf || canUseItem(current))) candidates.push_back(current);
      if (candidates.empty()) break;
      // Picks at random among the possible moves, so repeated hints can point at different items.
      Item* chosen = candidates.size() > 1 ? candidates[rand() % candidates.size()] : candidates.front();
      // Centres the hint over the item: an item at x 400 with a half width of 30 has its middle at
      // 430, and the hint starts half its own width to the left of that.
      _hint = SysAllocation::create<Hint>("hint.png", 0, 0,
                                          chosen->getX() + chosen->getHalfWidth() - Hint::WIDTH / 2.0,
                                          Hint::TOP_Y, Hint::WIDTH, Hint::HEIGHT);
      break;
    }
    default:
      return;
  }
  // Unlights all three after a handled click. An unknown id has returned before this.
  for (UiButton* button : {_hint_button, _undo_button, _menu_button}) button->highlight(false);
}

// ---------------------------------------------------------------------------
// Playing with the keys or a pad: the selection points where the mouse
// would, and every pick-up and drop goes through the mouse's own steps.

bool GameWindow::selectionKeyPressed(char key) {
  switch (key) {
    case 13:
    case ' ':
      selectionActivated();
      return true;
    case 'w':
    case 'W':
      moveSelection(PlaySelection::DIRECTION_UP);
      return true;
    case 'a':
    case 'A':
      moveSelection(PlaySelection::DIRECTION_LEFT);
      return true;
    case 's':
    case 'S':
      moveSelection(PlaySelection::DIRECTION_DOWN);
      return true;
    case 'd':
    case 'D':
      moveSelection(PlaySelection::DIRECTION_RIGHT);
      return true;
    case 'h':
    case 'H':
      pressButtonByKey(_hint_button, HINT_BUTTON_ID);
      return true;
    case 'u':
    case 'U':
      pressButtonByKey(_undo_button, UNDO_BUTTON_ID);
      return true;
    case 't':
    case 'T':
      showSelectionTooltip();
      return true;
    default:
      return false;
  }
}

void GameWindow::joystickFunctionPressed(std_joystick_function_type function) {
  switch (function) {
    case STD_JOYSTICK_LEFT:
      moveSelection(PlaySelection::DIRECTION_LEFT);
      break;
    case STD_JOYSTICK_RIGHT:
      moveSelection(PlaySelection::DIRECTION_RIGHT);
      break;
    case STD_JOYSTICK_UP:
      moveSelection(PlaySelection::DIRECTION_UP);
      break;
    case STD_JOYSTICK_DOWN:
      moveSelection(PlaySelection::DIRECTION_DOWN);
      break;
    case PAD_PICK_BUTTON:
      selectionActivated();
      break;
    case PAD_BACK_BUTTON:
    case PAD_MENU_BUTTON:
      // Back: a carry goes back, else the menu, as Escape does.
      keyPressed(27);
      break;
    case PAD_HINT_BUTTON:
      pressButtonByKey(_hint_button, HINT_BUTTON_ID);
      break;
    case PAD_UNDO_BUTTON:
      pressButtonByKey(_undo_button, UNDO_BUTTON_ID);
      break;
    case PAD_TOOLTIP_BUTTON:
      showSelectionTooltip();
      break;
    default:
      break;
  }
}

void GameWindow::pressButtonByKey(UiButton* button, int id) {
  // Whatever a click could not reach is out of reach of the key too: a
  // disabled button, or Hint while an item is carried.
  if (!button->isEnabled() || !button->isVisible()) return;
  // Undo is let through during a carry because undo() itself puts the carried item back before it
  // changes the board.
  if (_dragging && id != UNDO_BUTTON_ID) return;
  buttonClick(id);
}

// Counts as activity, so the impatient voice waits. A carry made with the keys moves along with
// the selection; one made with the mouse stays at the pointer.
void GameWindow::moveSelection(PlaySelection::direction_type direction) {
  _idle_time = 0;
  _selection->move(direction);
  if (_selection->isCarrying()) moveCarryToSelection();
}

// Finds the item at the selected place, or null at a doll, an empty shelf or a slot with nothing
// on offer. source is set only for a shelf, and is null for the slot.
Item* GameWindow::selectedItem(Shelf*& source) const {
  source = nullptr;
  const PlaySelection::place_type place = _selection->getPlace();
  if (place.kind == PlaySelection::PLACE_SLOT) return _remaining_outfits > 0 ? getCurrentItem() : nullptr;
  if (place.kind != PlaySelection::PLACE_SHELF) return nullptr;
  auto it = _shelves.begin();
  // place.index counts from the front of _shelves, so the selection must number the shelves in the
  // same order as the list.
  std::advance(it, place.index);
  if (it == _shelves.end()) return nullptr;
  source = *it;
  return source->getItem();
}

// One key does both halves of a move: with empty hands it presses on the selected item, and with a
// carry of its own it lets go at the selected place. Both go through the mouse handlers, so the
// rules are the same.
void GameWindow::selectionActivated() {
  _selection->show();
  if (_dragging) {
    if (!_selection->isCarrying()) return;  // the mouse's carry is the mouse's
    double x = 0.0, y = 0.0;
    selectionCarryPoint(x, y);
    leftMouseButtonReleased(x, y);
    return;
  }
  if (_game_over || _remaining_outfits == 0) {
    // As a click does: the banner ends, the level-up waits.
    if (_game_over) _game_over_time = GAME_OVER_HOLD_MS;
    return;
  }
  // Nothing to pick up at a doll or an empty shelf: the selection only shows.
  Shelf* source = nullptr;
  Item* item = selectedItem(source);
  if (item == nullptr) return;
  // Presses in the middle of the item. getY() is its top edge and y grows upwards, so half the
  // height is subtracted.
  leftMouseButtonPressed(item->getX() + item->getWidth() / 2.0, item->getY() - item->getHeight() / 2.0);
  // The press may not have lifted this item: with Control held it shows a tooltip instead, and the
  // item on offer is tried before the shelves. Only a carry of the chosen item is handed to the
  // selection.
  if (!_dragging || _dragged_item != item) return;
  // Marks the carry as the keys' own, so that mouseMoved() can cancel it and moveSelection() can
  // drag it along. clearDragState() takes the mark off again.
  _selection->setCarrying(true);
  moveCarryToSelection();
}

void GameWindow::moveCarryToSelection() {
  double x = 0.0, y = 0.0;
  selectionCarryPoint(x, y);
  moveCarry(x, y);
}

void GameWindow::selectionCarryPoint(double& x, double& y) const {
  double left = 0.0, top = 0.0, width = 0.0, height = 0.0;
  const PlaySelection::place_type place = _selection->getPlace();
  PlaySelection::box(place, left, top, width, height);
  // DropDecision wants a window it may change, but only its const methods are called here, so the
  // cast does not break this method's const.
  DropDecision drop(const_cast<GameWindow&>(*this));
  // The aim may stand off the pointer (scissors aim with a corner): the
  // pointer goes where the aim lands on the place.
  double shift_x = 0.0, shift_y = 0.0;
  // Asking for the aim of a pointer at (0, 0) gives the distance between the two. If the aim lands
  // at (-20, 15), the pointer is put 20 to the right of and 15 below the middle of the place, and
  // the aim falls on the middle.
  drop.targetPoint(0.0, 0.0, shift_x, shift_y);
  x = left + width / 2.0 - shift_x;
  y = top - height / 2.0 - shift_y;
  if (place.kind != PlaySelection::PLACE_DOLL || _dragged_item == nullptr) return;
  // On a doll, the first height where the drop would work: scissors, bleach
  // and the card act on what is at the pointer.
  for (double from_top : {0.5, 0.1, 0.37, 0.64, 0.9}) {
    // On a doll with its top at 400 and a height of 200, the aim tries y 300, 380, 326, 272 and
    // 220 in turn. The middle comes first; if no height works, the point stays at the middle,
    // where the drop will be refused.
    const double px = left + width / 2.0 - shift_x;
    const double py = top - height * from_top - shift_y;
    Shelf* shelf = nullptr;
    Doll* doll = nullptr;
    drop.aim(px, py, shelf, doll);
    // The point must also aim at a doll and not at a shelf, because aim() prefers a shelf and the
    // release would then follow that instead.
    if (shelf == nullptr && doll != nullptr && drop.wouldSucceed(nullptr, doll, px, py)) {
      x = px;
      y = py;
      return;
    }
  }
}

void GameWindow::showSelectionTooltip() {
  if (_dragging) return;
  _selection->show();
  double left = 0.0, top = 0.0, width = 0.0, height = 0.0;
  PlaySelection::box(_selection->getPlace(), left, top, width, height);
  Shelf* source = nullptr;
  // Uses the item's own middle where there is one, since rightMouseButtonPressed() shows colors
  // only for a point inside the item. A doll or an empty place is asked at the middle of its box.
  if (Item* item = selectedItem(source)) {
    rightMouseButtonPressed(item->getX() + item->getWidth() / 2.0, item->getY() - item->getHeight() / 2.0);
  } else {
    rightMouseButtonPressed(left + width / 2.0, top - height / 2.0);
  }
}

// ---------------------------------------------------------------------------
// Drawing

void GameWindow::render() {
  // Undo looks available only while there is a move to take back.
  _undo_button->setEnabled(_saved_state != nullptr);
  // The board under everything that moves changes only with a move: it is
  // drawn once, and shown from its copy while it stays the same.
  const std::vector<double> board = describeBoard();
  // The key is the full description from describeBoard(). If it matches the stored copy, that copy
  // is shown; otherwise the board is drawn piece by piece and captured under the new key.
  if (!_board_layer->drawIfCurrent(board)) {
    renderOwnPicture();
    _bag_back->render();
    for (Shelf* shelf : _shelves) {
      // A carried shelf item still belongs to its shelf until the drop succeeds. It is skipped
      // here and drawn near the end at the pointer, or it would show twice and be frozen into the
      // copy.
      if (!_dragging || shelf->getItem() != _dragged_item) shelf->renderContents();
    }
    for (Doll* doll : _dolls) doll->render();
    _board_layer->capture(board);
  }
  // The buttons lie beside the board, so they may come after it.
  renderChildren();
  char text[16];

  _target_mark->render();
  _selection->render();
  for (Item* item : _falling_items) item->render();
  for (BurstEffect* burst : _bursts) burst->render();
  for (Splash* splash : _splashes) splash->render();
  for (Clothing* piece : _bagged_clothing) piece->render();
  // The back of the bag is part of the board, the flying pieces come next and the front last, so
  // the pieces seem to drop into the bag. Changing this order would put them in front of it or
  // hide them behind it.
  _bag_front->render();

  // The counters stay readable while finished outfits fly past them.
  if (!_bagged_clothing.empty()) {
    for (UiIcon* panel : _counter_panels) panel->render();
  }
  std::snprintf(text, sizeof(text), "%d", _score);
  _score_box->setText(text);
  _score_box->render();
  std::snprintf(text, sizeof(text), "%d", _level);
  _level_box->setText(text);
  _level_box->render();

  std::snprintf(text, sizeof(text), "%d", _remaining_outfits < 0 ? 0 : _remaining_outfits);
  // Up to 9, and for a negative count shown as 0, the text is one digit and the tens box gets a
  // fixed 0. For 10 the text is "10", so the boxes get 1 and 0. The two boxes have room for counts
  // up to 99.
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
  // The item on offer is left out while it is carried, as it is drawn at the pointer by the next
  // line, and while the level-up banner is up.
  if (current != nullptr && current != _dragged_item && _remaining_outfits > 0) current->render();
  if (_dragging && _dragged_item != nullptr) _dragged_item->render();
  if (_remaining_outfits == 0) _level_up_icon->render();
  _tooltips->render();
  if (_game_over) _game_over_icon->render();
}

// Lists as numbers all that the stored board picture depends on. Whatever is added to the board
// part of render() has to be described here too, or the old copy would go on being shown after a
// change.
std::vector<double> GameWindow::describeBoard() const {
  std::vector<double> look;
  look.push_back(isVisible() ? 1.0 : 0.0);
  describeLook(look);
  _bag_back->describeLook(look);
  for (const Shelf* shelf : _shelves) {
    if (_dragging && shelf->getItem() == _dragged_item) {
      // Stands for a shelf whose item is being carried. Lifting the item changes the description,
      // so the board is drawn anew without it, and later moves of the carry leave the copy valid.
      look.push_back(-1.0);
    } else {
      shelf->describeContents(look);
    }
  }
  for (const Doll* doll : _dolls) doll->describeLook(look);
  return look;
}

// ---------------------------------------------------------------------------
// Per frame

void GameWindow::refresh(unsigned int elapsed_ms) {
  const double dt = elapsed_ms / 1000.0;
  if (_game_over) {
    const float alpha = _game_over_icon->getAlpha();
    if (alpha < 1.0f) {
      // Gains 0.5 a second, so the banner takes two seconds from invisible to opaque, and only
      // then does the hold time begin.
      _game_over_icon->setAlpha(std::min(1.0f, alpha + static_cast<float>(0.5 * dt)));
    } else {
      _game_over_time += elapsed_ms;
      if (_game_over_time > GAME_OVER_HOLD_MS) {
        _game_in_progress = false;
        // A finished game leaves no save file behind, so it cannot be taken up again from its last
        // save.
        if (_profile != nullptr) SysSystem::deleteFile(saveGamePath(_profile));
        Score* score = SysAllocation::create<Score>(_profile != nullptr ? _profile->getName() : std::string(),
                                                    _score, _level, _skill_level);
        _application.onGameOver(score, _skill_level);
        // The game has been handed over to the application, so nothing else is moved on in this
        // frame.
        return;
      }
    }
  }
  // Stands after the game-over part on purpose: the banner still fades and ends the game while
  // paused, but the board, the effects and the idle clock stop. millisecondsUntilChange() tests in
  // the same order.
  if (_paused) return;

  if (_dragging) {
    _idle_time = 0;
  } else {
    _idle_time += elapsed_ms;
    if (_idle_time > IMPATIENCE_MS) {
      _jukebox->playImpatientVoice();
      _idle_time = 0;
    }
  }

  for (auto it = _bagged_clothing.begin(); it != _bagged_clothing.end();) {
    Clothing* piece = *it;
    // Steps on before the piece is handled, so the loop stays valid if pieceLanded() takes the
    // landed piece out of the list.
    ++it;
    if (BagFlightPath::step(piece, elapsed_ms, dt)) OutfitScoring(*this).pieceLanded(piece);
  }
  refreshEffects(elapsed_ms, dt);
  _target_mark->refresh(elapsed_ms);
  _selection->refresh(elapsed_ms);
  _jukebox->update(_game_over);
  _tooltips->refresh(elapsed_ms, dt);
}

void GameWindow::refreshEffects(unsigned int elapsed_ms, double dt) {
  for (Item* item : _falling_items) item->refresh(elapsed_ms, dt);
  // getY() is the top edge and y grows upwards, so an item goes only when all of it is below the
  // bottom of the screen.
  deleteFinished(_falling_items, [](Item* item) { return item->getY() < 0.0; });
  for (CreditCard* card : _credit_cards) card->refresh(elapsed_ms, dt);
  deleteFinished(_credit_cards, [](CreditCard* card) { return card->isProcessingDone(); });
  for (BonusTag* tag : _bonus_tags) tag->refresh(elapsed_ms, dt);
  deleteFinished(_bonus_tags, [](BonusTag* tag) { return tag->isDone(); });
  for (Splash* splash : _splashes) splash->update(dt);
  deleteFinished(_splashes, [](Splash* splash) { return splash->isDone(); });
  for (BurstEffect* burst : _bursts) burst->refresh(elapsed_ms);
  deleteFinished(_bursts, [](BurstEffect* burst) { return burst->isDone(); });
  if (_hint != nullptr) {
    _hint->refresh(elapsed_ms, dt);
    if (_hint->isDone()) {
      delete _hint;
      _hint = nullptr;
    }
  }
}

// ---------------------------------------------------------------------------
// Board queries

Item* GameWindow::getCurrentItem() const {
  // -1 means that nothing is on offer. The item stays the wardrobe's property, so the pointer is
  // good only until reloadWardrobe() replaces the wardrobe.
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

// Compares pointers, not looks. Called with null it would return the first empty shelf, so callers
// who mean an item have to rule out null first.
Shelf* GameWindow::findShelf(Item* item) const {
  for (Shelf* shelf : _shelves) {
    if (shelf->getItem() == item) return shelf;
  }
  return nullptr;
}

Doll* GameWindow::findTargetDoll(Item* item) const {
  for (Doll* doll : _dolls) {
    if (doll->intersects(item)) return doll;
  }
  return nullptr;
}

bool GameWindow::canUseItem(Item* item) const {
  if (item == nullptr) return false;
  Clothing* piece = dynamic_cast<Clothing*>(item);
  // Anything that is not clothing counts as usable, whatever the dolls wear; only a piece of
  // clothing needs a doll that accepts it.
  if (piece == nullptr) return true;
  for (Doll* doll : _dolls) {
    if (doll->canAcceptClothing(piece) == Doll::ACCEPTED) return true;
  }
  return false;
}

bool GameWindow::isIdenticalItemShelved(Item* item) const {
  return item != nullptr && findShelf(item) != nullptr;
}

// Similar means the same type of clothing with at least one color in common; the same object
// counts as well. Items other than clothing are never similar.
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

// Returns the part of the doll at the point if a new piece could go there, else -1. The part
// numbers are clothing types, which is why the callers may cast the result.
int GameWindow::openRegion(const Doll* doll, double x, double y) const {
  if (doll == nullptr) return -1;
  const int region = doll->getRegion(static_cast<int>(x), static_cast<int>(y));
  // A dress fills both the top and the bottom. On a doll in a dress, a point on the top gives -1
  // although the TR_TOP place itself is empty.
  const bool dress = doll->getClothing(TR_DRESS) != nullptr;
  bool open = false;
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
  return open ? region : -1;
}

Clothing* GameWindow::findMatch(Doll* doll, double x, double y) const {
  const int region = openRegion(doll, x, y);
  if (region < 0) return nullptr;
  return _wardrobe->findMatch(static_cast<tr_clothing_type>(region), doll->getColors());
}

// The question without the choice: it shares openRegion() with findMatch(), so a preview and the
// purchase agree on what is open, but it fetches no piece.
bool GameWindow::hasMatch(const Doll* doll, double x, double y) const {
  const int region = openRegion(doll, x, y);
  return region >= 0 && _wardrobe->hasMatch(static_cast<tr_clothing_type>(region), doll->getColors());
}

// ---------------------------------------------------------------------------
// Drag and drop: picking up, carrying and letting go. What each drop does
// to the board is DropDecision's.

void GameWindow::leftMouseButtonPressed(double x, double y) {
  // A press while carrying means the release never came (it went to another
  // window): that carry ends as a miss before this press counts.
  abandonDrag();
  if (_remaining_outfits == 0) return;
  if (_game_over) {
    _game_over_time = GAME_OVER_HOLD_MS;
    return;
  }
  // A Control click is a right click. The check stands before the idle clock and the tooltips are
  // touched, and no carry starts.
  if (_ctrl_down) {
    rightMouseButtonPressed(x, y);
    return;
  }
  _idle_time = 0;
  _tooltips->clear();

  Item* item = getCurrentItem();
  Shelf* source = nullptr;
  // The item on offer is tried before the shelves, so it wins where the two overlap.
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
  _drag_source_shelf = source;
  // Keeps the item under the same spot of the pointer. Pressed at (110, 190) on an item at (100,
  // 200), the offset is (10, -10); with the pointer at (310, 290) the item stands at (300, 300).
  _grab_offset_x = x - item->getX();
  _grab_offset_y = y - item->getY();
  // Where the item goes back to after a refused drop. backupState() stores it too, because undo()
  // may have to put a shelf item there.
  _drag_start_x = item->getX();
  _drag_start_y = item->getY();
  _press_x = x;
  _press_y = y;
  _moved_away = false;
  // Marks the item as under way while its shelf still holds it. A snapshot taken during the drop
  // copies this mark, and undo() uses it to tell which shelf the move started from.
  item->shelve(false);
  showDropTarget(x, y);
}

void GameWindow::mouseMoved(double x, double y) {
  // The window reports a motion now and then where the pointer stayed put.
  const bool moved = x != _last_mouse_x || y != _last_mouse_y;
  _last_mouse_x = x;
  _last_mouse_y = y;
  if (moved && _selection->isVisible()) {
    // The mouse takes over: a carry made with the keys goes back first.
    _selection->hide();
    if (_selection->isCarrying()) abandonDrag();
  }
  // Does nothing if the carry was just ended above, since moveCarry() returns when nothing is
  // dragged.
  moveCarry(x, y);
}

// Shared by the mouse and the key selection, so both move the item, count as leaving the press
// point and update the frame in the same way.
void GameWindow::moveCarry(double x, double y) {
  if (!_dragging || _dragged_item == nullptr) return;
  ++_drag_moves;
  noteDistance(x, y);
  _dragged_item->setX(x - _grab_offset_x);
  _dragged_item->setY(y - _grab_offset_y);
  // A release over a button puts the item back, so no button lights up.
  for (UiButton* button : {_hint_button, _undo_button, _menu_button}) button->highlight(false);
  showDropTarget(x, y);
}

void GameWindow::noteDistance(double x, double y) {
  // Never goes back to false during a carry. From a press at (100, 100), (102, 103) is about 3.6
  // pixels away and still a click, while (103, 103) is about 4.2 and a drop, even if the pointer
  // then returns.
  if (std::hypot(x - _press_x, y - _press_y) > CLICK_DISTANCE_PX) _moved_away = true;
}

bool GameWindow::isOverControl(double x, double y) const {
  for (const UiControl* control :
       std::initializer_list<const UiControl*>{_hint_button, _undo_button, _menu_button, _score_box,
                                               _level_box, _outfits_tens_box, _outfits_units_box}) {
    if (control != nullptr && control->isAtCoordinate(x, y)) return true;
  }
  return false;
}

void GameWindow::showDropTarget(double x, double y) {
  // Hidden first, so each early return below leaves no old frame standing.
  _target_mark->hide();
  if (!_dragging || _dragged_item == nullptr || isOverControl(x, y)) return;
  DropDecision drop(*this);
  Shelf* shelf = nullptr;
  Doll* doll = nullptr;
  drop.aim(x, y, shelf, doll);
  // A full shelf is marked only when the item acts on what it holds.
  if (shelf != nullptr && shelf->getItem() == _dragged_item) return;
  if (shelf == nullptr && doll == nullptr) return;
  const DropTargetMark::look_type look =
      drop.wouldSucceed(shelf, doll, x, y) ? DropTargetMark::LOOK_ACCEPTED : DropTargetMark::LOOK_REFUSED;
  if (shelf != nullptr) {
    _target_mark->show(look, DropTargetMark::TARGET_SHELF, shelf->getLeft(), shelf->getTop());
  } else {
    _target_mark->show(look, DropTargetMark::TARGET_DOLL, doll->getLeft(), doll->getTop());
  }
}

// Settles a carry in a fixed order: a click, then a control, a shelf, a doll and last empty space.
// The first that fits decides, so a button lying over a target keeps the item from landing there.
void GameWindow::leftMouseButtonReleased(double x, double y) {
  if (!_dragging) {
    if (_ctrl_down) rightMouseButtonReleased(x, y);
    return;
  }
  // Measured at the release as well, because a quick flick may bring no motion event between press
  // and release.
  noteDistance(x, y);
  // Cleared before the drop and set by endFailedDragAndDrop(), so after the drop it tells whether
  // the move failed.
  _drop_refused = false;
  DropDecision drop(*this);
  Shelf* shelf = nullptr;
  Doll* doll = nullptr;
  drop.aim(x, y, shelf, doll);
  if (!_moved_away) {
    SYS_LOG("Player let go where the item was picked up");
    endFailedDragAndDrop();
  } else if (isOverControl(x, y)) {
    // Undo, Menu and the counters are no place to put an item.
    SYS_LOG("Player dropped item on a button or counter");
    endFailedDragAndDrop();
  } else if (shelf != nullptr) {
    SYS_LOG("Player dropped item on shelf " << shelf->getId());
    drop.dropOnShelf(shelf, x, y);
    // Only a shelf holding another item shakes. Putting an item back on its own shelf is no
    // refusal the player needs to see.
    if (_drop_refused && shelf->getItem() != nullptr && shelf->getItem() != _dragged_item)
      _target_mark->refuse(DropTargetMark::TARGET_SHELF, shelf->getLeft(), shelf->getTop());
  } else if (doll != nullptr) {
    SYS_LOG("Player dropped item on doll");
    drop.dropOnDoll(doll, x, y);
    if (_drop_refused) _target_mark->refuse(DropTargetMark::TARGET_DOLL, doll->getLeft(), doll->getTop());
  } else {
    SYS_LOG("Player dropped item in middle of nowhere");
    endFailedDragAndDrop();
  }
  // Comes after refuse(), which is fine: it hides the standing frame only, and the refusal runs on
  // by its own clock.
  clearDragState();
  if (_ctrl_down) rightMouseButtonReleased(x, y);
}

// Ends a move that changed the board. An item from a shelf only empties that shelf and the item on
// offer stays; an item from the slot makes room for the next one. consumed is passed on to the
// shelf and plays no part for the slot.
void GameWindow::endSuccessfulDragAndDrop(bool consumed) {
  if (_drag_source_shelf != nullptr) {
    SYS_LOG("Removing item from original shelf " << _drag_source_shelf->getId());
    _drag_source_shelf->clear(consumed);
    _drag_source_shelf = nullptr;
    return;
  }
  SYS_LOG("Reset original wardrobe item");
  if (_dragged_item != nullptr) {
    // The wardrobe's item goes back to the slot even though it was used. undo() restores only its
    // number, not its position, so it must already stand in the right place.
    _dragged_item->setPosition(_drag_start_x, _drag_start_y, DEPTH);
    _dragged_item->shelve(true);
  }
  // An item held back by undo() comes before a new draw, so taking a move back does not change
  // what is dealt next.
  if (_queued_item_index >= 0) {
    _current_item_index = _queued_item_index;
    _queued_item_index = -1;
  } else {
    _current_item_index = _wardrobe->selectNextItem();
  }
  // Tested only here, after a new item has come up. A move from a shelf has returned above, having
  // just freed that shelf.
  if (isGameOver()) enterGameOver();
}

void GameWindow::endFailedDragAndDrop() {
  SYS_LOG("Terminating failed drag and drop");
  _drop_refused = true;
  if (_dragged_item == nullptr) return;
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
  _press_x = _press_y = 0.0;
  _moved_away = false;
  _target_mark->hide();
  _selection->setCarrying(false);
}

// Harmless when nothing is carried, so it can be called before any change of screen or board.
void GameWindow::abandonDrag() {
  if (!_dragging) return;
  // Has to run before clearDragState(), which zeroes the start position and forgets the item.
  endFailedDragAndDrop();
  clearDragState();
}

void GameWindow::enterGameOver() {
  _game_over = true;
  _game_over_time = 0;
  _jukebox->stopMusic(MUSIC_FADE_MS);
  _jukebox->playGameOverVoice();
  // Without a snapshot render() keeps the Undo button disabled, so a lost game cannot be taken
  // back.
  delete _saved_state;
  _saved_state = nullptr;
  _hint_button->disable();
  _undo_button->disable();
}

void GameWindow::rightMouseButtonPressed(double x, double y) {
  if (_dragging || _remaining_outfits == 0) return;
  Clothing* current = dynamic_cast<Clothing*>(getCurrentItem());
  // Asks the item on offer first, then the shelf, then the doll. Bleach and other tools fail the
  // cast and show nothing; a point on a shelf but beside its piece goes on to the doll test.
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

void GameWindow::completeOutfit(Doll* doll) { OutfitScoring(*this).completeOutfit(doll); }

void GameWindow::finishOutfit(Doll* doll) {
  if (doll != nullptr) OutfitScoring(*this).fillOutfit(*doll);
}

bool GameWindow::isGameOver() const { return OutfitScoring::isGameOver(*this); }

void GameWindow::levelUp() { OutfitScoring(*this).levelUp(); }

// ---------------------------------------------------------------------------
// Undo

void GameWindow::backupState() {
  int score = _score;
  // Adds the points of the pieces still flying to the bag. undo() deletes those pieces, so they
  // could not bring their points in later: a score of 500 with two pieces of 50 in the air is
  // saved as 600.
  for (Clothing* piece : _bagged_clothing) score += piece->getPoints();
  // There is one snapshot, so each move replaces the last one and only the latest move can be
  // undone.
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

  // Snapshot and board list their dolls in the same order. Each doll is overwritten in place, so
  // pointers to the board's dolls stay valid; the shelves below are treated the same way.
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
  // The undone move came from the slot. If item 12 was placed and 30 was dealt after it, 12
  // returns to the slot and 30 waits in the queue. This must run before _current_item_index is
  // overwritten below; after a move from a shelf the item on offer had not changed, so nothing is
  // queued.
  if (!shelf_item_restored) _queued_item_index = _current_item_index;

  _score = _saved_state->getScore();
  _level = _saved_state->getLevel();
  _remaining_outfits = _saved_state->getRemainingOutfits();
  _current_item_index = _saved_state->getCurrentItem();
  _consecutive_completed_outfits = _saved_state->getConsecutiveCompletedOutfits();
  deleteEffects();
  _target_mark->clear();
  // The charge is taken from the restored score and stops at zero: 250 becomes 150, and 60 becomes
  // 0.
  _score = std::max(0, _score - UNDO_CHARGE);
  // Added after deleteEffects(), which would have removed this tag along with the others.
  _bonus_tags.push_back(SysAllocation::create<BonusTag>("bonus_tags.pcx", 414, 0, 75.0, 100.0, 46, 30));
  delete _saved_state;
  _saved_state = nullptr;
}

void GameWindow::addBurst(const std::string& image, double x, double y) {
  _bursts.push_back(SysAllocation::create<BurstEffect>(_application, image, x, y));
}

void GameWindow::deleteEffects() {
  deleteAll(_bursts);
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
  // Runs before the file is opened, because SavedGameFile writes the window as it stands at that
  // moment.
  OutfitScoring(*this).finishWonLevel();
  const std::string path = saveGamePath(profile);
  // Replaced as a whole, so a failed write never destroys the previous game.
  bool opened = false;
  const int written = AtomicFile::write(path, [this, &path, &opened](std::ofstream& out) {
    // Set once the writer is called, so a failed result can be logged either as a file that did
    // not open or as one that could not be written.
    opened = true;
    SYS_LOG("Writing save game file: " << path);
    return SavedGameFile::write(out, *this);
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

// Reads the file into scratch shelves and dolls first. Each failure returns -1 before the running
// game is touched; the real board is replaced only when the whole file has been parsed.
int GameWindow::loadGame(Profile* profile) {
  if (profile == nullptr) {
    SYS_LOG("ERROR! No player to load the game for");
    return -1;
  }
  const std::string path = saveGamePath(profile);
  std::list<Shelf*> scratch_shelves;
  std::list<Doll*> scratch_dolls;
  buildShelves(scratch_shelves);
  buildDolls(scratch_dolls);
  SavedGameFile file(scratch_shelves, scratch_dolls);
  const int opened = file.open(path);
  if (opened == SavedGameFile::MISSING) {
    SYS_LOG("Failed to open save game file for read: " << path);
    return -1;
  }
  SYS_LOG("Reading save game file: " << path);
  if (opened != 0) {
    SYS_LOG("ERROR! Save game file is not a plain file, cannot be read or is too big, not loaded: " << path);
    return -1;
  }
  if (file.parse() != 0) {
    SYS_LOG("ERROR! Save game file is damaged or truncated, not loaded: " << path);
    return -1;
  }

  // From here on nothing returns early, so the old game can go. The profile is set further down
  // because this call resets it.
  cleanUp();
  _level = file.getLevel();
  _skill_level = static_cast<tr_skill_level_type>(file.getSkill());
  int outfits_required = 0;
  _wardrobe->selectItems(_level, _skill_level, outfits_required);
  Item* current = file.getCurrentItem();
  // The save names an item, while the window works with the wardrobe's numbers, so the level is
  // dealt first and the number looked up after that. A save without a current item falls back to
  // number 0.
  _current_item_index = current != nullptr ? _wardrobe->getIndexOfItem(current) : 0;
  _score = file.getScore();
  _remaining_outfits = file.getRemainingOutfits();
  auto saved_shelf = file.getShelves().begin();
  for (Shelf* shelf : _shelves) *shelf = **saved_shelf++;
  auto saved_doll = file.getDolls().begin();
  for (Doll* doll : _dolls) *doll = **saved_doll++;
  SYS_LOG("Saved game file read. Resuming game...");

  _profile = profile;
  _idle_time = 0;
  _jukebox->playMusic();
  _game_in_progress = true;
  // Before the game-over test, as enterGameOver() disables the button again if the loaded board is
  // already lost.
  _hint_button->enable();
  if (isGameOver()) {
    enterGameOver();
  } else {
    _jukebox->playStartGameVoice();
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Frames

unsigned int GameWindow::millisecondsUntilChange() const {
  // Returns how long the picture can stay as it is; 0 asks for a new frame at once. The base class
  // gives the first limit and the cases below can only shorten it.
  unsigned int due = UiWindow::millisecondsUntilChange();
  if (_game_over) {
    if (_game_over_icon->getAlpha() < 1.0f) return 0;
    // refresh() ends the game once the hold time is passed.
    due = std::min(due, _game_over_time > GAME_OVER_HOLD_MS ? 0u : GAME_OVER_HOLD_MS + 1 - _game_over_time);
  }
  // refresh() stops at the same point while paused, so the moving things below need no frames
  // then.
  if (_paused) return due;
  // Whatever refresh() animates needs a test here, or it would stand still until something else
  // caused a frame.
  if (_dragging || !_bagged_clothing.empty() || !_falling_items.empty() || !_credit_cards.empty() ||
      !_bonus_tags.empty() || !_splashes.empty() || !_bursts.empty() || _hint != nullptr ||
      _target_mark->isMoving() || _selection->isMoving())
    return 0;
  if (!_tooltips->getColors().empty()) {
    // Rounded up so that the wake-up does not come too early: 0.0004 seconds left is 0.4 ms and
    // gives 1, not 0.
    const double left_ms = std::ceil(_tooltips->getTimeLeft() * 1000.0);
    due = std::min(due, left_ms <= 0.0 ? 0u : static_cast<unsigned int>(left_ms));
  }
  return due;
}
