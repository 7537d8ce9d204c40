#pragma once

#include "engine/scene/Component.h"
#include "game/save/SaveValues.h"

#include <vector>

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace game {

class UIShopCellAd;

/// The shop's ladder of free gems: a row of steps, each paying its configured gems. The first
/// step is free, every later one costs an ad. Once the last is taken the ladder locks for a
/// configured time, shows how long is left, and then starts over. Where it stands is saved.
class UIShopAds final : public engine::Component {
public:
    using Clock = Date (*)();

    std::vector<UIShopCellAd*> cells;  // one per step
    engine::Button* button = nullptr;
    engine::Object* buttonAdObject = nullptr;  // the ad mark on the claim button
    engine::Text* textButton = nullptr;
    int _curAmount = 0;  // gems of the current step
    engine::RoutineHandle refreshRoutine;
    /// The device's local clock; a test sets its own.
    Clock now = nullptr;

    static constexpr float kRefreshSeconds = 0.25f;  // game time

    void Setup();
    void Hide();
    void UpdateData();
    void OnClick();
    /// Pays the current step; the free one at a click, the others once their ad was watched.
    void GiveReward();
    bool CanClaimReward();
    bool CanClaimFreeReward();
    /// Starts a finished ladder over once its time has come; true when it did.
    bool RefreshRewardReset();

protected:
    void OnDisable() override;

private:
    const std::vector<int>* Steps() const;
    int StepCount() const;
    bool ProgressAllows() const;
    bool Locked() const;
    Date Now() const;
    void RefreshBadge() const;
    engine::Routine Refresh();
};

}  // namespace game
