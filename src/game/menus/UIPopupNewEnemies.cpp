/*
 * Finds the entry for a zombie id, shows its picture with the translated name and description, and
 * asks the wave flow for the next notice when the player closes this one.
 */
#include "game/menus/UIPopupNewEnemies.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"
#include "game/data/DataManager.h"
#include "game/waves/EnemyFlowManager.h"

namespace game {

void UIPopupNewEnemies::Setup(const std::string& enemy) {
    if (enemy == "z1") return;  // the walker is there from the start
    const DataManager* data = DataManager::Instance.get();
    for (const EnemyList& entry : enemies) {
        const bool match = entry.id == enemy;
        // The loop goes on after a match, so that a picture left on by an earlier notice is
        // switched off.
        if (entry.enemyObject) entry.enemyObject->SetActive(match);
        if (!match) continue;
        const std::string key = "new_enemy.item." + enemy;
        if (textTitle) textTitle->SetText(data ? data->translations.t(key + ".name") : key);
        if (textDesc) textDesc->SetText(data ? data->translations.t(key + ".description") : key);
        Show();
    }
}

void UIPopupNewEnemies::CloseAndCheckForNewEnemies() {
    if (EnemyFlowManager* flow = EnemyFlowManager::Instance.get()) flow->ShowNewEnemy();
    Close();
}

}  // namespace game
