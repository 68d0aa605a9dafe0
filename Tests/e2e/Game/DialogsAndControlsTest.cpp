/*
 * Drives the running game through GameSession and judges each step from screenshots, log text,
 * exit status and saved files. The fixture opens a display in SetUp, and startAndReachMenu
 * launches the game later, so a test can plant files first. That start leaves a shot of the bare
 * menu in the fixture, the baseline for most later comparisons. Steps follow one pattern: act,
 * park the pointer, wait for a picture, then check the returned shot again, because a wait that
 * times out still returns its last shot. The steps of a test build on each other, so their order
 * can't be changed freely.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "E2eSession.h"
#include "ScreenPlaces.h"

// Buttons, disabled controls, the questions before steps that cannot be
// undone and the dimmed menu behind dialogs, played with real input on a
// private X server and judged by what the screen shows.

namespace {

using e2e::Box;
using e2e::GameSession;
using e2e::Shot;
using namespace e2e::screen;

// Boxes and points are in pixels of the 800 x 600 game picture, x right and y down. GameSession
// turns them into screen positions, so they hold for a window of another size too.
const Box MENU_RESUME = {480, 300, 130, 150};  // the picture of the Resume window
const Point MENU_BACKDROP = {100, 150};        // no button there
const Point MENU_RESUME_CENTRE = {545, 328};
const Box OPTIONS_SOUND_BOX = {531, 272, 32, 32};
const Box OPTIONS_VOICES_BOX = {531, 316, 32, 32};
const Box PROFILE_NEW_BOX = {508, 135, 76, 33};
const Point PROFILE_DELETE = {546, 261};
const Point CONFIRM_KEEP = {308, 368};
const Point CONFIRM_ACTION = {492, 368};
const Point HIGH_SCORE_RESET = {654, 527};
const Box PLAY_SHELF_1 = {289, 19, 80, 78};
const Point PLAY_SHELF_1_CENTRE = {329, 58};
const Box PLAY_UNDO = {62, 498, 60, 28};
const Point PLAY_UNDO_CENTRE = {92, 512};

// Rows count from 1 and stand 40 pixels apart: row 1 starts at y 139, row 7 at 139 + 40 * 6 = 379.
Box nameRow(int row) { return {222, 139 + 40 * (row - 1), 270, 36}; }

// Mean of the three channels over the box, 0 to 255. The tests compare two shots of the same box,
// asking for less than 0.75 of the earlier value as proof of dimming: 120 before must fall below
// 90.
double brightness(const Shot& shot, const Box& box) {
  const e2e::Colour c = shot.mean(box);
  return (c.r + c.g + c.b) / 3.0;
}
// Share of the box, 0 to 1, whose pixels lie within 14 of the panel colour in every channel.
double panelShare(const Shot& shot, const Box& box) {
  return shot.shareNear(box, e2e::FONT_BACKGROUND, 14.0);
}
// Text is inferred, not read. At least 0.45 of panel colour says that a panel is there, and less
// than 0.97 says that something is drawn on it. A blank row of the panel, with a share near 1,
// therefore counts as having no text.
bool hasText(const Shot& shot, const Box& box) {
  const double share = panelShare(shot, box);
  return share > 0.45 && share < 0.97;
}
// The tolerance is a mean difference per colour channel on a scale of 0 to 255. An invalid shot
// gives 255 and so never passes as the same at the tolerances used here.
bool looksSame(const Shot& a, const Shot& b, const Box& box, double tolerance = 0.3) {
  return a.difference(b, box) < tolerance;
}
// Two places of one screenshot that hold the same picture when both
// controls are in the same state.
double colourGap(const Shot& shot, const Box& a, const Box& b) {
  // Only the mean colours are compared, so the two boxes need not match pixel by pixel. The result
  // adds up three channels and can reach 765, unlike looksSame, which averages them.
  const e2e::Colour x = shot.mean(a), y = shot.mean(b);
  return std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b);
}

// The high-score file as the game writes it: random filler around eight
// records whose text fields carry a shifted length and shifted characters.
struct StoredScore {
  // Points and level are written as decimal text, skill as one raw byte.
  std::string name;
  int points, level, skill;
};
// The value of the filler bytes is arbitrary here; their count is what places the next field.
void appendFiller(std::string& bytes, int count) { bytes.append(static_cast<size_t>(count), '\x11'); }
// Writes the length plus offset in one byte, then each character shifted by base and by step for
// its position, modulo 256. With offset 37, base 71 and step 3, "Quincy" starts with 6 + 37 = 43,
// then 'Q' 81 + 71 = 152 and 'u' 117 + 71 + 3 = 191. The length plus offset has to fit in that
// single byte.
void appendField(std::string& bytes, const std::string& text, int offset, int base, int step) {
  bytes.push_back(static_cast<char>(text.size() + offset));
  for (size_t i = 0; i < text.size(); ++i)
    bytes.push_back(static_cast<char>((static_cast<unsigned char>(text[i]) + base + step * i) % 256));
}
// Offsets, bases, steps and filler counts have to agree with the format the game reads. Field
// lengths vary, so a record has no fixed size: a wrong count shifts everything after it.
std::string encodeScores(const std::vector<StoredScore>& scores) {
  std::string bytes;
  appendFiller(bytes, 4762);
  for (const StoredScore& s : scores) {
    appendField(bytes, s.name, 37, 71, 3);
    appendFiller(bytes, 4388);
    appendField(bytes, std::to_string(s.points), 53, 89, 7);
    appendFiller(bytes, 2678);
    appendField(bytes, std::to_string(s.level), 41, 101, 5);
    appendFiller(bytes, 567);
    bytes.push_back(static_cast<char>(s.skill));
    appendFiller(bytes, 8302);
  }
  appendFiller(bytes, 5771);
  return bytes;
}

// GoogleTest builds a new fixture for every test, so each test gets its own GameSession, with its
// own folders and X server.
class DialogsAndControls : public ::testing::Test {
 protected:
  // Only the display is opened here. Without xdotool or Xvfb the test is skipped rather than
  // failed, and its body doesn't run.
  void SetUp() override {
    std::string why;
    if (!game.openDisplay(why)) GTEST_SKIP() << why;
  }

  // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore check
  // HasFatalFailure() right afterwards, before they rely on menu.
  void startAndReachMenu() {
    std::string why;
    ASSERT_TRUE(game.launch(why)) << why;
    const Shot title = game.waitForShot([](const Shot& s) { return s.detail(TITLE_CONTINUE) > 8.0; });
    ASSERT_TRUE(title.valid());
    game.moveTo(400, 300);
    game.key("space");
    // The title may satisfy the text check by chance, so the shot must also differ clearly from
    // the title as a whole.
    menu = game.waitForShot(
        [&](const Shot& s) { return hasText(s, MENU_GREETING) && s.difference(title, WHOLE_SCREEN) > 10.0; });
    ASSERT_TRUE(hasText(menu, MENU_GREETING)) << game.keep(menu, "menu");
    parkPointer();
    // Inside the condition, menu is still the shot taken before the pointer was parked, since the
    // assignment happens after the wait returns. The strict 0.05 asks for a picture that has
    // stopped changing before it becomes the baseline.
    menu = game.waitForShot([&](const Shot& s) { return looksSame(s, menu, WHOLE_SCREEN, 0.05); });
  }

  // Near the bottom right corner of the picture. Using one resting place keeps hover effects and
  // the pointer itself from showing up as differences between shots.
  void parkPointer() { game.moveTo(796, 596); }

  // With TRENDORA_E2E_KEEP_SHOTS set, the screens this test judges are kept
  // for a person to look at.
  void look(const Shot& shot, const std::string& label) {
    if (std::getenv("TRENDORA_E2E_KEEP_SHOTS") != nullptr) game.keep(shot, label);
  }

  // Back on the menu with nothing over it.
  Shot waitForMenu(const std::string& label) {
    // The corner must match within 0.3, which a dimmed menu does not. The middle gets a wider 6.0,
    // so small changes pass while an open dialog, which the tests expect to differ by more than
    // 15.0, keeps the wait going. Only the corner is asserted at the end, and the returned shot
    // can serve as a new baseline.
    parkPointer();
    Shot back = game.waitForShot([&](const Shot& s) {
      return looksSame(s, menu, MENU_CORNER) && looksSame(s, menu, SKILL_DIALOG, 6.0);
    });
    EXPECT_TRUE(looksSame(back, menu, MENU_CORNER)) << label << ": " << game.keep(back, label);
    return back;
  }

  // The question is up: its panel carries text and what lies behind is dimmed.
  Shot waitForQuestion(const Shot& before, const std::string& label) {
    // The shot passed as before must not show the question already, or the difference in the
    // dialog's area never appears. A missing question is a non-fatal failure: the shot comes back
    // anyway and the test goes on.
    parkPointer();
    const Shot asked = game.waitForShot([&](const Shot& s) {
      return s.difference(before, CONFIRM_DIALOG) > 15.0 && hasText(s, CONFIRM_TEXT);
    });
    EXPECT_TRUE(hasText(asked, CONFIRM_TEXT)) << label << " asks first: " << game.keep(asked, label);
    return asked;
  }

  // Its destructor stops the game and the X server, so a test that returns early on a failed
  // ASSERT leaves nothing running.
  GameSession game;
  // The bare menu as it looked right after the start; later steps compare with it but do not
  // replace it.
  Shot menu;
};

// Runs one long session: bare menu, options, a new game, one move, back to the menu, the question
// about the running game, and exit. Each stage needs the state left by the one before, such as the
// first move that makes Undo and Resume available.
TEST_F(DialogsAndControls, ButtonsNeedPressAndReleaseDisabledControlsLookIdleAndANewGameAsksFirst) {
  startAndReachMenu();
  ASSERT_FALSE(HasFatalFailure());
  // Shows Resume while there is nothing to resume, for the comparison once a game is running.
  const Shot no_saved_game = menu;

  // A press that starts on one button and ends on another clicks neither; a
  // release alone clicks nothing either.
  struct Gesture {
    const char* name;
    Point press, release;
  } const gestures[] = {
      {"press on Options, release on High Scores", MENU_OPTIONS, MENU_HIGH_SCORES},
      {"press on the backdrop, release on Options", MENU_BACKDROP, MENU_OPTIONS},
      {"press on High Scores, release on the backdrop", MENU_HIGH_SCORES, MENU_BACKDROP},
  };
  // The stop halfway gives the game a motion with the button held, so the gesture is more than a
  // jump from press to release. The expected result is no change, which can't be waited for, so
  // fixed pauses give a wrong reaction time to appear.
  for (const Gesture& g : gestures) {
    game.press(g.press.x, g.press.y);
    game.moveTo((g.press.x + g.release.x) / 2, (g.press.y + g.release.y) / 2);
    game.release(g.release.x, g.release.y);
    GameSession::pause(500);
    parkPointer();
    GameSession::pause(300);
    const Shot after = game.shot();
    EXPECT_TRUE(looksSame(after, menu, WHOLE_SCREEN, 0.5))
        << g.name << ": still the bare menu: " << game.keep(after, "gesture");
  }

  // Options over a dimmed menu; the Voices box is disabled while sound is
  // off, looks it, and ignores clicks.
  game.click(MENU_OPTIONS.x, MENU_OPTIONS.y);
  parkPointer();
  // The wait returns its last shot on a timeout as well, which is why the same condition is
  // asserted on the next line.
  const Shot options =
      game.waitForShot([&](const Shot& s) { return s.difference(menu, OPTIONS_DIALOG) > 15.0; });
  ASSERT_GT(options.difference(menu, OPTIONS_DIALOG), 15.0) << game.keep(options, "options");
  EXPECT_LT(brightness(options, MENU_CORNER), 0.75 * brightness(menu, MENU_CORNER))
      << "the menu is dimmed behind the dialog: " << game.keep(options, "options-dimmed");
  // Establishes that the two boxes look alike while both are enabled and empty. Without this the
  // larger gap measured later would prove nothing about the disabled look.
  EXPECT_LT(colourGap(options, OPTIONS_MUSIC_BOX, OPTIONS_VOICES_BOX), 3.0) << "both boxes enabled and empty";
  look(options, "options-over-dimmed-menu");

  // Adding 16 hits the middle of a 32 pixel box: here 531 + 16 = 547 and 272 + 16 = 288.
  game.click(OPTIONS_SOUND_BOX.x + 16, OPTIONS_SOUND_BOX.y + 16);  // sound off: voices off and disabled
  game.click(OPTIONS_MUSIC_BOX.x + 16, OPTIONS_MUSIC_BOX.y + 16);  // music off: checked and enabled
  parkPointer();
  // Music was clicked last, so the wait watches its box. Once that box has changed, the earlier
  // click on sound has been handled too.
  const Shot sound_off =
      game.waitForShot([&](const Shot& s) { return !looksSame(s, options, OPTIONS_MUSIC_BOX, 3.0); });
  look(sound_off, "voices-disabled");
  EXPECT_GT(colourGap(sound_off, OPTIONS_MUSIC_BOX, OPTIONS_VOICES_BOX), 20.0)
      << "a checked disabled box looks unlike a checked enabled one: "
      << game.keep(sound_off, "voices-disabled");
  game.click(OPTIONS_VOICES_BOX.x + 16, OPTIONS_VOICES_BOX.y + 16);
  parkPointer();
  GameSession::pause(400);
  const Shot voices_clicked = game.shot();
  // The whole dialog is compared, so a click that changed some other control would be noticed as
  // well.
  EXPECT_TRUE(looksSame(voices_clicked, sound_off, OPTIONS_DIALOG, 0.3))
      << "a click on the disabled box changes nothing: " << game.keep(voices_clicked, "voices-clicked");
  // Sound and music back on, so the game is as it was.
  game.click(OPTIONS_SOUND_BOX.x + 16, OPTIONS_SOUND_BOX.y + 16);
  game.click(OPTIONS_MUSIC_BOX.x + 16, OPTIONS_MUSIC_BOX.y + 16);
  game.click(OPTIONS_CLOSE.x, OPTIONS_CLOSE.y);
  waitForMenu("menu after options");

  // No saved game: New goes straight to the skill dialog, over a dimmed menu.
  game.click(MENU_NEW_GAME.x, MENU_NEW_GAME.y);
  parkPointer();
  const Shot skill = game.waitForShot([&](const Shot& s) { return s.difference(menu, SKILL_DIALOG) > 15.0; });
  EXPECT_GT(skill.difference(menu, SKILL_DIALOG), 15.0) << game.keep(skill, "skill");
  EXPECT_FALSE(hasText(skill, CONFIRM_TEXT)) << "nothing to lose, nothing asked";
  look(skill, "skill-over-dimmed-menu");
  EXPECT_LT(brightness(skill, MENU_CORNER), 0.75 * brightness(menu, MENU_CORNER)) << "dimmed behind";
  game.click(SKILL_EASY.x, SKILL_EASY.y);
  GameSession::pause(800);
  game.click(INSTRUCTIONS_PLAY.x, INSTRUCTIONS_PLAY.y);
  parkPointer();
  Shot board = game.waitForShot([&](const Shot& s) {
    // Both panels and a detailed slot have to be there together, so a half-changed screen does not
    // end the wait.
    return s.shareNear(PLAY_SCORE, e2e::FONT_BACKGROUND, 14.0) > 0.45 && s.detail(PLAY_SLOT) > 5.0 &&
           s.shareNear(PLAY_LEVEL, e2e::FONT_BACKGROUND, 14.0) > 0.45;
  });
  ASSERT_GT(board.detail(PLAY_SLOT), 5.0) << game.keep(board, "board");
  // Taken again after a pause, so that the baseline for the Undo checks is a board that has had
  // time to settle.
  GameSession::pause(1500);
  board = game.shot();
  look(board, "undo-disabled");

  // Nothing to undo yet: Undo looks off and a click on it changes nothing.
  game.click(PLAY_UNDO_CENTRE.x, PLAY_UNDO_CENTRE.y);
  parkPointer();
  GameSession::pause(600);
  const Shot undo_clicked = game.shot();
  // A working Undo would show in the score or in the slot; both have to stay as they were.
  EXPECT_TRUE(looksSame(undo_clicked, board, PLAY_SCORE) && looksSame(undo_clicked, board, PLAY_SLOT))
      << "a disabled Undo takes nothing back: " << game.keep(undo_clicked, "undo-disabled-clicked");

  // One move: Undo looks available.
  const size_t mark = game.logSize();
  game.drag(PLAY_SLOT_CENTRE.x, PLAY_SLOT_CENTRE.y, PLAY_SHELF_1_CENTRE.x, PLAY_SHELF_1_CENTRE.y);
  // Only log text written after the mark counts, so the line has to come from this drag.
  EXPECT_TRUE(game.waitForLog("Player dropped item on shelf 1", mark)) << game.logSince(mark);
  parkPointer();
  const Shot moved = game.waitForShot([&](const Shot& s) { return !looksSame(s, board, PLAY_SHELF_1); });
  look(moved, "undo-enabled");
  EXPECT_GT(moved.difference(board, PLAY_UNDO), 8.0)
      << "Undo looks different once there is a move to take back: " << game.keep(board, "undo-disabled")
      << " vs " << game.keep(moved, "undo-enabled");

  // Back to the menu: Resume now looks available.
  game.click(PLAY_MENU.x, PLAY_MENU.y);
  // From here on the baseline is the menu with Resume available, not the one from the start.
  const Shot running = waitForMenu("menu with a game running");
  look(no_saved_game, "resume-disabled");
  look(running, "resume-enabled");
  EXPECT_GT(running.difference(no_saved_game, MENU_RESUME), 8.0)
      << "Resume looks unlike the disabled one: " << game.keep(no_saved_game, "resume-disabled") << " vs "
      << game.keep(running, "resume-enabled");

  // New over the running game asks once; Escape, Return and Keep keep it.
  struct Answer {
    // Pairs a label for messages with the input that answers the question. The lambdas act on the
    // fixture's game.
    const char* name;
    std::function<void()> give;
  } const keeps[] = {
      {"Escape", [&] { game.key("Escape"); }},
      {"Return", [&] { game.key("Return"); }},
      {"Keep", [&] { game.click(CONFIRM_KEEP.x, CONFIRM_KEEP.y); }},
  };
  // Three rounds show that keeping the game leaves it intact each time, because every round has to
  // find a running game to ask about again.
  for (const Answer& a : keeps) {
    game.click(MENU_NEW_GAME.x, MENU_NEW_GAME.y);
    const Shot asked = waitForQuestion(running, std::string("new-game-question-") + a.name);
    EXPECT_LT(brightness(asked, MENU_CORNER), 0.75 * brightness(running, MENU_CORNER)) << "dimmed behind";
    look(asked, "new-game-question");
    game.moveTo(400, 300);
    a.give();
    const Shot kept = waitForMenu(std::string("kept after ") + a.name);
    EXPECT_FALSE(hasText(kept, CONFIRM_TEXT)) << a.name;
  }
  game.click(MENU_RESUME_CENTRE.x, MENU_RESUME_CENTRE.y);
  parkPointer();
  // The item on shelf 1 exists only in the game played above, so finding it there tells that game
  // from a fresh one.
  const Shot resumed =
      game.waitForShot([&](const Shot& s) { return looksSame(s, moved, PLAY_SHELF_1, 1.0); });
  EXPECT_TRUE(looksSame(resumed, moved, PLAY_SHELF_1, 1.0))
      << "the kept game is the one resumed: " << game.keep(resumed, "resumed");
  game.click(PLAY_MENU.x, PLAY_MENU.y);
  waitForMenu("menu again");

  // Confirming starts the new game: the skill dialog follows.
  game.click(MENU_NEW_GAME.x, MENU_NEW_GAME.y);
  waitForQuestion(running, "new-game-question");
  game.click(CONFIRM_ACTION.x, CONFIRM_ACTION.y);
  parkPointer();
  // The question also changes the middle of the screen, so the wait needs its text to be gone
  // before it accepts the skill dialog.
  const Shot skill_again = game.waitForShot(
      [&](const Shot& s) { return s.difference(menu, SKILL_DIALOG) > 15.0 && !hasText(s, CONFIRM_TEXT); });
  EXPECT_GT(skill_again.difference(menu, SKILL_DIALOG), 15.0) << game.keep(skill_again, "skill-after-yes");
  game.moveTo(400, 300);
  game.key("Escape");
  waitForMenu("menu after the skill dialog");
  game.click(MENU_EXIT.x, MENU_EXIT.y);
  // Zero means that the game ended by itself with success. A timeout or death by a signal gives
  // -1.
  EXPECT_EQ(0, game.waitForExit(20000));
}

// The planted score file has to be complete before the launch, and the player file is read only
// after the exit. In between, each question is first declined and then confirmed, so the declined
// rounds still have something to lose.
TEST_F(DialogsAndControls, DeletingAPlayerAndResettingTheScoresAskFirstAndNewStopsAtSevenPlayers) {
  // A table of our own, so that a reset shows.
  std::filesystem::create_directories(std::filesystem::path(game.dataFile("highscores.dat")).parent_path());
  {
    // The inner block closes the stream, which writes the data out before the game starts.
    std::vector<StoredScore> scores;
    // Eight records of one name with falling points, 90000 down to 89993, so the table is already
    // in order and looks unlike one with other names.
    for (int i = 0; i < 8; ++i) scores.push_back({"Quincy", 90000 - i, 9, 1});
    std::ofstream file(game.dataFile("highscores.dat"), std::ios::binary);
    file << encodeScores(scores);
  }
  startAndReachMenu();
  ASSERT_FALSE(HasFatalFailure());

  game.click(MENU_HIGH_SCORES.x, MENU_HIGH_SCORES.y);
  parkPointer();
  const Shot ours = game.waitForShot([&](const Shot& s) { return hasText(s, HIGH_SCORE_NAMES); });
  ASSERT_TRUE(hasText(ours, HIGH_SCORE_NAMES)) << game.keep(ours, "scores-ours");
  look(ours, "scores-table-initials");
  // Both keys have to mean no: Return must not confirm a step that can't be undone.
  for (const char* key : {"Escape", "Return"}) {
    game.click(HIGH_SCORE_RESET.x, HIGH_SCORE_RESET.y);
    const Shot asked = waitForQuestion(ours, std::string("reset-question-") + key);
    EXPECT_LT(brightness(asked, HIGH_SCORE_NAMES), 0.75 * brightness(ours, HIGH_SCORE_NAMES))
        << "the table is dimmed behind the question";
    look(asked, "reset-question");
    game.moveTo(400, 300);
    game.key(key);
    parkPointer();
    const Shot kept = game.waitForShot([&](const Shot& s) { return looksSame(s, ours, WHOLE_SCREEN, 0.5); });
    EXPECT_TRUE(looksSame(kept, ours, WHOLE_SCREEN, 0.5))
        << key << " keeps the table: " << game.keep(kept, "kept");
  }
  game.click(HIGH_SCORE_RESET.x, HIGH_SCORE_RESET.y);
  waitForQuestion(ours, "reset-question");
  game.click(CONFIRM_KEEP.x, CONFIRM_KEEP.y);
  parkPointer();
  GameSession::pause(500);
  EXPECT_TRUE(looksSame(game.shot(), ours, HIGH_SCORE_NAMES, 0.5)) << "Keep keeps the table";
  game.click(HIGH_SCORE_RESET.x, HIGH_SCORE_RESET.y);
  waitForQuestion(ours, "reset-question-confirmed");
  game.click(CONFIRM_ACTION.x, CONFIRM_ACTION.y);
  parkPointer();
  // The question dims the table, which would count as a change by itself. Asking for its text to
  // be gone leaves only a change of the table.
  const Shot reset = game.waitForShot(
      [&](const Shot& s) { return !looksSame(s, ours, HIGH_SCORE_NAMES, 1.0) && !hasText(s, CONFIRM_TEXT); });
  look(reset, "scores-reset");
  EXPECT_FALSE(looksSame(reset, ours, HIGH_SCORE_NAMES, 1.0))
      << "confirmed, the built-in names are back: " << game.keep(reset, "scores-reset");
  game.click(HIGH_SCORE_RETURN.x, HIGH_SCORE_RETURN.y);
  waitForMenu("menu after the scores");

  // Seven players: New stops there and looks it.
  game.click(MENU_CHOOSE_PLAYER.x, MENU_CHOOSE_PLAYER.y);
  parkPointer();
  Shot players = game.waitForShot([&](const Shot& s) { return s.difference(menu, PROFILE_DIALOG) > 15.0; });
  ASSERT_GT(players.difference(menu, PROFILE_DIALOG), 15.0) << game.keep(players, "players");
  Shot six;
  // Row 1 is taken by the player who is there at the start, so six are added. The letter is 'A' +
  // row: row 2 gets KitC, row 6 KitG and row 7 KitH.
  for (int row = 2; row <= 7; ++row) {
    // Taken just before the seventh player is added, while New is still available, as the picture
    // to compare with.
    if (row == 7) six = game.shot();
    game.click(PROFILE_NEW_BOX.x + 38, PROFILE_NEW_BOX.y + 16);
    GameSession::pause(300);
    game.moveTo(400, 300);
    game.type(std::string("Kit") + static_cast<char>('A' + row));
    game.key("Return");
    parkPointer();
    players = game.waitForShot([&](const Shot& s) { return hasText(s, nameRow(row)); });
    ASSERT_TRUE(hasText(players, nameRow(row))) << "row " << row << ": " << game.keep(players, "row");
  }
  GameSession::pause(300);
  const Shot seven = game.shot();
  look(six, "new-enabled");
  look(seven, "new-disabled");
  EXPECT_GT(seven.difference(six, PROFILE_NEW_BOX), 8.0)
      << "New looks off with seven players: " << game.keep(six, "new-enabled") << " vs "
      << game.keep(seven, "new-disabled");
  // The typed letter matters: had the click opened a name entry, the text would show in the
  // dialog.
  game.click(PROFILE_NEW_BOX.x + 38, PROFILE_NEW_BOX.y + 16);
  game.moveTo(400, 300);
  game.type("Z");
  parkPointer();
  GameSession::pause(500);
  EXPECT_TRUE(looksSame(game.shot(), seven, PROFILE_DIALOG, 0.3))
      << "a click on the disabled New adds nobody";

  // Delete asks once; keeping leaves row 7, confirming empties it.
  for (const char* key : {"Escape", "Return"}) {
    game.click(PROFILE_DELETE.x, PROFILE_DELETE.y);
    const Shot asked = waitForQuestion(seven, std::string("delete-question-") + key);
    EXPECT_LT(brightness(asked, nameRow(1)), 0.75 * brightness(seven, nameRow(1)))
        << "the player dialog is dimmed behind the question";
    EXPECT_LT(brightness(asked, MENU_CORNER), 0.75 * brightness(menu, MENU_CORNER)) << "and the menu too";
    look(asked, "delete-question");
    game.moveTo(400, 300);
    game.key(key);
    parkPointer();
    const Shot kept =
        game.waitForShot([&](const Shot& s) { return looksSame(s, seven, PROFILE_DIALOG, 0.3); });
    EXPECT_TRUE(hasText(kept, nameRow(7))) << key << " keeps the player: " << game.keep(kept, "player-kept");
  }
  game.click(PROFILE_DELETE.x, PROFILE_DELETE.y);
  waitForQuestion(seven, "delete-question");
  game.click(CONFIRM_ACTION.x, CONFIRM_ACTION.y);
  parkPointer();
  // The question's text must be gone too, because a row that is dimmed or covered could read as
  // empty while the question is still up.
  const Shot deleted =
      game.waitForShot([&](const Shot& s) { return !hasText(s, nameRow(7)) && !hasText(s, CONFIRM_TEXT); });
  look(deleted, "player-deleted");
  EXPECT_FALSE(hasText(deleted, nameRow(7)))
      << "confirmed, the player is gone: " << game.keep(deleted, "deleted");
  // The neighbour is checked so that deleting more than one player would not pass.
  EXPECT_TRUE(hasText(deleted, nameRow(6)));
  game.click(PROFILE_DONE.x, PROFILE_DONE.y);
  waitForMenu("menu after the players");
  game.moveTo(400, 300);
  game.key("Escape");
  EXPECT_EQ(0, game.waitForExit(20000));
  // Read after the game has ended, so the file holds its final state: KitH from row 7 is gone and
  // KitG from row 6 remains.
  const std::string profiles = game.readDataFile("profiles.dat");
  EXPECT_EQ(std::string::npos, profiles.find("KitH")) << profiles;
  EXPECT_NE(std::string::npos, profiles.find("KitG")) << profiles;
}

}  // namespace
