/*
 * Fills a wave label whenever its object is enabled and passes the start button's press to the
 * wave manager.
 */
#include "game/hud/WaveSetter.h"

#include "engine/widgets/Text.h"
#include "game/waves/EnemyManager.h"

#include <fmt/format.h>

namespace game {

EnemyManager* WaveSetter::SpawnManager() {
    if (!spawnManager) spawnManager = EnemyManager::Instance.get();
    return spawnManager;
}

void WaveSetter::OnEnable() {
    Refresh();
}

void WaveSetter::Refresh() {
    if (!waveText) return;
    const EnemyManager* waves = SpawnManager();
    // Without a manager the label shows what wave 0 would give; at wave 4 it reads 5 or 4.
    if (!waves) {
        waveText->SetText(nextWave ? "1" : "0");
        return;
    }
    waveText->SetText(fmt::format("{}", nextWave ? waves->wave + 1 : waves->wave));
}

void WaveSetter::StartWave() {
    if (EnemyManager* waves = SpawnManager()) waves->StartWave();
}

}  // namespace game
