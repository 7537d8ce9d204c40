/*
 * Reads the build's own values from the platform's app data on each call, keeping no copy here.
 */
#include "game/data/Config.h"

#include "game/data/Platform.h"
#include "platform/Services.h"

namespace game {

std::string Config::backend_url() {
    return Platform::Get().app.backendUrl;
}

std::string Config::android_market_id() {
    return Platform::Get().app.storeUrl;
}

std::string Config::GetAppVer() {
    return Platform::Get().app.version;
}

}  // namespace game
