#ifndef MUSIC_TRACKS_H
#define MUSIC_TRACKS_H

#include "MidiScore.h"

// The play screen's two tracks, composed as notes. Each plays once from a clean start to a real
// ending; they alternate, so each must also sit well after the other.
MidiScore composeCityHappy();
MidiScore composeCoffeeBreak();

// Seconds the last chord of a track is left to ring.
constexpr double MUSIC_TAIL_SECONDS = 3.5;

#endif
