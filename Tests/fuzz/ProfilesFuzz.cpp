// The player profiles: whatever is accepted is a list the profile screen can
// show (rows 1 to n in order, unique ids that the next id is past, names of
// one line), and writing it and reading that file again gives the same list.
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Profile.h"
#include "ProfileWindow.h"

using fuzz_support::check;

namespace {

fuzz_support::QuietApplication* application = nullptr;
ProfileWindow* window = nullptr;

// Everything the file keeps, in one comparable text.
std::string describe(const ProfileWindow& profiles) {
  std::ostringstream out;
  out << ProfileWindow::getNextProfileId() << " current " << profiles.getCurrentNumber();
  for (const Profile* profile : profiles.getProfiles())
    out << " | " << profile->getNumber() << " " << profile->getId() << " " << profile->getName();
  return out.str();
}

void checkShowable(const ProfileWindow& profiles) {
  const auto& list = profiles.getProfiles();
  check(!list.empty(), "there is always a player");
  check(profiles.getCurrentProfile() != nullptr, "a player is chosen");
  bool current_listed = false;
  int number = 0;
  std::set<int> ids;
  for (const Profile* profile : list) {
    check(profile->getNumber() == ++number, "rows are numbered 1 to n in order", describe(profiles));
    check(profile->getId() >= 0, "ids are not negative", describe(profiles));
    check(ids.insert(profile->getId()).second, "ids are unique", describe(profiles));
    check(profile->getId() < ProfileWindow::getNextProfileId(), "the next id is past every id",
          describe(profiles));
    check(profile->getName().size() <= static_cast<size_t>(ProfileWindow::MAX_NAME_LENGTH),
          "names are at most the longest name", describe(profiles));
    check(profile->getName().find_first_of("\r\n") == std::string::npos, "names are one line",
          describe(profiles));
    if (profile == profiles.getCurrentProfile()) current_listed = true;
  }
  check(current_listed, "the chosen player is one of the list", describe(profiles));
}

// Lists of players as the screen writes them: each sketch is read and then
// written by the game.
std::vector<std::string> seeds() {
  const std::vector<std::string> sketches = {"", "5\n2\n3\n0\nAnna\n3\nBea\n4\nCleo\n",
                                             "9\n7\n7\n1\nA\n2\nB\n3\nC\n4\nD\n5\nE\n6\nF\n8\nG\n",
                                             "3\n1\n2\n0\nWin\n2\nDows\n"};
  std::vector<std::string> written;
  for (const std::string& sketch : sketches) {
    fuzz_support::writeFile(ProfileWindow::getPath(), sketch);
    ProfileWindow::setNextProfileId(0);
    window->readProfiles();
    window->writeProfiles();
    written.push_back(fuzz_support::readFile(ProfileWindow::getPath()));
  }
  return written;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::initialize(true);
  application = new fuzz_support::QuietApplication();
  window = new ProfileWindow(*application);
  fuzz_support::writeSeedsIfAsked(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = ProfileWindow::getPath();
  fuzz_support::writeFile(path, fuzz_support::bytesOf(data, size));
  ProfileWindow::setNextProfileId(0);
  window->readProfiles();
  checkShowable(*window);
  const std::string first = describe(*window);

  window->writeProfiles();
  const std::string written = fuzz_support::readFile(path);
  ProfileWindow::setNextProfileId(0);
  window->readProfiles();
  check(describe(*window) == first, "the written profiles read back the same",
        first + " / " + describe(*window));
  window->writeProfiles();
  check(fuzz_support::readFile(path) == written, "writing again gives the same file");
  return 0;
}
