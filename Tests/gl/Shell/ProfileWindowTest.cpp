/*
 * Plays the user of a ProfileWindow through control ids and typed keys, and compares the player
 * list, the selection and the text file at getPath(). That file holds the next free id, the
 * current row number and the player count, one per line, then an id line and a name line per
 * player. A window reads it on opening and rewrites it after changes and on closing, unless it
 * could not be read. The next id is static and outlives a window, so tests set it back to 0 to
 * imitate a new run.
 */
#include <filesystem>
#include <functional>
#include <memory>

#include "Profile.h"
#include "ProfileWindow.h"
#include "ShellTestSupport.h"
#include "UiButton.h"
#include "UiIcon.h"
#include "UiTextBox.h"

namespace {

using shell_test::applicationFile;

class ProfileWindowTest : public shell_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The counter is shared by all windows in the process; without this, ids would depend on which
    // tests ran before.
    ProfileWindow::setNextProfileId(0);
  }
  std::unique_ptr<ProfileWindow> open() { return std::unique_ptr<ProfileWindow>(new ProfileWindow(_app)); }
  // Sends the characters one at a time, as a keyboard would. A "\r" in the text is key 13 and ends
  // the edit like Return.
  static void type(UiTextBox* box, const std::string& text) {
    for (char c : text) box->keyPressed(c);
  }
  // New profile named as given (Return ends the edit).
  static void addProfile(ProfileWindow& window, const std::string& name) {
    // Control ids used throughout: 3 is done, 4 new, 5 delete and 6 rename. Row n answers to text
    // box id n + 6, so 7 is row 1 and 13 is row 7.
    window.buttonClick(4);
    UiTextBox* box = window.getFocusTextBox();
    // A failure here leaves this helper but not the test that called it, which runs on without the
    // new name.
    ASSERT_NE(box, nullptr);
    type(box, name);
    box->keyPressed(13);
  }
  // Delete, and yes to the question that follows (there is none for the
  // last player).
  void deleteConfirmed(ProfileWindow& window) {
    window.buttonClick(5);
    // The result is not checked, because with one player left no question opens and there is
    // nothing to answer.
    shell_test::answerQuestion(_app, true);
  }
  static std::vector<std::string> names(const ProfileWindow& window) {
    std::vector<std::string> result;
    for (const Profile* profile : window.getProfiles()) result.push_back(profile->getName());
    return result;
  }
};

TEST_F(ProfileWindowTest, FirstStartMakesPlayer1WithId0AndWritesItsFiveLines) {
  {
    auto window = open();
    ASSERT_EQ(window->getProfiles().size(), 1u);
    Profile* profile = window->getCurrentProfile();
    EXPECT_EQ(profile->getName(), "Player 1");
    EXPECT_EQ(profile->getId(), 0);
    EXPECT_EQ(profile->getNumber(), 1);
    EXPECT_FALSE(profile->hasPlayedGame());
    EXPECT_EQ(window->getNameBox(1)->getText(), "Player 1");
    // Rows count from 1 here and are 40 apart: the mark is at 443 for row 1 and at 403 for row 2.
    EXPECT_DOUBLE_EQ(window->getSelectionMark()->getY(), 443.0);
    // Stored at once: after a crash the player (and id 0) is still there.
    EXPECT_EQ(test_env::readFile(ProfileWindow::getPath()), "1\n1\n1\n0\nPlayer 1\n");
  }
  // Closing the window writes once more and must give the same five lines.
  EXPECT_EQ(test_env::readFile(ProfileWindow::getPath()), "1\n1\n1\n0\nPlayer 1\n");
}

TEST_F(ProfileWindowTest, ANewProfileTakesTheNextIdAndIsSelectedAndStored) {
  {
    auto window = open();
    addProfile(*window, "Anna");
    Profile* anna = window->getCurrentProfile();
    EXPECT_EQ(anna->getName(), "Anna");
    // Id and number are separate: the id comes from the running counter, where Player 1 took 0,
    // while the number is the row and changes when rows move up.
    EXPECT_EQ(anna->getId(), 1);
    EXPECT_EQ(anna->getNumber(), 2);
    EXPECT_FALSE(anna->hasPlayedGame());
    EXPECT_TRUE(window->getNameBox(2)->isReadOnly());
    EXPECT_DOUBLE_EQ(window->getSelectionMark()->getY(), 403.0);
  }
  // Reads as next id 2, current row 2, two players, then id 0 with Player 1 and id 1 with Anna.
  EXPECT_EQ(test_env::readFile(ProfileWindow::getPath()), "2\n2\n2\n0\nPlayer 1\n1\nAnna\n");
  // Read back, every stored player has played before.
  auto window = open();
  EXPECT_EQ(window->getCurrentProfile()->getName(), "Anna");
  for (const Profile* profile : window->getProfiles()) EXPECT_TRUE(profile->hasPlayedGame());
  EXPECT_EQ(ProfileWindow::getNextProfileId(), 2);
}

