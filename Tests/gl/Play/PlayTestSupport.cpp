/*
 * Holds the set-up and the helpers that the play tests share. A global environment opens the game
 * log, a fake application records what the window reports, and the fixtures create a window for
 * each test and arrange its board. Mouse helpers take scene coordinates with y growing upwards and
 * act through the window's input handlers. Pieces looked up by kind and colour belong to the
 * wardrobe; those put on shelves and dolls are clones, while the offered item is the wardrobe's
 * own.
 */
#include "PlayTestSupport.h"

#include <GL/gl.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "GphWindow.h"
#include "PlayBoard.h"
#include "SysLog.h"
#include "TestEnv.h"
#include "UiTextBox.h"

namespace play_test {
namespace {

// The path lives inside a function so that it is built on first use. PlayEnvironment fills it in
// and logText reads it.
std::string& logPath() {
  static std::string path;
  return path;
}

// The game's window and sound, with the log where the tests can read it.
class PlayEnvironment : public play_board::BoardEnvironment {
 public:
  void SetUp() override {
    // The log is opened before the base set-up so that lines written there are caught too. If the
    // set-up runs again, the open log is kept and not truncated.
    if (!game_log_file.is_open()) {
      logPath() = test_env::homeDirectory() + "/play-trlog.txt";
      game_log_file.open(logPath(), std::ios::out | std::ios::trunc);
    }
    BoardEnvironment::SetUp();
  }
};

::testing::Environment* const play_environment = ::testing::AddGlobalTestEnvironment(new PlayEnvironment);

}  // namespace

std::string logText() {
  // Without the flush, lines still in the stream's buffer would be missing from the file that is
  // read back.
  game_log_file.flush();
  return test_env::readFile(logPath());
}

std::string logSince(size_t mark) {
  const std::string text = logText();
  // A mark at or past the end gives an empty string; substr would throw for a mark beyond the end.
  return mark < text.size() ? text.substr(mark) : std::string();
}

FakeApplication::FakeApplication() { _application_window = GphWindow::instance(); }

// The window is borrowed from the shared instance, so the pointer is cleared before the base
// destructor runs.
FakeApplication::~FakeApplication() { _application_window = nullptr; }

void FakeApplication::onGameOver(Score* score, tr_skill_level_type skill) {
  game_overs.push_back({score->getName(), score->getScore(), score->getLevel(), score->getSkillLevel()});
  game_over_skills.push_back(skill);
  // The score is handed over to this method, so its fields are copied into the record before it is
  // deleted.
  delete score;
}

void PlayTest::SetUp() {
  // A fixed seed makes whatever draws on rand() repeat from run to run.
  srand(20261218);
  ASSERT_TRUE(std::filesystem::exists(test_env::resourceDirectory() + "Textures/pants.png"))
      << "the generated resources are needed";
  window = new GameWindow(app);
  profile.setName("Tester");
  profile.setId(3);
}

void PlayTest::TearDown() {
  delete window;
  window = nullptr;
}

void PlayTest::startGame(tr_skill_level_type skill) { window->startNewGame(&profile, skill); }

void PlayTest::dealLevel(int level) {
  int outfits = 0;
  wardrobe()->selectItems(level, TR_SKILL_EASY, outfits);
}

// Numbers start at 1, and one outside the list would step past its end.
Doll* PlayTest::doll(int number) const {
  auto it = window->getDolls().begin();
  std::advance(it, number - 1);
  return *it;
}

Shelf* PlayTest::shelf(int number) const {
  auto it = window->getShelves().begin();
  std::advance(it, number - 1);
  return *it;
}

// Finds a piece among the items in play that has exactly this one colour; pieces of several
// colours do not count. It returns null when there is none, and putOnDoll and putOnShelf would
// dereference that at once.
Clothing* PlayTest::piece(tr_clothing_type kind, int colour) const {
  for (const auto& entry : wardrobe()->getItemsInPlay()) {
    Clothing* clothing = dynamic_cast<Clothing*>(entry.second);
    if (clothing != nullptr && clothing->getType() == kind && clothing->getColorCount() == 1 &&
        clothing->getColors().front() == colour) {
      return clothing;
    }
  }
  return nullptr;
}

// Returns the first colour, not neutral, that has all four kinds in play. With none, the test is
// marked as failed but goes on with -1.
int PlayTest::outfitColour() const {
  for (int colour = 0; colour < TR_COLOR_COUNT; ++colour) {
    if (isNeutralColor(colour)) continue;
    bool complete = true;
    for (tr_clothing_type kind : {TR_HAT, TR_TOP, TR_BOTTOM, TR_SHOES}) {
      complete = complete && piece(kind, colour) != nullptr;
    }
    if (complete) return colour;
  }
  ADD_FAILURE() << "no colour has a whole outfit in play";
  return -1;
}

void PlayTest::offer(Item* catalog_item) {
  ASSERT_NE(catalog_item, nullptr);
  window->setCurrentItemIndex(wardrobe()->getIndexOfItem(catalog_item));
  ASSERT_EQ(window->getCurrentItem(), catalog_item);
}

Item* PlayTest::putOnShelf(int number, Item* catalog_item) {
  Item* copy = catalog_item->clone();
  shelf(number)->addItem(copy);
  return copy;
}

Clothing* PlayTest::putOnDoll(int number, Clothing* catalog_piece) {
  Clothing* copy = static_cast<Clothing*>(catalog_piece->clone());
  doll(number)->addClothing(copy);
  return copy;
}

void PlayTest::dressAllButShoes(int number, int colour) {
  for (tr_clothing_type kind : {TR_HAT, TR_TOP, TR_BOTTOM}) putOnDoll(number, piece(kind, colour));
}

void PlayTest::dressEveryDollFully() {
  std::map<tr_clothing_type, Clothing*> any_of_kind;
  for (Item* item : wardrobe()->getItems()) {
    // emplace keeps the first piece of each kind and ignores later ones, so every doll gets clones
    // of the same set.
    if (Clothing* clothing = dynamic_cast<Clothing*>(item))
      any_of_kind.emplace(clothing->getType(), clothing);
  }
  for (int n = 1; n <= 10; ++n) {
    for (const auto& entry : any_of_kind) putOnDoll(n, entry.second);
  }
}

void PlayTest::drag(Item* item, double x, double y) {
  const double from_x = centreX(item), from_y = centreY(item);
  press(from_x, from_y);
  // Back where it was picked up: the hand goes away and comes back, else it
  // is a click.
  if (std::hypot(x - from_x, y - from_y) < 10.0) move(from_x + 30.0, from_y - 30.0);
  // The carry moves in quarters: from (100, 100) to (500, 300) it passes (200, 150) first, and the
  // last step is exactly the release point.
  for (int step = 1; step <= 4; ++step) {
    move(from_x + (x - from_x) * step / 4.0, from_y + (y - from_y) * step / 4.0);
  }
  release(x, y);
}

// Aims the item's own x and y, not its centre, at a point. The pointer keeps its distance from
// that corner: picked up 20 to the right of it, it must be released 20 to the right of the target.
void PlayTest::dragCornerTo(Item* item, double corner_x, double corner_y) {
  const double from_x = centreX(item), from_y = centreY(item);
  press(from_x, from_y);
  // Picking up shows the item at full size; its corner stays where it was.
  const double offset_x = from_x - item->getX(), offset_y = from_y - item->getY();
  move(from_x + 30.0, from_y - 30.0);
  for (int step = 1; step <= 4; ++step) move(corner_x + offset_x, corner_y + offset_y);
  release(corner_x + offset_x, corner_y + offset_y);
}

void PlayTest::click(double x, double y) {
  // The application handlers count y downwards from the top of a 600-high screen, so a scene y of
  // 30 is passed as 570.
  window->appLeftMouseButtonPressed(x, 600.0 - y);
  window->appLeftMouseButtonReleased(x, 600.0 - y);
}

void PlayTest::clickButton(int id) {
  // Any id other than hint or undo clicks the menu button's place.
  const double y = id == GameWindow::HINT_BUTTON_ID ? 130.0 : id == GameWindow::UNDO_BUTTON_ID ? 88.0 : 30.0;
  click(92.0, y);
}

void PlayTest::frames(unsigned int total_ms, unsigned int step_ms) {
  // Whole steps only, rounded up: 1000 ms in steps of 300 refreshes four times and passes 1200 ms.
  // A step of 0 would never finish.
  for (unsigned int done = 0; done < total_ms; done += step_ms) window->refresh(step_ms);
}

double PlayTest::bandY(const Doll* d, int region) {
  static const double FROM_TOP[4] = {20.0, 75.0, 130.0, 185.0};
  // The distance is taken off because y grows upwards: region 1 of a doll with its top at 463 is
  // 388.
  return d->getTop() - FROM_TOP[region];
}

double PlayTest::shelfX(int number) {
  static const double LEFT[6] = {289, 373, 457, 541, 625, 709};
  return LEFT[number - 1] + 40.0;
}

std::vector<unsigned char> drawFrame(GameWindow* window) {
  GphWindow* screen = GphWindow::instance();
  screen->clearScreen();
  window->render();
  glFinish();
  std::vector<unsigned char> pixels(800 * 600 * 3);
  // Alignment 1 makes the rows follow each other without padding, as the buffer size assumes. The
  // pixels are read before the flip, after which the back buffer's contents are no longer defined.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  screen->flip();
  return pixels;
}

std::vector<std::string> PlayTest::displays() {
  window->render();
  return {window->getScoreBox()->getText(), window->getLevelBox()->getText(),
          window->getOutfitsTensBox()->getText(), window->getOutfitsUnitsBox()->getText()};
}

void EveryPowerUpTest::SetUp() {
  PlayTest::SetUp();
  startGame();
  dealLevel(6);
  // The colour is chosen last because it must have a whole outfit among the level 6 pieces, not
  // those dealt by startGame.
  colour = outfitColour();
}

void EveryPowerUpTest::restartWithEveryPowerUp() {
  window->reset();
  startGame();
  dealLevel(6);
}

}  // namespace play_test
