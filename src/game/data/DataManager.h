#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/config/GameMaster.h"
#include "game/config/GameTranslations.h"
#include "game/save/SaveData.h"
#include "platform/Call.h"
#include "platform/GameServices.h"
#include "platform/Status.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GameScene;

/// Where the game's own logic begins, and the keeper of everything that outlives a scene: the
/// player's save, the configuration in use and the current map level. It is made in the loading
/// screen and lives for the whole run. At its start it loads the save, signs in to the game
/// services and takes the cloud copy when that has been played longer, fetches the configuration
/// (or falls back to the cached or built-in copy), applies the current level and hands over to the
/// battle scene. It is the only writer of the save file, the cloud save and the cached
/// configuration; it also sends the backend reports and schedules the call-back notifications.
class DataManager final : public engine::Component {
public:
    static inline engine::Handle<DataManager> Instance;

    GameMaster gameMaster;  // no game data until start-up has applied a document
    SaveData data;
    bool restarting = false;  // set by a level restart, read when the game manager starts
    GameTranslations translations;
    std::optional<Level> curLevel;  // the configured record of the current map level
    std::string saveGameFile;
    std::string jsonGameData;
    bool dataLoaded = false;      // save and configuration applied; never cleared
    bool overwriteStart = false;  // a first start whose starting values are still to be set
    std::string referrer;         // "" or "&source=" and the escaped install referrer
    bool consent = true;          // allows the quit report
    std::array<int, 5> notificationLevelIcons{1, 2, 3, 4, 5};
    int levelsFinished = 0;  // last known wave counter, for the reports
    int maxBullets = 0;      // last known ammunition capacity, for the reports
    bool dailyAutoOpened = false;

    DataManager();
    ~DataManager() override;

    /// The tables of the configuration; null until start-up has applied one.
    GameData* gm() { return hasGameData ? &gameMaster.gameData : nullptr; }
    const GameData* gm() const { return hasGameData ? &gameMaster.gameData : nullptr; }
    bool SocialActivated() const { return socialServicesAuthed; }
    /// The daily reward may be claimed: its date has come.
    bool CanClaimDaily() const;

    /// The battle scene's game manager while one is loaded.
    static void SetGameScene(GameScene* scene) { gameScene = scene; }
    static GameScene* CurrentGameScene() { return gameScene; }

    // --- start-up ---
    /// Loads the battle scene after a second; the legal agreement calls it when accepted. The
    /// battle scene is entered once a run, whichever way asks first.
    void StartLoadingGameScene();
    /// Loads the battle scene at once, as the intro does when it ends.
    void LoadGameSceneNow();

    // --- per-level records ---
    const Level* GetLevel(int levelNumber) const;
    /// The level's record, made and given its start as needed; the reference holds until the
    /// next record is made.
    LevelData& GetOrCreateLevelData(int levelNumber);
    void SyncRuntimeSaveState();
    void ApplyCurrentMapState();
    void EnsureMapProgressData();
    void EnsureUpgradeEntries(std::vector<UpgradeData>& list) const;
    void SetCurrentLevel(int levelNumber);
    bool IsLevelUnlocked(int levelNumber) const;
    bool IsLevelCompleted(const Level* level) const;
    int GetLevelWaveProgress(const Level* level) const;
    bool UnlockNextLevelIfEligible();
    int GetTotalWaveProgress() const;

    // --- saving ---
    /// Writes the save file. A failure is logged and returned; the stored file stays as it was
    /// and the next save tries again.
    platform::Status Save();
    /// Commits the save to the cloud copy when signed in; a copy played longer is never replaced.
    void SaveRemote();
    void SetFrameRate() const;
    /// Starts over with a fresh save and reloads the battle scene; a development command.
    void Reset();

    // --- backend ---
    void DownloadSettings();
    /// One stats report; `extra` comes last and names its type ("&type=start").
    void SendStats(const std::string& extra);

    // --- notifications ---
    void SetupNotifications();
    void ClearNotifications();
    void RequestNotification();

    // --- languages ---
    void SetDefaultLanguage();
    void CheckIfLanguageExists();

    int CreationOrder() const override { return kCreationOrder; }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    /// Before every manager that reads the save at its own start.
    static constexpr int kCreationOrder = -1000;

private:
    void OnCreate() override;
    void Start() override;

    // start-up
    void Load();
    void FixDataAfterLoad();
    // Renames a damaged save out of the way of the next save; false when it could not.
    bool SetAside(const std::string& why);
    void ProcessAuthentication(bool success);
    engine::Routine LoadFromCloud();
    void OnFileOpenToLoad(platform::CloudStatus status, const platform::SavedGame& game);
    void OnGameLoad(platform::CloudStatus status, const std::string& bytes);
    engine::Routine AddTime();
    engine::Routine WaitForSettings(std::string uri);
    engine::Routine AcceptSettingsReply(std::string text);
    engine::Routine LoadLocalJSON(bool forceFromResources);
    void UseGameMaster(GameMaster document);
    void MoveToScene();
    void MigrateOlderSave();
    engine::Routine LoadGameScene();
    engine::Routine SetUpWhenGameSceneIsIn();
    void SetUpEnteredGameScene();

    // per-level records
    bool ShouldInitializeEmptyLevelData(const LevelData& levelData) const;
    void InitializeLevelData(LevelData& levelData) const;
    bool CanUnlockNextLevel(const Level* level) const;

    // saving
    /// The app goes to the background or ends: the game is stored and the player called back.
    void Leave();
    void OnFileOpenToSave(platform::CloudStatus status, const platform::SavedGame& game);
    void OnGameSave(platform::CloudStatus status);

    // backend
    engine::Routine ReportEveryMinute();
    engine::Routine WaitForStats(std::string uri);

    // notifications
    std::string GetNotificationBigPicturePath(int k) const;
    engine::Routine CopyNotificationIcons();
    engine::Routine AskNotificationPermission();

    static inline GameScene* gameScene = nullptr;

    bool hasGameData = false;
    bool socialServicesAuthed = false;
    bool saving = false;
    bool saveUnreadable = false;    // the save could not be opened: nothing may touch it
    bool gameSceneEntered = false;  // this run's battle scene is loading or loaded
    platform::Call referrerCall;
    platform::Call signInCall;
    platform::Call cloudLoadCall;
    std::vector<platform::Call> cloudSaveCalls;
    platform::Call permissionCall;
};

}  // namespace game
