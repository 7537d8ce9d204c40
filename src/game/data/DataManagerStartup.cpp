#include "engine/core/Application.h"
#include "engine/core/BackgroundJob.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/common/EventManager.h"
#include "game/common/Misc.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/config/ConfigDocument.h"
#include "game/data/BuiltInConfig.h"
#include "game/data/Config.h"
#include "game/data/DataManager.h"
#include "game/data/GameScene.h"
#include "game/data/LocalTime.h"
#include "game/data/Platform.h"
#include "game/save/SaveFile.h"
#include "game/services/AnalyticsManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "nrbf/DecodeError.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "platform/Url.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace game {
namespace {

constexpr auto kSettingsTimeout = std::chrono::seconds(5);
// Names tried for a damaged save beside the first; beyond that the file is left where it is.
constexpr int kDamagedCopies = 100;
// A saved tower level above this is bad data; merging could never have reached it.
constexpr int kHighestTowerLevel = 60;

std::span<const std::uint8_t> AsBytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// A random id in the canonical hyphenated form, upper case.
std::string NewPlayerId() {
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(device() & 0xFF);
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string id;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0x0F];
    }
    return id;
}

template <typename List, typename Value>
bool Contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

DataManager::DataManager()
    : translations(
          [this]() -> const TranslationTable* { return gm() ? &gm()->translations : nullptr; },
          [this]() -> std::string_view {
              return data.currentLanguage ? std::string_view(*data.currentLanguage) : "";
          }) {}

DataManager::~DataManager() = default;

void DataManager::OnCreate() {
    MonoBehaviorExtensions::SetupSingleton(*this, Instance, true);
}

void DataManager::Start() {
    // The screen stays awake by itself: the engine keeps the desktop's screen saver off while the
    // game's window is shown.
    platform::Services& services = Platform::Get();
    if (!services.app.decimalSeparator.empty())
        Misc::SetDecimalSeparator(services.app.decimalSeparator);
    const std::filesystem::path folder = services.files->DataFolder();
    saveGameFile = (folder / Config::savedata_file).string();
    jsonGameData = (folder / Config::json_file).string();

    referrerCall = services.referrer->Query([this](bool success, const std::string& found) {
        if (success && !found.empty()) referrer = "&source=" + platform::UrlEscape(found);
    });
    ClearNotifications();
    Load();
    if (saveUnreadable) return;
    StartRoutine(ReportEveryMinute());
    StartRoutine(CopyNotificationIcons());
}

void DataManager::Load() {
    platform::Services& services = Platform::Get();
    if (services.files->Exists(saveGameFile)) {
        std::string bytes;
        if (const platform::Status read = services.files->Read(saveGameFile, bytes); !read) {
            // Going on would overwrite a save that may be perfectly good: stop and say why.
            engine::Log::Error("cannot open the save file {}: {}", saveGameFile, read.Error());
            saveUnreadable = true;
            engine::Application::Quit(1);
            return;
        }
        try {
            data = SaveFile::Decode(AsBytes(bytes));
        } catch (const nrbf::DecodeError& error) {
            if (!SetAside(error.what())) {
                // A new game would be saved over it.
                saveUnreadable = true;
                engine::Application::Quit(1);
                return;
            }
        }
    }
    FixDataAfterLoad();
    ++data.appStarts;
    signInCall =
        services.gameServices->SignIn([this](bool success) { ProcessAuthentication(success); });
    StartRoutine(AddTime());
}

bool DataManager::SetAside(const std::string& why) {
    // Kept under another name, so the next save cannot destroy what may still be rescued; the
    // cloud copy, when there is one, restores the progress in a moment.
    const std::filesystem::path save(saveGameFile);
    std::filesystem::path aside = save;
    aside += ".damaged";
    for (int copy = 1; std::filesystem::exists(aside) && copy <= kDamagedCopies; ++copy) {
        aside = save;
        aside += ".damaged." + std::to_string(copy);
    }
    std::error_code renamed;
    if (!std::filesystem::exists(aside)) std::filesystem::rename(save, aside, renamed);
    if (renamed || std::filesystem::exists(save)) {
        engine::Log::Error("the save file {} cannot be read ({}) nor set aside", saveGameFile, why);
        return false;
    }
    engine::Log::Warning(
        "the save file cannot be read ({}); it is kept as {} and a new game begins", why,
        aside.string());
    return true;
}

