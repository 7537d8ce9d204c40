#pragma once

#include "platform/Services.h"
#include "platform/desktop/InstanceLock.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::desktop {

class DbusNotifier;

/// What the command line says about the outside world, and the clock it runs on.
struct DesktopOptions {
    std::string dataDir;                 // empty: the default data folder
    std::string cloudDir;                // empty: "cloud" in the data folder
    std::optional<std::string> backend;  // unset: the build's backend
    std::string referrer;
    /// The stand-in ads load and count down on it. The game hands its own unscaled time, so that
    /// an ad keeps to the frames the game is stepped by.
    std::function<std::chrono::steady_clock::time_point()> adClock = std::chrono::steady_clock::now;
};

/// The services of a desktop build, over one data folder that this process holds locked.
class DesktopServices final : public Services {
public:
    /// Null when the folders cannot be made or another copy of the game holds them; `error`
    /// then says so, for the player.
    static std::unique_ptr<DesktopServices> Create(const DesktopOptions& options,
                                                   std::string& error);
    ~DesktopServices() override;

private:
    explicit DesktopServices(InstanceLock lock);

    InstanceLock lock;
    std::unique_ptr<DbusNotifier> notifier;
};

}  // namespace platform::desktop
