#pragma once

#include "platform/Call.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

/// A large picture shown with the notification, with its own summary line.
struct BigPicture {
    std::string picturePath;
    std::string summary;
    bool showWhenCollapsed = false;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::optional<BigPicture> bigPicture;
    std::chrono::system_clock::time_point fireTime;
    std::string channelId;
};

/// Local notifications that call the player back after they have left the game.
class Notifications {
public:
    using Answered = std::function<void(bool granted)>;

    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;
    /// Asks the player for permission; the call stays pending until they answer.
    virtual Call RequestPermission(Answered done) = 0;

    /// The app tells the service when it goes to the background and comes back, where the system
    /// does not tell it by itself.
    virtual void SetAppInBackground(bool /*background*/) {}
    virtual void Poll() {}
};

}  // namespace platform
