#pragma once

#include <string>
#include <string_view>

namespace game {

/// The fixed values of the app: names of the backend's scripts and of the files, the game's id
/// and the keys of the ad services. Where a value belongs to the build (the backend's address,
/// the store page, the version), it comes from the platform.
class Config {
public:
    Config() = delete;

    static constexpr std::string_view endpoint_settings = "settings.php";
    static constexpr std::string_view endpoint_stats = "stats.php";
    static constexpr std::string_view endpoint_operations = "operations.php";
    /// Sent as "app" in every backend request, on every platform.
    static constexpr std::string_view android_game_id = "and.q5";
    static constexpr std::string_view savedata_file = "q5.dat";
    static constexpr std::string_view json_file = "data.json";
    static constexpr int version_required = 41;
    static constexpr std::string_view rewarded_ad_unit = "q5_rewarded";
    static constexpr std::string_view ad_quality_key = "5c0a7e19b";

    /// The backend's base address, ending with "/"; empty when the game has no backend.
    static std::string backend_url();
    /// The store page of the game.
    static std::string android_market_id();
    static std::string GetAppVer();
};

}  // namespace game
