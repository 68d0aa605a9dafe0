/*
 * Names a player's saved game by id: 3 gives "save3.dat".
 */
#include "Profile.h"

std::string Profile::getSaveGameName() const { return "save" + std::to_string(_id) + ".dat"; }
