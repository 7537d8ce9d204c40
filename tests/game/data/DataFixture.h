#pragma once

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/data/BuiltInConfig.h"
#include "game/data/DataManager.h"
#include "game/data/GameScene.h"
#include "game/data/Platform.h"
#include "game/save/SaveFile.h"
#include "game/services/AnalyticsManager.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopFiles.h"
#include "platform/desktop/DesktopHttp.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/FixedReferrer.h"
#include "platform/desktop/LocalGameServices.h"
#include "platform/desktop/StandInAds.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace datatest {

/// Analytics that keep what they were told. The start-up check answers when the test says so.
class RecordingAnalytics final : public platform::Analytics {
public:
    explicit RecordingAnalytics(platform::Mailbox& mailbox) : mailbox(mailbox) {}

    platform::Call CheckAvailable(Checked done) override {
        auto [call, reply] = mailbox.Open();
        pendingReply = reply;
        pendingCheck = std::move(done);
        return std::move(call);
    }
    /// Answers the start-up check in the next delivery.
    void AnswerCheck(bool available) {
        mailbox.Post(pendingReply, [done = pendingCheck, available] {
            if (done) done(available, available ? "ok" : "missing dependency");
        });
    }
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetUserId(const std::string& id) override { userId = id; }
    void LogEvent(const std::string& name,
                  const std::optional<platform::EventParameter>& parameter) override {
        events.push_back(parameter ? name + ":" + parameter->name : name);
    }
    void LogLogin() override { events.push_back("login"); }

    std::vector<std::string> events;
    std::string userId;
    bool collecting = false;

private:
    platform::Mailbox& mailbox;
    platform::Mailbox::Reply pendingReply;
    Checked pendingCheck;
};

class RecordingAttribution final : public platform::Attribution {
public:
    void SetCustomUserId(const std::string& id) override { userId = id; }
    void LogEvent(const std::string& name,
                  const std::vector<platform::EventParameter>& parameters) override {
        events.push_back(parameters.empty() ? name : name + ":" + parameters.front().name);
    }
    void LogAdRevenue(const std::string&, const std::string&, double, const std::string&) override {
    }
    void StopTracking() override { tracking = false; }
    void ResumeTracking() override { tracking = true; }
    bool IsTracking() const override { return tracking; }

    std::vector<std::string> events;
    std::string userId;
    bool tracking = true;
};

/// The desktop's files, whose reads of one file or whose writes can be made to fail.
class FlakyFiles final : public platform::Files {
public:
    FlakyFiles(std::filesystem::path data, std::filesystem::path packaged)
        : inner(std::move(data), std::move(packaged)) {}

    const std::filesystem::path& DataFolder() const override { return inner.DataFolder(); }
    const std::filesystem::path& PackagedFolder() const override { return inner.PackagedFolder(); }
    bool Exists(const std::filesystem::path& file) const override { return inner.Exists(file); }
    platform::Status Read(const std::filesystem::path& file, std::string& bytes) const override {
        if (file == unreadable) return platform::Status::Failed("permission denied");
        if (file == held) {
            std::unique_lock lock(gate);
            // Never for good: a test that forgets to let go fails rather than hangs.
            opened.wait_for(lock, std::chrono::seconds(10), [this] { return released; });
        }
        return inner.Read(file, bytes);
    }
    platform::Status Write(const std::filesystem::path& file, std::string_view bytes) override {
        if (failWrites) return platform::Status::Failed("the disk is full");
        return inner.Write(file, bytes);
    }

    /// Reads of the file wait until `Release`, as on a slow disk.
    void Hold(std::filesystem::path file) { held = std::move(file); }
    void Release() {
        {
            const std::lock_guard lock(gate);
            released = true;
        }
        opened.notify_all();
    }

    bool failWrites = false;
    std::filesystem::path unreadable;

private:
    platform::desktop::DesktopFiles inner;
    std::filesystem::path held;
    mutable std::mutex gate;
    mutable std::condition_variable opened;
    bool released = false;
};

/// One install of the game: its own data folder, a cloud folder that may be shared with other
/// installs, and the desktop's services over them, with analytics and attribution recorded.
struct Install {
    Install(const std::filesystem::path& dataFolder, const std::filesystem::path& cloudFolder,
            std::string backend, std::string referrer = "") {
        std::filesystem::create_directories(dataFolder);
        const char* assets = std::getenv("SCRAPWALL_ASSETS");
        files = std::make_shared<FlakyFiles>(dataFolder, assets ? assets : "assets");
        services.files = files;
        services.app = platform::AppInfo{"1.2.3", "en", "US", ".", std::move(backend), ""};
        services.http = std::make_unique<platform::desktop::DesktopHttp>(services.mailbox);
        auto cloud = std::make_unique<platform::desktop::LocalGameServices>(services.mailbox, files,
                                                                            cloudFolder, "player");
        gameServices = cloud.get();
        services.gameServices = std::move(cloud);
        auto recorded = std::make_unique<RecordingAnalytics>(services.mailbox);
        analytics = recorded.get();
        services.analytics = std::move(recorded);
        auto attributed = std::make_unique<RecordingAttribution>();
        attribution = attributed.get();
        services.attribution = std::move(attributed);
        services.adQuality = std::make_unique<platform::desktop::FileAdQuality>(dataFolder);
        auto scheduler = std::make_unique<platform::desktop::DesktopNotifications>(
            services.mailbox, files, dataFolder / "notifications.json",
            [](const platform::Notification&) { return true; });
        notifications = scheduler.get();
        services.notifications = std::move(scheduler);
        services.ads = std::make_unique<platform::desktop::StandInAds>(services.mailbox);
        services.referrer = std::make_unique<platform::desktop::FixedReferrer>(services.mailbox,
                                                                               std::move(referrer));
    }