TEST_F(ProfileWindowTest, TheSeventhProfileDisablesNewAndOneProfileDisablesDelete) {
  auto window = open();
  EXPECT_FALSE(window->getDeleteButton()->isEnabled());
  // Starts at 2 because opening without a file has already made Player 1.
  for (int i = 2; i <= 7; ++i) {
    EXPECT_TRUE(window->getNewButton()->isEnabled()) << i;
    addProfile(*window, "P" + std::to_string(i));
    EXPECT_TRUE(window->getDeleteButton()->isEnabled());
  }
  EXPECT_EQ(window->getProfiles().size(), 7u);
  EXPECT_FALSE(window->getNewButton()->isEnabled());
  // A click that still arrives makes no eighth profile.
  window->buttonClick(4);
  // buttonClick() reaches the window even for a disabled button, so the limit of seven has to hold
  // in the handler too.
  EXPECT_EQ(window->getProfiles().size(), 7u);
  while (window->getProfiles().size() > 1) deleteConfirmed(*window);
  EXPECT_FALSE(window->getDeleteButton()->isEnabled());
  EXPECT_TRUE(window->getNewButton()->isEnabled());
  // A delete click that still arrives keeps the last player and its row.
  Profile* last = window->getCurrentProfile();
  // The window must refuse this itself: a current profile is expected to exist at any time, and
  // removing the last one would leave none.
  deleteConfirmed(*window);
  ASSERT_EQ(window->getProfiles().size(), 1u);
  EXPECT_EQ(window->getCurrentProfile(), last);
  EXPECT_EQ(window->getNameBox(1)->getText(), last->getName());
}

TEST_F(ProfileWindowTest, DeletingRowsRenumbersAndKeepsTheSelectedRowNumber) {
  auto window = open();
  addProfile(*window, "B");
  addProfile(*window, "C");
  addProfile(*window, "D");
  // The last row, selected: the new last row is selected.
  deleteConfirmed(*window);
  // A new profile becomes the selected one, so D in row 4 was deleted without being clicked first.
  EXPECT_EQ(names(*window), (std::vector<std::string>{"Player 1", "B", "C"}));
  EXPECT_EQ(window->getCurrentProfile()->getName(), "C");
  EXPECT_EQ(window->getCurrentNumber(), 3);
  EXPECT_TRUE(window->getNameBox(4)->getText().empty());
  // The freed row must lose both its text and its response to clicks, or it would still look like
  // a player.
  EXPECT_FALSE(window->getNameBox(4)->isEnabled());
  // A middle row: the rows below move up, the selection stays on row 2.
  window->textBoxClick(8);
  ASSERT_EQ(window->getCurrentProfile()->getName(), "B");
  deleteConfirmed(*window);
  EXPECT_EQ(names(*window), (std::vector<std::string>{"Player 1", "C"}));
  EXPECT_EQ(window->getCurrentNumber(), 2);
  EXPECT_EQ(window->getCurrentProfile()->getName(), "C");
  // C moved from row 3 to row 2, so the number stored in its profile has to follow.
  EXPECT_EQ(window->getCurrentProfile()->getNumber(), 2);
  EXPECT_EQ(window->getNameBox(2)->getText(), "C");
  EXPECT_DOUBLE_EQ(window->getSelectionMark()->getY(), 403.0);
}

