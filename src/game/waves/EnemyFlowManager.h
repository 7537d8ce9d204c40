#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace game {

/// Ends a wave, won or lost, and brings the level back to the quiet between waves: the report,
/// the wave counter, the two difficulty streaks, the victory menu or the wave-clear banner, the
/// saving, the map, and the notices of zombie kinds the player has not met yet.
class EnemyFlowManager final : public engine::Component {
public:
    static inline engine::Handle<EnemyFlowManager> Instance;

    static constexpr float kWinDelay = 3.5f;  // seconds of game time before the victory screen
    static constexpr float kNewEnemyCheckInterval = 0.1f;
    static constexpr float kNewEnemyNoticeDelay = 1.0f;

    bool lastWaveWin = false;
    bool finishWaveRunning = false;
    std::vector<std::string> newEnemies;  // ids still to be introduced, in plan order

    void StartFinishedWave(bool win);
    void ContinueAfterWave();
    void WaveFailed();
    void RestartLevel();
    void ShowNewEnemy();
    void ShowNewEnemiesPopup();
    void ApplyUndefeatedModifiers();

    engine::Routine FinishedWave(bool win);

    int CreationOrder() const override { return -40; }

protected:
    void OnCreate() override;

private:
    engine::Routine CheckForNewEnemies(float waitTime);
    engine::Routine DelayShowNewEnemy();
};

}  // namespace game
