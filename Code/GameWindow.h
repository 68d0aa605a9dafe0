#ifndef GAME_WINDOW_H
#define GAME_WINDOW_H

#include <list>
#include <string>
#include <vector>

#include "PlaySelection.h"
#include "SavedGameFile.h"
#include "TrendoraTypes.h"
#include "UiWindow.h"

class BonusTag;
class BurstEffect;
class Clothing;
class CreditCard;
class Doll;
class DropTargetMark;
class GameFont;
class GameState;
class GphAnimatedTexture;
class GphLayerCache;
class GphRect;
class Hint;
class Item;
class Jukebox;
class Profile;
class Shelf;
class SndSoundEffect;
class Splash;
class TooltipManager;
class TrendoraApplication;
class UiButton;
class UiIcon;
class UiTextBox;
class Wardrobe;

// The play screen: ten dolls, six shelves, the item slot, the shopping bag,
// the score displays, the three buttons and every short-lived effect of one
// game. Input arrives through the window's handlers, time through refresh.
// What a drop does, the scoring and the level end, the flight into the bag
// and the saved game's layout live in their own classes (DropDecision,
// OutfitScoring, BagFlightPath, SavedGameFile); the first two work on the
// screen's state directly.
class GameWindow : public UiWindow {
  friend class DropDecision;
  friend class OutfitScoring;

 public:
  // Control ids of the buttons.
  static constexpr int HINT_BUTTON_ID = 2;
  static constexpr int UNDO_BUTTON_ID = 3;
  static constexpr int MENU_BUTTON_ID = 4;

  // Pad buttons, numbered as a common pad reports them: A picks up and drops,
  // B goes back, X and Y are Hint and Undo, the right shoulder shows the
  // tooltip and Start the menu.
  static constexpr std_joystick_function_type PAD_PICK_BUTTON = STD_JOYSTICK_BUTTON_0;
  static constexpr std_joystick_function_type PAD_BACK_BUTTON = STD_JOYSTICK_BUTTON_1;
  static constexpr std_joystick_function_type PAD_HINT_BUTTON = STD_JOYSTICK_BUTTON_2;
  static constexpr std_joystick_function_type PAD_UNDO_BUTTON = STD_JOYSTICK_BUTTON_3;
  static constexpr std_joystick_function_type PAD_TOOLTIP_BUTTON = STD_JOYSTICK_BUTTON_5;
  static constexpr std_joystick_function_type PAD_MENU_BUTTON = STD_JOYSTICK_BUTTON_7;

  // Sizes of the random filler blocks around a saved game.
  static constexpr int SAVE_LEADING_FILLER = SavedGameFile::LEADING_FILLER;
  static constexpr int SAVE_TRAILING_FILLER = SavedGameFile::TRAILING_FILLER;
  // Depth of every sprite on this screen.
  static constexpr double DEPTH = -10.0;

  explicit GameWindow(TrendoraApplication& application);
  virtual ~GameWindow();

  void render() override;
  void refresh(unsigned int elapsed_ms) override;
  // 0 while anything on the board moves; else the next timed change.
  unsigned int millisecondsUntilChange() const override;
  void keyPressed(char key) override;
  void keyReleased(char) override {}
  void extendedKeyPressed(std_extended_key_type key) override;
  void extendedKeyReleased(std_extended_key_type key) override;
  void joystickFunctionPressed(std_joystick_function_type function) override;
  void mouseMoved(double x, double y) override;
  void leftMouseButtonPressed(double x, double y) override;
  void leftMouseButtonReleased(double x, double y) override;
  void rightMouseButtonPressed(double x, double y) override;
  void rightMouseButtonReleased(double, double) override {}
  void buttonClick(int id) override;
  // While an item is carried every button event is the carry's, wherever
  // the pointer is: a release over a button must not click it.
  bool holdsPointer() const override { return _dragging; }
  void activated() override;
  void deactivated() override;
  void minimized() override;
  void restored() override;

  int initialize();
  void startNewGame(Profile* profile, tr_skill_level_type skill);
  void resume();
  bool isGameInProgress() const { return _game_in_progress; }
  void reset();
  int cleanUp();
  void reloadWardrobe();
  void setVoicesOn(bool on);
  void setVoiceVolume(int volume);