TEST_F(ProfileWindowTest, DeletingRemovesTheSavedGameAndIdsAreNeverReused) {
  auto window = open();
  addProfile(*window, "Anna");
  const int anna_id = window->getCurrentProfile()->getId();
  const std::string save = applicationFile(window->getCurrentProfile()->getSaveGameName());
  // Stands in for a game saved under this player's id; the content does not matter, just that the
  // file exists.
  ASSERT_TRUE(test_env::writeFile(save, "a saved game"));
  deleteConfirmed(*window);
  EXPECT_FALSE(SysSystem::doesFileExist(save));
  addProfile(*window, "Bea");
  // Reusing the id would give Bea the file name of Anna's saved game.
  EXPECT_GT(window->getCurrentProfile()->getId(), anna_id);
  EXPECT_NE(window->getCurrentProfile()->getSaveGameName(), "save" + std::to_string(anna_id) + ".dat");
}

TEST_F(ProfileWindowTest, AnEmptyNameKeepsTheRowEditableWithoutFocusUntilRename) {
  auto window = open();
  window->buttonClick(4);
  UiTextBox* box = window->getNameBox(2);
  ASSERT_EQ(window->getFocusTextBox(), box);
  // While a name is being typed, new, rename and delete are all disabled; they come back when the
  // edit ends.
  EXPECT_FALSE(window->getNewButton()->isEnabled());
  EXPECT_FALSE(window->getRenameButton()->isEnabled());
  EXPECT_FALSE(window->getDeleteButton()->isEnabled());
  box->keyPressed(13);
  EXPECT_EQ(window->getFocusTextBox(), nullptr);
  // An empty name is not accepted as final, so the box gives up the focus but stays writable, and
  // rename can pick it up again.
  EXPECT_FALSE(box->isReadOnly());
  EXPECT_TRUE(box->getText().empty());
  EXPECT_TRUE(window->getRenameButton()->isEnabled());
  window->buttonClick(6);
  EXPECT_EQ(window->getFocusTextBox(), box);
  type(box, "Cleo");
  box->keyPressed(13);
  EXPECT_EQ(window->getCurrentProfile()->getName(), "Cleo");
  EXPECT_TRUE(box->isReadOnly());
}

TEST_F(ProfileWindowTest, RenameThenDoneOrAnotherRowStoresTheName) {
  auto window = open();
  addProfile(*window, "Anna");
  // Rename row 2, then click row 1: the typed name stays with row 2.
  window->buttonClick(6);
  // Renaming continues behind the existing text, so this one key turns Anna into Annah.
  type(window->getNameBox(2), "h");
  window->textBoxClick(7);
  // The vector counts from 0, so index 1 is row 2. The name has to be stored before the selection
  // moves, or it would go to row 1 or be lost.
  EXPECT_EQ(names(*window)[1], "Annah");
  EXPECT_EQ(window->getCurrentNumber(), 1);
  // Rename row 1 and press done: stored and reported.
  window->buttonClick(6);
  type(window->getNameBox(1), "!");
  window->buttonClick(3);
  EXPECT_EQ(window->getCurrentProfile()->getName(), "Player 1!");
  EXPECT_EQ(window->getFocusTextBox(), nullptr);
  EXPECT_EQ(_app.last(), "profiles closed");
  // The application is handed the window's own profile object, not a copy, so the pointers match.
  EXPECT_EQ(_app.closed_profile, window->getCurrentProfile());
}

TEST_F(ProfileWindowTest, EscapeClosesOnlyWhileNoNameIsEdited) {
  auto window = open();
  window->buttonClick(4);
  // The first Escape just ends the edit of the unnamed row; closing takes an Escape with no box in
  // focus.
  window->appKeyPressed(27);
  EXPECT_TRUE(_app.calls.empty());
  EXPECT_EQ(window->getFocusTextBox(), nullptr);
  window->buttonClick(6);
  type(window->getNameBox(2), "Zoe");
  // Goes to the window rather than the box, so it also shows that the window passes keys on to the
  // focused box.
  window->appKeyPressed(13);
  window->appKeyPressed(27);
  EXPECT_EQ(_app.last(), "profiles closed");
  EXPECT_EQ(_app.closed_profile->getName(), "Zoe");
}

