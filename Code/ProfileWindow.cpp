/*
 * Lets the player choose, add, rename and delete profiles, and keeps them in a small text file.
 * readProfiles fills the list from that file, or with a default player, and copies it into the
 * name boxes; the click and text handlers then change the list, refresh the controls and call
 * storeChanges. storeChanges compares the encoded list with _stored_text, the file's last known
 * content, and writes when they differ. A profile's number is its row, counted from 1 and renewed
 * after a deletion, while its id stays the same because it names the saved game.
 */
#include "ProfileWindow.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <set>
#include <sstream>
#include <vector>

#include "AtomicFile.h"
#include "ConfirmationWindow.h"
#include "GameWindow.h"
#include "KeyFocus.h"
#include "Profile.h"
#include "ScreenBoxTable.h"
#include "ScreenBuilder.h"
#include "SysAllocation.h"
#include "SysLog.h"
#include "SysSystem.h"
#include "TrendoraApplication.h"
#include "TrendoraFont.h"
#include "UiButton.h"
#include "UiIcon.h"
#include "UiText.h"
#include "UiTextBox.h"

// Static, so the count belongs to the class and not to one window; parseProfiles sets it from the
// file.
int ProfileWindow::_next_profile_id = 0;

namespace {
const int SELECTION_MARK_ID = 2;
const int DONE_BUTTON_ID = 3;
const int NEW_BUTTON_ID = 4;
const int DELETE_BUTTON_ID = 5;
const int RENAME_BUTTON_ID = 6;
// The name boxes take consecutive ids from here, 7 to 13 for seven rows, so no other control may
// use one of those. Row number n has id 7 + n - 1.
const int FIRST_NAME_BOX_ID = 7;
const double FIRST_ROW_Y = screen_table::dialogY(
    screen_table::PROFILE_HEIGHT, screen_table::PROFILE_ROWS_Y + screen_table::PROFILE_ROW_HEIGHT / 2.0);
const double ROW_STEP = screen_table::PROFILE_ROW_HEIGHT;
static_assert(ProfileWindow::MAX_PROFILES == screen_table::PROFILE_ROW_COUNT, "one name row per profile");
const double NAME_ROWS_X =
    screen_table::dialogX(screen_table::PROFILE_WIDTH, screen_table::PROFILE_ROWS_CENTRE_X);
const double MARK_X = 215.0;
const double MARK_START_Y = 445.0;
// More profiles than anyone keeps; a larger count marks a damaged file.
const long MAX_STORED_PROFILES = 10000;
// The file is a few short lines; anything bigger is not ours.
const std::size_t MAX_FILE_SIZE = 1 << 20;

// Rows count from 1 and y grows upwards: number 1 lies at FIRST_ROW_Y and number 3 two steps below
// it.
double rowY(int number) { return FIRST_ROW_Y - ROW_STEP * (number - 1); }

// A whole line as a decimal number; blanks around it (a carriage return
// included) are allowed, anything else is not.
bool parseNumber(const std::string& line, long& value) {
  std::string text = line;
  // A line of blanks gives npos and is erased whole, so it fails as empty. Blanks in front are
  // left to strtol, which skips them.
  const std::string::size_type last = text.find_last_not_of(" \t\r");
  text.erase(last == std::string::npos ? 0 : last + 1);
  if (text.empty()) return false;
  // strtol sets errno on overflow but does not clear it on success, so an old error would
  // otherwise reject a good number.
  errno = 0;
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  // The end pointer must have reached the terminator, which turns away "12x". The int limits
  // matter where long is wider than int, since callers cast the value down.
  return errno == 0 && end != nullptr && *end == '\0' && value >= INT_MIN && value <= INT_MAX;
}

// Names live on one line each.
std::string oneLine(const std::string& name) {
  std::string line = name;
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  return line;
}
}  // namespace

