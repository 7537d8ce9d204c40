#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip;

/// Decodes music files whole on a thread of its own, one after another, so that the start of the
/// game does not wait for them. What it decodes is handed over only once everything asked for is
/// done, so that tracks asked for together are ready together and stay in step when started.
class MusicDecoder {
public:
    /// A clip and its samples; null samples when the file could not be decoded.
    struct Decoded {
        AudioClip* clip;
        Mix_Chunk* samples;
    };

    MusicDecoder() = default;
    ~MusicDecoder();
    MusicDecoder(const MusicDecoder&) = delete;
    MusicDecoder& operator=(const MusicDecoder&) = delete;

    void Decode(AudioClip& clip, std::string path);
    /// Everything decoded since the last call, once nothing is left to decode; else nothing.
    std::vector<Decoded> Collect();
    /// Waits until everything asked for is decoded (before the device closes).
    void Finish();

private:
    struct Job {
        AudioClip* clip;
        std::string path;
    };

    void Run();

    std::mutex lock;
    std::condition_variable idle;
    std::vector<Job> queue;
    std::vector<Decoded> decoded;
    bool running = false;
    std::thread worker;
};

}  // namespace engine
