#ifndef LOOKBOOK_PICTURES_H
#define LOOKBOOK_PICTURES_H

#include <map>
#include <memory>
#include <string>

#include "Canvas.h"

// Review pages for the eye, never loaded by the game: the ten dolls in
// complete outfits cut from the finished sheets, and every sheet at a glance.
// sheets maps each picture's file name to its finished canvas.
bool writeLookbook(const std::string& lookbook_dir,
                   const std::map<std::string, std::unique_ptr<Canvas>>& sheets);

#endif
