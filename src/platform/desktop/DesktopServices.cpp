/*
 * Builds the desktop's services over one data folder. Create works in a fixed order: backend
 * address, folders, lock, clean-up, then the services themselves. Until the lock is held a failure
 * returns null with `error` filled in; after that nothing here can turn the start down. The
 * services that answer through callbacks are handed the one mailbox inside the object being built,
 * and several also share a single file store.
 */
#include "platform/desktop/DesktopServices.h"

#include "BuildSettings.h"
#include "platform/Url.h"
#include "platform/desktop/DbusNotifier.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/DesktopHttp.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/FixedReferrer.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/LocalGameServices.h"
#include "platform/desktop/OpenUrl.h"
#include "platform/desktop/ReplaceFile.h"
#include "platform/desktop/StandInAds.h"
#include "platform/desktop/SystemLocale.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace platform::desktop {
namespace {

// A user id may have no entry in the user database, or one with an empty name; both give "Player".
// The entry lives in storage that the C library reuses, so the name is returned as a copy.
std::string LocalPlayerName() {
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_name && *entry->pw_name) {
        return entry->pw_name;
    }
    return "Player";
}

// The error code decides, not the result of create_directories, which is false for a folder that
// already exists.
bool MakeFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (!made) return true;
    error = "cannot make the folder " + folder.string() + ": " + made.message();
    return false;
}

// Every request address is the backend's address followed by a script name.
std::optional<std::string> BackendAddress(const DesktopOptions& options, std::string& error) {
    std::string backend = options.backend.value_or(SCRAPWALL_BACKEND);
    // An empty address is accepted as it is, without a slash, so an empty string and nullopt mean
    // different things to the caller: only nullopt stops the start.
    if (backend.empty()) return backend;
    if (!IsWebAddress(backend)) {
        error = "the backend must be an http or https address: " + backend;
        return std::nullopt;
    }
    // Script names are appended directly: an address ending in "/api" becomes "/api/", and one
    // that ends in a slash already is unchanged.
    if (!backend.ends_with('/')) backend += '/';
    return backend;
}

}  // namespace

DesktopServices::DesktopServices(InstanceLock lock) : lock(std::move(lock)) {}

// Defined here because the header only declares DbusNotifier, and its unique_ptr needs the whole
// type to destroy it.
DesktopServices::~DesktopServices() = default;

std::unique_ptr<DesktopServices> DesktopServices::Create(const DesktopOptions& options,
                                                         std::string& error) {
    const std::filesystem::path dataFolder =
        options.dataDir.empty()
            ? DefaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
            : std::filesystem::path(options.dataDir);
    const std::filesystem::path cloudFolder =
        options.cloudDir.empty() ? dataFolder / "cloud" : std::filesystem::path(options.cloudDir);
    const auto backend = BackendAddress(options, error);
    // The checks stop at the first failure, so `error` tells of that one, and a bad backend
    // address is refused before any folder is made.
    if (!backend || !MakeFolder(dataFolder, error) || !MakeFolder(cloudFolder, error)) {
        return nullptr;
    }
    // The lock file lies in the data folder, so the folder has to exist by now.
    auto lock = InstanceLock::Acquire(dataFolder, error);
    if (!lock) return nullptr;
    // A copy that was killed while writing left its temporary behind. The lock says no other copy
    // writes here; a cloud folder elsewhere may be shared, so it is left alone.
    RemoveLeftoverTemporaries(dataFolder);
    if (options.cloudDir.empty()) RemoveLeftoverTemporaries(cloudFolder);

    // The constructor is private, which rules out make_unique. The object comes before its
    // services because they take a reference to its mailbox.
    std::unique_ptr<DesktopServices> services(new DesktopServices(std::move(*lock)));
    Mailbox& mailbox = services->mailbox;
    const Locale locale = SystemLocale();
    services->app = AppInfo{SCRAPWALL_VERSION,        locale.language, locale.region,
                            SystemDecimalSeparator(), *backend,        SCRAPWALL_STORE_URL};

    auto files = std::make_shared<DesktopFiles>(dataFolder, PackagedAssetsFolder());
    services->notifier =
        std::make_unique<DbusNotifier>(files->PackagedFolder() / "art" / "notifications");
    // The callback keeps a bare pointer to the notifier, which therefore has to be made first and
    // must not be replaced while the notifications can still call it.
    services->notifications = std::make_unique<DesktopNotifications>(
        mailbox, files, dataFolder / "notifications.json",
        [notifier = services->notifier.get()](const Notification& n) { return notifier->Show(n); });
    services->gameServices =
        std::make_unique<LocalGameServices>(mailbox, files, cloudFolder, LocalPlayerName());
    services->files = files;
    services->http = std::make_unique<DesktopHttp>(mailbox);
    services->analytics = std::make_unique<FileAnalytics>(mailbox, dataFolder);
    services->attribution = std::make_unique<FileAttribution>(dataFolder);
    services->adQuality = std::make_unique<FileAdQuality>(dataFolder);
    services->ads = std::make_unique<StandInAds>(mailbox, options.adClock);
    services->referrer = std::make_unique<FixedReferrer>(mailbox, options.referrer);
    services->openUrl = OpenUrlInBrowser;
    return services;
}

}  // namespace platform::desktop
