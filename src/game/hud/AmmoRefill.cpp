/*
 * Sells ammunition for gems during battle. Open checks the configuration and the balance before it
 * shows the offer, and enabling the object rolls the percentage. Refill checks the balance again,
 * fills the towers, takes the gems and closes. Price is read afresh for each of these steps, so a
 * changed configuration applies at once.
 */
#include "game/hud/AmmoRefill.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"
#include "game/buildings/Tower.h"
#include "game/common/AnimationHash.h"
#include "game/common/Misc.h"
#include "game/data/DataManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SoundManager.h"
#include "game/world/GameManager.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

// Without data the balance counts as 0, so a positive price cannot be met.
float Gems() {
    DataManager* data = DataManager::Instance.get();
    return data ? data->data.gems : 0;
}

}  // namespace

// A configured price of 0 would make the offer free; it costs one gem instead.
int AmmoRefill::Price() {
    const DataManager* data = DataManager::Instance.get();
    const int configured = data && data->gm() ? data->gm()->settings.ammoRefillCost : 0;
    _ammoRefillCost = configured == 0 ? 1 : configured;
    return _ammoRefillCost;
}

void AmmoRefill::OnEnable() {
    // Rounding gives a whole percentage from 30 to 60, and Refill uses the same number that the
    // label shows.
    percentRefill =
        static_cast<int>(std::nearbyint(engine::Random::Range(kMinPercent, kMaxPercent)));
    if (textPercentRefill) textPercentRefill->SetText(fmt::format("{}%", percentRefill));
}

void AmmoRefill::Open() {
    const int price = Price();
    const DataManager* data = DataManager::Instance.get();
    if (!data || !data->gm() || !data->gm()->settings.ingame_refill_show) return;
    if (Gems() < static_cast<float>(price)) return;
    if (textCost) textCost->SetText(Misc::toMoney(static_cast<float>(price)));
    object().SetActive(true);
}

void AmmoRefill::Refill() {
    const int price = Price();
    // The balance may have dropped since the offer opened, so it is checked again before anything
    // is handed out.
    if (Gems() < static_cast<float>(price)) return;
    GameManager* game = GameManager::Instance.get();
    if (game && game->buildingContainer) {
        for (engine::Object* child : game->buildingContainer->children()) {
            Tower* tower = child->GetComponent<Tower>();
            if (!tower) continue;
            // The share is of the capacity and adds to what is left: a tower with 20 of 200
            // bullets at 45 percent gets 90 and holds 110.
            tower->bullets += tower->maxBullets * static_cast<float>(percentRefill) / 100;
            tower->UpdateBullets();
            tower->RefillTrigger();
        }
    }
    // The gems go once for the whole refill, however many towers there are.
    if (game) game->SpendGems(static_cast<float>(price));
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayRefillSound();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
        analytics->LogEvent("ammo_refill");
    Close();
}

void AmmoRefill::Close() {
    if (!object().activeSelf()) return;
    // Without its motion nothing would ever hide the offer.
    if (animator) {
        animator->SetTrigger(AnimationHash::Close);
    } else {
        object().SetActive(false);
    }
}

void AmmoRefill::CloseIfNoGems() {
    // A hidden offer ends the test early; an exact match of gems and price keeps it open.
    if (object().activeSelf() && Gems() < static_cast<float>(Price())) Close();
}

}  // namespace game
