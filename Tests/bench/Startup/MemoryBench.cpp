// Resident memory of the game against an empty window, measured against what
// its decoded pictures and sounds take.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>

#include "BenchSupport.h"
#include "Clothing.h"
#include "Doll.h"
#include "GameWindow.h"
#include "GphImage.h"
#include "GphWindow.h"
#include "Item.h"
#include "Shelf.h"
#include "SndSound.h"
#include "SysSystem.h"
#include "TestEnv.h"
#include "TrendoraApplication.h"
#include "Wardrobe.h"

namespace {

// BENCH_DIR is set for a child when it is launched, so this works only inside a child case; the
// parent builds the same paths from its own dir.
std::string benchFile(const std::string& name) { return std::string(std::getenv("BENCH_DIR")) + "/" + name; }

// What the pictures and sounds held now take decoded: every picture as the
// pixels handed to OpenGL, every sound as its mixed samples.
long decodedBytes(long* opaque_picture_bytes = nullptr) {
  long bytes = 0;
  if (opaque_picture_bytes) *opaque_picture_bytes = 0;
  for (const auto& entry : GphImage::getCatalog()) {
    const GphImage* image = entry.second;
    // Depth is in bits: an 800 x 600 picture at 24 bits counts 800 * 600 * 3 = 1440000 bytes.
    const long size = long(image->getPixelLength()) * image->getPixelWidth() * (image->getColorDepth() / 8);
    bytes += size;
    // Three-byte pixels, which a driver may well keep as four.
    if (opaque_picture_bytes && image->getColorDepth() == 24) *opaque_picture_bytes += size;
  }
  if (const auto* sounds = SndSound::getCatalog()) {
    for (const auto& entry : *sounds) {
      if (Mix_Chunk* chunk = entry.second->getSound()) bytes += long(chunk->alen);
    }
  }
  return bytes;
}

void runFrames(TrendoraApplication& app, int frames, bool board) {
  for (int i = 0; i < frames; ++i) {
    SDL_PumpEvents();
    // The board is drawn directly, without processEventLoop, so these frames show the filled board
    // without running the application's own loop over it.
    if (board) {
      GphWindow::instance()->clearScreen();
      app.getGameWindow()->render();
      GphWindow::instance()->flip();
    } else {
      app.processEventLoop(16);
    }
  }
}

// Gives every doll one clone of each clothing type in the wardrobe, and every shelf one clone of
// the lowest type. emplace keeps the first item found of a type and ignores later ones. Clones are
// handed out so that the wardrobe's own items are not shared. With shelves present, the wardrobe
// must hold at least one Clothing, because begin() is dereferenced.
void fillBoard(GameWindow& window) {
  std::map<tr_clothing_type, Clothing*> any_of_kind;
  for (Item* item : window.getWardrobe()->getItems()) {
    if (Clothing* clothing = dynamic_cast<Clothing*>(item))
      any_of_kind.emplace(clothing->getType(), clothing);
  }
  for (Doll* doll : window.getDolls()) {
    for (const auto& entry : any_of_kind) doll->addClothing(static_cast<Clothing*>(entry.second->clone()));
  }
  for (Shelf* shelf : window.getShelves()) shelf->addItem(any_of_kind.begin()->second->clone());
}

// The whole game started as the program starts it; it reports what it holds
// decoded at the title and again on a full board.
TEST(MemoryGameChild, TitleThenFullBoard) {
  SysSystem::instance()->setApplicationDirectoryName("Trendora");
  SysSystem::instance()->setResourcePath(test_env::resourceDirectory());
  TrendoraApplication app;
  ASSERT_EQ(app.initialize(), 0);
  runFrames(app, 30, false);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  long opaque = 0;
  const long title = decodedBytes(&opaque);
  // The temporary stream closes at the end of the statement, which puts the line on disk. The file
  // doubles as the signal to the parent, so it is written only after the frames and the pause.
  std::ofstream(benchFile("title")) << title << " " << opaque << "\n";
  // Holds the title state until the parent has read the resident memory; going on at once would
  // mix the board's memory into the title figure.
  while (test_env::readFile(benchFile("go")).empty())
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  app.getGameWindow()->startNewGame(app.getCurrentProfile(), TR_SKILL_EASY);
  fillBoard(*app.getGameWindow());
  runFrames(app, 30, true);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  std::ofstream(benchFile("board")) << decodedBytes() << "\n";
  SDL_Event event;
  // Keeps the process alive for the second reading. SDL turns the SIGTERM sent by stop into
  // SDL_QUIT, which leads on to the shutdown.
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
  }
  app.shutdown();
}

// atol stops at the first non-digit, so for the title file this gives the total and not the second
// number.
long readNumber(const std::string& path) { return std::atol(test_env::readFile(path).c_str()); }

// The empty window is measured and stopped before the game starts, so the two never run side by
// side. The game child then goes through a handshake: it writes "title", waits for "go", and
// writes "board" once the board is full. Each resident reading is taken while the child stands
// still after writing its file.
TEST(MemoryBench, ResidentAboveAnEmptyWindowAgainstDecodedPicturesAndSounds) {
  const std::string empty_dir = bench::runFolder("empty-memory");
  bench::Process empty = bench::startChild(empty_dir, "EmptyWindowChild.*");
  ASSERT_GT(bench::waitForText(empty, empty_dir + "/marker", "ready"), 0.0);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const long empty_bytes = bench::residentBytes(empty.pid);
  bench::stop(empty);

  const std::string dir = bench::runFolder("game-memory");
  bench::Process game = bench::startChild(dir, "MemoryGameChild.*");
  ASSERT_GT(bench::waitFor(game, [&] { return !test_env::readFile(dir + "/title").empty(); }), 0.0);
  const long title_bytes = bench::residentBytes(game.pid);
  const long title_decoded = readNumber(dir + "/title");
  const std::string title_line = test_env::readFile(dir + "/title");
  // The text after the blank is the second number: "9000 6000" gives 6000.
  const long opaque_decoded = std::atol(title_line.substr(title_line.find(' ') + 1).c_str());
  std::ofstream(dir + "/go") << "go\n";
  ASSERT_GT(bench::waitFor(game, [&] { return !test_env::readFile(dir + "/board").empty(); }), 0.0);
  const long board_bytes = bench::residentBytes(game.pid);
  const long board_decoded = readNumber(dir + "/board");
  bench::stop(game);

  // residentBytes gives 0 on failure, which would charge the whole empty window to the game; the
  // decoded size is a divisor below.
  ASSERT_GT(empty_bytes, 0);
  ASSERT_GT(title_decoded, 0);
  const double mb = 1024.0 * 1024.0;
  char figures[128];
  std::snprintf(figures, sizeof figures, "%.1f MB above empty vs %.1f MB decoded",
                (title_bytes - empty_bytes) / mb, title_decoded / mb);
  std::printf("      (of the decoded pictures, %.1f MB have three bytes a pixel)\n", opaque_decoded / mb);
  // With 60 MB empty, 165 MB at the title and 100 MB decoded, the ratio is (165 - 60) / 100 =
  // 1.05, which just meets the goal.
  bench::printRow("resident memory above an empty window, at the title", figures,
                  double(title_bytes - empty_bytes) / double(title_decoded), "1.13x", 1.05);
  std::snprintf(figures, sizeof figures, "%.1f MB above empty vs %.1f MB decoded",
                (board_bytes - empty_bytes) / mb, board_decoded / mb);
  bench::printRow("resident memory above an empty window, on a full board", figures,
                  double(board_bytes - empty_bytes) / double(board_decoded), "1.22x", 1.05);
}

}  // namespace
