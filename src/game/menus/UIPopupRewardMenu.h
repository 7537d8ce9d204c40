#pragma once

#include "game/menus/UIPopup.h"

#include <vector>

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

class UIRewardCell;
struct VictoryRewards;

/// The victory menu after a won wave: the wave's kills and coins and three rewards drawn from the
/// victory table. The player claims the selected one, or watches an ad and takes all three; either
/// way they go to the reward chain and the game returns to the quiet between waves.
class UIPopupRewardMenu final : public UIPopup {
public:
    engine::Text* textZombiesKilled = nullptr;
    engine::Text* textGoldCollected = nullptr;
    engine::Object* rewardButton = nullptr;
    std::vector<UIRewardCell*> rewardCells;
    UIRewardCell* activeCell = nullptr;

    static constexpr std::size_t kRewardsOffered = 3;

    void Setup();
    void Claim();
    void WatchAd();
    /// Hands the rewards to the chain: the selected one, or all that are shown.
    void GiveRewards(bool onlySelected);
    void CheckAvailableAD();
    void ToggleCheckmark(UIRewardCell* cell);
    void SetActiveButtons();

    void PlayOpenSound() override;

    /// The table used when the configuration has no victory rewards.
    static std::vector<VictoryRewards> BuiltInRewards();

private:
    void SetupRewards();
    bool given = true;  // the rewards of this opening went to the chain
};

}  // namespace game