void DataManager::FixDataAfterLoad() {
    platform::Services& services = Platform::Get();
    if (!data.user_id || data.user_id->empty()) data.user_id = NewPlayerId();
    // A damaged or edited save may hold coins that are not a number; every price compared with
    // them would then fail for good. Such a purse starts empty again.
    const auto finite = [](float& amount) {
        if (!std::isfinite(amount)) amount = 0;
    };
    finite(data.money);
    finite(data.gems);
    for (LevelData& level : data.levelData) finite(level.money);
    if (data.appStarts == 0) {
        overwriteStart = true;
        data.allowMusic = data.allowSound = true;
        data.towerUnlocked = 1;
        data.performance = 60;
        services.ads->SetConsent(!data.disableTracking);
    } else if (!data.agreed && data.timeTotal > 2) {
        data.agreed = true;
    }
    if (!data.achievements) data.achievements.emplace();
    if (!Contains(data.enemyNotifications, Text("z1"))) data.enemyNotifications.emplace_back("z1");
    if (data.deathModeModifier < 1) data.deathModeModifier = 1;
    if (data.currentDeathModifier < 1) data.currentDeathModifier = data.deathModeModifier;
    const auto& done = data.doneTutorials;
    if (Contains(done, 1) && Contains(done, 2) && Contains(done, 4) && !Contains(done, 5))
        data.doneTutorials.push_back(5);
    if (data.currentMapLevel <= 0) data.currentMapLevel = 1;
    if (data.unlockedMapLevel <= 0) data.unlockedMapLevel = data.currentMapLevel;
    SetFrameRate();
    services.ads->SetUserId(*data.user_id);
    services.adQuality->Initialise(std::string(Config::ad_quality_key), *data.user_id);
}

// --- the game services and the cloud copy ---

void DataManager::ProcessAuthentication(bool success) {
    if (!success) {
        DownloadSettings();
        return;
    }
    socialServicesAuthed = true;
    StartRoutine(LoadFromCloud());
}

engine::Routine DataManager::LoadFromCloud() {
    co_await engine::NextFrame{};
    cloudLoadCall = Platform::Get().gameServices->OpenSavedGame(
        std::string(Config::savedata_file),
        [this](platform::CloudStatus status, const platform::SavedGame& game) {
            OnFileOpenToLoad(status, game);
        });
}

void DataManager::OnFileOpenToLoad(platform::CloudStatus status, const platform::SavedGame& game) {
    if (status != platform::CloudStatus::Success) {
        DownloadSettings();
        return;
    }
    cloudLoadCall = Platform::Get().gameServices->ReadSavedGame(
        game,
        [this](platform::CloudStatus read, const std::string& bytes) { OnGameLoad(read, bytes); });
}

void DataManager::OnGameLoad(platform::CloudStatus status, const std::string& bytes) {
    if (status == platform::CloudStatus::Success && !bytes.empty()) {
        std::optional<SaveData> cloud;
        try {
            cloud = SaveFile::Decode(AsBytes(bytes));
        } catch (const nrbf::DecodeError& error) {
            engine::Log::Warning("the cloud copy of the save cannot be read: {}", error.what());
        }
        if (cloud && cloud->timeTotal > data.timeTotal) {
            data = std::move(*cloud);
            FixDataAfterLoad();
            overwriteStart = false;
            ++data.appStarts;
        }
    }
    DownloadSettings();
}

engine::Routine DataManager::AddTime() {
    while (true) {
        co_await engine::RealSeconds{1};
        data.timeTotal += 1;
    }
}

// --- the configuration ---

