#pragma once

#include "game/menus/DeathModePopup.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UpgradePopup.h"
#include "game/progression/GameProgressionManager.h"
#include "game/zombies/ZombieFixture.h"

namespace rewardtest {

using Json = nlohmann::ordered_json;

/// The zombie fixture's battle with the popup register, the reward popup (its coin and gem texts
/// only), the death-mode offer and the progression manager.
class RewardTest : public zombietest::ZombieTest {
protected:
    void SetUp() override {
        ZombieTest::SetUp();
        auto zombies = extraScene;
        extraScene = [zombies](engine::Scene& scene, engine::Object& managers) {
            zombies(scene, managers);
            auto& popups = managers.AddComponent<game::PopupManager>();
            engine::Object& reward = scene.CreateObject("RewardPopup", &managers);
            auto& popup = reward.AddComponent<game::UpgradePopup>();
            popup.textRewardCoin =
                &scene.CreateObject("Coins", &reward).AddComponent<engine::Text>();
            popup.textRewardGem = &scene.CreateObject("Gems", &reward).AddComponent<engine::Text>();
            reward.SetActive(false);
            popups.popupUpgrade = &popup;
            engine::Object& death = scene.CreateObject("DeathMode", &managers);
            popups.popupDeathMode = &death.AddComponent<game::DeathModePopup>();
            death.SetActive(false);
            if (!managers.GetComponent<game::GameProgressionManager>())
                managers.AddComponent<game::GameProgressionManager>();
        };
    }

    game::PopupManager& Popups() { return *game::PopupManager::Instance.get(); }
    game::UpgradePopup& RewardPopup() {
        return *dynamic_cast<game::UpgradePopup*>(Popups().popupUpgrade);
    }
    game::DeathModePopup& DeathMode() {
        return *dynamic_cast<game::DeathModePopup*>(Popups().popupDeathMode);
    }
    game::GameProgressionManager& Progression() {
        return *game::GameProgressionManager::Instance.get();
    }

    static game::RewardItem Item(std::string id, float amount) {
        return {.id = std::move(id), .amount = amount};
    }
    /// A producer's hand-over: its list into the chain, and the first reward out.
    void Give(std::vector<game::RewardItem> items) {
        Popups().QueueRewards(std::move(items));
        Popups().GiveRewards();
    }
    /// The player closes the reward popup and the chain takes its next frame.
    void CloseRewardPopup() {
        RewardPopup().Hide();
        Step(1);
    }
};

}  // namespace rewardtest