ProfileWindow::ProfileWindow(TrendoraApplication& application)
    : UiWindow(application, 1, true), _application(application) {
  _font = SysAllocation::create<TrendoraFont>();
  ScreenBuilder::attachBackground(*this, "profiledialog.pcx", 0, 0, screen_table::PROFILE_WIDTH,
                                  screen_table::PROFILE_HEIGHT, _background_texture, _background);
  const char* sheet = "profilebuttons.pcx";
  _done_button = ScreenBuilder::createSheetButton(application, DONE_BUTTON_ID, sheet, sheet, 0, 223, 76, 223,
                                                  76, 33, 362, 125, false);
  _new_button = ScreenBuilder::createSheetButton(application, NEW_BUTTON_ID, sheet, sheet, 0, 157, 76, 157,
                                                 76, 33, 508, 465, false);
  _delete_button = ScreenBuilder::createSheetButton(application, DELETE_BUTTON_ID, sheet, sheet, 0, 91, 76,
                                                    91, 76, 33, 508, 355, false);
  _rename_button = ScreenBuilder::createSheetButton(application, RENAME_BUTTON_ID, sheet, sheet, 0, 124, 76,
                                                    124, 76, 33, 508, 410, false);
  addChild(_done_button);
  addChild(_new_button);
  addChild(_delete_button);
  addChild(_rename_button);
  for (int row = 0; row < MAX_PROFILES; ++row) {
    // The array counts from 0 and profile numbers from 1, hence row + 1 for the height on the
    // screen.
    _name_boxes[row] = SysAllocation::create<UiTextBox>(
        application, FIRST_NAME_BOX_ID + row, "", "", NAME_ROWS_X, rowY(row + 1), -10,
        screen_table::PROFILE_ROW_WIDTH, ROW_STEP, _font, "", UiTextBox::UI_TEXT_JUSTIFY_CENTER, true);
    // A box opens for typing when New or Rename asks for it; until then it just shows a name.
    _name_boxes[row]->setReadOnly(true);
    addChild(_name_boxes[row]);
  }
  _selection_mark = SysAllocation::create<UiIcon>(application, SELECTION_MARK_ID, "checkmark2.pcx", MARK_X,
                                                  MARK_START_Y, -10, 32, 32, true);
  addChild(_selection_mark);
  // The rows top down, then the buttons beside them top down, then Done,
  // where the focus starts.
  std::vector<UiControl*> walk(_name_boxes, _name_boxes + MAX_PROFILES);
  walk.insert(walk.end(), {_new_button, _rename_button, _delete_button, _done_button});
  _key_focus = SysAllocation::create<KeyFocus>(walk, static_cast<int>(walk.size()) - 1);
  // Comes last because it writes into the name boxes, moves the selection mark and switches the
  // buttons, which must all exist by then.
  readProfiles();
}

ProfileWindow::~ProfileWindow() {
  // Writing comes before clearProfiles, which would leave nothing to store. An empty list is not
  // written.
  if (!_profiles.empty()) writeProfiles();
  clearProfiles();
  // The key focus was given pointers to the controls and the text boxes were given the font, so
  // the focus goes before the children and the font after them.
  delete _key_focus;
  ScreenBuilder::deleteChildren(*this);
  delete _font;
  ScreenBuilder::detachBackground(*this, _background_texture, _background);
}

std::string ProfileWindow::getPath() {
  SysSystem* system = SysSystem::instance();
  return system->getApplicationDirectory() + system->getDirectoryDelimiter() + "profiles.dat";
}

UiTextBox* ProfileWindow::getNameBox(int number) const {
  // Numbers run from 1 to MAX_PROFILES; outside that range callers get null and have to test for
  // it unless they know the number is good.
  if (number < 1 || number > MAX_PROFILES) return nullptr;
  return _name_boxes[number - 1];
}

Profile* ProfileWindow::findProfile(int number) const {
  for (Profile* profile : _profiles)
    if (profile->getNumber() == number) return profile;
  return nullptr;
}

void ProfileWindow::clearProfiles() {
  // The list owns its profiles. _current_profile points into it, so it is reset together with
  // them, while _current_number keeps its value.
  for (Profile* profile : _profiles) delete profile;
  _profiles.clear();
  _current_profile = nullptr;
}

