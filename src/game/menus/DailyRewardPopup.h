#pragma once

#include "engine/scene/Routine.h"
#include "game/config/DailyReward.h"
#include "game/menus/UIPopup.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

/// One day's cell of the daily reward: its title, what it gives, and whether it is the day to
/// claim or one already claimed in this cycle.
class UICellDaily : public engine::Component {
public:
    engine::Object* stateActive = nullptr;
    engine::Object* stateClaimed = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* textTitle = nullptr;
    engine::Text* textAmount = nullptr;
    std::optional<DailyReward> _reward;  // none for a cell past the configured days

    void Setup(int index, int day);
    virtual void UpdateReward();
};

/// The last day's cell, which shows the gems and the coins side by side.
class UICellDaily7 final : public UICellDaily {
public:
    engine::Image* icon2 = nullptr;
    engine::Text* textAmount2 = nullptr;

    void UpdateReward() override;
};

/// A day marker that shows one of its four looks.
class DailyDay final : public engine::Component {
public:
    engine::Object* stateInactive = nullptr;
    engine::Object* stateCompleted = nullptr;
    engine::Object* stateActive = nullptr;
    engine::Object* stateNext = nullptr;

    /// "inactive", "completed", "active" or "next".
    void SetState(const std::string& state);
};

/// The daily reward: a cycle of the configured days, one claim a day by the device's clock, paid
/// once or doubled after an ad through the reward chain. A missed day does not reset the cycle.
/// When the game opened it by itself and a claim is possible, it cannot be closed unclaimed.
class DailyRewardPopup final : public UIPopup {
public:
    std::vector<UICellDaily*> days;
    engine::Text* textInfo = nullptr;
    engine::Text* textTimer = nullptr;
    engine::Object* buttons = nullptr;
    engine::Object* buttonClose = nullptr;
    engine::Button* buttonAd = nullptr;
    bool _autoOpened = false;
    int day = 0;

    static constexpr std::int64_t kClaimWaitSeconds = 86399;  // 23:59:59
    static constexpr float kTimerPeriod = 0.5f;
    static constexpr float kAdButtonPeriod = 0.25f;

    void Setup(bool autoOpen);
    void UpdateData();
    void ClaimDaily(float multiplier);
    void WatchAd();
    void Close() override;
    void CheckIfAutoOpened();

    /// The index of the next day to claim: the days claimed in this cycle, started again when the
    /// configuration now has fewer days than that.
    static int NextDay();

protected:
    void OnDisable() override;

private:
    engine::Routine TimerCountDown();
    engine::Routine ButtonRefreshLoop();

    engine::RoutineHandle buttonRefreshRoutine;
    engine::RoutineHandle timerRoutine;
};

}  // namespace game