namespace {

// What a reading thread had to say, said on the main thread in the order it happened: the log is
// the main thread's alone.
struct Notice {
    engine::LogLevel level;
    std::string text;
};

struct LocalCopy {
    GameMaster document;
    std::vector<Notice> notices;
};

struct Download {
    GameMaster document;
    bool accepted = false;
    platform::Status kept = platform::Status::Done();
};

// The kept copy when it can be read and used, else the built-in one, which is then kept for the
// next start. Runs on a thread of its own.
LocalCopy ReadLocalCopy(platform::Files& files, const std::string& kept, bool forceFromResources) {
    LocalCopy copy;
    std::optional<GameMaster> chosen;
    if (!forceFromResources && files.Exists(kept)) {
        std::string text;
        if (const platform::Status read = files.Read(kept, text); !read) {
            copy.notices.push_back(
                {engine::LogLevel::Warning, "cannot read the kept configuration: " + read.Error()});
        } else {
            try {
                GameMaster cached = ReadGameMaster(text);
                if (IsUsableCachedCopy(cached)) chosen = std::move(cached);
            } catch (const ConfigError& error) {
                copy.notices.push_back(
                    {engine::LogLevel::Warning,
                     std::string("the kept configuration cannot be read: ") + error.what()});
            }
        }
    }
    if (!chosen) {
        const std::string_view builtIn = BuiltInConfigText();
        if (const platform::Status written = files.Write(kept, builtIn); !written)
            copy.notices.push_back({engine::LogLevel::Error,
                                    "cannot keep the built-in configuration: " + written.Error()});
        chosen = ReadGameMaster(builtIn);
    }
    copy.document = std::move(*chosen);
    return copy;
}

// The downloaded document, kept in place of the old copy when it may replace it. Runs on a thread
// of its own; a document that cannot be read throws.
Download ReadDownload(platform::Files& files, const std::string& kept, const std::string& text) {
    Download download{ReadDownloadedGameMaster(text)};
    download.accepted = IsAcceptedDownload(download.document);
    if (download.accepted) download.kept = files.Write(kept, text);
    return download;
}

}  // namespace

engine::Routine DataManager::WaitForSettings(std::string uri) {
    std::optional<platform::HttpReply> reply;
    platform::Call request = Platform::Get().http->Get(
        uri, kSettingsTimeout, [&reply](const platform::HttpReply& answer) { reply = answer; });
    while (request.Pending()) co_await engine::NextFrame{};
    if (!reply || !reply->ok) {
        co_await LoadLocalJSON(false);
        co_return;
    }
    co_await AcceptSettingsReply(std::move(reply->body));
}

// Reading and parsing a document takes longer than a frame: it is done on a thread of its own
// while the loading screen goes on, and the document is applied here once it is in.

engine::Routine DataManager::AcceptSettingsReply(std::string text) {
    engine::BackgroundJob job(
        [files = Platform::Get().files, kept = jsonGameData, text = std::move(text)] {
            return ReadDownload(*files, kept, text);
        });
    while (!job.Ready()) co_await engine::NextFrame{};
    bool accepted = false;
    bool failed = false;
    try {
        Download download = job.Take();
        accepted = download.accepted;
        if (accepted) {
            UseGameMaster(std::move(download.document));
            if (!download.kept)
                throw std::runtime_error("cannot keep the configuration: " + download.kept.Error());
            MoveToScene();
        }
    } catch (const std::exception& error) {
        engine::Log::Warning("the downloaded configuration cannot be used: {}", error.what());
        if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
            analytics->LogEvent("json_failed");
        failed = true;
    }
    if (failed || !accepted) co_await LoadLocalJSON(true);
}

engine::Routine DataManager::LoadLocalJSON(bool forceFromResources) {
    engine::BackgroundJob job(
        [files = Platform::Get().files, kept = jsonGameData, forceFromResources] {
            return ReadLocalCopy(*files, kept, forceFromResources);
        });
    while (!job.Ready()) co_await engine::NextFrame{};
    LocalCopy copy = job.Take();
    for (const Notice& notice : copy.notices) engine::Log::Write(notice.level, notice.text);
    UseGameMaster(std::move(copy.document));
    MoveToScene();
}

void DataManager::UseGameMaster(GameMaster document) {
    gameMaster = std::move(document);
    hasGameData = true;
    if (!curLevel) {
        if (const Level* level = GetLevel(data.currentMapLevel))
            curLevel.emplace(*level);
        else if (!gm()->levelsData.empty())
            curLevel.emplace(gm()->levelsData.front());
    }
}

void DataManager::MoveToScene() {
    const GameData& tables = *gm();
    if (const Level* level = GetLevel(data.currentMapLevel))
        curLevel.emplace(*level);
    else if (!curLevel && !tables.levelsData.empty())
        curLevel.emplace(tables.levelsData.front());

    if (overwriteStart) {
        data.gems = tables.settings.start_gems;
        SetDefaultLanguage();
        overwriteStart = false;
    }
    EnsureMapProgressData();
    ApplyCurrentMapState();
    EnsureUpgradeEntries(data.upgradeData);
    SyncRuntimeSaveState();
    if (data.appStarts > 1) MigrateOlderSave();
    CheckIfLanguageExists();

    dataLoaded = true;
    EventManager::ExecuteEvent(EventManagerEnum::DATA_LOADED);

    const engine::Scene* scene = engine::World::Get().activeScene();
    const std::string sceneName = scene ? scene->name() : "";
    if (sceneName == "LoadingScreen") {
        if (!data.requestedNotification && tables.settings.showNotificationRequestAfterWave == 0)
            RequestNotification();
        StartLoadingGameScene();
    } else if (sceneName == "Game") {
        if (gameScene) gameScene->SetupGame();
    }
}

