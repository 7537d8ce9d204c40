#pragma once

#include "platform/Files.h"
#include "platform/Mailbox.h"
#include "platform/Notifications.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform::desktop {

/// Local notifications on a desktop. The schedule is a file in the data folder, so it survives a
/// crash as it would on a phone; a notification that falls due while the game is in the background
/// is handed to the desktop at once, and then leaves the schedule. One that falls due while the
/// game is not running is not shown: nothing of the game runs then.
class DesktopNotifications final : public Notifications {
public:
    /// Shows one notification now; false when it could not be shown.
    using Show = std::function<bool(const Notification&)>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    DesktopNotifications(Mailbox& mailbox, std::shared_ptr<Files> files,
                         std::filesystem::path scheduleFile, Show show,
                         Clock clock = std::chrono::system_clock::now);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification) override;
    void CancelAll() override;
    Call RequestPermission(Answered done) override;
    void SetAppInBackground(bool background) override { inBackground = background; }
    void Poll() override;

    const std::vector<Notification>& Scheduled() const { return scheduled; }

private:
    void Load();
    void Store();

    Mailbox& mailbox;
    std::shared_ptr<Files> files;
    std::filesystem::path scheduleFile;
    Show show;
    Clock clock;
    bool inBackground = false;
    std::map<std::string, NotificationChannel> channels;
    std::vector<Notification> scheduled;
};

}  // namespace platform::desktop
