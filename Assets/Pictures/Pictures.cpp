#include "AssetSteps.h"

bool generatePictures(const std::string&) { return true; }
