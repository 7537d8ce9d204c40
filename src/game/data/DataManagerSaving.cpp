#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/data/Config.h"
#include "game/data/DataManager.h"
#include "game/data/GameScene.h"
#include "game/data/Platform.h"
#include "game/save/SaveFile.h"
#include "platform/Services.h"

#include <algorithm>
#include <exception>

namespace game {
namespace {

// What the performance switch selects besides 60: the rate a phone runs at by default.
constexpr int kDefaultFrameRate = 30;
constexpr int kFullFrameRate = 60;
// Deliveries at quitting that let the cloud open the saved game and take the commit.
constexpr int kQuitDeliveries = 4;

std::string ToText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace

platform::Status DataManager::Save() {
    SyncRuntimeSaveState();
    if (saving) return platform::Status::Done();
    if (saveUnreadable) {
        return platform::Status::Failed("the save file could not be opened at start-up");
    }
    saving = true;
    platform::Status written = platform::Status::Done();
    try {
        written = Platform::Get().files->Write(saveGameFile, ToText(SaveFile::Encode(data)));
    } catch (const std::exception& error) {
        written = platform::Status::Failed(error.what());
    }
    saving = false;
    // The file is replaced whole or not at all, so the stored save is still the last good one.
    if (!written)
        engine::Log::Error("cannot write the save file {}: {}", saveGameFile, written.Error());
    return written;
}

void DataManager::SaveRemote() {
    SyncRuntimeSaveState();
    if (!socialServicesAuthed) return;
    std::erase_if(cloudSaveCalls, [](const platform::Call& call) { return !call.Pending(); });
    cloudSaveCalls.push_back(Platform::Get().gameServices->OpenSavedGame(
        std::string(Config::savedata_file),
        [this](platform::CloudStatus status, const platform::SavedGame& game) {
            OnFileOpenToSave(status, game);
        }));
}

void DataManager::OnFileOpenToSave(platform::CloudStatus status, const platform::SavedGame& game) {
    if (status != platform::CloudStatus::Success) {
        engine::Log::Warning("Error opening Saved Game{}", platform::StatusName(status));
        return;
    }
    // The copy played longest is the player's progress, from whichever device it came.
    if (game.playTimeSeconds > data.timeTotal) {
        engine::Log::Warning("the cloud copy has more play time ({} s) than this one ({} s); kept",
                             game.playTimeSeconds, data.timeTotal);
        return;
    }
    cloudSaveCalls.push_back(Platform::Get().gameServices->CommitSavedGame(
        game, ToText(SaveFile::Encode(data)), data.timeTotal,
        [this](platform::CloudStatus committed) { OnGameSave(committed); }));
}

void DataManager::OnGameSave(platform::CloudStatus status) {
    if (status != platform::CloudStatus::Success)
        engine::Log::Warning("Error Saving{}", platform::StatusName(status));
}

void DataManager::OnApplicationPause(bool paused) {
    Platform::Get().notifications->SetAppInBackground(paused);
    if (paused)
        Leave();
    else
        ClearNotifications();
}

void DataManager::OnApplicationQuit() {
    Leave();
    // No frame follows this one, so the cloud's answers are taken now: otherwise the commit that
    // carries this session to the player's other devices would never be made.
    const auto pending = [this] {
        return std::any_of(cloudSaveCalls.begin(), cloudSaveCalls.end(),
                           [](const platform::Call& call) { return call.Pending(); });
    };
    for (int round = 0; round < kQuitDeliveries && pending(); ++round) Platform::Get().Poll();
}

void DataManager::Leave() {
    if (gameScene) {
        gameScene->SaveCurrentLevel();
        SaveRemote();
        SetupNotifications();
    }
    if (consent) SendStats("&type=quit");
}

void DataManager::SetFrameRate() const {
    engine::Application::SetTargetFrameRate(data.performance == kFullFrameRate ? kFullFrameRate
                                                                               : kDefaultFrameRate);
}

void DataManager::Reset() {
    data = SaveData();
    FixDataAfterLoad();
    (void)Save();
    engine::World::Get().LoadScene("Game");
}

}  // namespace game
