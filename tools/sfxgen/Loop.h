#pragma once

#include "Dsp.h"

namespace sfxgen {

/// A stereo music loop of whole bars. Whatever is mixed in wraps around the end: a note ringing
/// past the last bar, and the reverb and echo tails, sound again at the start. So the last sample
/// flows into the first and the track loops forever without a click.
class Loop {
public:
    Loop(float beatsPerMinute, int bars);

    /// Seconds from the start of the loop to a beat (counted from 0) of a bar (counted from 0).
    float TimeOf(int bar, float beat) const;
    float SecondsPerBeat() const { return secondsPerBeat; }
    int Bars() const { return bars; }

    /// Adds a rendered note at a time. `pan` runs from -1 (left) to 1 (right); `reverb` and
    /// `echo` are the shares sent to the room and to the echo, which repeats every `echoBeats`.
    void Mix(const Samples& note, float time, float pan, float reverb = 0, float echo = 0);

    void SetEcho(float beats, float feedback);

    /// The finished loop, interleaved left and right.
    Samples Render() const;

private:
    float secondsPerBeat;
    int bars;
    size_t length;
    Samples left;
    Samples right;
    Samples room;
    Samples echoSend;
    float echoBeats = 0.75f;
    float echoFeedback = 0.3f;
};

}  // namespace sfxgen
