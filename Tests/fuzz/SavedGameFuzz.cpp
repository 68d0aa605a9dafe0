// The saved game (its item records, shelves and dolls included): whatever
// is resumed is a game that can go on (a level, a known skill, a score and
// outfits still to make), and saving it and resuming that file gives the
// same game.
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "GameWindow.h"
#include "Profile.h"
#include "SavedGameFile.h"
#include "Wardrobe.h"

using fuzz_support::check;

namespace {

fuzz_support::QuietApplication* application = nullptr;
GameWindow* game = nullptr;
Profile* player = nullptr;

// The file without its random filler.
std::string gameBytes(const std::string& file) {
  const size_t filler = SavedGameFile::LEADING_FILLER + SavedGameFile::TRAILING_FILLER;
  check(file.size() > filler, "a saved game holds more than its filler");
  return file.substr(SavedGameFile::LEADING_FILLER, file.size() - filler);
}

// Games as the play screen saves them: a fresh one on every skill, and one
// a few levels on.
std::vector<std::string> seeds() {
  std::vector<std::string> out;
  for (int skill = TR_SKILL_EASY; skill <= TR_SKILL_HARD; ++skill) {
    srand(100 + skill);
    game->startNewGame(player, static_cast<tr_skill_level_type>(skill));
    check(game->saveGame(player) == 0, "a new game is saved");
    out.push_back(fuzz_support::readFile(GameWindow::saveGamePath(player)));
  }
  game->levelUp();
  game->levelUp();
  check(game->saveGame(player) == 0, "a later level is saved");
  out.push_back(fuzz_support::readFile(GameWindow::saveGamePath(player)));
  game->reset();
  return out;
}

// Every input leaves the screen as it found it: no game, the first level
// dealt. What an input allocates is then freed by its end, so libFuzzer's
// leak check (a scan of the whole heap, window and all) runs only when
// something really stays behind.
void settle() {
  game->reset();
  int outfits_required = 0;
  game->getWardrobe()->selectItems(1, TR_SKILL_EASY, outfits_required);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::initialize(true);
  application = new fuzz_support::QuietApplication();
  game = new GameWindow(*application);
  player = new Profile();
  player->setName("Fuzz");
  player->setId(4);
  // A voice line stays queued until the main loop, which never runs here.
  game->setVoicesOn(false);
  fuzz_support::writeSeedsIfAsked(seeds);
  settle();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = GameWindow::saveGamePath(player);
  fuzz_support::writeFile(path, fuzz_support::bytesOf(data, size));
  srand(7);
  if (game->loadGame(player) != 0) return 0;
  check(game->getLevel() >= 1, "a resumed game has a level", std::to_string(game->getLevel()));
  check(game->getSkillLevel() >= TR_SKILL_EASY && game->getSkillLevel() <= TR_SKILL_HARD,
        "a resumed game has a known skill");
  check(game->getScore() >= 0, "a resumed score is not negative");
  check(game->getRemainingOutfits() >= 1 || game->isGameOver(), "a resumed level has outfits to make");

  check(game->saveGame(player) == 0, "a resumed game is saved");
  const std::string first = gameBytes(fuzz_support::readFile(path));
  const int level = game->getLevel(), score = game->getScore();
  check(game->loadGame(player) == 0, "the game just saved is resumed");
  check(game->getLevel() == level && game->getScore() == score, "level and score come back",
        std::to_string(level) + " " + std::to_string(game->getLevel()));
  check(game->saveGame(player) == 0, "it is saved again");
  check(gameBytes(fuzz_support::readFile(path)) == first, "saving it again writes the same game");
  settle();
  return 0;
}