  // The saved game of a profile: 0, or -1 (logged) when the file cannot be
  // written, or cannot be opened or is damaged when read; a refused file
  // leaves the screen as it was.
  int saveGame(Profile* profile);
  int loadGame(Profile* profile);
  // "<application directory>/<profile's save game name>".
  static std::string saveGamePath(const Profile* profile);

  // Undo snapshot.
  void backupState();
  void undo();

  // Board queries (the dealer asks the first three).
  Doll* findDoll(double x, double y) const;
  Shelf* findShelf(double x, double y) const;
  Shelf* findShelf(Item* item) const;
  Doll* findTargetDoll(Item* item) const;
  bool canUseItem(Item* item) const;
  bool isIdenticalItemShelved(Item* item) const;
  bool isSimilarItemShelved(Item* item) const;
  // A piece for the doll's empty place at that height (the credit card's
  // purchase), or null; hasMatch tells whether there is one and draws nothing.
  Clothing* findMatch(Doll* doll, double x, double y) const;
  bool hasMatch(const Doll* doll, double x, double y) const;

  void endSuccessfulDragAndDrop(bool consumed);
  void endFailedDragAndDrop();

  // Outfits and levels.
  void completeOutfit(Doll* doll);
  void finishOutfit(Doll* doll);
  bool isGameOver() const;
  void levelUp();

  // State for the application and for tests.
  Profile* getProfile() const { return _profile; }
  Wardrobe* getWardrobe() const { return _wardrobe; }
  Jukebox* getJukebox() const { return _jukebox; }
  TooltipManager* getTooltips() const { return _tooltips; }
  const std::list<Doll*>& getDolls() const { return _dolls; }
  const std::list<Shelf*>& getShelves() const { return _shelves; }
  const std::list<BonusTag*>& getBonusTags() const { return _bonus_tags; }
  const std::list<Splash*>& getSplashes() const { return _splashes; }
  const std::list<BurstEffect*>& getBursts() const { return _bursts; }
  // A burst of that picture centred on (x, y): bleach and gift boxes show where they acted.
  void addBurst(const std::string& image, double x, double y);
  const std::list<CreditCard*>& getCreditCards() const { return _credit_cards; }
  const std::list<Clothing*>& getBaggedClothing() const { return _bagged_clothing; }
  const std::list<Item*>& getFallingItems() const { return _falling_items; }
  const GameState* getSavedState() const { return _saved_state; }
  const Hint* getHint() const { return _hint; }
  GphLayerCache* getBoardLayer() const { return _board_layer; }
  UiTextBox* getScoreBox() const { return _score_box; }
  UiTextBox* getLevelBox() const { return _level_box; }
  UiTextBox* getOutfitsTensBox() const { return _outfits_tens_box; }
  UiTextBox* getOutfitsUnitsBox() const { return _outfits_units_box; }
  UiButton* getHintButton() const { return _hint_button; }
  UiButton* getUndoButton() const { return _undo_button; }
  UiButton* getMenuButton() const { return _menu_button; }
  UiIcon* getLevelUpIcon() const { return _level_up_icon; }
  UiIcon* getGameOverIcon() const { return _game_over_icon; }
  // The item in the item slot, or null.
  Item* getCurrentItem() const;
  int getCurrentItemIndex() const { return _current_item_index; }
  void setCurrentItemIndex(int index) { _current_item_index = index; }
  int getQueuedItemIndex() const { return _queued_item_index; }
  int getLevel() const { return _level; }
  tr_skill_level_type getSkillLevel() const { return _skill_level; }
  int getScore() const { return _score; }
  void setScore(int score) { _score = score; }
  int getRemainingOutfits() const { return _remaining_outfits; }
  void setRemainingOutfits(int outfits) { _remaining_outfits = outfits; }
  int getConsecutiveCompletedOutfits() const { return _consecutive_completed_outfits; }
  void setConsecutiveCompletedOutfits(int count) { _consecutive_completed_outfits = count; }
  unsigned int getIdleTime() const { return _idle_time; }
  bool isGameOverShown() const { return _game_over; }
  unsigned int getGameOverTime() const { return _game_over_time; }
  bool isPaused() const { return _paused; }
  bool isCtrlDown() const { return _ctrl_down; }
  bool isDragging() const { return _dragging; }
  int getDragMoves() const { return _drag_moves; }
  Item* getDraggedItem() const { return _dragged_item; }
  Shelf* getDragSourceShelf() const { return _drag_source_shelf; }
  // The carry went further than a click from its press.
  bool hasMovedAway() const { return _moved_away; }
  const DropTargetMark* getDropTargetMark() const { return _target_mark; }
  const PlaySelection* getSelection() const { return _selection; }
  // A button or counter is under the point: no drop lands there.
  bool isOverControl(double x, double y) const;

