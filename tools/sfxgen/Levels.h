#pragma once

#include "Dsp.h"

namespace sfxgen {

/// How loud a clip sounds: the highest RMS over any 50 ms window, in dBFS. Whole-clip RMS would
/// call a long tail quiet; the loudest moment is what the player compares.
float Loudness(const Samples& samples);

/// The RMS of the whole buffer in dBFS: for music, which is heard as a whole.
float AverageLevel(const Samples& samples);

float PeakDecibels(const Samples& samples);

/// Scales a buffer so that `measure` gives `target`, but never above the peak ceiling. Returns
/// the level reached, which falls short of the target only for very spiky sounds.
float Normalise(Samples& samples, float (*measure)(const Samples&), float target, float ceiling);

/// Cuts the silence after a clip's last audible sample: the game frees a sound slot only when a
/// clip's whole length has played.
void TrimTail(Samples& samples);

/// Puts a few milliseconds of silence before a clip. The Ogg encoder smears a sharp onset back
/// over the block before it; at the very start of a file that smear would become a click.
void AddLeadIn(Samples& samples);

}  // namespace sfxgen
