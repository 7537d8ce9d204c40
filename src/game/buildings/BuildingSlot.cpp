/*
 * Sells a wall spot to the player and shows its state. A press and release close together call
 * BuyTower, which checks the price against the money, passes the slot to the game manager, spawns
 * the tower and then charges for it. Build marks the slot taken and ends in hiding it, at once or
 * through the coin clip; Free makes it available again. Missing labels and markers are skipped.
 */
#include "game/buildings/BuildingSlot.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopup.h"
#include "game/services/AnalyticsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/world/GameManager.h"

#include <algorithm>

namespace game {

namespace {

// A press that wanders further than this (screen pixels) is a pan of the camera, not a tap.
constexpr float kTapSlop = 16;

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void Show(engine::Object* object, bool visible) {
    if (object) object->SetActive(visible);
}

}  // namespace

float BuildingSlot::GetPrice() const {
    const DataManager* data = DataManager::Instance.get();
    const GameManager* game = GameManager::Instance.get();
    if (!data || !data->gm() || !game) return 0;
    const std::vector<float>& costs = data->gm()->settings.towerCost;
    if (costs.empty()) return 0;
    // Levels past the end of the list pay its last cost: with three costs, level 5 reads index 2,
    // and a negative level reads index 0.
    const std::size_t level = static_cast<std::size_t>(std::max(0, game->GetTowerLevel()));
    return costs[std::min(level, costs.size() - 1)];
}

void BuildingSlot::ShowPrice() {
    // Kept for Build, which plays the coin clip only when the price last shown was above 0.1.
    _price = GetPrice();
    const bool priced = _price > 0.1f;
    Show(priceObject, priced);
    if (priced) SetText(textPrice, Misc::toMoney(_price));
}

void BuildingSlot::BuyTower() {
    // The labels are filled before the checks, so they hold the current price even when the
    // purchase is refused.
    const float price = GetPrice();
    SetText(textCoinsSpent, Misc::toMoney(price));
    SetText(textCoinsPrice, Misc::toMoney(price));
    const PopupManager* popups = PopupManager::Instance.get();
    if (!slotEnabled || built) return;
    if (popups && popups->popupUpgradeTower && popups->popupUpgradeTower->IsOpen()) return;
    DataManager* data = DataManager::Instance.get();
    GameManager* game = GameManager::Instance.get();
    if (!data || !game) return;
    if (price > data->data.money) {
        Show(coinsPrice, true);
        return;
    }
    // SpawnNode is told only the type, so the slot travels through this field and must be set
    // first.
    game->buildingSlot = this;
    game->SpawnNode(GameManager::kTowerType);
    if (TutorialManager* tutorial = TutorialManager::Instance.get();
        tutorial && tutorial->tutorialMode && tutorial->curStep == 1 &&
        game->CountBuiltSlots() <= 4)
        tutorial->FindEmptyBuildingSlot();
    data->data.totalTowers += 1;
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get()) {
        analytics->SendLeaderboard("total_towers",
                                   static_cast<std::int64_t>(data->data.totalTowers));
        analytics->LogEvent("build", GameManager::kTowerType, 0);
    }
    game->SpendCoin(price);
}

void BuildingSlot::Build(bool showCoins) {
    built = true;
    if (!showCoins) {
        Hide();
        return;
    }
    Show(priceObject, false);
    Show(background, false);
    if (_price > 0.1f && coinsSpent) {
        coinsSpent->SetActive(true);  // its clip hides it and the slot when it ends
    } else {
        Hide();
    }
}

void BuildingSlot::Hide() {
    object().SetActive(false);
}

// The price marker stays as it was; ShowPrice decides whether it appears again.
void BuildingSlot::Free(bool /*showPrice*/) {
    built = false;
    object().SetActive(true);
    Show(background, true);
    Show(coinsSpent, false);
    Show(coinsPrice, false);
}

void BuildingSlot::OnPointerDown(const engine::FieldPointerEvent& event) {
    pressed = true;
    pressedAt = event.screen;
}

void BuildingSlot::OnPointerUp(const engine::FieldPointerEvent& event) {
    if (!pressed) return;
    pressed = false;
    // Squared lengths spare a root: 12 by 10 pixels gives 244, within 256 and a tap, while 12 by
    // 12 gives 288.
    const glm::vec2 moved = event.screen - pressedAt;
    if (moved.x * moved.x + moved.y * moved.y <= kTapSlop * kTapSlop) BuyTower();
}

void BuildingSlotHelper::Hide() {
    object().SetActive(false);
}

void BuildingSlotHelper::HideWithParent() {
    object().SetActive(false);
    if (slot) slot->Hide();
}

void BuildingSlotHelper::OnAnimationEvent(std::string_view name) {
    if (name == "Hide") Hide();
    if (name == "HideWithParent") HideWithParent();
}

}  // namespace game
