#pragma once

#include <cstdint>

namespace engine {

class AudioClip;
class MusicStreams;

/// One play of a clip on one mixer channel. A channel is reused once its sound has ended, so a
/// voice also carries the serial of its play: a stale voice reads as ended and ignores changes.
struct Voice {
    int channel = -1;
    std::uint64_t serial = 0;
};

/// The mixer's channels, shared by every audio source, and the voices of music read as it plays,
/// numbered after them. The mix adds voices up, so each voice's level is set before it starts,
/// and a sound that finds every channel busy is dropped.
class Channels {
public:
    static void Open(int count, MusicStreams& music);
    static void Close();

    /// Starts the clip at the level (0 to 1); an invalid voice when it cannot play.
    static Voice Start(const AudioClip& clip, bool loop, float level);
    static void SetLevel(Voice voice, float level);
    static bool Playing(Voice voice);
    static void Halt(Voice voice);
};

}  // namespace engine
