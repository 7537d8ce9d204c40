/*
 * Takes the power-ups of the battle bar through their cycle of ready, running, cooling down and
 * ready again. CreateButtons binds one cell to each configured record. Buy starts a power-up
 * through GamePowerupManager, and Update then counts its running time, ends it and counts its
 * cooldown. CheckState ties the steps together: it picks the visible state and keeps the component
 * enabled only while there is time to count, so a change of isActive, isCooldown or cooldown has
 * to be followed by a call to it.
 */
#include "game/menus/Powerups.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/common/Misc.h"
#include "game/config/Powerup.h"
#include "game/data/DataManager.h"
#include "game/hud/IconManager.h"
#include "game/menus/PowerupDetail.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SoundManager.h"
#include "game/upgrades/UpgradeHelper.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Scene references may be unset, so a missing object is skipped and the rest of the cell still
// updates.
void SetShown(engine::Object* target, bool shown) {
    if (target) target->SetActive(shown);
}

void SetSprite(engine::Image* image, const std::string& sprite) {
    if (image) image->SetSprite(sprite);
}

float Duration(const std::string& id) {
    const DataManager* data = DataManager::Instance.get();
    if (!data || !data->gm()) return 0;
    return UpgradeHelper::GetPowerupDuration(*data->gm(), data->data.upgradeData, id);
}

// Without game data this gives 0, which Update treats as no cooldown at all.
float Cooldown(const std::string& id) {
    const DataManager* data = DataManager::Instance.get();
    if (!data || !data->gm()) return 0;
    return UpgradeHelper::GetPowerupCooldown(*data->gm(), data->data.upgradeData, id);
}

// Writes a remaining time when its whole second changed, and the fill every time.
void ShowRemaining(float remaining, float period, int& lastSecond, engine::Text* text,
                   engine::Image* fill) {
    // At zero the last text and fill stay as they are; CheckState switches to another state
    // instead.
    if (remaining <= 0) return;
    // Rounds up, so 2.1 seconds left reads as 3 and the last number shown is 1, not 0. The fill
    // uses the exact time: 2.1 of 10 seconds fills 0.21.
    const int second = engine::SaturatingCast<int>(std::ceil(remaining));
    if (second != lastSecond) {
        if (text) text->SetText(Misc::toTime(static_cast<float>(second)));
        lastSecond = second;
    }
    if (fill) fill->fillAmount = period > 0 ? std::clamp(remaining / period, 0.0f, 1.0f) : 0;
}

}  // namespace

std::string Powerups::GetIcon(const std::string& id) {
    IconManager* icons = IconManager::Instance.get();
    const std::string* sprite = icons ? icons->GetIcon(id) : nullptr;
    return sprite ? *sprite : std::string();
}

// Can be called again: existing cells are rebound in order and new ones are made only when they
// run out. It stops at the first cell that cannot be made.
void Powerups::CreateButtons() {
    DataManager* data = DataManager::Instance.get();
    GameData* gm = data ? data->gm() : nullptr;
    std::size_t count = 0;
    if (gm)
        for (auto& [id, record] : gm->powerupData) {
            PowerupCell* cell = nullptr;
            if (count < powerups.size()) {
                cell = powerups[count];
                cell->object().SetActive(true);
            } else if (engine::World::Get().HasTemplate(entryTemplate)) {
                engine::Object* made = engine::World::Get().Instantiate(entryTemplate, &object());
                cell = made ? made->GetComponent<PowerupCell>() : nullptr;
                if (!cell) break;
                made->SetActive(true);
                powerups.push_back(cell);
            } else {
                break;
            }
            ++count;
            cell->Setup(id, record);
        }
    // Hides cells beyond the records served: with five cells and three records, indexes 3 and 4
    // go. Without game data count stays 0 and the whole bar is hidden.
    for (std::size_t i = count; i < powerups.size(); ++i) powerups[i]->object().SetActive(false);
    UpdateValues();
}

void Powerups::UpdateValues() {
    for (PowerupCell* cell : powerups)
        if (cell->powerup) cell->CheckState();
}

// The bar shows the looks of the moment each time it comes back.
void Powerups::OnEnable() {
    UpdateValues();
}

void Powerups::ResetActive() {
    for (PowerupCell* cell : powerups)
        if (cell->powerup) cell->ResetActive();
}

