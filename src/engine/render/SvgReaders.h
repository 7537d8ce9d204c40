#pragma once

#include <glm/vec2.hpp>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

/// Reads an SVG document into straight-alpha RGBA pixels of exactly that size; false, with the
/// reason, when it cannot be read. Safe to call from any thread.
bool ReadSvgPixels(std::string_view document, glm::ivec2 pixels, std::vector<std::uint32_t>& out,
                   std::string& error);

/// Threads that read pictures ahead of their first drawing, away from the frame: reading an SVG
/// costs milliseconds, while packing the pixels read costs the frame a fraction of one. Jobs are
/// taken in the order they come; what is read waits for the game's thread to take it.
class SvgReaders {
public:
    SvgReaders();
    ~SvgReaders();
    SvgReaders(const SvgReaders&) = delete;
    SvgReaders& operator=(const SvgReaders&) = delete;

    struct Read {
        std::uint64_t ticket = 0;
        bool ok = false;
        std::vector<std::uint32_t> pixels;
        std::string error;
    };

    /// Queues a document to be read at a size; the ticket names the job.
    std::uint64_t Queue(std::shared_ptr<const std::string> document, glm::ivec2 pixels);
    /// Whatever has been read since it was last asked, without waiting.
    std::vector<Read> TakeRead();
    /// Waits for one job, reading it on this thread when no reader has begun it yet.
    Read Wait(std::uint64_t ticket);
    /// Jobs queued and not yet taken.
    std::size_t Outstanding() const;

private:
    struct Job {
        std::uint64_t ticket;
        std::shared_ptr<const std::string> document;
        glm::ivec2 pixels;
    };
    static Read Run(const Job& job);
    void Work();

    mutable std::mutex lock;
    std::condition_variable wake;      // a job came, or the readers are to stop
    std::condition_variable finished;  // a job was read
    std::deque<Job> jobs;
    std::vector<std::uint64_t> reading;  // begun and not yet done
    std::vector<Read> done;
    std::uint64_t nextTicket = 1;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace engine
