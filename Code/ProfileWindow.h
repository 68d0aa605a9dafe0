#ifndef PROFILE_WINDOW_H
#define PROFILE_WINDOW_H

#include <list>
#include <string>

#include "UiWindow.h"

class GphAnimatedTexture;
class GphRect;
class KeyFocus;
class Profile;
class TrendoraApplication;
class UiButton;
class UiFont;
class UiIcon;
class UiTextBox;

// The player dialog over the main menu: up to seven named rows, the
// selection mark and done, new, delete and rename. It owns every profile for
// the whole run, reads "profiles.dat" when built and writes it when destroyed.
class ProfileWindow : public UiWindow {
 public:
  static const int MAX_PROFILES = 7;
  // Longest name read back from the file.
  static const int MAX_NAME_LENGTH = 99;

  explicit ProfileWindow(TrendoraApplication& application);
  virtual ~ProfileWindow();

  Profile* getCurrentProfile() const { return _current_profile; }
  const std::list<Profile*>& getProfiles() const { return _profiles; }
  int getCurrentNumber() const { return _current_number; }

  void readProfiles();
  // Never over a file that was there but could not be read.
  void writeProfiles();
  // Writes the file when the players or the choice differ from what it holds,
  // so that a crash loses nothing and no id is handed out twice.
  void storeChanges();
  bool isFileUnreadable() const { return _file_unreadable; }
  void loadProfilesIntoWindow();
  void selectProfile(int number);
  void deleteProfile(int number);
  UiTextBox* getFocusTextBox();
  void updateControlSensitivities();

  void buttonClick(int id) override;
  void textBoxClick(int id) override;
  void textBoxChanged(int id, const std::string& text) override;
  // Escape closes; Enter, Space, the arrows, Tab and a pad work the focus.
  // A row being named takes the keys itself.
  void keyPressed(char c) override;
  void extendedKeyPressed(std_extended_key_type key) override;
  void extendedKeyReleased(std_extended_key_type key) override;
  void joystickFunctionPressed(std_joystick_function_type function) override;
  // The screen, then the frame of a focused row.
  void render() override;
  const KeyFocus* getKeyFocus() const { return _key_focus; }

  static std::string getPath();
  static int getNextProfileId() { return _next_profile_id; }
  static void setNextProfileId(int id) { _next_profile_id = id; }

  UiButton* getDoneButton() const { return _done_button; }
  UiButton* getNewButton() const { return _new_button; }
  UiButton* getDeleteButton() const { return _delete_button; }
  UiButton* getRenameButton() const { return _rename_button; }
  UiIcon* getSelectionMark() const { return _selection_mark; }
  // Row 1 to 7; null outside.
  UiTextBox* getNameBox(int number) const;

 private:
  // The profile in that row, or null.
  Profile* findProfile(int number) const;
  // The focused row's text becomes the current profile's name; the row stops
  // editing.
  void commitFocusedName();
  void clearProfiles();
  // The profiles as the file holds them; false (and nothing taken) when the
  // text is damaged.
  bool parseProfiles(const std::string& text);
  // The file's text for the profiles as they are.
  std::string encodeProfiles() const;
  // The next id whose saved game is not on disk; ids past it are skipped for good.
  static int takeNextProfileId();

  TrendoraApplication& _application;
  UiFont* _font = nullptr;
  GphAnimatedTexture* _background_texture = nullptr;
  GphRect* _background = nullptr;
  std::list<Profile*> _profiles;
  Profile* _current_profile = nullptr;
  UiIcon* _selection_mark = nullptr;
  UiButton* _done_button = nullptr;
  UiButton* _new_button = nullptr;
  UiButton* _delete_button = nullptr;
  UiButton* _rename_button = nullptr;
  UiTextBox* _name_boxes[MAX_PROFILES] = {};
  int _current_number = 0;
  bool _file_unreadable = false;
  // What the file holds since this screen last wrote it.
  std::string _stored_text;
  KeyFocus* _key_focus = nullptr;

  static int _next_profile_id;
};

#endif