void DataManager::MigrateOlderSave() {
    const GameData& tables = *gm();
    const LevelData* current = nullptr;
    if (curLevel) {
        for (const LevelData& record : data.levelData)
            if (record.level == curLevel->level) {
                current = &record;
                break;
            }
    }
    if (data.totalTowers < 1) {
        const float v =
            UpgradeHelper::GetCurrentValue(tables, data.upgradeData, "tower_start_level", 1);
        const float x =
            std::clamp(static_cast<float>(engine::SaturatingCast<int>(v)) / 30.0f, 0.0f, 1.0f);
        double merged = 0;  // level-1 towers that went into the towers standing
        std::size_t buildings = 0;
        if (current) {
            buildings = current->buildings.size();
            for (const LevelBuilding& building : current->buildings) {
                if (building.nodeType != "Tower" || building.level < 1) continue;
                merged += std::exp2(std::min(building.level, kHighestTowerLevel)) - 1;
            }
        }
        data.totalTowers =
            static_cast<float>(engine::RoundHalfEven<std::int64_t>(merged * (1.0f - 0.5f * x)));
        // Older saves may hold more buildings than towers were ever bought; no merge is negative.
        data.merges =
            current ? std::max(0.0f, data.totalTowers - static_cast<float>(buildings)) : 0.0f;
    }
    if (data.totalWaves < 1 && !data.levelData.empty())
        data.totalWaves = static_cast<float>(data.levelData.front().wave);

    struct Counter {
        float SaveData::*field;
        const char* key;
    };
    static constexpr std::array<Counter, 9> kCounters{{
        {&SaveData::upgradeTowerRange, "tower_range"},
        {&SaveData::upgradeTowerDamage, "tower_damage"},
        {&SaveData::upgradeTowerAccuracy, "tower_accuracy"},
        {&SaveData::upgradeTowerHeadShot, "tower_headshot"},
        {&SaveData::upgradeWorkers, "workers"},
        {&SaveData::upgradeSpeed, "speed"},
        {&SaveData::upgradeCarry, "carry"},
        {&SaveData::upgradeWall, "wall_hp"},
        {&SaveData::upgradeTowerStartLevel, "tower_start_level"},
    }};
    for (const Counter& counter : kCounters) {
        float& value = data.*counter.field;
        if (value == 0)
            value = 1 + static_cast<float>(UpgradeHelper::GetLevel(data.upgradeData, counter.key));
    }
}

bool DataManager::CanClaimDaily() const {
    return HasCome(data.dailyDate);
}

// --- the hand-over to the battle scene ---

// The loading screen, the legal agreement and the intro may each ask for the battle scene, and
// more than one may ask in one run: the first to load it wins, and the level is set up once.

void DataManager::StartLoadingGameScene() {
    if (!gameSceneEntered) StartRoutine(LoadGameScene());
}

void DataManager::LoadGameSceneNow() {
    if (gameSceneEntered) return;
    gameSceneEntered = true;
    engine::World::Get().LoadScene("Game");
    StartRoutine(SetUpWhenGameSceneIsIn());
}

engine::Routine DataManager::LoadGameScene() {
    co_await engine::Seconds{1};
    if (gameSceneEntered) co_return;  // entered another way meanwhile
    gameSceneEntered = true;
    const auto load = engine::World::Get().LoadSceneAsync("Game");
    while (!load->isDone) co_await engine::NextFrame{};
    SetUpEnteredGameScene();
}

engine::Routine DataManager::SetUpWhenGameSceneIsIn() {
    // The load takes effect between frames.
    do {
        co_await engine::NextFrame{};
    } while (!engine::World::Get().activeScene() ||
             engine::World::Get().activeScene()->name() != "Game");
    SetUpEnteredGameScene();
}

void DataManager::SetUpEnteredGameScene() {
    // Entered before the data was in: its arrival sets the level up instead.
    if (!dataLoaded) return;
    if (gameScene)
        gameScene->SetupGame();
    else
        engine::Log::Warning("the battle scene has no game manager to set it up");
}

}  // namespace game
