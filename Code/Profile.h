#ifndef PROFILE_H
#define PROFILE_H

#include <string>

// A player: a name, the row on the profile screen and a unique id that names
// the player's saved game.
class Profile {
 public:
  Profile() {}

  const std::string& getName() const { return _name; }
  void setName(const std::string& name) { _name = name; }
  int getNumber() const { return _number; }
  void setNumber(int number) { _number = number; }
  int getId() const { return _id; }
  void setId(int id) { _id = id; }
  bool hasPlayedGame() const { return _has_played_game; }
  void setHasPlayedGame(bool played) { _has_played_game = played; }

  // "save<id>.dat", in the application directory.
  std::string getSaveGameName() const;

 private:
  std::string _name;
  int _number = 0;
  int _id = 0;
  bool _has_played_game = false;
};

#endif
