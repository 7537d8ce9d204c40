/*
 * Draws the rewards of a won wave, shows them in cells and hands them over once per opening. Setup
 * opens the menu and fills the cells, which hold the reward items from then on; activeCell is the
 * selection shared with the cells themselves. Claim hands over the selected item, while
 * GiveRewards(false) takes the items of the visible cells. The hand-over queues the items with
 * PopupManager, lets the wave flow continue, and closes the menu before asking for a map.
 */
#include "game/menus/UIPopupRewardMenu.h"

#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/common/WeightedChanceExecutor.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIRewardCell.h"
#include "game/rewards/UpgradeRewards.h"
#include "game/services/AdsManager.h"
#include "game/services/SoundManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/waves/EnemyFlowManager.h"
#include "game/waves/EnemyManager.h"

#include <fmt/format.h>
#include <algorithm>

namespace game {
namespace {

constexpr float kUpgradeChance = 0.08f;

VictoryRewards Reward(std::string id, float amount, float chance, std::string title,
                      std::string badge, bool defaultAdded = false, bool duplicate = false) {
    VictoryRewards reward;
    reward.id = std::move(id);
    reward.amount = amount;
    reward.chance = chance;
    reward.title = std::move(title);
    reward.badge = std::move(badge);
    reward.defaultAdded = defaultAdded;
    reward.duplicate = duplicate;
    return reward;
}

// An upgrade reward is offered only while its upgrade can still be raised.
bool CanStillBeRaised(const DataManager& data, const std::string& id) {
    // Rewards that aren't upgrades are not limited here.
    if (!IsUpgradeReward(id)) return true;
    const Upgrade* upgrade = data.gm()->upgradesData.Find(id);
    // An upgrade the configuration doesn't know counts as raisable. With a maximum level of 5, an
    // upgrade at level 4 is still offered and one at level 5 is not.
    return !upgrade || UpgradeHelper::GetLevel(data.data.upgradeData, id) < upgrade->MaxLevel();
}

// The entry that is added by default is also the one selected by default; the whole table entry
// travels along in v.
RewardItem ItemOf(const VictoryRewards& entry) {
    return {.id = entry.id,
            .amount = entry.amount,
            .title = entry.title,
            .badge = entry.badge,
            .defaultSelected = entry.defaultAdded,
            .v = entry,
            .rewarded = false};
}

}  // namespace

std::vector<VictoryRewards> UIPopupRewardMenu::BuiltInRewards() {
    std::vector<VictoryRewards> table{
        Reward("gems", 1, 0.12f, "main.gems", "+{0}", true, true),
        Reward("gems", 2, 0.02f, "main.gems", "+{0}"),
        Reward("gems", 3, 0.01f, "main.gems", "+{0}"),
        Reward("coins", 50, 0.15f, "main.coins", "+{0}%"),
        Reward("refill", 100, 0.10f, "main.refill", "+{0}%"),
    };
    for (std::string_view id : kUpgradeRewards)
        table.push_back(Reward(std::string(id), 0, kUpgradeChance,
                               fmt::format("upgrade.item.{}.name", id), "upgrade.level"));
    return table;
}

void UIPopupRewardMenu::PlayOpenSound() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayVictory();
}

void UIPopupRewardMenu::Setup() {
    Show();
    // Re-arms the hand-over for this opening. The flag starts as true, so GiveRewards does nothing
    // before the first Setup.
    given = false;
    if (const EnemyManager* enemies = EnemyManager::Instance.get()) {
        if (textZombiesKilled) textZombiesKilled->SetText(fmt::format("{}", enemies->totalZombies));
        if (textGoldCollected)
            textGoldCollected->SetText(Misc::toMoney(enemies->waveGoldCollected));
    }
    SetupRewards();
    // Must follow SetupRewards, which chooses the activeCell that the check marks are drawn from.
    SetActiveButtons();
    CheckAvailableAD();
}

