#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

/// Music read from its file as it is heard, a few thousand samples at a time, instead of being
/// decoded whole: a track of a minute holds a few hundred kilobytes instead of ten megabytes. The
/// device's thread asks `Mix` for each stretch of output; the other calls come from the game.
class MusicStreams {
public:
    /// Tracks that can sound at once: the two of the battle, crossing over, with room to spare.
    static constexpr int kVoices = 4;

    /// Mixes into output of this frequency, sample format (an SDL audio format) and channels.
    MusicStreams(int frequency, std::uint16_t format, int channels);
    ~MusicStreams();
    MusicStreams(const MusicStreams&) = delete;
    MusicStreams& operator=(const MusicStreams&) = delete;

    /// The length in seconds of a file that can be played; negative when it cannot be read.
    static double Length(const std::string& path);

    /// Starts the file from its beginning at a volume of 0 to 128, starting over at its end when
    /// it loops. The voice it plays on, or -1 when the file cannot be read or every voice is busy.
    int Start(const std::string& path, bool loop, int volume);
    void SetVolume(int voice, int volume);
    /// Still sounding: looping, or not yet at its end.
    bool Playing(int voice) const;
    void Halt(int voice);
    void HaltAll();

    /// Adds the next `bytes` of every playing voice into the output, at each voice's volume.
    void Mix(std::uint8_t* output, int bytes);

private:
    struct Track;

    std::unique_ptr<Track> Take(int voice);

    int frequency;
    std::uint16_t format;
    int channels;
    mutable std::mutex lock;  // between the game and the device's thread
    std::array<std::unique_ptr<Track>, kVoices> voices;
    std::vector<std::uint8_t> block;  // one voice's share of a stretch of output
};

}  // namespace engine