 private:
  // Everything the board copy shows, as numbers: the background, the bag's
  // back, every shelf's item and every doll's pieces.
  std::vector<double> describeBoard() const;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // The main place at that height of the doll when it is empty, else -1.
  int openRegion(const Doll* doll, double x, double y) const;
  void clearDragState();
  void noteDistance(double x, double y);
  // The carried item follows the pointer.
  void moveCarry(double x, double y);
  // Keys and pad: true when the key is one of the selection's.
  bool selectionKeyPressed(char key);
  void moveSelection(PlaySelection::direction_type direction);
  // Picks up what the selection points at, or drops the carry there.
  void selectionActivated();
  void pressButtonByKey(UiButton* button, int id);
  void showSelectionTooltip();
  // The item at the selection (slot or shelf) and the shelf it is on.
  Item* selectedItem(Shelf*& source) const;
  // Where the pointer would stand to drop the carried item at the selection.
  void selectionCarryPoint(double& x, double& y) const;
  void moveCarryToSelection();
  // Marks what letting go at the pointer would hit, and whether it would work.
  void showDropTarget(double x, double y);
  // Escape or the menu button: the game stays in progress off screen.
  void leaveScreen();
  // The carried item goes back and the carry ends (undo while carrying).
  void abandonDrag();
  // Game over after a move: banner, music fade, no undo, no hint.
  void enterGameOver();
  // Deletes every effect and flying piece.
  void deleteEffects();
  // One frame of every live effect list; finished ones are deleted.
  void refreshEffects(unsigned int elapsed_ms, double dt);

  TrendoraApplication& _application;
  Profile* _profile;
  GphAnimatedTexture* _background_texture;
  GphRect* _background;
  Wardrobe* _wardrobe;
  Jukebox* _jukebox;
  GameFont* _font;
  GameState* _saved_state;
  UiTextBox* _score_box;
  UiTextBox* _level_box;
  UiTextBox* _outfits_tens_box;
  UiTextBox* _outfits_units_box;
  UiButton* _hint_button;
  UiButton* _undo_button;
  UiButton* _menu_button;
  // The background under the level and score counters, drawn again over
  // the outfit flights so that both counters stay readable.
  UiIcon* _counter_panels[2];
  UiIcon* _bag_back;
  UiIcon* _bag_front;
  UiIcon* _level_up_icon;
  UiIcon* _game_over_icon;
  TooltipManager* _tooltips;
  Hint* _hint;
  SndSoundEffect* _cash_register_sound;
  std::list<Doll*> _dolls;
  std::list<Shelf*> _shelves;
  std::list<BonusTag*> _bonus_tags;
  std::list<Splash*> _splashes;
  std::list<BurstEffect*> _bursts;
  std::list<CreditCard*> _credit_cards;
  int _level;
  tr_skill_level_type _skill_level;
  int _queued_item_index;
  int _current_item_index;
  int _consecutive_completed_outfits;
  int _score;
  int _remaining_outfits;
  unsigned int _idle_time;
  std::list<Clothing*> _bagged_clothing;
  std::list<Item*> _falling_items;
  bool _game_over;
  unsigned int _game_over_time;
  bool _game_in_progress;
  bool _paused;
  bool _ctrl_down;
  bool _dragging;
  int _drag_moves;
  Item* _dragged_item;
  Shelf* _drag_source_shelf;
  double _grab_offset_x, _grab_offset_y;
  double _drag_start_x, _drag_start_y;
  double _press_x, _press_y;
  bool _moved_away;
  // Set by every failed end of a drop.
  bool _drop_refused;
  DropTargetMark* _target_mark;
  // The copy of the board under everything that moves (see render()).
  GphLayerCache* _board_layer;
  PlaySelection* _selection;
  // Where the last mouse motion was: the selection hides only when it changes.
  double _last_mouse_x, _last_mouse_y;
};

#endif
