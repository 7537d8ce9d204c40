/*
 * Turns SVG documents into pixel arrays on up to three background threads. Queue puts a job in a
 * deque and wakes a reader; the reader notes the ticket as under way, rasterises with the lock
 * released, then files the result for TakeRead or Wait to hand over. One mutex guards the deque,
 * both lists, the ticket counter and the stop flag.
 */
#include "engine/render/SvgReaders.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// The frame's own thread keeps a core; the rest of a small machine reads.
constexpr unsigned kMostReaders = 3;

}  // namespace

bool ReadSvgPixels(std::string_view document, glm::ivec2 pixels, std::vector<std::uint32_t>& out,
                   std::string& error) {
    SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    SDL_Surface* raster = stream ? IMG_LoadSizedSVG_RW(stream, pixels.x, pixels.y) : nullptr;
    // The image loader leaves the stream open, so it is closed here whether or not a raster came
    // out.
    if (stream) SDL_RWclose(stream);
    SDL_Surface* rgba =
        raster ? SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    SDL_FreeSurface(raster);
    // A null from the stream, the raster or the conversion is passed on to here, and out is then
    // left untouched.
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    // The rasteriser rounds its own scale up and may add an empty row or column past the size
    // asked for; it is cut off so that tiles meet without a seam.
    out.assign(static_cast<std::size_t>(pixels.x) * static_cast<std::size_t>(pixels.y), 0);
    const int rows = std::min(rgba->h, pixels.y), columns = std::min(rgba->w, pixels.x);
    // Rows are copied one by one because the surface's pitch, in bytes, may exceed its pixels. A
    // raster smaller than asked leaves the zeroed remainder transparent.
    for (int y = 0; y < rows; ++y)
        std::memcpy(out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.x),
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(columns) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

SvgReaders::SvgReaders() = default;

SvgReaders::~SvgReaders() {
    {
        // Set under the lock so that no reader can miss it between testing the condition and
        // falling asleep. Jobs still queued are dropped; a read under way finishes before its
        // thread is joined.
        const std::lock_guard guard(lock);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
}

std::uint64_t SvgReaders::Queue(std::shared_ptr<const std::string> document, glm::ivec2 pixels) {
    std::uint64_t ticket = 0;
    {
        const std::lock_guard guard(lock);
        ticket = nextTicket++;
        jobs.push_back({ticket, std::move(document), pixels});
        // The readers start with the first job: a game that never draws holds none.
        if (threads.empty()) {
            const unsigned cores = std::thread::hardware_concurrency();
            // Eight cores give three readers, two give one, and an unknown count, reported as 0,
            // also gives one.
            const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMostReaders);
            for (unsigned i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
        }
    }
    wake.notify_one();
    return ticket;
}

SvgReaders::Read SvgReaders::Run(const Job& job) {
    Read read;
    read.ticket = job.ticket;
    read.ok = ReadSvgPixels(*job.document, job.pixels, read.pixels, read.error);
    return read;
}

void SvgReaders::Work() {
    std::unique_lock guard(lock);
    while (true) {
        wake.wait(guard, [this] { return stopping || !jobs.empty(); });
        if (stopping) return;
        // The moved job holds a share of the document, keeping the text alive while the lock is
        // off.
        const Job job = std::move(jobs.front());
        jobs.pop_front();
        reading.push_back(job.ticket);
        guard.unlock();
        Read read = Run(job);
        guard.lock();
        // Leaving this list and joining the other happen under one lock, so Wait cannot find the
        // ticket in neither.
        std::erase(reading, job.ticket);
        done.push_back(std::move(read));
        finished.notify_all();
    }
}

std::vector<SvgReaders::Read> SvgReaders::TakeRead() {
    const std::lock_guard guard(lock);
    return std::exchange(done, {});
}

SvgReaders::Read SvgReaders::Wait(std::uint64_t ticket) {
    std::unique_lock guard(lock);
    const auto queued = std::find_if(jobs.begin(), jobs.end(),
                                     [ticket](const Job& job) { return job.ticket == ticket; });
    if (queued != jobs.end()) {
        const Job job = std::move(*queued);
        jobs.erase(queued);
        guard.unlock();
        return Run(job);
    }
    const auto isDone = [&] {
        return std::any_of(done.begin(), done.end(),
                           [ticket](const Read& read) { return read.ticket == ticket; });
    };
    // The second test ends the wait for an unknown ticket, or for one whose result TakeRead has
    // already carried off.
    finished.wait(guard, [&] {
        return isDone() || std::find(reading.begin(), reading.end(), ticket) == reading.end();
    });
    const auto found = std::find_if(done.begin(), done.end(),
                                    [ticket](const Read& read) { return read.ticket == ticket; });
    if (found == done.end()) return Read{ticket, false, {}, "no such picture queued"};
    Read read = std::move(*found);
    done.erase(found);
    return read;
}

std::size_t SvgReaders::Outstanding() const {
    const std::lock_guard guard(lock);
    return jobs.size() + reading.size() + done.size();
}

}  // namespace engine
