/*
 * Turns the active blessing held by GamePowerupManager into battle effects and later undoes them.
 * Setup picks the effect by the blessing's id, writing bonus fields on the manager or spawning
 * drones and workers; CleanUp goes through the same ids to take it back. Both read activeBlessing,
 * so it must still hold the same blessing when CleanUp runs. The badge leaves through Close, whose
 * motion ends in an event that calls Hide.
 */
#include "game/menus/UIBoosterActive.h"

#include "engine/animation/Animator.h"
#include "engine/core/Numbers.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "game/common/AnimationHash.h"
#include "game/drones/DronesManager.h"
#include "game/hud/IconManager.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/workers/WorkerManager.h"

#include <cmath>

namespace game {
namespace {

// Drops the fraction, so 2.9 becomes 2. Setup and CleanUp both convert through here, so the number
// of drones removed matches the number asked for.
int Count(float amount) {
    return engine::SaturatingCast<int>(std::trunc(amount));
}

}  // namespace

void UIBoosterActive::Setup() {
    GamePowerupManager* powerups = GamePowerupManager::Instance.get();
    if (!powerups || !powerups->activeBlessing) return;
    const BlessingData& blessing = *powerups->activeBlessing;

    // A blessing that was paid for acts even without a picture; the badge still shows, since the
    // end of the wave takes the blessing back only through a visible badge.
    IconManager* icons = IconManager::Instance.get();
    const std::string* sprite = icons ? icons->GetIcon(blessing.id) : nullptr;
    if (icon) {
        icon->SetSprite(sprite ? *sprite : std::string());
        icon->object().SetActive(sprite != nullptr);
    }
    object().SetActive(true);

    const std::string& id = blessing.id;
    // An id handled here needs its counterpart in CleanUp, or its effect outlasts the blessing. An
    // unknown id shows the badge and changes no effect.
    if (id == "tower_rof") {
        powerups->blessingRofBonus = blessing.amount;
    } else if (id == "tower_range") {
        powerups->blessingRangeBonus = blessing.amount;
    } else if (id == "double_coins") {
        powerups->blessingCoinsBonus = blessing.amount;
    } else if (id == "headshots") {
        powerups->blessingHeadShots = Count(blessing.amount);
    } else if (id == "emp_bullets") {
        powerups->blessingEmpShots = Count(blessing.amount);
    } else if (id == "nukes") {
        powerups->StartThrowingNukes();
    } else if (id == "drones") {
        if (DronesManager* drones = DronesManager::Instance.get())
            drones->SpawnDrone(Count(blessing.amount));
    } else if (id == "epic_worker") {
        powerups->blessingEpicWorkerModifierSpeed = blessing.modifierSpeed;
        powerups->blessingEpicWorkerModifierCarry = blessing.modifierCarry;
        if (WorkerManager* workers = WorkerManager::Instance.get())
            workers->SpawnWorker(Count(blessing.amount), true);
    }
}

void UIBoosterActive::CleanUp() {
    GamePowerupManager* powerups = GamePowerupManager::Instance.get();
    if (powerups && powerups->activeBlessing) {
        const BlessingData& blessing = *powerups->activeBlessing;
        const std::string& id = blessing.id;
        // Bonuses and modifiers go back to 1 and shot counts to 0, not to a remembered earlier
        // value.
        if (id == "tower_rof") {
            powerups->blessingRofBonus = 1;
        } else if (id == "tower_range") {
            powerups->blessingRangeBonus = 1;
        } else if (id == "double_coins") {
            powerups->blessingCoinsBonus = 1;
        } else if (id == "headshots") {
            powerups->blessingHeadShots = 0;
        } else if (id == "emp_bullets") {
            powerups->blessingEmpShots = 0;
        } else if (id == "nukes") {
            powerups->StopThrowingNukes();
        } else if (id == "drones") {
            if (DronesManager* drones = DronesManager::Instance.get())
                drones->RemoveDrones(Count(blessing.amount));
        } else if (id == "epic_worker") {
            powerups->blessingEpicWorkerModifierSpeed = 1;
            powerups->blessingEpicWorkerModifierCarry = 1;
            if (WorkerManager* workers = WorkerManager::Instance.get())
                workers->RemoveEpicWorkers();
        }
    }
    // Runs even without a blessing, so a badge left showing still goes.
    Close();
}

void UIBoosterActive::Close() {
    // Without an animator, or while inactive in the hierarchy, the badge cannot play the motion
    // that ends in Hide, so it is hidden directly.
    if (animator && object().activeInHierarchy())
        animator->SetTrigger(AnimationHash::Close);
    else
        Hide();
}

void UIBoosterActive::Hide() {
    object().SetActive(false);
}

void UIBoosterActive::OnAnimationEvent(std::string_view name) {
    if (name == kHideEvent) Hide();
}

}  // namespace game
