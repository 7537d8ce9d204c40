#include "engine/core/Log.h"
#include "game/common/GameRandom.h"
#include "game/data/DataManager.h"
#include "game/data/Platform.h"
#include "platform/Services.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The notifications that call the player back after they have left. Players who have not got far
// see a tower a few levels above their best, one more step with each later notification.

namespace game {
namespace {

// Each later notification of one batch shows a tower this many levels further on.
constexpr int kLevelsPerNotification = 3;
// Past this tower level the notifications carry texts only.
constexpr std::int64_t kHighestPictured = 30;
constexpr const char* kSmallIcon = "icon_0";

const platform::NotificationChannel& Channel() {
    static const platform::NotificationChannel channel{"channel_id", "Default Channel",
                                                       "Generic notifications", 3};
    return channel;
}

std::string PictureName(int number) {
    return "notif_tower_" + std::to_string(number) + ".png";
}

// The picture of tower level n: five pictures cover levels 1 to 30.
int PictureFor(std::int64_t n) {
    if (n >= 13) return 5;
    if (n >= 10) return 4;
    if (n >= 7) return 3;
    if (n >= 4) return 2;
    return 1;
}

const std::string& AnyOf(const std::vector<std::string>& keys) {
    return keys[static_cast<std::size_t>(
        GameRandom::Instance().Range(0, static_cast<int>(keys.size())))];
}

}  // namespace

void DataManager::ClearNotifications() {
    Platform::Get().notifications->CancelAll();
}

void DataManager::SetupNotifications() {
    ClearNotifications();
    if (!gm()) return;
    const Notifications& config = gm()->notifications;
    if (!config.enabled || config.titles.empty() || config.texts.empty() ||
        config.triggerTimes.empty()) {
        return;
    }
    platform::Notifications& notifications = *Platform::Get().notifications;
    int k = 0;
    for (const int delay : config.triggerTimes) {
        platform::Notification notification;
        notification.title = translations.t(AnyOf(config.titles));
        notification.text = translations.t(AnyOf(config.texts));
        const std::string picture = GetNotificationBigPicturePath(k);
        notifications.RegisterChannel(Channel());
        // Without the texts that go with a picture, the ordinary texts go out alone.
        if (!picture.empty() && !config.levelTitles.empty() && !config.levelTexts.empty()) {
            notification.title = translations.t(AnyOf(config.levelTitles));
            notification.text = translations.t(AnyOf(config.levelTexts));
            notification.bigPicture = platform::BigPicture{picture, notification.text, true};
        }
        notification.smallIcon = kSmallIcon;
        notification.fireTime = std::chrono::system_clock::now() + std::chrono::seconds(delay);
        notification.channelId = Channel().id;
        notifications.Schedule(notification);
        k += kLevelsPerNotification;
    }
}

std::string DataManager::GetNotificationBigPicturePath(int k) const {
    const std::int64_t n = std::int64_t{data.towerUnlocked} + k;
    if (n > kHighestPictured) return "";
    const platform::Files& files = *Platform::Get().files;
    const std::string path = files.DataFolder().string() + "/" + PictureName(PictureFor(n));
    return files.Exists(path) ? path : "";
}

engine::Routine DataManager::CopyNotificationIcons() {
    for (const int number : notificationLevelIcons) {
        platform::Files& files = *Platform::Get().files;
        const std::filesystem::path target = files.DataFolder() / PictureName(number);
        if (files.Exists(target)) continue;
        std::string bytes;
        const std::filesystem::path source =
            files.PackagedFolder() / "art" / "notifications" / PictureName(number);
        if (const platform::Status read = files.Read(source, bytes); !read) {
            engine::Log::Warning("cannot read the notification picture {}: {}", source.string(),
                                 read.Error());
        } else if (const platform::Status written = files.Write(target, bytes); !written) {
            engine::Log::Warning("cannot copy the notification picture {}: {}", target.string(),
                                 written.Error());
        }
        // One picture a frame: the start-up goes on meanwhile.
        co_await engine::NextFrame{};
    }
}

void DataManager::RequestNotification() {
    data.requestedNotification = true;
    StartRoutine(AskNotificationPermission());
}

engine::Routine DataManager::AskNotificationPermission() {
    co_await engine::Seconds{1.5f};
    // The answer is the system's to keep; the game asks once and never again.
    permissionCall = Platform::Get().notifications->RequestPermission([](bool) {});
    while (permissionCall.Pending()) co_await engine::NextFrame{};
}

}  // namespace game