TEST_F(ProfileWindowTest, FilesAreReadWithTheirEdgeCases) {
  struct file_case_type {
    const char* what;
    std::string text;
    std::vector<std::string> names;
    int current;
    int next_id;
  };
  // The next id is raised past the highest id found: 1 with ids 0 and 6 becomes 7. A count of zero
  // gives the default player, who takes id 4 and leaves 5. The carriage return that belongs to the
  // line end is dropped and any other becomes a blank, so "\rBea\r\r\n" reads as " Bea ".
  const file_case_type cases[] = {
      {"current number matching nobody", "5\n9\n2\n3\nAnn\n4\nBea\n", {"Ann", "Bea"}, 1, 5},
      {"no final newline, carriage returns", "5\r\n2\r\n2\r\n3\r\nAnn\r\n4\r\nBea", {"Ann", "Bea"}, 2, 5},
      {"count of zero", "4\n1\n0\n", {"Player 1"}, 1, 5},
      {"next id not past the ids", "1\n1\n2\n0\nAnn\n6\nBea\n", {"Ann", "Bea"}, 1, 7},
      {"empty name", "2\n1\n1\n1\n\n", {""}, 1, 2},
      {"carriage returns inside names", "5\n1\n2\n3\nAnn\rLee\n4\n\rBea\r\r\n", {"Ann Lee", " Bea "}, 1, 5},
      {"blanks behind the numbers", "5 \n2\t\n2  \r\n3 \nAnn\n4\t \nBea\n", {"Ann", "Bea"}, 2, 5},
      // Only seven rows: the hidden eighth cannot stay current.
      {"nine profiles",
       "9\n8\n9\n0\nA\n1\nB\n2\nC\n3\nD\n4\nE\n5\nF\n6\nG\n7\nH\n8\nI\n",
       {"A", "B", "C", "D", "E", "F", "G"},
       1,
       9},
  };
  for (const file_case_type& c : cases) {
    SCOPED_TRACE(c.what);
    // Otherwise the counter left by the previous case could hide a wrong next id in this one.
    ProfileWindow::setNextProfileId(0);
    ASSERT_TRUE(test_env::writeFile(ProfileWindow::getPath(), c.text));
    {
      ProfileWindow window(_app);
      EXPECT_EQ(names(window), c.names);
      EXPECT_EQ(window.getCurrentNumber(), c.current);
      EXPECT_EQ(window.getCurrentProfile()->getNumber(), c.current);
      EXPECT_EQ(ProfileWindow::getNextProfileId(), c.next_id);
      EXPECT_LE(window.getProfiles().size(), 7u);
    }
    // Closing the screen wrote the list back: it reads the same again.
    ProfileWindow::setNextProfileId(0);
    ProfileWindow again(_app);
    EXPECT_EQ(names(again), c.names) << "after writing: " << test_env::readFile(ProfileWindow::getPath());
    EXPECT_EQ(again.getCurrentNumber(), c.current);
  }
}

TEST_F(ProfileWindowTest, ALongNameIsCutTo99Characters) {
  ASSERT_TRUE(test_env::writeFile(ProfileWindow::getPath(), "2\n1\n1\n1\n" + std::string(150, 'x') + "\n"));
  ProfileWindow window(_app);
  // The limit is 99 bytes, which for plain ASCII is the same as 99 letters.
  EXPECT_EQ(window.getCurrentProfile()->getName(), std::string(99, 'x'));
}

TEST_F(ProfileWindowTest, DamagedFilesGiveTheDefaultPlayerWithoutACrash) {
  struct damaged_case_type {
    const char* what;
    std::string text;
    // A readable next id is kept even when the rest is damaged, so the default player gets 3 and
    // not an id that an earlier player may have used. Where the first line itself is empty,
    // garbage or negative, the counter stays at 0.
    int default_id;
  };
  // The garbage case passes its length of 7 explicitly, since the zero byte would otherwise end
  // the string after two bytes.
  const damaged_case_type cases[] = {
      {"empty file", "", 0},
      {"binary garbage", std::string("\x01\xff\x00zz\n\n", 7), 0},
      {"negative next id", "-4\n1\n1\n0\nAnn\n", 0},
      {"count missing", "3\n1\n", 3},
      {"negative count", "3\n1\n-1\n", 3},
      {"huge count", "3\n1\n99999999999\n", 3},
      {"fewer profiles than counted", "3\n1\n3\n0\nAnn\n1\nBea\n", 3},
      {"id without a name", "3\n1\n1\n0\n", 3},
      {"id that is not a number", "3\n1\n1\nzero\nAnn\n", 3},
      {"negative id", "3\n1\n1\n-2\nAnn\n", 3},
      {"the same id twice", "3\n1\n2\n1\nAnn\n1\nBea\n", 3},
  };
  const std::string log = shell_test::captureLog();
  for (const damaged_case_type& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileWindow::setNextProfileId(0);
    ASSERT_TRUE(test_env::writeFile(ProfileWindow::getPath(), c.text));
    ProfileWindow window(_app);
    EXPECT_EQ(names(window), std::vector<std::string>{"Player 1"});
    EXPECT_EQ(window.getCurrentProfile()->getId(), c.default_id);
    EXPECT_FALSE(window.getCurrentProfile()->hasPlayedGame());
  }
  EXPECT_NE(shell_test::readLog(log).find("Damaged player profiles"), std::string::npos);
}

