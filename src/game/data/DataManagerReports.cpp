#include "engine/core/Numbers.h"
#include "game/data/Config.h"
#include "game/data/DataManager.h"
#include "game/data/GameScene.h"
#include "game/data/Platform.h"
#include "platform/Services.h"
#include "platform/Url.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>

// The backend hears from the game in two ways: the settings request, whose answer is the
// configuration, and the stats reports, which nobody waits for. Every value in an address is
// escaped, since the player id comes from a file; numbers are written the same in every locale.

namespace game {
namespace {

constexpr auto kStatsTimeout = std::chrono::seconds(8);
constexpr float kReportInterval = 60;  // seconds of real time

std::string Escaped(std::string_view value) {
    return platform::UrlEscape(value);
}

}  // namespace

void DataManager::DownloadSettings() {
    std::string uri = Config::backend_url();
    uri += Config::endpoint_settings;
    uri += "?app=" + Escaped(Config::android_game_id);
    uri += "&user_id=" + Escaped(data.user_id.value_or(""));
    uri += "&ver=" + Escaped(Config::GetAppVer());
    uri += referrer;
    StartRoutine(WaitForSettings(std::move(uri)));
}

void DataManager::SendStats(const std::string& extra) {
    if (gameScene && gameScene->GameLoaded()) {
        if (const auto wave = gameScene->Wave()) levelsFinished = *wave;
        maxBullets = engine::RoundHalfEven(gameScene->MaxBullets());
    }
    std::string uri = Config::backend_url();
    uri += Config::endpoint_stats;
    uri += "?app=" + Escaped(Config::android_game_id);
    uri += "&user_id=" + Escaped(data.user_id.value_or(""));
    uri += "&ver=" + Escaped(Config::GetAppVer());
    uri += fmt::format("&duration={}", engine::SaturatingCast<std::int64_t>(data.timeTotal));
    uri += fmt::format("&level={}", levelsFinished);
    uri += data.rateClicked ? "&rated=True" : "&rated=False";
    uri += fmt::format("&max_ammo={}", maxBullets);
    uri += referrer;
    uri += extra;
    StartRoutine(WaitForStats(std::move(uri)));
}

engine::Routine DataManager::WaitForStats(std::string uri) {
    // The answer is not read: a lost report stays lost.
    const platform::Call request =
        Platform::Get().http->Get(uri, kStatsTimeout, [](const platform::HttpReply&) {});
    while (request.Pending()) co_await engine::NextFrame{};
}

engine::Routine DataManager::ReportEveryMinute() {
    while (true) {
        co_await engine::RealSeconds{kReportInterval};
        SendStats("&type=invoke");
    }
}

}  // namespace game
