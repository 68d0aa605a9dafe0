#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "E2eSession.h"

// The game at every size a player gives it: a full screen, a window dragged
// larger, wider or taller than the picture. The 800 x 600 picture is scaled
// to fit with bars where its aspect leaves room, and every click lands on
// what is drawn under the pointer.

namespace {

using e2e::Box;
using e2e::Colour;
using e2e::GameSession;
using e2e::Geometry;
using e2e::Shot;

struct Point {
  int x, y;
};

// Game picture pixels (x right, y down).
const Box WHOLE_PICTURE = {0, 0, 800, 600};
const Box TITLE_CONTINUE = {272, 346, 256, 128};
const Box MENU_GREETING = {200, 63, 400, 40};
const Box MENU_MIDDLE = {20, 110, 760, 400};
const Point MENU_NEW_GAME = {400, 311};
const Box SKILL_DIALOG = {272, 213, 256, 174};
const Point SKILL_EASY = {317, 366};
const Point INSTRUCTIONS_PLAY = {470, 564};
const Box PLAY_SLOT = {191, 16, 81, 81};
const Point PLAY_SLOT_CENTRE = {231, 56};
const Box PLAY_SCORE = {51, 234, 86, 22};
const Box PLAY_LEVEL = {88, 169, 52, 22};
const Point FIRST_DOLL_CENTRE = {240, 239};
const Colour BLACK = {0, 0, 0};
const Point MENU_OPTIONS = {255, 328};
const Box OPTIONS_DIALOG = {144, 103, 512, 394};
const Box OPTIONS_WINDOW_SIZE = {144 + 244, 103 + 284, 248, 32};
const Point OPTIONS_CLOSE = {400, 462};
const Point MENU_EXIT = {400, 527};
const Point MENU_HIGH_SCORES = {690, 364};
const Point HIGH_SCORE_RETURN = {400, 527};

bool isPanel(const Shot& shot, const Box& box) {
  return shot.shareNear(box, e2e::FONT_BACKGROUND, 10) > 0.45;
}
bool hasText(const Shot& shot, const Box& box) {
  return isPanel(shot, box) && shot.shareNear(box, e2e::FONT_BACKGROUND, 10) < 0.97;
}

struct SizeCase {
  const char* label;
  int screen_width, screen_height;
  bool windowed;
  // The window's size before the first click (0: as the game opens it) and
  // once the play screen is up (0: unchanged).
  int first_width, first_height;
  int playing_width, playing_height;
};

void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.label; }

const SizeCase SIZE_CASES[] = {
    {"full screen on an 800x600 display", 800, 600, false, 0, 0, 0, 0},
    {"window on an 800x600 display", 800, 600, true, 0, 0, 0, 0},
    {"full screen on a 1920x1080 display", 1920, 1080, false, 0, 0, 0, 0},
    {"window maximised on 1920x1080, then 1.5 times the picture", 1920, 1080, true, 1920, 1080, 1200, 900},
    {"window 1.5 times the picture, then taller than wide", 1920, 1080, true, 1200, 900, 1000, 1000},
    {"full screen on a 3840x2160 display", 3840, 2160, false, 0, 0, 0, 0},
    {"window on 3840x2160 dragged to 1000x750, then to the whole screen", 3840, 2160, true, 1000, 750, 3840,
     2160},
};

class WindowSize : public ::testing::TestWithParam<SizeCase> {
 protected:
  void SetUp() override {
    std::string why;
    if (!game.openDisplay(why, GetParam().screen_width, GetParam().screen_height)) GTEST_SKIP() << why;
  }

  // The bars beside (or above and below) the picture are black, and the
  // picture fills the rest.
  void expectFitted(const Shot& shot, const std::string& label) {
    const Geometry window = game.geometry();
    const Geometry picture = e2e::pictureIn(window);
    EXPECT_GT(shot.detail(WHOLE_PICTURE), 20.0) << label << ": " << game.keep(shot, label);
    const Box bars[] = {
        {window.x, window.y, picture.x - window.x, window.h},
        {picture.x + picture.w, window.y, window.x + window.w - picture.x - picture.w, window.h},
        {window.x, window.y, window.w, picture.y - window.y},
        {window.x, picture.y + picture.h, window.w, window.y + window.h - picture.y - picture.h},
    };
    for (const Box& bar : bars) {
      if (bar.w <= 0 || bar.h <= 0) continue;
      EXPECT_GT(shot.screenShareNear(bar, BLACK, 8), 0.99)
          << label << ": the bar at " << bar.x << "," << bar.y << " " << bar.w << "x" << bar.h
          << " is black: " << game.keep(shot, label);
    }
    // The picture's own edges are drawn, not a bar.
    EXPECT_LT(shot.shareNear({0, 0, 800, 2}, BLACK, 8), 0.5) << label;
    EXPECT_LT(shot.shareNear({0, 0, 2, 600}, BLACK, 8), 0.5) << label;
    EXPECT_LT(shot.shareNear({798, 0, 2, 600}, BLACK, 8), 0.5) << label;
  }

