/*
 * Checks that a game can be played with keys and with a pad, from single steps of the selection up
 * to whole carries. The first tests call the selection class directly, with no window. The
 * KeyboardPlay tests send characters and arrow keys to the game window and then read back the
 * selection, the drop mark, the dragged item and the board. The PadPlay tests instead push SDL
 * events and queued stick readings through an application object, which passes them on to the
 * window. Walks begin by returning the selection to the slot, so a test can name its target
 * without knowing where the selection was.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "Bleach.h"
#include "CreditCard.h"
#include "DropTargetMark.h"
#include "GiftBox.h"
#include "Hint.h"
#include "PlaySelection.h"
#include "PlayTestSupport.h"
#include "Scissors.h"
#include "TooltipManager.h"

// Playing without a mouse: the selection walks the slot, the shelves and
// the dolls; Enter, Space or the pad's first button pick up and drop through
// the mouse's own steps, with the same marks and refusals.

namespace play_test {
namespace {

using Place = PlaySelection::place_type;
using Direction = PlaySelection::direction_type;

const Place SLOT = {PlaySelection::PLACE_SLOT, 0};
// Places count from 0 while the board helpers count from 1: shelfPlace(3) is the shelf filled by
// putOnShelf(4, ...), and dollPlace(7) is doll(8).
Place shelfPlace(int index) { return {PlaySelection::PLACE_SHELF, index}; }
Place dollPlace(int index) { return {PlaySelection::PLACE_DOLL, index}; }

// Failure messages print the place's own index, so "shelf 0" in a message is shelf 1 of the board
// helpers.
std::string describe(Place place) {
  switch (place.kind) {
    case PlaySelection::PLACE_SLOT:
      return "slot";
    case PlaySelection::PLACE_SHELF:
      return "shelf " + std::to_string(place.index);
    default:
      return "doll " + std::to_string(place.index);
  }
}

// Each row of the table gives a start, a direction and the place it must lead to. A step that has
// nowhere to go returns its own start, as with the slot to the left or shelf 5 to the right.
// Columns need not match on the way back: shelf 1 leads down to doll 1, but doll 1 leads up to
// shelf 0.
TEST(SelectionMoves, EachStepLeadsAlongItsRowOrToTheNearestPlaceOfTheNextRow) {
  const Direction L = PlaySelection::DIRECTION_LEFT, R = PlaySelection::DIRECTION_RIGHT;
  const Direction U = PlaySelection::DIRECTION_UP, D = PlaySelection::DIRECTION_DOWN;
  const struct {
    Place from;
    Direction direction;
    Place to;
  } cases[] = {
      // The top row: the slot, then the six shelves.
      {SLOT, L, SLOT},
      {SLOT, U, SLOT},
      {SLOT, R, shelfPlace(0)},
      {shelfPlace(0), L, SLOT},
      {shelfPlace(2), R, shelfPlace(3)},
      {shelfPlace(5), R, shelfPlace(5)},
      {shelfPlace(3), U, shelfPlace(3)},
      // Down from the top row: the upper doll standing nearest below.
      {SLOT, D, dollPlace(0)},
      {shelfPlace(0), D, dollPlace(1)},
      {shelfPlace(1), D, dollPlace(1)},
      {shelfPlace(2), D, dollPlace(2)},
      {shelfPlace(3), D, dollPlace(3)},
      {shelfPlace(4), D, dollPlace(4)},
      {shelfPlace(5), D, dollPlace(4)},
      // The upper dolls.
      {dollPlace(0), L, dollPlace(0)},
      {dollPlace(0), R, dollPlace(1)},
      {dollPlace(4), R, dollPlace(4)},
      {dollPlace(0), U, SLOT},
      {dollPlace(1), U, shelfPlace(0)},
      {dollPlace(2), U, shelfPlace(2)},
      {dollPlace(3), U, shelfPlace(3)},
      {dollPlace(4), U, shelfPlace(4)},
      {dollPlace(2), D, dollPlace(7)},
      // The lower dolls: no row below, none beside the ends.
      {dollPlace(5), L, dollPlace(5)},
      {dollPlace(6), L, dollPlace(5)},
      {dollPlace(8), R, dollPlace(9)},
      {dollPlace(9), R, dollPlace(9)},
      {dollPlace(9), D, dollPlace(9)},
      {dollPlace(7), U, dollPlace(2)},
      {dollPlace(5), U, dollPlace(0)},
  };
  // The neighbour is worked out from the place and direction alone, so the cases need no selection
  // object and their order does not matter.
  for (const auto& c : cases) {
    const Place to = PlaySelection::neighbour(c.from, c.direction);
    EXPECT_TRUE(to == c.to) << describe(c.from) << " direction " << c.direction << " led to " << describe(to)
                            << ", not " << describe(c.to);
  }
}

// A hidden selection spends its first move on appearing, so two moves to the right end only one
// place from the slot. Time passes only through refresh, which lets the test stop a glide at a
// chosen moment.
TEST(SelectionMoves, TheFirstPressShowsWhereTheSelectionIsAndTheFrameGlidesToTheNextPlace) {
  PlaySelection selection;
  EXPECT_FALSE(selection.isVisible());
  selection.move(PlaySelection::DIRECTION_RIGHT);
  EXPECT_TRUE(selection.isVisible());
  EXPECT_TRUE(selection.getPlace() == SLOT) << "shown, not moved";
  EXPECT_TRUE(selection.isMoving()) << "it fades in";
  selection.refresh(PlaySelection::GLIDE_MS);
  EXPECT_FALSE(selection.isMoving());
  EXPECT_DOUBLE_EQ(selection.opacity(), 1.0);

  selection.move(PlaySelection::DIRECTION_RIGHT);
  EXPECT_TRUE(selection.getPlace() == shelfPlace(0));
  // Only the left edges are kept for comparison. The other three variables are scratch,
  // overwritten by each later call that fills a box.
  double slot_left = 0, top = 0, width = 0, height = 0;
  PlaySelection::box(SLOT, slot_left, top, width, height);
  double shelf_left = 0;
  PlaySelection::box(shelfPlace(0), shelf_left, top, width, height);
  double left = 0;
  // Half the glide time must leave the frame strictly between the two left edges. The test asks
  // for no exact position, so it does not depend on how the glide is eased.
  selection.refresh(PlaySelection::GLIDE_MS / 2);
  selection.drawnBox(left, top, width, height);
  EXPECT_TRUE(selection.isMoving());
  EXPECT_GT(left, slot_left) << "half-way, the frame stands between the two places";
  EXPECT_LT(left, shelf_left);
  // Together with the half already spent this is one and a half glide times, so the frame must
  // stop at the shelf and not run past it.
  selection.refresh(PlaySelection::GLIDE_MS);
  selection.drawnBox(left, top, width, height);
  EXPECT_DOUBLE_EQ(left, shelf_left);
  EXPECT_FALSE(selection.isMoving());

  // A step against an edge changes nothing, and starts no glide.
  selection.move(PlaySelection::DIRECTION_UP);
  EXPECT_FALSE(selection.isMoving());
  selection.hide();
  EXPECT_FALSE(selection.isMoving()) << "a hidden frame never keeps the loop drawing";
  selection.reset();
  EXPECT_TRUE(selection.getPlace() == SLOT);
}

// The fixture starts with a level 6 deal and gives short names to the window's key entry points.
// The window owns the mark and the selection; these helpers only look at them.
class KeyboardPlay : public EveryPowerUpTest {
 protected:
  const DropTargetMark& mark() const { return *window->getDropTargetMark(); }
  const PlaySelection& selection() const { return *window->getSelection(); }
  // Characters and extended keys enter the window by different methods. The tests pass 13 for
  // Enter and 27 for Escape as plain characters.
  void key(char c) { window->keyPressed(c); }
  void arrow(std_extended_key_type k) { window->extendedKeyPressed(k); }
  void times(int n, std_extended_key_type k) {
    for (int i = 0; i < n; ++i) arrow(k);
  }
  // Walks to the place with the arrows from wherever the selection is.
  void walkTo(Place place) {
    arrow(STD_KEY_UP);  // shows a hidden selection
    // With the press above, these two are enough from the lower dolls: one to the upper dolls and
    // one to the top row. Spare presses stop at the edge. Seven steps left then cover the longest
    // way, six from shelf 5 to the slot.
    times(2, STD_KEY_UP);
    times(7, STD_KEY_LEFT);
    // A failed ASSERT returns from this helper only, and the calling test carries on with its next
    // line.
    ASSERT_TRUE(selection().getPlace() == SLOT);
    // The slot stands left of shelf 0, so shelf 3 takes four steps to the right.
    if (place.kind == PlaySelection::PLACE_SHELF) times(place.index + 1, STD_KEY_RIGHT);
    if (place.kind == PlaySelection::PLACE_DOLL) {
      // One step down from the slot reaches doll 0 and a second reaches doll 5. Doll 7 is
      // therefore two down and 7 % 5 = 2 to the right.
      times(place.index < 5 ? 1 : 2, STD_KEY_DOWN);
      times(place.index % 5, STD_KEY_RIGHT);
    }
    ASSERT_TRUE(selection().getPlace() == place) << describe(selection().getPlace());
  }

};

TEST_F(KeyboardPlay, ACarryMadeWithKeysIsMarkedAndDecidedAsAMouseDropIs) {
  struct Case {
    const char* what;
    // The item is made by a function because each case restarts the board first. A piece placed
    // while the table was being built would be gone by the time its case ran.
    std::function<Item*()> carried;  // placed on shelf 1
    Place target;
    bool accepted;
  } cases[] = {
      {"a hat onto a bare doll", [&] { return putOnShelf(1, piece(TR_HAT, colour)); }, dollPlace(1), true},
      {"a hat onto a doll in a hat",
       [&] {
         // Doll 2 here is the target dollPlace(1) below, so the hat meets one already worn.
         putOnDoll(2, piece(TR_HAT, colour));
         return putOnShelf(1, piece(TR_HAT, colour));
       },
       dollPlace(1), false},
      {"anything onto an empty shelf", [&] { return putOnShelf(1, piece(TR_TOP, colour)); }, shelfPlace(3),
       true},
      {"clothing onto a full shelf",
       [&] {
         putOnShelf(4, piece(TR_HAT, colour));
         return putOnShelf(1, piece(TR_TOP, colour));
       },
       shelfPlace(3), false},
      {"bleach onto a bare doll", [&] { return putOnShelf(1, powerUp<Bleach>()); }, dollPlace(7), false},
      // Scissors aim with their corner and cut what is there: the keys find
      // the height where a piece is.
      {"scissors onto a doll in shoes",
       [&] {
         putOnDoll(8, piece(TR_SHOES, colour));
         return putOnShelf(1, powerUp<Scissors>());
       },
       dollPlace(7), true},
      {"scissors onto a bare doll", [&] { return putOnShelf(1, powerUp<Scissors>()); }, dollPlace(7), false},
      {"a credit card onto a doll short of a hat only",
       [&] {
         // Three of the four kinds are put on doll 3, leaving the hat as its one gap; the target
         // dollPlace(2) is that same doll.
         for (tr_clothing_type kind : {TR_TOP, TR_BOTTOM, TR_SHOES}) putOnDoll(3, piece(kind, colour));
         return putOnShelf(1, powerUp<CreditCard>());
       },
       dollPlace(2), true},
      {"a gift box onto a doll short of shoes",
       [&] {
         dressAllButShoes(5, colour);
         return putOnShelf(1, powerUp<GiftBox>());
       },
       dollPlace(4), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restartWithEveryPowerUp();
    Item* item = c.carried();
    ASSERT_NE(item, nullptr);
    // The resting position is taken before the pick-up, since the item moves with the selection
    // and a refused drop must bring it back exactly here.
    const double x = item->getX(), y = item->getY();
    // Remembering the length of the log limits the later search to lines written in this case, so
    // a pick-up from an earlier case cannot satisfy it.
    const size_t log_mark = logText().size();

    walkTo(shelfPlace(0));
    key(13);
    ASSERT_TRUE(window->isDragging()) << "Enter picks up what the selection points at";
    EXPECT_EQ(window->getDraggedItem(), item);
    EXPECT_NE(logSince(log_mark).find("Player clicked on item on shelf 1... starting drag"),
              std::string::npos);
    EXPECT_TRUE(selection().isCarrying());
    walkTo(c.target);
    EXPECT_TRUE(window->isDragging()) << "walking keeps the carry";
    EXPECT_NE(item->getX(), x) << "the item travels with the selection";

    // The mark is read before letting go: it must already show the outcome that the drop will
    // have, and lie on the target's own box.
    EXPECT_EQ(mark().getLook(), c.accepted ? DropTargetMark::LOOK_ACCEPTED : DropTargetMark::LOOK_REFUSED);
    double left = 0, top = 0, width = 0, height = 0;
    PlaySelection::box(c.target, left, top, width, height);
    EXPECT_DOUBLE_EQ(mark().getLeft(), left);
    EXPECT_DOUBLE_EQ(mark().getTop(), top);

    key(' ');
    EXPECT_FALSE(window->isDragging()) << "Space lets go";
    EXPECT_FALSE(selection().isCarrying());
    if (c.accepted) {
      EXPECT_NE(window->getSavedState(), nullptr) << "the drop changed the board";
    } else {
      // The restart cleared the saved state, so a null pointer here means that the refused drop
      // stored nothing to undo.
      EXPECT_EQ(window->getSavedState(), nullptr);
      EXPECT_DOUBLE_EQ(item->getX(), x) << "a refused item goes back";
      EXPECT_DOUBLE_EQ(item->getY(), y);
      EXPECT_TRUE(mark().isMoving()) << "the refusal shows on the target";
      EXPECT_DOUBLE_EQ(mark().getRefusalLeft(), left);
    }
  }
}

TEST_F(KeyboardPlay, TheOfferedItemGoesFromTheSlotToADollAndTheNextIsOffered) {
  Clothing* hat = piece(TR_HAT, colour);
  offer(hat);
  walkTo(SLOT);
  key(13);
  ASSERT_TRUE(window->isDragging());
  // The slot holds the very object given to offer, not a copy, so the pointers can be compared.
  // Pieces set on shelves and dolls by the helpers are clones.
  EXPECT_EQ(window->getDraggedItem(), hat);
  walkTo(dollPlace(6));
  key(13);
  EXPECT_FALSE(window->isDragging());
  ASSERT_NE(doll(7)->getClothing(TR_HAT), nullptr) << "the hat is worn";
  EXPECT_NE(window->getCurrentItem(), nullptr) << "a new item is offered";

  // U undoes as the button does; H asks for a hint.
  key('u');
  EXPECT_EQ(doll(7)->getClothing(TR_HAT), nullptr) << "undo takes the hat off again";
  // There must be no hint before the key is pressed, or the next check would prove nothing about
  // H.
  EXPECT_EQ(window->getHint(), nullptr);
  key('h');
  EXPECT_NE(window->getHint(), nullptr);
}

TEST_F(KeyboardPlay, EscapePutsACarryBackAndOnlyThenLeavesTheScreen) {
  Item* shelved = putOnShelf(2, piece(TR_TOP, colour));
  const double x = shelved->getX(), y = shelved->getY();
  walkTo(shelfPlace(1));
  key(13);
  ASSERT_TRUE(window->isDragging());
  // Walking away first moves the item off its shelf, which gives the position checks after Escape
  // something to prove.
  walkTo(dollPlace(3));
  key(27);
  EXPECT_FALSE(window->isDragging());
  EXPECT_EQ(shelf(2)->getItem(), shelved) << "the item is back on its shelf";
  EXPECT_DOUBLE_EQ(shelved->getX(), x);
  EXPECT_DOUBLE_EQ(shelved->getY(), y);
  EXPECT_EQ(app.closed, 0) << "the first Escape only cancels the carry";
  key(27);
  EXPECT_EQ(app.closed, 1) << "without a carry Escape leaves for the menu as before";
}

TEST_F(KeyboardPlay, TheMouseHidesTheSelectionAndTakesOverFromAKeyCarry) {
  Clothing* item = piece(TR_HAT, colour);
  offer(item);
  const double x = item->getX(), y = item->getY();
  walkTo(SLOT);
  key(13);
  walkTo(dollPlace(2));
  ASSERT_TRUE(window->isDragging());
  // The pointer really moves here, and that alone both hides the selection and cancels the carry;
  // no button is pressed.
  move(400.0, 300.0);
  EXPECT_FALSE(selection().isVisible());
  EXPECT_FALSE(window->isDragging()) << "the key carry went back";
  EXPECT_DOUBLE_EQ(item->getX(), x);
  EXPECT_DOUBLE_EQ(item->getY(), y);
  // A motion report where the pointer stayed put hides nothing.
  key('d');
  // The letter key has brought back the selection that the mouse hid.
  EXPECT_TRUE(selection().isVisible());
  // These are the coordinates of the last motion, so the window sees no movement and must leave
  // the selection showing.
  move(400.0, 300.0);
  EXPECT_TRUE(selection().isVisible());

  // A mouse carry is the mouse's: Enter does not drop it.
  drag(item, dollCentreX(doll(1)), dollCentreY(doll(1)));
  // The drag above used up the hat, so the press asks for the current item afresh instead of
  // aiming at the old pointer.
  press(centreX(window->getCurrentItem()), centreY(window->getCurrentItem()));
  ASSERT_TRUE(window->isDragging());
  key(13);
  EXPECT_TRUE(window->isDragging());
}

TEST_F(KeyboardPlay, TTellsTheColoursOfWhatTheSelectionPointsAt) {
  Clothing* top = putOnDoll(4, piece(TR_TOP, colour));
  ASSERT_NE(top, nullptr);
  walkTo(dollPlace(3));
  key('t');
  // This has to be an ASSERT, because front() on an empty container is undefined.
  ASSERT_FALSE(window->getTooltips()->getColors().empty());
  EXPECT_EQ(window->getTooltips()->getColors().front(), colour);
}

TEST_F(KeyboardPlay, TheScreenDrawsWhileTheFrameGlidesAndRestsAfterwards) {
  // Three seconds let the effects of starting a game run out. A wait of 0 means that the screen
  // wants drawing at once, so the idle value must be above 0 for the later zeros to mean anything.
  frames(3000);
  const unsigned int idle = window->millisecondsUntilChange();
  ASSERT_GT(idle, 0u) << "a quiet board waits";
  arrow(STD_KEY_RIGHT);
  EXPECT_EQ(window->millisecondsUntilChange(), 0u) << "the frame fades in";
  // The extra 20 ms carry the time past the end of the fade.
  frames(PlaySelection::GLIDE_MS + 20);
  EXPECT_GT(window->millisecondsUntilChange(), 0u);
  arrow(STD_KEY_RIGHT);
  EXPECT_EQ(window->millisecondsUntilChange(), 0u) << "the frame glides";
  frames(PlaySelection::GLIDE_MS + 20);
  EXPECT_GT(window->millisecondsUntilChange(), 0u);
  window->render();  // the frame draws without upsetting the board's drawing
}

// A pad through the engine: D-pad and buttons as SDL events, the stick as
// axis readings, all through AppBase's handlers.
class PadApplication : public FakeApplication {
 public:
  std::deque<std::pair<int, int>> axes;

 protected:
  // Each queued reading is handed out once. An empty queue returns false and leaves x and y alone,
  // so button and D-pad events are handled without a stick reading.
  bool readJoystickAxes(int& x, int& y) override {
    if (axes.empty()) return false;
    x = axes.front().first;
    y = axes.front().second;
    axes.pop_front();
    return true;
  }
};

class PadPlay : public KeyboardPlay {
 protected:
  // This calls PlayTest::SetUp and passes over the one in between, because the window must belong
  // to pad and not to app. The steps passed over, starting a game, dealing level 6 and choosing a
  // colour, are then repeated on the new window. TearDown deletes that window while pad still
  // exists.
  void SetUp() override {
    PlayTest::SetUp();
    delete window;
    window = new GameWindow(pad);
    pad.setActiveWindow(window);
    startGame();
    dealLevel(6);
    colour = outfitColour();
    // Events already waiting in SDL's queue are thrown away, or the first handleEvents call would
    // deliver them along with the test's own.
    SDL_Event ignored;
    while (SDL_PollEvent(&ignored)) {
    }
  }
  void send(SDL_Event event) {
    // SDL copies the event into its queue, and handling it at once means that its effect is
    // visible to the very next check.
    SDL_PushEvent(&event);
    pad.handleEvents();
  }
  void button(int number) {
    SDL_Event event{};
    event.type = SDL_JOYBUTTONDOWN;
    event.jbutton.type = SDL_JOYBUTTONDOWN;
    event.jbutton.button = static_cast<Uint8>(number);
    event.jbutton.state = SDL_PRESSED;
    send(event);
    event.type = SDL_JOYBUTTONUP;
    event.jbutton.type = SDL_JOYBUTTONUP;
    event.jbutton.state = SDL_RELEASED;
    send(event);
  }
  void hat(Uint8 value) {
    SDL_Event event{};
    event.type = SDL_JOYHATMOTION;
    event.jhat.type = SDL_JOYHATMOTION;
    event.jhat.hat = 0;
    event.jhat.value = value;
    send(event);
  }
  // Centring the hat ends the press, as letting go of a real D-pad does.
  void tapHat(Uint8 value) {
    hat(value);
    hat(SDL_HAT_CENTERED);
  }
  // One reading is queued for one round of event handling, so successive calls act as successive
  // samples of a held or moving stick.
  void stick(int x, int y) {
    pad.axes.emplace_back(x, y);
    pad.handleEvents();
  }

  PadApplication pad;
};

TEST_F(PadPlay, TheDPadTheStickAndTheButtonsPlayAsTheKeysDo) {
  offer(piece(TR_HAT, colour));
  tapHat(SDL_HAT_DOWN);
  EXPECT_TRUE(selection().isVisible()) << "the first press shows the selection";
  EXPECT_TRUE(selection().getPlace() == SLOT);
  button(0);  // A: pick up
  ASSERT_TRUE(window->isDragging());
  tapHat(SDL_HAT_DOWN);
  EXPECT_TRUE(selection().getPlace() == dollPlace(0));

  // The stick moves once as it leaves the dead zone, however long it is held.
  stick(30000, 0);
  stick(32000, 0);
  stick(31000, 0);
  // Three readings far to the right make one step, from doll 0 to doll 1.
  EXPECT_TRUE(selection().getPlace() == dollPlace(1)) << describe(selection().getPlace());
  stick(4000, 0);  // back within the dead zone
  stick(30000, 0);
  EXPECT_TRUE(selection().getPlace() == dollPlace(2));
  // The two axes are judged apart: the fall to 0 across readies that axis again, while the new
  // value down makes its own step from doll 2 to doll 7.
  stick(0, 20000);  // a swing down while back to the middle across
  EXPECT_TRUE(selection().getPlace() == dollPlace(7)) << describe(selection().getPlace());
  stick(0, 0);
  EXPECT_EQ(mark().getLook(), DropTargetMark::LOOK_ACCEPTED);

  button(1);  // B: the carry goes back
  EXPECT_FALSE(window->isDragging());
  // Both counters are added so that a close reported to either application would show.
  EXPECT_EQ(app.closed + pad.closed, 0);

  button(0);
  EXPECT_FALSE(window->isDragging()) << "a doll holds nothing to pick up";
  // From doll 7 the step up and the step left end on doll 1, whichever of them is taken first.
  hat(SDL_HAT_UP | SDL_HAT_LEFT);  // a diagonal is two steps
  hat(SDL_HAT_CENTERED);
  EXPECT_TRUE(selection().getPlace() == dollPlace(1)) << describe(selection().getPlace());
  tapHat(SDL_HAT_UP);
  tapHat(SDL_HAT_LEFT);
  EXPECT_TRUE(selection().getPlace() == SLOT) << describe(selection().getPlace());
  // Cancelling the carry returned the hat to the slot, so it can be picked up there a second time.
  button(0);
  ASSERT_TRUE(window->isDragging());
  tapHat(SDL_HAT_DOWN);
  tapHat(SDL_HAT_RIGHT);
  // Down from the slot is doll 0 and right of it is doll 1, which the helper below calls doll(2).
  button(0);
  EXPECT_NE(doll(2)->getClothing(TR_HAT), nullptr) << "A drops";

  button(3);  // Y: undo
  EXPECT_EQ(doll(2)->getClothing(TR_HAT), nullptr);
  button(2);  // X: hint
  EXPECT_NE(window->getHint(), nullptr);
  button(7);  // Start: the menu
  EXPECT_EQ(pad.closed, 1);
}

}  // namespace
}  // namespace play_test
