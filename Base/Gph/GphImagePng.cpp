/*
 * Selects the PNG format for the base class's reader.
 */
#include "GphImagePng.h"

int GphImagePng::readFile() { return readPicture(PICTURE_PNG); }

int GphImagePng::writeFile() { return checkFilename(); }
