/*
 * Selects the JPEG format for the base class's reader.
 */
#include "GphImageJpg.h"

int GphImageJpg::readFile() { return readPicture(PICTURE_JPG); }

int GphImageJpg::writeFile() { return checkFilename(); }