bool ProfileWindow::parseProfiles(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  long next_id = 0, current_number = 0, count = 0;
  if (!std::getline(in, line) || !parseNumber(line, next_id) || next_id < 0) return false;
  // The next id survives a damaged rest, so a fresh profile never meets an
  // old saved game.
  _next_profile_id = static_cast<int>(next_id);
  if (!std::getline(in, line) || !parseNumber(line, current_number)) return false;
  if (!std::getline(in, line) || !parseNumber(line, count) || count < 0 || count > MAX_STORED_PROFILES)
    return false;
  // Profiles gather in a local list and reach _profiles once the whole text has been accepted, so
  // a damaged file leaves no half-read players behind.
  std::list<Profile*> profiles;
  std::set<long> ids;
  bool damaged = false;
  for (long i = 0; i < count && !damaged; ++i) {
    long id = 0;
    std::string name;
    // The conditions run from left to right, so the name line is read once the id has passed. An
    // id must be new, as two players with one id would share a saved game, and below INT_MAX, so
    // that one more than it still fits an int.
    if (!std::getline(in, line) || !parseNumber(line, id) || id < 0 || id >= INT_MAX ||
        !ids.insert(id).second || !std::getline(in, name)) {
      damaged = true;
      break;
    }
    // The carriage return of a line ending is dropped before oneLine runs, which would otherwise
    // turn it into a blank at the end of the name.
    if (!name.empty() && name[name.size() - 1] == '\r') name.erase(name.size() - 1);
    // A lone carriage return inside a name would end its line when written
    // back; it is read as the writer makes it, a blank.
    name = oneLine(name);
    // Names are UTF-8; a name in another encoding is read as Latin-1, and a
    // long one is cut between characters.
    name = ui_text::truncate(ui_text::toUtf8(name), static_cast<std::size_t>(MAX_NAME_LENGTH));
    Profile* profile = SysAllocation::create<Profile>();
    profile->setName(name);
    // The number is not in the file; it follows from the order of the players.
    profile->setNumber(static_cast<int>(i + 1));
    profile->setId(static_cast<int>(id));
    // This flag is not stored either, so each player read from the file counts as having played.
    profile->setHasPlayedGame(true);
    profiles.push_back(profile);
  }
  if (damaged) {
    for (Profile* profile : profiles) delete profile;
    return false;
  }
  // Only seven rows exist: a hidden player could be current or be deleted
  // unseen. Their ids stay taken (below), so nobody inherits their games.
  while (profiles.size() > static_cast<std::size_t>(MAX_PROFILES)) {
    // Taking players from the back keeps the remaining numbers running from 1 without a gap.
    Profile* extra = profiles.back();
    profiles.pop_back();
    SYS_LOG("ERROR! Only " << MAX_PROFILES << " player profiles are kept; leaving out \"" << extra->getName()
                           << "\" (id " << extra->getId() << ") from " << getPath());
    delete extra;
  }
  _profiles = profiles;
  _current_number = static_cast<int>(current_number);
  // A stored number that matches nobody leaves _current_profile null, and readProfiles then falls
  // back to the first player.
  for (Profile* profile : _profiles)
    if (profile->getNumber() == _current_number) _current_profile = profile;
  // An id handed out again would share a saved game.
  if (!ids.empty() && *ids.rbegin() >= _next_profile_id) {
    SYS_LOG("ERROR! The next player id in the profiles is not past every id; using " << *ids.rbegin() + 1);
    _next_profile_id = static_cast<int>(*ids.rbegin() + 1);
  }
  return true;
}