void PowerupCell::Setup(const std::string& powerupId, Powerup& record) {
    id = powerupId;
    powerup = &record;
    SetEnabled(false);
    uiRefreshTimer = 0;
    // No shown second can be -1, since ShowRemaining writes 1 or more, so the first refresh always
    // writes its text.
    lastDurationSecond = -1;
    lastCooldownSecond = -1;
    const std::string sprite = Powerups::GetIcon(id);
    for (engine::Image* image : {iconNormal, iconActive, iconCooldown, iconDisabled, progressFill})
        SetSprite(image, sprite);
    // A cost below 1 means free, and such a power-up is unlocked here without a purchase. The
    // Unlocked test keeps repeated setups from listing the id twice.
    if (DataManager* data = DataManager::Instance.get(); data && record.cost < 1 && !Unlocked())
        data->data.powerupUnlocked.emplace_back(id);
    // Turns counting back on if the record is still active or a cooldown was left over, as
    // SetEnabled(false) above stopped it.
    CheckState();
}

bool PowerupCell::Unlocked() const {
    return PowerupDetail::IsUnlocked(id);
}

void PowerupCell::CheckState() {
    if (!powerup) return;
    const bool unlocked = Unlocked();
    const bool running = unlocked && powerup->isActive;
    const bool cooling = unlocked && !running && isCooldown;
    // Exactly one of the four states is shown. A locked cell shows only the disabled one, and
    // running wins over cooling.
    SetShown(stateActive, running);
    SetShown(stateCooldown, cooling);
    SetShown(stateNormal, unlocked && !running && !cooling);
    SetShown(stateDisabled, !unlocked);
    // Only a running or cooling cell has anything to count.
    SetEnabled(powerup->isActive || cooldown > 0);
}

void PowerupCell::Buy() {
    if (!powerup || !Unlocked() || isCooldown || powerup->isActive) return;
    if (GamePowerupManager* manager = GamePowerupManager::Instance.get())
        manager->ActivatePowerup(id, *powerup);
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayGemsSpendSound();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
        analytics->LogEvent("powerup", id, 0);
    // Times are looked up at each start, so they follow the upgrade levels of that moment. The
    // periods stay fixed as the full length of the bars, while cooldown itself is set only when
    // the running time ends.
    duration = durationPeriod = Duration(id);
    cooldownPeriod = Cooldown(id);
    CheckState();
}

void PowerupCell::Update() {
    if (!powerup) return;
    const float dt = engine::Time::deltaTime();
    // Limits redraws, not counting: with frames of 0.04 seconds the display refreshes on every
    // third frame, at 0.12, while the times drop on each one.
    uiRefreshTimer += dt;
    if (powerup->isActive) {
        duration -= dt;
        if (duration <= 0) {
            duration = 0;
            if (GamePowerupManager* manager = GamePowerupManager::Instance.get())
                manager->DeactivatePowerup(id, *powerup);
            else
                powerup->isActive = false;
            // The cooldown starts counting on the next frame, as its branch is skipped in this
            // one. A cooldown of 0 leaves isCooldown false, so the cell goes straight back to
            // ready.
            cooldown = Cooldown(id);
            isCooldown = cooldown > 0;
            CheckState();
        }
        if (uiRefreshTimer >= UiRefreshInterval) {
            ShowTimer();
            uiRefreshTimer = 0;
        }
    } else if (cooldown > 0) {
        cooldown -= dt;
        if (cooldown <= 0) {
            cooldown = 0;
            isCooldown = false;
            CheckState();
        }
        if (uiRefreshTimer >= UiRefreshInterval) {
            ShowTimerCooldown();
            uiRefreshTimer = 0;
        }
    }
}

void PowerupCell::ShowTimer() {
    ShowRemaining(duration, durationPeriod, lastDurationSecond, textTime, progressFill);
}

void PowerupCell::ShowTimerCooldown() {
    ShowRemaining(cooldown, cooldownPeriod, lastCooldownSecond, textCooldownTime,
                  progressFillCooldown);
}

void PowerupCell::ResetActive() {
    // A power-up still running ends through the manager, so that its effect stops with it: the
    // drums and the frenzy would otherwise stay on the towers for the whole next wave.
    if (powerup && powerup->isActive) {
        if (GamePowerupManager* manager = GamePowerupManager::Instance.get())
            manager->DeactivatePowerup(id, *powerup);
        else
            powerup->isActive = false;
    }
    // Cleared before CheckState, which would otherwise show the cooling state and keep the cell
    // counting.
    isCooldown = false;
    duration = 0;
    cooldown = 0;
    lastDurationSecond = -1;
    lastCooldownSecond = -1;
    CheckState();
}

}  // namespace game