TEST_F(ProfileWindowTest, AFolderInPlaceOfTheFileIsRefused) {
  // The folder x inside makes the path a folder that is not empty, which no write can replace.
  ASSERT_EQ(system(("mkdir -p '" + ProfileWindow::getPath() + "/x'").c_str()), 0);
  const std::string log = shell_test::captureLog();
  {
    ProfileWindow window(_app);
    EXPECT_EQ(names(window), std::vector<std::string>{"Player 1"});
  }
  EXPECT_NE(shell_test::readLog(log).find("Failed to write player profiles to "), std::string::npos);
}

// Every change reaches the file at once, so a crash or kill later in the
// run loses no player and no id is ever handed out twice.
TEST_F(ProfileWindowTest, EveryChangeOfThePlayersIsStoredAtOnce) {
  struct change_case_type {
    const char* what;
    std::function<void(ProfileWindow&)> change;
    std::string stored;
  };
  // Each case starts with Ann in row 1 and Bea selected in row 2, next id 2. Deleting Bea leaves
  // the next id at 2, so her id 1 stays used up; choosing row 1 changes the second line alone.
  const change_case_type cases[] = {
      {"created and named", [](ProfileWindow& w) { addProfile(w, "Cleo"); },
       "3\n3\n3\n0\nAnn\n1\nBea\n2\nCleo\n"},
      // The id is taken the moment the row appears, before any name.
      {"created, name not yet typed", [](ProfileWindow& w) { w.buttonClick(4); },
       "3\n3\n3\n0\nAnn\n1\nBea\n2\n\n"},
      {"renamed",
       [](ProfileWindow& w) {
         w.buttonClick(6);
         UiTextBox* box = w.getFocusTextBox();
         box->keyPressed(8);
         // The backspace above took the a off Bea, so these keys give Bety, and the final "\r"
         // stores it.
         type(box, "ty\r");
       },
       "2\n2\n2\n0\nAnn\n1\nBety\n"},
      {"deleted",
       [](ProfileWindow& w) {
         w.buttonClick(5);
         // The lambda captures nothing and so cannot see the fixture's _app; it gets the
         // application from the window. The cast to a reference throws if the type does not fit.
         shell_test::answerQuestion(dynamic_cast<TrendoraApplication&>(w.getApplication()), true);
       },
       "2\n1\n1\n0\nAnn\n"},
      {"chosen", [](ProfileWindow& w) { w.textBoxClick(7); }, "2\n1\n2\n0\nAnn\n1\nBea\n"},
  };
  for (const change_case_type& c : cases) {
    SCOPED_TRACE(c.what);
    ProfileWindow::setNextProfileId(0);
    ASSERT_TRUE(test_env::writeFile(ProfileWindow::getPath(), "2\n2\n2\n0\nAnn\n1\nBea\n"));
    ProfileWindow window(_app);
    c.change(window);
    // Read while the window is still open, so the text can come from the change itself and not
    // from the write on closing.
    EXPECT_EQ(test_env::readFile(ProfileWindow::getPath()), c.stored);
  }
}

