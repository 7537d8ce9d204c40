#pragma once

#include "engine/core/Assets.h"
#include "engine/core/BackgroundJob.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

/// An assets folder of the test's own for what is read ahead on other threads: while it lives,
/// the engine reads from it, background jobs are done by the time they are asked for, and the
/// errors logged are kept. Everything goes back as it was when it ends.
class ReadAheadAssets {
public:
    explicit ReadAheadAssets(const std::string& folder)
        : folder(root / folder), assets(engine::Assets::Root()) {
        std::filesystem::create_directories(this->folder);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Error) errors.emplace_back(message);
        });
        engine::Assets::SetRoot(root.Path());
        engine::BackgroundJobs::SetLockstep(true);
    }
    ~ReadAheadAssets() {
        engine::BackgroundJobs::SetLockstep(false);
        engine::Assets::SetRoot(assets);
        engine::Log::SetSink({});
    }
    ReadAheadAssets(const ReadAheadAssets&) = delete;
    ReadAheadAssets& operator=(const ReadAheadAssets&) = delete;

    void Write(const std::string& name, std::string_view text) const {
        std::ofstream(folder / name) << text;
    }
    /// The files go, as if the player's copy had changed since they were read.
    void RemoveFiles() const { std::filesystem::remove_all(folder); }

    std::vector<std::string> errors;

private:
    TempDir root;
    std::filesystem::path folder;
    std::filesystem::path assets;
};

}  // namespace testsupport