  void resize(int width, int height) {
    if (width == 0) return;
    ASSERT_TRUE(game.resizeWindow(width, height)) << "the window takes " << width << "x" << height;
    EXPECT_TRUE(game.isWindowed()) << "still a window";
  }

  // A main menu button opens its screen or dialog, whose own button leads
  // back to the menu as it was.
  void openAndLeave(const Shot& menu, const Point& button, const Box& opened, const Point& back,
                    const std::string& label) {
    game.click(button.x, button.y);
    const Shot shown = game.waitForShot([&](const Shot& s) { return s.difference(menu, opened) > 15.0; });
    ASSERT_GT(shown.difference(menu, opened), 15.0) << label << " opens: " << game.keep(shown, label);
    expectFitted(shown, label);
    game.click(back.x, back.y);
    const Shot again = game.waitForShot(
        [&](const Shot& s) { return hasText(s, MENU_GREETING) && s.difference(menu, MENU_MIDDLE) < 3.0; });
    ASSERT_LT(again.difference(menu, MENU_MIDDLE), 3.0)
        << label << " leads back to the menu: " << game.keep(again, label + "-back");
  }

  // One drop from the slot onto the first doll: the game sees the drag start on the
  // slot and end on the doll, which only happens when the pointer maps
  // onto the picture exactly.
  void playADrop(const std::string& label) {
    const size_t mark = game.logSize();
    game.drag(PLAY_SLOT_CENTRE.x, PLAY_SLOT_CENTRE.y, FIRST_DOLL_CENTRE.x, FIRST_DOLL_CENTRE.y);
    std::string since;
    const auto start = std::chrono::steady_clock::now();
    bool decided = false;
    while (!decided && std::chrono::steady_clock::now() - start < std::chrono::seconds(4)) {
      since = game.logSince(mark);
      decided = since.find("Terminating failed drag and drop") != std::string::npos ||
                since.find("Reset original wardrobe item") != std::string::npos;
      GameSession::pause(20);
    }
    EXPECT_NE(std::string::npos, since.find("Player clicked on random item... starting drag"))
        << label << ": the press lands on the slot; log:\n"
        << since;
    EXPECT_NE(std::string::npos, since.find("Player dropped item on doll"))
        << label << ": the release lands on the doll; log:\n"
        << since;
    EXPECT_TRUE(decided) << label << ": the drop is decided; log:\n" << since;
  }

  GameSession game;
};

TEST_P(WindowSize, MenuButtonsAndADropLandWhereTheyAreDrawn) {
  const SizeCase& c = GetParam();
  std::string why;
  ASSERT_TRUE(game.launch(why, {c.windowed ? "--windowed" : "--fullscreen"})) << why;
  EXPECT_EQ(c.windowed, game.isWindowed());
  resize(c.first_width, c.first_height);
  ASSERT_FALSE(HasFatalFailure());
  const Shot title = game.waitForShot([](const Shot& s) { return s.detail(TITLE_CONTINUE) > 8.0; });
  expectFitted(title, "title");

  game.click(TITLE_CONTINUE.x + TITLE_CONTINUE.w / 2, TITLE_CONTINUE.y + TITLE_CONTINUE.h / 2);
  const Shot menu = game.waitForShot(
      [&](const Shot& s) { return hasText(s, MENU_GREETING) && s.difference(title, WHOLE_PICTURE) > 10.0; });
  ASSERT_TRUE(hasText(menu, MENU_GREETING)) << "main menu: " << game.keep(menu, "menu");
  expectFitted(menu, "menu");
  openAndLeave(menu, MENU_OPTIONS, OPTIONS_DIALOG, OPTIONS_CLOSE, "options");
  openAndLeave(menu, MENU_HIGH_SCORES, MENU_MIDDLE, HIGH_SCORE_RETURN, "high scores");
  ASSERT_FALSE(HasFatalFailure());

  game.click(MENU_NEW_GAME.x, MENU_NEW_GAME.y);
  const Shot skill = game.waitForShot([&](const Shot& s) { return s.difference(menu, SKILL_DIALOG) > 15.0; });
  ASSERT_GT(skill.difference(menu, SKILL_DIALOG), 15.0) << "skill dialog: " << game.keep(skill, "skill");

  game.click(SKILL_EASY.x, SKILL_EASY.y);
  const Shot instructions = game.waitForShot([&](const Shot& s) {
    return s.difference(menu, MENU_MIDDLE) > 15.0 && s.difference(skill, MENU_MIDDLE) > 15.0;
  });
  ASSERT_GT(instructions.difference(skill, MENU_MIDDLE), 15.0)
      << "instructions: " << game.keep(instructions, "instructions");

  game.click(INSTRUCTIONS_PLAY.x, INSTRUCTIONS_PLAY.y);
  const auto board_drawn = [&](const Shot& s) {
    return isPanel(s, PLAY_SCORE) && isPanel(s, PLAY_LEVEL) && s.detail(PLAY_SLOT) > 5.0;
  };
  Shot board = game.waitForShot(board_drawn);
  ASSERT_TRUE(board_drawn(board)) << "play screen: " << game.keep(board, "board");
  expectFitted(board, "board");

  if (c.playing_width != 0) {
    // A resize in mid-game keeps every picture and the scene in place.
    resize(c.playing_width, c.playing_height);
    ASSERT_FALSE(HasFatalFailure());
    board = game.waitForShot(board_drawn);
    ASSERT_TRUE(board_drawn(board)) << "play screen after the resize: " << game.keep(board, "resized");
    expectFitted(board, "resized board");
  }
  game.keep(board, "board-" + std::to_string(game.geometry().w) + "x" + std::to_string(game.geometry().h));
  playADrop(c.label);
}