TEST_F(ProfileWindowTest, AnIdWhoseSavedGameIsOnDiskIsNeverHandedOut) {
  // Saved games of players that never reached the file (the run was killed).
  for (const char* name : {"save1.dat", "save2.dat", "save4.dat"})
    ASSERT_TRUE(test_env::writeFile(applicationFile(name), "someone else's game"));
  const std::string log = shell_test::captureLog();
  {
    ProfileWindow window(_app);
    EXPECT_EQ(window.getCurrentProfile()->getId(), 0) << "save0.dat is not there";
    window.buttonClick(4);
    // The counter stands at 1 after Player 1; save1.dat and save2.dat are on disk, so both ids are
    // skipped.
    EXPECT_EQ(window.getCurrentProfile()->getId(), 3);
    window.buttonClick(4);
    // This click arrives while the row before it has no name yet. Id 4 is skipped because of
    // save4.dat.
    EXPECT_EQ(window.getCurrentProfile()->getId(), 5);
  }
  EXPECT_NE(shell_test::readLog(log).find("saved game without a player is in the way: " +
                                          applicationFile("save1.dat")),
            std::string::npos);
  // A first start (no players file) beside a stray saved game.
  std::filesystem::remove(ProfileWindow::getPath());
  // Id 3 was handed out above, but no save3.dat was ever made, so with 0, 1 and 2 blocked it is
  // the first one free.
  ASSERT_TRUE(test_env::writeFile(applicationFile("save0.dat"), "someone else's game"));
  ProfileWindow::setNextProfileId(0);
  ProfileWindow window(_app);
  EXPECT_EQ(window.getCurrentProfile()->getName(), "Player 1");
  EXPECT_EQ(window.getCurrentProfile()->getId(), 3) << "0, 1 and 2 have saved games";
}

TEST_F(ProfileWindowTest, OnlyTheFirstSevenPlayersAreKeptAndTheRestAreLogged) {
  // Nine players, the ninth current, with the highest id, 11, on a player who gets no row. The
  // next id 12 must therefore survive although the kept ids end at 6.
  ASSERT_TRUE(test_env::writeFile(ProfileWindow::getPath(),
                                  "12\n9\n9\n0\nA\n1\nB\n2\nC\n3\nD\n4\nE\n5\nF\n6\nG\n11\nHidden\n8\nI\n"));
  const std::string log = shell_test::captureLog();
  ProfileWindow window(_app);
  EXPECT_EQ(names(window), (std::vector<std::string>{"A", "B", "C", "D", "E", "F", "G"}));
  EXPECT_EQ(window.getCurrentProfile()->getName(), "A") << "the current one had no row";
  EXPECT_FALSE(window.getNewButton()->isEnabled());
  const std::string logged = shell_test::readLog(log);
  EXPECT_NE(logged.find("leaving out \"Hidden\" (id 11)"), std::string::npos) << logged;
  EXPECT_NE(logged.find("leaving out \"I\" (id 8)"), std::string::npos) << logged;
  // The shortened list is on disk while the window is still open: next id 12, current row 1, seven
  // players.
  EXPECT_EQ(test_env::readFile(ProfileWindow::getPath()),
            "12\n1\n7\n0\nA\n1\nB\n2\nC\n3\nD\n4\nE\n5\nF\n6\nG\n");
  // Delete removes the player shown as chosen, never an invisible one.
  window.textBoxClick(13);
  deleteConfirmed(window);
  EXPECT_EQ(names(window), (std::vector<std::string>{"A", "B", "C", "D", "E", "F"}));
  EXPECT_EQ(ProfileWindow::getNextProfileId(), 12) << "the left-out ids stay taken";
}

TEST_F(ProfileWindowTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  for (const shell_test::unreadable_file_type& file : shell_test::unreadableFiles()) {
    SCOPED_TRACE(file.what);
    // Clears what the previous pass put at the path, so that make() starts with nothing there.
    std::filesystem::remove(ProfileWindow::getPath());
    ASSERT_TRUE(file.make(ProfileWindow::getPath()));
    ProfileWindow::setNextProfileId(0);
    const std::string log = shell_test::captureLog();
    {
      ProfileWindow window(_app);
      EXPECT_TRUE(window.isFileUnreadable());
      EXPECT_EQ(names(window), std::vector<std::string>{"Player 1"}) << "played with the default";
      // Adding, naming and choosing a player would each be stored at once with a readable file, so
      // these steps would expose a write during the run.
      addProfile(window, "Dora");
      window.textBoxClick(7);
    }
    EXPECT_TRUE(file.unchanged(ProfileWindow::getPath())) << "neither during the run nor at its end";
    const std::string logged = shell_test::readLog(log);
    EXPECT_NE(logged.find("ERROR! Cannot read player profiles from " + ProfileWindow::getPath()),
              std::string::npos)
        << logged;
    // Not even an attempt to write may be logged; the unreadable flag has to stop it beforehand.
    EXPECT_EQ(logged.find("Writing player profiles"), std::string::npos) << logged;
  }
}

}  // namespace
