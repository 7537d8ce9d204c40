#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// What every background job shares.
class BackgroundJobs {
public:
    /// A run driven frame by frame (a tool, a test) goes the same way on any machine only when a
    /// job's result comes in the same frame each time: in lockstep, a job is waited for in the
    /// first frame that asks whether it is ready. Off by default, as in the window.
    static void SetLockstep(bool on) { lockstep = on; }
    static bool Lockstep() { return lockstep; }
    /// Jobs whose work has not ended yet.
    static int Running() { return running; }

private:
    template <typename Result>
    friend class BackgroundJob;

    // Counts a job from its start on the main thread to the end of its work on its own.
    class Count {
    public:
        Count() { ++running; }
        ~Count() { --running; }
        Count(const Count&) = delete;
        Count& operator=(const Count&) = delete;
    };

    static inline std::atomic<bool> lockstep{false};
    static inline std::atomic<int> running{0};
};

/// Work that runs on a thread of its own while the frames go on, its result taken on the main
/// thread once it is ready. A routine waits for it a frame at a time:
///
///     BackgroundJob job([text] { return Parse(text); });
///     while (!job.Ready()) co_await NextFrame{};
///     Use(job.Take());
///
/// The work must not touch what the main thread changes meanwhile: it is handed copies. The job
/// waits for its work to end when it is destroyed, so nothing it was given outlives it. An
/// exception the work throws is thrown again by `Take`.
template <typename Result>
class BackgroundJob {
public:
    template <typename Work>
    requires std::is_invocable_r_v<Result, Work>
    explicit BackgroundJob(Work work)
        : result(std::async(std::launch::async,
                            [work = std::move(work),
                             count = std::make_shared<BackgroundJobs::Count>()]() mutable {
                                const auto ended = std::move(count);
                                return work();
                            })) {}

    bool Ready() const {
        if (BackgroundJobs::Lockstep()) result.wait();
        return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    /// The result, once; waits for it when it is not ready yet.
    Result Take() { return result.get(); }

private:
    std::future<Result> result;
};

template <typename Work>
BackgroundJob(Work) -> BackgroundJob<std::invoke_result_t<Work>>;

}  // namespace engine