    std::filesystem::path SaveFile() const { return files->DataFolder() / "q5.dat"; }
    std::filesystem::path CachedConfig() const { return files->DataFolder() / "data.json"; }

    platform::Services services;
    std::shared_ptr<FlakyFiles> files;
    platform::desktop::LocalGameServices* gameServices = nullptr;
    RecordingAnalytics* analytics = nullptr;
    RecordingAttribution* attribution = nullptr;
    platform::desktop::DesktopNotifications* notifications = nullptr;
};

/// The battle scene's stand-in: it registers as the game manager and counts its set-ups.
class FakeGameScene final : public engine::Component, public game::GameScene {
public:
    static inline int setups = 0;
    static inline std::optional<int> wave;
    static inline float bullets = 0;
    static inline int setupsWithoutData = 0;

    void SetupGame() override {
        ++setups;
        if (!game::DataManager::Instance || !game::DataManager::Instance->gm()) ++setupsWithoutData;
    }
    void SaveCurrentLevel() override { (void)game::DataManager::Instance->Save(); }
    bool GameLoaded() const override { return true; }
    float MaxBullets() const override { return bullets; }
    std::optional<int> Wave() const override { return wave; }

protected:
    void OnCreate() override { game::DataManager::SetGameScene(this); }
    void OnDestroy() override { game::DataManager::SetGameScene(nullptr); }
};

/// The built-in configuration with changes made to it, as text.
inline std::string Document(const std::function<void(nlohmann::ordered_json&)>& edit = {}) {
    auto json = nlohmann::ordered_json::parse(game::BuiltInConfigText());
    if (edit) edit(json);
    return json.dump();
}

/// A save file's bytes as text.
inline std::string SaveBytes(const game::SaveData& data) {
    const auto bytes = game::SaveFile::Encode(data);
    return {bytes.begin(), bytes.end()};
}

/// A fresh world with the two scenes of the start: the loading screen with the data and
/// analytics managers, and a battle scene with its stand-in game manager. Frames run at 60 a
/// second and let a little real time pass, so that the network gets its turn. Fails on any error
/// logged that the test did not expect.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Time::Reset();
        engine::Application::Reset();
        engine::Log::ResetErrorCount();
        FakeGameScene::setups = 0;
        FakeGameScene::setupsWithoutData = 0;
        FakeGameScene::wave.reset();
        FakeGameScene::bullets = 0;
    }
    void TearDown() override {
        End();
        EXPECT_EQ(engine::Log::ErrorCount(), expectedErrors);
    }

    /// Starts the game on an install: the first scene is loaded and its managers start. A test
    /// of the loading screen itself hands in the real scene.
    void Boot(Install& install, engine::World::SceneBuilder loadingScreen = {}) {
        End();
        game::Platform::Set(&install.services);
        current = &install;
        engine::World& world = engine::World::Get();
        world.AddSystem(engine::World::Phase::Input, [&install] { install.services.Poll(); });
        if (!loadingScreen) {
            loadingScreen = [](engine::Scene& scene) {
                scene.CreateObject("DataManager").AddComponent<game::DataManager>();
                scene.CreateObject("AnalyticsManager").AddComponent<game::AnalyticsManager>();
            };
        }
        world.RegisterScene("LoadingScreen", std::move(loadingScreen));
        world.RegisterScene("Game", [](engine::Scene& scene) {
            scene.CreateObject("GameManager").AddComponent<FakeGameScene>();
        });
        world.LoadSceneNow("LoadingScreen");
    }
    /// Ends the running game as the app does when it closes.
    void End() {
        if (!current) return;
        engine::World::Get().BroadcastQuit();
        engine::World::Reset();
        game::Platform::Set(nullptr);
        current = nullptr;
    }

    /// An install in a folder of its own under the test's folder; the cloud folder is shared.
    Install& NewInstall(const std::string& name, std::string backend = "",
                        std::string referrer = "") {
        installs.push_back(std::make_unique<Install>(dir / name, dir / "cloud", std::move(backend),
                                                     std::move(referrer)));
        return *installs.back();
    }

    game::DataManager& Data() { return *game::DataManager::Instance.get(); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::World::Get().Frame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
    /// Steps until the condition holds; false when it did not within the real time given.
    template <typename Condition>
    bool StepUntil(Condition condition,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
        }
        return true;
    }
    bool Loaded() {
        return StepUntil([this] { return game::DataManager::Instance && Data().dataLoaded; });
    }

    testsupport::TempDir dir;
    std::vector<std::unique_ptr<Install>> installs;  // outlive the world, which ends first
    int expectedErrors = 0;
    Install* current = nullptr;
};

}  // namespace datatest
