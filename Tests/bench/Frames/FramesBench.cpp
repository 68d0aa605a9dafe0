// A full-board play frame with splashes running against a frame of the
// background alone, drawn in turn in one run.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include "Clothing.h"
#include "Doll.h"
#include "GameWindow.h"
#include "GphAnimatedTexture.h"
#include "GphRect.h"
#include "GphWindow.h"
#include "PlayBoard.h"
#include "Profile.h"
#include "Shelf.h"
#include "Splash.h"
#include "TrendoraApplication.h"
#include "Wardrobe.h"

namespace {

using Clock = std::chrono::steady_clock;

// The application as the play screen sees it, on the bench's window.
class BenchApplication : public TrendoraApplication {
 public:
  // Gives the base class the already opened window, so the play screen can be built without
  // running the application's own initialize.
  BenchApplication() { _application_window = GphWindow::instance(); }
  // Runs before the base destructor, which therefore no longer sees the window;
  // play_board::closeWindow ends it later.
  ~BenchApplication() override { _application_window = nullptr; }
};

// Takes a copy because sorting reorders it. The list must not be empty; for the 240 frames here it
// returns the 121st smallest value, without averaging the middle two.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Milliseconds of one frame, waited for to the end.
template <typename Draw>
double timeFrame(Draw draw) {
  const auto start = Clock::now();
  GphWindow::instance()->clearScreen();
  draw();
  // GL may queue commands and return early; without this wait the time would cover little more
  // than handing them over.
  glFinish();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

TEST(FramesBench, FullBoardWithFourSplashesAgainstTheBackgroundAlone) {
  ASSERT_NO_FATAL_FAILURE(play_board::openWindow());
  play_board::useGeneratedResources();
  SndManager sound;
  sound.initialize(16);
  {
    // A fixed seed makes the std::rand draws of the game repeat from run to run.
    srand(20261218);
    BenchApplication app;
    GameWindow window(app);
    Profile profile;
    profile.setName("Bench");
    window.startNewGame(&profile, TR_SKILL_EASY);
    std::map<tr_clothing_type, Clothing*> any_of_kind;
    for (Item* item : window.getWardrobe()->getItems()) {
      if (Clothing* clothing = dynamic_cast<Clothing*>(item))
        any_of_kind.emplace(clothing->getType(), clothing);
    }
    for (Doll* doll : window.getDolls()) {
      // The catalog owns the originals, so dolls and shelves are given clones.
      for (const auto& entry : any_of_kind) doll->addClothing(static_cast<Clothing*>(entry.second->clone()));
    }
    for (Shelf* shelf : window.getShelves()) shelf->addItem(any_of_kind.begin()->second->clone());

    ShpCoord centre(400.0, 300.0, -10.0);
    GphRect background(800, 600, &centre,
                       new GphAnimatedTexture("background.pcx", false, 112, 212, 800, 600, false), true);

    const double SPLASH_POINTS[4][2] = {{150, 350}, {330, 350}, {510, 250}, {690, 450}};
    std::vector<Splash*> splashes;
    for (const auto& point : SPLASH_POINTS) splashes.push_back(new Splash(point[0], point[1], -10.0));

    std::vector<double> full, alone, board_only;
    const int FRAMES = 240;
    for (int frame = 0; frame < FRAMES; ++frame) {
      // A splash lasts about half a second: one that is over starts again,
      // so four are always running.
      for (size_t i = 0; i < splashes.size(); ++i) {
        // The splashes advance by a fixed sixtieth of a second per frame, however long drawing
        // really took.
        splashes[i]->update(1.0 / 60.0);
        if (splashes[i]->isDone()) {
          delete splashes[i];
          splashes[i] = new Splash(SPLASH_POINTS[i][0], SPLASH_POINTS[i][1], -10.0);
        }
      }
      // The three scenes take turns within each frame, so a slow spell of the machine affects all
      // of them alike.
      alone.push_back(timeFrame([&] { background.render(); }));
      board_only.push_back(timeFrame([&] { window.render(); }));
      full.push_back(timeFrame([&] {
        window.render();
        for (Splash* splash : splashes) splash->render();
      }));
      // Kept outside the timed parts, so waiting for the display does not count.
      GphWindow::instance()->flip();
    }
    for (Splash* splash : splashes) delete splash;
    const double f = median(full), a = median(alone);
    std::printf("      (the full board alone, without splashes: %.2f ms, %.2fx)\n", median(board_only),
                median(board_only) / a);
    char figures[128];
    std::snprintf(figures, sizeof figures, "%.2f ms vs background %.2f ms", f, a);
    // The goal is only reported: a ratio above 1.2 prints "NOT met" but does not fail the test.
    std::printf("BENCH | %-58s | %-34s | %5.2fx | issue said %-6s | goal <= %.2fx | %s\n",
                "full-board play frame, four splashes, against the background", figures, f / a, "1.52x", 1.2,
                f / a <= 1.2 ? "met" : "NOT met");
  }
  // The block above has ended, so the play screen and the application are destroyed before sound
  // and window close.
  sound.shutdown();
  play_board::closeWindow();
}

}  // namespace
