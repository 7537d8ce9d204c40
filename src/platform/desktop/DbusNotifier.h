#pragma once

#include "platform/Notifications.h"

#include <filesystem>

struct DBusConnection;

namespace platform::desktop {

/// Hands notifications to the desktop's notification service over the session bus. Without a
/// bus it says so once in the log and shows nothing.
class DbusNotifier {
public:
    /// Small icons are looked up by name in this folder, as PNG or SVG.
    explicit DbusNotifier(std::filesystem::path iconFolder);
    ~DbusNotifier();
    DbusNotifier(const DbusNotifier&) = delete;
    DbusNotifier& operator=(const DbusNotifier&) = delete;

    bool Show(const Notification& notification);

private:
    bool Connect();
    std::string IconFor(const std::string& name) const;

    std::filesystem::path iconFolder;
    DBusConnection* connection = nullptr;
    bool unavailable = false;
};

}  // namespace platform::desktop