INSTANTIATE_TEST_SUITE_P(EverySize, WindowSize, ::testing::ValuesIn(SIZE_CASES));

class WindowSizeChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!game.openDisplay(why, 1920, 1080)) GTEST_SKIP() << why;
  }
  GameSession game;
};

// The size picked on the options screen is taken at once, kept in its own
// file and given to the window again at the next start.
TEST_F(WindowSizeChoice, TheChosenSizeIsTakenAtOnceAndAgainAtTheNextStart) {
  std::string why;
  ASSERT_TRUE(game.launch(why, {"--windowed"})) << why;
  ASSERT_TRUE(game.locateWindow());
  EXPECT_EQ(800, game.geometry().w) << "a first start opens at the picture's size";
  Shot title = game.waitForShot([](const Shot& s) { return s.detail(TITLE_CONTINUE) > 8.0; });
  game.click(TITLE_CONTINUE.x + TITLE_CONTINUE.w / 2, TITLE_CONTINUE.y + TITLE_CONTINUE.h / 2);
  const Shot menu = game.waitForShot([](const Shot& s) { return hasText(s, MENU_GREETING); });
  ASSERT_TRUE(hasText(menu, MENU_GREETING)) << game.keep(menu, "menu");

  game.click(MENU_OPTIONS.x, MENU_OPTIONS.y);
  const Shot options =
      game.waitForShot([&](const Shot& s) { return s.difference(menu, OPTIONS_DIALOG) > 15.0; });
  const auto size_written = [](const Shot& s) {
    return s.shareNear(OPTIONS_WINDOW_SIZE, e2e::FONT_BACKGROUND, 10) > 0.2 &&
           s.detail(OPTIONS_WINDOW_SIZE) > 10.0;
  };
  ASSERT_TRUE(size_written(options)) << "the size is written: " << game.keep(options, "options");

  // Each click picks the next size: 1.5 times, twice (held to the screen's
  // 1080 lines), then as large as the screen holds.
  struct Step {
    int width, height;
  };
  const Step steps[] = {{1200, 900}, {1440, 1080}, {1440, 1080}, {800, 600}, {1200, 900}};
  Shot last = options;
  for (const Step& step : steps) {
    game.click(OPTIONS_WINDOW_SIZE.x + OPTIONS_WINDOW_SIZE.w / 2,
               OPTIONS_WINDOW_SIZE.y + OPTIONS_WINDOW_SIZE.h / 2);
    bool sized = false;
    for (int tries = 0; tries < 50 && !sized; ++tries) {
      GameSession::pause(100);
      sized = game.locateWindow() && game.geometry().w == step.width && game.geometry().h == step.height;
    }
    EXPECT_TRUE(sized) << step.width << "x" << step.height << ", not " << game.geometry().w << "x"
                       << game.geometry().h;
    // Another label each time (the picture is compared at its own pixels).
    const Shot now = game.waitForShot(
        [&](const Shot& s) { return size_written(s) && s.difference(last, OPTIONS_WINDOW_SIZE) > 2.0; });
    EXPECT_GT(now.difference(last, OPTIONS_WINDOW_SIZE), 2.0) << game.keep(now, "size");
    last = now;
  }
  game.keep(last, "options-1200x900");
  EXPECT_EQ("1.5x\n", game.readDataFile("window.dat"));

  game.click(OPTIONS_CLOSE.x, OPTIONS_CLOSE.y);
  game.waitForShot([](const Shot& s) { return hasText(s, MENU_GREETING); });
  game.click(MENU_EXIT.x, MENU_EXIT.y);
  ASSERT_EQ(0, game.waitForExit(20000)) << game.log();

  ASSERT_TRUE(game.launch(why, {"--windowed"})) << why;
  ASSERT_TRUE(game.locateWindow());
  EXPECT_EQ(1200, game.geometry().w) << "the next start remembers the size";
  EXPECT_EQ(900, game.geometry().h);
  title = game.waitForShot([](const Shot& s) { return s.detail(TITLE_CONTINUE) > 8.0; });
  game.click(TITLE_CONTINUE.x + TITLE_CONTINUE.w / 2, TITLE_CONTINUE.y + TITLE_CONTINUE.h / 2);
  const Shot again = game.waitForShot([](const Shot& s) { return hasText(s, MENU_GREETING); });
  EXPECT_TRUE(hasText(again, MENU_GREETING))
      << "clicks land at the remembered size: " << game.keep(again, "again");
}

}  // namespace
