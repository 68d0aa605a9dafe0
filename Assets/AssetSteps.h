#ifndef ASSET_STEPS_H
#define ASSET_STEPS_H

#include <string>

// Each writes its files below resource_dir (Textures/ or Audio/), creating the
// folders it needs; false after printing why on stderr.
bool generatePictures(const std::string& resource_dir);
bool generateSounds(const std::string& resource_dir);

#endif