void ProfileWindow::readProfiles() {
  const std::string path = getPath();
  SYS_LOG("Reading player profiles from: " << path);
  clearProfiles();
  std::string text;
  const int result = AtomicFile::read(path, text, MAX_FILE_SIZE);
  // Remembered for as long as the window lives: writeProfiles and storeChanges both refuse while
  // it is set, so a file that could not be read is not replaced by the default player.
  _file_unreadable = result == AtomicFile::READ_FAILED;
  _stored_text.clear();
  if (_file_unreadable) {
    SYS_LOG("ERROR! Cannot read player profiles from "
            << path << "; playing with the default player and leaving the file alone");
  } else if (result == AtomicFile::READ_REFUSED || (result == 0 && !parseProfiles(text))) {
    // A refused read and a text that does not parse end the same way, with an empty list. Another
    // result that is not 0 gets no message here and also leads to the default player below.
    SYS_LOG("ERROR! Damaged player profiles in " << path << "; starting with the default player");
    clearProfiles();
  }
  if (_profiles.empty()) {
    Profile* profile = SysAllocation::create<Profile>();
    profile->setNumber(1);
    profile->setName("Player 1");
    // The id is taken after parsing, so it starts from the file's next id when that line could be
    // read.
    profile->setId(takeNextProfileId());
    profile->setHasPlayedGame(false);
    _profiles.push_back(profile);
    _current_number = 1;
    _current_profile = profile;
  }
  if (_current_profile == nullptr) {
    _current_profile = _profiles.front();
    _current_number = 1;
  }
  loadProfilesIntoWindow();
  // Looks the number up again and moves the mark to its row, so it has to follow the fallbacks
  // above.
  selectProfile(_current_number);
  updateControlSensitivities();
  // The text as read becomes the baseline, and storeChanges then writes only if reading changed
  // something, for example by leaving out an eighth player or raising the next id.
  if (result == 0) _stored_text = text;
  storeChanges();
}

int ProfileWindow::takeNextProfileId() {
  // saveGamePath wants a profile, so a temporary one carries each id that is tried. If a saved
  // game exists for id 3 and none for 4, the result is 4 and the next id becomes 5.
  Profile probe;
  for (;;) {
    probe.setId(_next_profile_id);
    const std::string saved_game = GameWindow::saveGamePath(&probe);
    if (!SysSystem::doesFileExist(saved_game)) break;
    // Someone else's game, left by a run that never stored its players.
    SYS_LOG("ERROR! A saved game without a player is in the way: " << saved_game << "; skipping its id");
    ++_next_profile_id;
  }
  return _next_profile_id++;
}

std::string ProfileWindow::encodeProfiles() const {
  std::ostringstream out;
  // The order of these lines must match parseProfiles. Names pass through oneLine, since a line
  // break inside one would shift the lines after it.
  out << _next_profile_id << '\n' << _current_number << '\n' << _profiles.size() << '\n';
  for (const Profile* profile : _profiles)
    out << profile->getId() << '\n' << oneLine(profile->getName()) << '\n';
  return out.str();
}

void ProfileWindow::writeProfiles() {
  const std::string path = getPath();
  if (_file_unreadable) {
    SYS_LOG("Not writing player profiles over the unreadable " << path);
    return;
  }
  SYS_LOG("Writing player profiles to: " << path);
  const std::string text = encodeProfiles();
  if (AtomicFile::write(path, text) != 0) {
    SYS_LOG("Failed to write player profiles to " << path);
    return;
  }
  // Updated after a successful write alone, so that after a failure the next storeChanges still
  // sees a difference and tries again.
  _stored_text = text;
}

void ProfileWindow::storeChanges() {
  // Comparing the encoded text replaces a changed flag: a handler may call this after any action,
  // and nothing is written if the result is the same as before.
  if (_file_unreadable || _profiles.empty() || encodeProfiles() == _stored_text) return;
  writeProfiles();
}

void ProfileWindow::loadProfilesIntoWindow() {
  // All boxes are emptied first, because after a deletion the names move up and the last used row
  // would otherwise keep its old one.
  for (UiTextBox* box : _name_boxes) box->setText("");
  for (const Profile* profile : _profiles) {
    UiTextBox* box = getNameBox(profile->getNumber());
    if (box != nullptr) box->setText(profile->getName());
  }
}

