/*
 * Fills a score record from its four arguments, stored unchanged.
 */
#include "Score.h"

Score::Score(const std::string& name, int score, int level, tr_skill_level_type skill)
    : _name(name), _score(score), _level(level), _skill_level(skill) {}
