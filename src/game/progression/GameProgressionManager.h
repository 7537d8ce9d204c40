#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>
#include <string_view>

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

class QuestMenu;
class UIProlonger;

/// The meta-game around the waves. It keeps the player's lifetime quest counters and records each
/// quest step as it is reached, shows the HUD buttons of the features that the total wave progress
/// has unlocked with their badges, runs the boost time down once a second of real time (and with
/// it the workers' boost speed), keeps the auto-merge button's count, and opens the daily reward
/// and the rating prompt by itself when the moment is right.
class GameProgressionManager final : public engine::Component {
public:
    static inline engine::Handle<GameProgressionManager> Instance;

    // Scene references; any of them may be missing.
    engine::Object* buttonMap = nullptr;
    engine::Object* buttonDaily = nullptr;
    engine::Object* buttonQuest = nullptr;
    engine::Object* buttonTowerLevel = nullptr;
    engine::Object* dailyNotification = nullptr;
    engine::Object* questNotification = nullptr;
    engine::Object* towerLevelNotification = nullptr;
    UIProlonger* prolonger = nullptr;
    engine::Object* boostButton = nullptr;
    engine::Object* boostInactive = nullptr;
    engine::Object* boostActive = nullptr;
    engine::Object* boostNotification = nullptr;
    engine::Object* mapNotification = nullptr;
    engine::Object* shopNotification = nullptr;
    engine::Text* boostTimer = nullptr;
    engine::Object* autoMergeObject = nullptr;
    engine::Object* autoMergeInactive = nullptr;
    engine::Object* autoMergeActive = nullptr;
    engine::Text* textAutoMergesCount = nullptr;

    bool showDailyRunning = false;
    bool showRateRunning = false;
    bool loopsStarted = false;
    float defaultWaitTime = 5;  // seconds of game time between quest checks
    float boostCheckTime = 1;   // seconds of real time between boost ticks

    static constexpr float kAutoOpenDelay = 2.5f;    // game seconds before the daily or rating
    static constexpr float kRateRecheckWait = 0.5f;  // game seconds between tries of the rating

    /// Adds to a quest's lifetime counter; between waves it also records a newly reached step.
    /// An amount of 0 or less is ignored.
    void IncreaseQuestProgress(std::string_view questId, float amount);
    /// The value a quest's goals are compared with; 0 for an unknown id.
    float GetCurrentQuestProgress(std::string_view questId) const;
    /// Records the next step of a quest when its goal is reached; true when one was recorded.
    bool CheckQuestDone(std::string_view questId);
    void CheckAllQuests();
    void CheckDailyReward();
    /// The tower-level button's badge and the wall's glow: on while the next start level can be
    /// bought and its popup is closed.
    void CheckTowerLevelUpgrade();
    void HideShopNotification();
    /// The shop button's badge: on while the shop is closed and its free gems are ready.
    void RefreshShopNotification();
    void ShowMapNotification();
    void HideMapNotification();
    void UpdateBoostTime();
    void UpdateAutoMerges();
    void StartLoops();
    void RefreshProgressionUi();
    void RefreshBoostButton();
    void RefreshAutoMergeButton();

    void ShowMap();
    void ShowDaily();
    void ShowQuests();
    void ShowTowerLevel();
    void ShowRate();
    /// The next prolonger gift is offered once the wait after a claim has passed.
    void StartTimerForNewProlonger();
    void ShowProlonger();

    int CreationOrder() const override { return -30; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEnemyKilled(int count);
    bool QuestMenuOpen() const;
    static QuestMenu* TheQuestMenu();
    bool DailyPopupOpen() const;
    int Progress() const;

    engine::Routine CheckQuests();
    engine::Routine CheckBoost();
    engine::Routine ShowDailyRoutine();
    engine::Routine ShowRateRoutine();
    engine::Routine ProlongerTimer();
};

}  // namespace game
