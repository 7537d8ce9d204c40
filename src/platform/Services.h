#pragma once

#include "platform/AdQuality.h"
#include "platform/Analytics.h"
#include "platform/AppInfo.h"
#include "platform/Attribution.h"
#include "platform/Files.h"
#include "platform/GameServices.h"
#include "platform/Http.h"
#include "platform/InstallReferrer.h"
#include "platform/Mailbox.h"
#include "platform/Notifications.h"
#include "platform/RewardedAds.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// Every outside service the game uses, made once by the app and handed down. Each member is an
/// interface, so a test puts a fake in place of any one of them. Services leave their answers in
/// the mailbox, which is why it is declared first: it outlives them all.
class Services {
public:
    virtual ~Services() = default;

    /// Moves every service on and delivers their answers; once a frame, before the game updates.
    void Poll();

    Mailbox mailbox;
    AppInfo app;
    std::shared_ptr<Files> files;  // shared with the services that keep files of their own
    std::unique_ptr<Http> http;
    std::unique_ptr<GameServices> gameServices;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<AdQuality> adQuality;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<RewardedAds> ads;
    std::unique_ptr<InstallReferrer> referrer;
    /// Opens a web address outside the game; false when it was refused or could not be opened.
    std::function<bool(const std::string& url)> openUrl;
};

}  // namespace platform
