#ifndef CLOTHING_PICTURES_H
#define CLOTHING_PICTURES_H

#include <string>

// Writes every clothing sheet and the four power-ups as RGBA PNGs into
// <resource_dir>/Textures/, and the review lookbook into
// <resource_dir>/../Lookbook/ unless told not to. False after printing why
// on stderr.
bool generateClothingPictures(const std::string& resource_dir, bool with_lookbook = true);

#endif