void UIPopupRewardMenu::SetupRewards() {
    DataManager* data = DataManager::Instance.get();
    GameData* gm = data ? data->gm() : nullptr;
    if (!gm) return;
    // The built-in table is stored in the game data, so later openings find it there and the
    // reference below stays valid.
    if (gm->victory.rewards.empty()) gm->victory.rewards = BuiltInRewards();
    const std::vector<VictoryRewards>& table = gm->victory.rewards;

    // Indices into the table, so that "listed" means this very entry.
    std::vector<std::size_t> listed;
    // Default entries are listed without a draw; only the places left up to kRewardsOffered are
    // drawn. One default entry leaves two draws.
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].defaultAdded) listed.push_back(i);
    while (listed.size() < kRewardsOffered) {
        // Rebuilt for each draw, because an entry just picked drops out unless it may repeat.
        std::vector<WeightedChanceParam> candidates;
        std::optional<std::size_t> picked;
        for (std::size_t i = 0; i < table.size(); ++i) {
            const VictoryRewards& entry = table[i];
            const bool isListed = std::find(listed.begin(), listed.end(), i) != listed.end();
            // The index is captured by value, as the loop variable is gone by the time Execute
            // runs the callback; picked is captured by reference to carry the result out.
            if (entry.chance > 0 && (!isListed || entry.duplicate) &&
                CanStillBeRaised(*data, entry.id))
                candidates.emplace_back([&picked, i] { picked = i; }, entry.chance);
        }
        // A table that has run out of candidates offers fewer rewards.
        if (candidates.empty()) break;
        WeightedChanceExecutor(std::move(candidates)).Execute();
        if (picked) listed.push_back(*picked);
    }
    // Without the shuffle the default entries would take the first cells each time.
    Misc::Shuffle(listed);

    bool anyDefault = false;
    // Cells beyond the drawn rewards are hidden. If several visible cells hold a default entry,
    // the last one becomes the selection.
    for (std::size_t i = 0; i < rewardCells.size(); ++i) {
        UIRewardCell* cell = rewardCells[i];
        if (!cell) continue;
        const bool filled = i < listed.size();
        cell->object().SetActive(filled);
        if (!filled) continue;
        const RewardItem item = ItemOf(table[listed[i]]);
        cell->Setup(item);
        if (item.defaultSelected) {
            activeCell = cell;
            anyDefault = true;
        }
    }
    // With no default on show the first cell is selected, and with no rewards at all the old
    // selection is cleared.
    if (!anyDefault)
        activeCell = !listed.empty() && !rewardCells.empty() ? rewardCells.front() : nullptr;
}

void UIPopupRewardMenu::CheckAvailableAD() {
    if (rewardButton) rewardButton->SetActive(AdsManager::AdReady());
}

void UIPopupRewardMenu::Claim() {
    GiveRewards(true);
}

void UIPopupRewardMenu::WatchAd() {
    // Only starts the ad; nothing is handed out here.
    if (AdsManager* ads = AdsManager::Instance.get()) ads->ShowAd(AdType::Bonus);
}

// Once per opening: a second press, or an ad's reward after a claim, finds the rewards given.
void UIPopupRewardMenu::GiveRewards(bool onlySelected) {
    if (given) return;
    given = true;
    std::vector<RewardItem> items;
    for (UIRewardCell* cell : rewardCells) {
        // A hidden cell may still hold the item of an earlier opening, so it must not be
        // collected.
        if (!cell || !cell->object().activeSelf()) continue;
        if (onlySelected && cell != activeCell) continue;
        items.push_back(cell->rewardItem);
    }
    PopupManager* popups = PopupManager::Instance.get();
    if (popups) {
        popups->QueueRewards(std::move(items));
        popups->GiveRewards();
    }
    if (EnemyFlowManager* flow = EnemyFlowManager::Instance.get()) flow->ContinueAfterWave();
    Hide();
    // A map wanted after the rewards waits for this menu to close; when none of the rewards put
    // up a popup, no later hand-out would bring it.
    if (popups) popups->TryShowMapAfterRewards();
}

void UIPopupRewardMenu::ToggleCheckmark(UIRewardCell* cell) {
    activeCell = cell;
    SetActiveButtons();
}

void UIPopupRewardMenu::SetActiveButtons() {
    // Goes over all cells, so that the mark leaves the old selection as it reaches the new one.
    for (UIRewardCell* cell : rewardCells)
        if (cell) cell->SetCheckmark(cell == activeCell);
}

}  // namespace game
