#include "PlayedGame.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"
#include "game/data/DataManager.h"
#include "game/services/AdsManager.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"
#include "platform/desktop/StandInAds.h"

namespace playing {
namespace {

// Frames, and tenths of a second, that a start may take at the most.
constexpr int kFramesToConfigure = 600;
constexpr int kTenthsToLoad = 600;

}  // namespace

void PlayedGame::SetUp() {
    engine::Log::ResetErrorCount();
}

void PlayedGame::TearDown() {
    driver.reset();
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

void PlayedGame::Boot(std::uint64_t seedToUse, Configure configureWith) {
    seed = seedToUse;
    lessons = false;
    configure = std::move(configureWith);
    Start();
}

void PlayedGame::BootWithLessons(std::uint64_t seedToUse, Configure configureWith) {
    seed = seedToUse;
    lessons = true;
    configure = std::move(configureWith);
    Start();
}

void PlayedGame::Restart() {
    driver->Run("quit");
    driver.reset();
    Start();
}

void PlayedGame::Start() {
    app::Options options;
    options.dataDir = dir.Path().string();
    options.seed = seed;
    driver = std::make_unique<playtest::Driver>(options);
    const auto configured = [] { return game::DataManager::Instance && Data().gm(); };
    if (lessons) {
        for (int frame = 0; frame < kFramesToConfigure && !configured(); ++frame)
            driver->Advance(playtest::Driver::kFrame);
    } else {
        driver->SkipTutorial();
    }
    ASSERT_TRUE(configured());
    if (configure) configure(*Data().gm());
    for (int i = 0; i < kTenthsToLoad && !Loaded(); ++i) driver->Advance(0.1);
    ASSERT_TRUE(Loaded());
}

bool PlayedGame::Loaded() {
    const game::GameManager* game = game::GameManager::Instance.get();
    return game && game->gameLoaded && game::EnemyManager::Instance;
}

game::DataManager& PlayedGame::Data() {
    return *game::DataManager::Instance.get();
}

game::SaveData& PlayedGame::Save() {
    return Data().data;
}

game::GameManager& PlayedGame::Game() {
    return *game::GameManager::Instance.get();
}

game::EnemyManager& PlayedGame::Enemies() {
    return *game::EnemyManager::Instance.get();
}

game::WallManager& PlayedGame::Wall() {
    return *game::WallManager::Instance.get();
}

engine::Object* PlayedGame::Find(const std::string& path) {
    return engine::World::Get().activeScene()->Find(path);
}

bool PlayedGame::Shown(const std::string& path) {
    const engine::Object* object = Find(path);
    return object && object->activeInHierarchy();
}

std::string PlayedGame::TextAt(const std::string& path) {
    const engine::Object* object = Find(path);
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "";
}

std::optional<Json> PlayedGame::Item(const std::string& end, int nth) const {
    const Json ui = driver->Ui();
    for (const auto& item : ui["items"])
        if (item["path"].get<std::string>().ends_with(end) && nth-- == 0) return item;
    return std::nullopt;
}

std::vector<Json> PlayedGame::Items(const std::string& start) const {
    std::vector<Json> found;
    const Json ui = driver->Ui();
    for (const auto& item : ui["items"])
        if (item["path"].get<std::string>().starts_with(start)) found.push_back(item);
    return found;
}

std::string PlayedGame::Paths() const {
    std::string paths;
    const Json ui = driver->Ui();
    for (const auto& item : ui["items"]) paths += item["path"].get<std::string>() + "\n";
    return paths;
}

void PlayedGame::TapAt(const Json& item) {
    driver->Tap({item["x"].get<float>(), item["y"].get<float>()});
    driver->Advance(0.5);
}

bool PlayedGame::TapItem(const std::string& end, int nth) {
    const auto item = Item(end, nth);
    if (item) TapAt(*item);
    return item.has_value();
}

bool PlayedGame::Tap(const std::string& end, int nth) {
    if (TapItem(end, nth)) return true;
    ADD_FAILURE() << "nothing to tap at " << end << " among\n" << Paths();
    return false;
}

bool PlayedGame::TapEnabled(const std::string& end) {
    const Json ui = driver->Ui();
    for (const auto& item : ui["items"])
        if (item["path"].get<std::string>().ends_with(end) && item.value("enabled", false)) {
            TapAt(item);
            return true;
        }
    return false;
}

bool PlayedGame::TapWhenShown(const std::string& end, double seconds) {
    for (double waited = 0; waited < seconds; waited += 0.2) {
        if (TapItem(end)) return true;
        driver->Advance(0.2);
    }
    return TapItem(end);
}

void PlayedGame::RaiseTheWall() {
    Enemies().wave = 4;
    Wall().ShowWall();
    Wall().FindActiveWallColliders();
    ASSERT_TRUE(Wall().HasActiveWallColliders());
}

bool PlayedGame::AdCardShown() {
    const engine::Object* card = game::AdsManager::Instance->object().FindChild("AdCard");
    return card && card->activeInHierarchy();
}

bool PlayedGame::WaitForAnAd() {
    // The ad manager asks for a load every few seconds, and a load takes a second.
    for (int tenth = 0; tenth < 100 && !game::AdsManager::Instance->IsAvailable(); ++tenth)
        driver->Advance(0.1);
    return game::AdsManager::Instance->IsAvailable();
}

bool PlayedGame::WaitForAdButtons() {
    if (!WaitForAnAd()) return false;
    driver->Advance(1.1);
    return true;
}

bool PlayedGame::WatchTheAdToItsEnd() {
    driver->Advance(platform::desktop::StandInAds::kCountdownSeconds + 0.2);
    return TapItem("AdCard/Frame/ButtonFinish");
}

void PlayedAtSpeed::Run(float seconds, const std::function<void()>& check) {
    const auto [scale, fps] = GetParam();
    engine::Time::SetTimeScale(scale);
    const int frames = static_cast<int>(seconds * static_cast<float>(fps) / scale);
    for (int i = 0; i < frames; ++i) {
        engine::World::Get().Frame(1.0 / fps);
        if (check) check();
    }
    engine::Time::SetTimeScale(1);
}

}  // namespace playing
