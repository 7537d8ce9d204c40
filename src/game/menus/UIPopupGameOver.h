#pragma once

#include "game/menus/UIPopup.h"
#include "game/menus/UIRewardCell.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

class RewardCell;

/// The screen that opens when the wall falls. Up to three ads buy, in order, a repair of the wall,
/// a refill of the towers and a fire rain for when the wave goes on. Before the first ad the
/// player can only retry, which loses the wave; after the first and second the wave can be
/// continued; after the third only the special button is left, and it continues the wave too.
class UIPopupGameOver final : public UIPopup {
public:
    engine::Object* retryButtonObject = nullptr;
    engine::Object* continueButtonObject = nullptr;
    engine::Object* specialButtonObject = nullptr;
    engine::Object* claimBonusButtonObject = nullptr;
    engine::Object* specialObject = nullptr;
    engine::Object* bonusObject = nullptr;
    engine::Object* noAdsObject = nullptr;
    std::vector<RewardCell*> rewardCellList;
    engine::Text* bonusStepText = nullptr;
    int _step = 0;  // ads watched on this screen
    int _adsCount = 3;
    std::array<std::string, 3> rewardTitle{"main.repair", "main.refill", "main.firerain"};
    std::array<std::string, 3> rewardBadge{"gameover.repair.badge", "gameover.refill.badge",
                                           "gameover.firerain.badge"};
    std::vector<RewardItemIcons> rewardItemIcons;
    bool _fireRain = false;

    static constexpr float kRefreshInterval = 0.25f;  // game seconds between looks for an ad
    static constexpr int kDoubledPercent = 200;

    void Setup();
    void OnGetBonusClick();
    /// The watched ad's bonus for the current step.
    void GiveReward();
    void OnRetryClick();
    void OnContinueClick();
    void UpdateData();

private:
    engine::Routine UpdateNextFrame();
    engine::Routine RefreshWhileOpen();
};

}  // namespace game
