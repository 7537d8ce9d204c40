/*
 * Fills JSON answers with a snapshot of the running game: one function reports the game's data and
 * battle figures, the other lists points that can be tapped and the texts. Both read the
 * singletons and walk the scene afresh on each call, keeping nothing in between. World positions
 * of slots and towers go through the main camera, so their x and y come out as screen coordinates.
 * A missing manager ends AddGameState early, so a reader must treat its keys as optional.
 */
#include "StateProbe.h"

#include "engine/drawing/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/buildings/BuildingSlot.h"
#include "game/buildings/Node.h"
#include "game/buildings/Tower.h"
#include "game/data/DataManager.h"
#include "game/save/SaveJson.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/world/GameManager.h"

#include <cmath>

namespace playtest {
namespace {

template <typename T>
std::vector<T*> ActiveInScene() {
    // One vector is handed to every root in turn, so the finds pile up in root order. With no
    // active scene it stays empty and the callers' loops do nothing.
    std::vector<T*> found;
    if (const engine::Scene* scene = engine::World::Get().activeScene())
        for (const engine::Object* root : scene->roots()) root->GetComponentsInChildren(found);
    return found;
}

glm::vec2 OnScreen(const engine::Object& object) {
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera the point is {-1, -1}, which Visible rejects as off the screen, while
    // AddGameState writes it out as it is.
    return camera ? camera->WorldToScreenPoint(object.position()) : glm::vec2{-1, -1};
}

// Whether a point of the screen shows the field rather than the interface.
bool Visible(glm::vec2 screen) {
    const glm::vec2 size = engine::Camera::Viewport();
    // The upper bounds are strict: on a screen 720 wide, 719.5 passes and 720 does not.
    return screen.x >= 0 && screen.y >= 0 && screen.x < size.x && screen.y < size.y &&
           !engine::EventSystem::RaycastAt(screen);
}

}  // namespace

void AddGameState(nlohmann::ordered_json& state) {
    const game::DataManager* data = game::DataManager::Instance.get();
    if (!data) return;
    state["save"] = game::SaveToJson(data->data);
    state["configInfo"] = data->gameMaster.info;

    const game::GameManager* gameManager = game::GameManager::Instance.get();
    const game::EnemyManager* enemies = game::EnemyManager::Instance.get();
    const game::WallManager* wall = game::WallManager::Instance.get();
    if (!gameManager || !enemies || !wall) return;
    state["wave"] = enemies->wave;
    state["waveActive"] = enemies->waveActive;
    state["enemyCount"] = enemies->enemyCount;
    state["gameOver"] = gameManager->gameOver;
    // A plain difference, so 12 usable and 5 built slots give 7. It ignores visibility and can
    // exceed the number of slots AddReachable lists.
    state["freeSlots"] = gameManager->CountUsableTowerSlots() - gameManager->CountBuiltSlots();
    state["wallHealth"] = wall->wallHealth;
    state["maxWallHealth"] = wall->maxWallHealth;
    // Set before the loop so that a battle with no towers answers an empty list, not a missing
    // key.
    state["towers"] = nlohmann::ordered_json::array();
    for (const game::Tower* tower : ActiveInScene<game::Tower>()) {
        const game::Node* node = tower->node;
        if (!node || !node->buildingSlot) continue;
        const glm::vec2 at = OnScreen(tower->object());
        state["towers"].push_back({{"slot", node->buildingSlot->index},
                                   {"level", node->nodeLevel},
                                   {"bullets", tower->bullets},
                                   {"x", at.x},
                                   {"y", at.y}});
    }
}

void AddReachable(nlohmann::ordered_json& ui) {
    for (const engine::ReachableItem& item : engine::EventSystem::ReachableItems())
        ui["items"].push_back({{"path", item.path},
                               {"text", item.text},
                               {"x", item.screen.x},
                               {"y", item.screen.y},
                               {"enabled", item.widget->IsInteractable()}});
    // On the field a finger reaches free slots and towers.
    for (const game::BuildingSlot* slot : ActiveInScene<game::BuildingSlot>()) {
        const glm::vec2 at = OnScreen(slot->object());
        // A built slot is left to the tower loop below.
        if (slot->built || !Visible(at)) continue;
        ui["items"].push_back({{"path", "field/slot/" + std::to_string(slot->index)},
                               {"text", std::to_string(std::lround(slot->GetPrice()))},
                               {"x", at.x},
                               {"y", at.y},
                               {"enabled", slot->slotEnabled}});
    }
    for (const game::Tower* tower : ActiveInScene<game::Tower>()) {
        const glm::vec2 at = OnScreen(tower->object());
        if (!tower->node || !tower->node->buildingSlot || !Visible(at)) continue;
        ui["items"].push_back(
            {{"path", "field/tower/" + std::to_string(tower->node->buildingSlot->index)},
             {"text", std::to_string(tower->node->nodeLevel)},
             {"x", at.x},
             {"y", at.y},
             {"enabled", true}});
    }
    std::vector<engine::Text*> texts;
    // Texts come from the roots of the whole world, not just the active scene as slots and towers
    // do.
    for (const engine::Object* root : engine::World::Get().AllRoots())
        root->GetComponentsInChildren(texts);
    for (const engine::Text* text : texts)
        if (!text->text().empty()) ui["texts"].push_back(text->text());
}

}  // namespace playtest