void ProfileWindow::selectProfile(int number) {
  Profile* profile = findProfile(number);
  // An unknown number leaves the selection as it was.
  if (profile == nullptr) return;
  _current_profile = profile;
  if (number >= 1 && number <= MAX_PROFILES) _selection_mark->setPosition(MARK_X, rowY(number), -10);
  _current_number = number;
}

void ProfileWindow::deleteProfile(int number) {
  Profile* profile = findProfile(number);
  if (profile != nullptr) {
    // The saved game's path is worked out from the profile, so the file goes before the profile is
    // deleted.
    SysSystem::deleteFile(GameWindow::saveGamePath(profile));
    _profiles.remove(profile);
    if (_current_profile == profile) _current_profile = nullptr;
    delete profile;
  }
  int renumber = 1;
  // Closes the gap in the numbers, so the players behind the deleted one move up a row.
  for (Profile* remaining : _profiles) remaining->setNumber(renumber++);
  loadProfilesIntoWindow();
  const int count = static_cast<int>(_profiles.size());
  // The selection stays on the same row, now held by the next player, or moves to the last one.
  // With three players, deleting number 1 or 2 keeps that number, and deleting number 3 selects
  // number 2.
  selectProfile(_current_number < count ? _current_number : count);
}

UiTextBox* ProfileWindow::getFocusTextBox() {
  // Having the focus is what marks a box as being edited, so null here means that no name is being
  // typed.
  for (UiTextBox* box : _name_boxes)
    if (box->hasFocus()) return box;
  return nullptr;
}

void ProfileWindow::commitFocusedName() {
  UiTextBox* box = getFocusTextBox();
  if (box == nullptr) return;
  // The text goes to the current profile and not to the box's own row, so this must run before the
  // selection changes.
  if (_current_profile != nullptr) _current_profile->setName(box->getText());
  box->setFocus(false);
  box->setReadOnly(true);
}

void ProfileWindow::updateControlSensitivities() {
  // While a name is typed, New, Rename and Delete are off, so the list cannot change under the
  // open box. Otherwise New needs a free row and Delete a second player.
  if (getFocusTextBox() != nullptr) {
    UiButton* editing_off[] = {_new_button, _rename_button, _delete_button};
    for (UiButton* button : editing_off) {
      button->disable();
      button->highlight(false);
    }
  } else {
    const int count = static_cast<int>(_profiles.size());
    if (count < MAX_PROFILES) {
      _new_button->enable();
    } else {
      _new_button->disable();
    }
    _rename_button->enable();
    if (count >= 2) {
      _delete_button->enable();
    } else {
      _delete_button->disable();
    }
  }
  for (UiTextBox* box : _name_boxes) {
    // A row without a name cannot be clicked, but an empty box open for typing stays enabled, as a
    // new player's box starts out empty.
    if (box->isReadOnly() && box->empty()) {
      box->disable();
    } else {
      box->enable();
    }
  }
  _done_button->enable();
}

