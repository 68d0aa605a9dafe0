/*
 * Selects the PCX format for the base class's reader.
 */
#include "GphImagePcx.h"

int GphImagePcx::readFile() { return readPicture(PICTURE_PCX); }

int GphImagePcx::writeFile() { return checkFilename(); }
