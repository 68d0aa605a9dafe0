#ifndef OGG_VORBIS_WRITER_H
#define OGG_VORBIS_WRITER_H

#include <string>

#include "SoundBuffer.h"

// Encodes a stereo sound as Ogg Vorbis at quality (-0.1 .. 1.0). The stream serial number is
// fixed so the same sound always gives the same bytes. False after printing why on stderr.
bool writeOggVorbis(const std::string& path, const SoundBuffer& sound, float quality);

#endif