void ProfileWindow::buttonClick(int id) {
  switch (id) {
    case NEW_BUTTON_ID:
      if (static_cast<int>(_profiles.size()) < MAX_PROFILES) {
        Profile* profile = SysAllocation::create<Profile>();
        _profiles.push_back(profile);
        // Read after push_back, so the size is already the new player's row: with two players
        // before, the number is 3.
        profile->setNumber(static_cast<int>(_profiles.size()));
        profile->setId(takeNextProfileId());
        profile->setHasPlayedGame(false);
        // Selecting first makes the new player current, which is where commitFocusedName puts the
        // typed text.
        selectProfile(profile->getNumber());
        UiTextBox* box = getNameBox(profile->getNumber());
        box->setReadOnly(false);
        box->setFocus(true);
      }
      break;
    case DONE_BUTTON_ID:
      // A name still being typed is taken over before the window closes and the player is handed
      // on.
      commitFocusedName();
      _application.onProfileWindowClosed(_current_profile);
      break;
    case DELETE_BUTTON_ID: {
      // The last player stays: without one there is nobody to play or save for.
      if (_profiles.size() < 2 || _current_profile == nullptr) break;
      // The player and the saved game go for good: asked once, keeping is
      // the default.
      ConfirmationWindow* question = _application.getConfirmationWindow();
      const int number = _current_number;
      std::string asked = "Delete " + _current_profile->getName() + "?";
      // A long name could make the question too wide for its line, so it is then asked without the
      // name.
      if (!question->fitsOnALine(asked)) asked = "Delete this player?";
      question->ask(asked, "And the saved game too.", ConfirmationWindow::CONFIRM_DELETE, this,
                    [this, number](bool confirmed) {
                      // Runs for either answer, so the keys work in this window again after a
                      // refusal too.
                      _key_focus->resume();
                      if (!confirmed || number != _current_number || _profiles.size() < 2) return;
                      UiTextBox* box = getNameBox(number);
                      if (box != nullptr) {
                        box->setText("");
                        box->setReadOnly(true);
                        // The row no longer edits anything.
                        box->setFocus(false);
                      }
                      deleteProfile(number);
                      updateControlSensitivities();
                      storeChanges();
                    });
      break;
    }
    case RENAME_BUTTON_ID: {
      UiTextBox* box = getNameBox(_current_number);
      if (box != nullptr) {
        box->setReadOnly(false);
        box->setFocus(true);
        box->setCursorPositionAtEnd();
      }
      break;
    }
    default:
      break;
  }
  UiButton* buttons[] = {_done_button, _new_button, _delete_button, _rename_button};
  for (UiButton* button : buttons) button->highlight(false);
  // Runs after the switch because the cases change the focus and the number of players, on which
  // the enabled buttons depend. After Delete the question may still be open, so the callback does
  // both steps again itself.
  updateControlSensitivities();
  storeChanges();
}

void ProfileWindow::textBoxClick(int id) {
  // A name in progress is stored before the selection moves; the other way round it would go to
  // the player just clicked.
  commitFocusedName();
  if (id >= FIRST_NAME_BOX_ID && id < FIRST_NAME_BOX_ID + MAX_PROFILES)
    selectProfile(id - FIRST_NAME_BOX_ID + 1);
  updateControlSensitivities();
  storeChanges();
}

void ProfileWindow::textBoxChanged(int id, const std::string& text) {
  if (id >= FIRST_NAME_BOX_ID && id < FIRST_NAME_BOX_ID + MAX_PROFILES) {
    const int number = id - FIRST_NAME_BOX_ID + 1;
    UiTextBox* box = getNameBox(number);
    Profile* profile = findProfile(number);
    // A name with text ends the edit and is stored. An empty one is refused: the box gets the
    // profile's name back, and its focus and read-only state are left alone.
    if (!text.empty()) {
      box->setFocus(false);
      box->setReadOnly(true);
      if (profile != nullptr) profile->setName(text);
    } else {
      box->setText(profile != nullptr ? profile->getName() : std::string());
    }
  }
  updateControlSensitivities();
  storeChanges();
}

void ProfileWindow::keyPressed(char c) {
  // 27 is the Escape key, which closes the window with the current player; other characters go to
  // the key focus.
  if (c == 27) {
    _key_focus->clear();
    _application.onProfileWindowClosed(_current_profile);
  } else {
    _key_focus->pressKey(c);
  }
  updateControlSensitivities();
}

void ProfileWindow::extendedKeyPressed(std_extended_key_type key) { _key_focus->extendedKeyPressed(key); }

void ProfileWindow::extendedKeyReleased(std_extended_key_type key) { _key_focus->extendedKeyReleased(key); }

void ProfileWindow::joystickFunctionPressed(std_joystick_function_type function) {
  KeyFocus::padPressed(*this, function);
}

void ProfileWindow::render() {
  UiWindow::render();
  // Drawn after the window's own controls, so the focus frame lies over them.
  _key_focus->render();
}
