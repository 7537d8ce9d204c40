#pragma once

#include <string>

struct Mix_Chunk;

namespace engine {

/// A sound decoded whole into memory, ready to play on any number of channels at once, or a music
/// track, read from its file as it plays. Clips are loaded and owned by `Audio`; a pointer to one
/// stays valid for the whole run, and a clip whose device has closed simply plays nothing.
class AudioClip {
public:
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The name it was loaded by ("cannonShot_2", "calm").
    const std::string& name() const { return clipName; }
    /// Seconds, as the device plays it.
    float length() const { return seconds; }

private:
    friend class Audio;
    friend class Channels;
    explicit AudioClip(std::string name) : clipName(std::move(name)) {}

    std::string clipName;
    float seconds = 0;
    Mix_Chunk* samples = nullptr;  // null while the device is closed, and for music
    std::string streamed;          // music: the file it plays from; empty while closed
};

}  // namespace engine
