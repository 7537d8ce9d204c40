/*
 * A single worker thread drains a queue of jobs in order, and one mutex guards the queue, the
 * results and `running`. That flag steers the rest: Decode starts a worker only while it is false,
 * and Collect gives nothing while it is true.
 */
#include "engine/audio/MusicDecoder.h"

#include <SDL2/SDL_mixer.h>

#include <utility>

namespace engine {

MusicDecoder::~MusicDecoder() {
    Finish();
    for (const Decoded& done : decoded) Mix_FreeChunk(done.samples);
}

void MusicDecoder::Decode(AudioClip& clip, std::string path) {
    std::unique_lock guard(lock);
    queue.push_back({&clip, std::move(path)});
    if (running) return;
    // The last worker has said it is done; it only has its return left.
    if (worker.joinable()) {
        // Assigning to a thread that is still joinable would end the program, so the old one is
        // joined first.
        guard.unlock();
        worker.join();
        guard.lock();
    }
    // Set before the thread starts, so a Finish that follows at once still waits for it.
    running = true;
    worker = std::thread(&MusicDecoder::Run, this);
}

void MusicDecoder::Run() {
    std::unique_lock guard(lock);
    while (!queue.empty()) {
        const Job job = queue.front();
        queue.erase(queue.begin());
        // Decoding runs unlocked, so Decode can add jobs meanwhile; the loop finds them on its
        // next check.
        guard.unlock();
        Mix_Chunk* samples = Mix_LoadWAV(job.path.c_str());
        guard.lock();
        decoded.push_back({job.clip, samples});
    }
    // Still under the lock that saw the queue empty, so no job can slip in between and be left
    // without a worker.
    running = false;
    idle.notify_all();
}

std::vector<MusicDecoder::Decoded> MusicDecoder::Collect() {
    const std::lock_guard guard(lock);
    if (running) return {};
    return std::exchange(decoded, {});
}

void MusicDecoder::Finish() {
    {
        std::unique_lock guard(lock);
        idle.wait(guard, [this] { return !running; });
    }
    if (worker.joinable()) worker.join();
}

}  // namespace engine
