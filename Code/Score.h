/*
 * Carries a name, a score, a level and a skill level from the constructor to whoever reads the
 * getters; there are no setters to change one of them later.
 */
#ifndef SCORE_H
#define SCORE_H

#include <string>

#include "TrendoraTypes.h"

// One finished game's result as the high-score table keeps it.
class Score {
 public:
  Score(const std::string& name, int score, int level, tr_skill_level_type skill);
  virtual ~Score() {}

  const std::string& getName() const { return _name; }
  int getScore() const { return _score; }
  int getLevel() const { return _level; }
  tr_skill_level_type getSkillLevel() const { return _skill_level; }

 private:
  std::string _name;
  int _score;
  int _level;
  tr_skill_level_type _skill_level;
};

#endif
