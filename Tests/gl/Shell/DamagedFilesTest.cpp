#include <cstdlib>
#include <memory>

#include "DamagedBytes.h"
#include "HighScoreWindow.h"
#include "Profile.h"
#include "ProfileWindow.h"
#include "Score.h"
#include "ShellTestSupport.h"

namespace {

// One random kind of damage: cut short, three bytes changed, or a byte added.
std::string damage(const std::string& good, int round) { return test_env::damageBytes(good, round, 3); }

class DamagedFilesTest : public shell_test::ShellTest {};

TEST_F(DamagedFilesTest, HighScoreFilesEitherReadWholeOrNotAtAll) {
  std::unique_ptr<HighScoreWindow> window(new HighScoreWindow(_app));
  window->addNewScore(new Score("Anna", 12345, 12, TR_SKILL_HARD));
  std::srand(11);
  const std::string good = window->encodeScores();
  int refused = 0;
  for (int round = 0; round < 600; ++round) {
    window->buttonClick(26);
    shell_test::answerQuestion(_app, true);
    // The reset table holds eight; a decode adds eight or nothing.
    const bool read = window->decodeScores(damage(good, round));
    ASSERT_EQ(window->getScores().size(), read ? 16u : 8u) << round;
    if (!read) ++refused;
    for (const auto& entry : window->getScores()) {
      ASSERT_GE(entry.second->getSkillLevel(), TR_SKILL_EASY);
      ASSERT_LE(entry.second->getSkillLevel(), TR_SKILL_HARD);
    }
  }
  // Cuts and changed lengths are caught, not only the obvious ones.
  EXPECT_GT(refused, 200);
}

TEST_F(DamagedFilesTest, ProfileFilesAlwaysLeaveAUsablePlayer) {
  const std::string good = "9\n2\n3\n4\nAnna\n7\nBea\n8\nCleo\n";
  std::srand(12);
  for (int round = 0; round < 150; ++round) {
    ProfileWindow::setNextProfileId(0);
    ASSERT_TRUE(test_env::writeFile(ProfileWindow::getPath(), damage(good, round)));
    ProfileWindow window(_app);
    ASSERT_FALSE(window.getProfiles().empty()) << round;
    ASSERT_NE(window.getCurrentProfile(), nullptr);
    // Every id read stays below the next one handed out.
    for (const Profile* profile : window.getProfiles()) {
      ASSERT_LT(profile->getId(), ProfileWindow::getNextProfileId()) << round;
      ASSERT_GE(profile->getId(), 0);
    }
  }
}

}  // namespace
