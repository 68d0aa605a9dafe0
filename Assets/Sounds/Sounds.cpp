#include "AssetSteps.h"

bool generateSounds(const std::string&) { return true; }
