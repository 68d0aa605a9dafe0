/*
 * Selects the bitmap format for the base class's reader.
 */
#include "GphImageBmp.h"

int GphImageBmp::readFile() { return readPicture(PICTURE_BMP); }

int GphImageBmp::writeFile() { return checkFilename(); }
