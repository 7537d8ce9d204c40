/*
 * Hangs an effect on each active tower while the component is enabled: a routine repeats the
 * dressing so that new towers are caught, and disabling hides the copies, which the next enabling
 * finds again by name.
 */
#include "game/powerups/PowerupAura.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/buildings/Tower.h"
#include "game/world/GameManager.h"

namespace game {
namespace {

engine::Object* Buildings() {
    const GameManager* game = GameManager::Instance.get();
    return game ? game->buildingContainer : nullptr;
}

}  // namespace

void PowerupAura::OnEnable() {
    StartRoutine(Dress());
}

void PowerupAura::OnDisable() {
    Undress();
}

engine::Routine PowerupAura::Dress() {
    while (true) {
        DressTowers();
        co_await engine::Seconds{kRefreshInterval};
    }
}

void PowerupAura::DressTowers() {
    engine::Object* buildings = Buildings();
    engine::World& world = engine::World::Get();
    if (!buildings || effectTemplate.empty() || !world.HasTemplate(effectTemplate)) return;
    const std::string name = WornName();
    for (engine::Object* building : buildings->children()) {
        const Tower* tower = building->GetComponent<Tower>();
        if (!tower || !tower->IsActive()) continue;
        // The name is the only link to a copy from an earlier pass; without this lookup each pass
        // would add another effect to the tower.
        engine::Object* worn = building->FindChild(name);
        if (!worn) {
            worn = world.Instantiate(effectTemplate, building);
            if (!worn) continue;
            worn->SetName(name);
            worn->SetLocalPosition({0, 0, 0});
        }
        worn->SetActive(true);
    }
}

// Walks the buildings without asking for an active tower, so a copy on a tower since switched off
// is hidden too.
void PowerupAura::Undress() {
    engine::Object* buildings = Buildings();
    if (!buildings) return;
    const std::string name = WornName();
    for (engine::Object* building : buildings->children())
        if (engine::Object* worn = building->FindChild(name)) worn->SetActive(false);
}

}  // namespace game
