#include "StateProbe.h"

#include "engine/scene/Object.h"
#include "game/data/DataManager.h"
#include "game/save/SaveJson.h"
#include "engine/scene/World.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"

namespace playtest {

void AddGameState(nlohmann::ordered_json& state) {
    const game::DataManager* data = game::DataManager::Instance.get();
    if (!data) return;
    state["save"] = game::SaveToJson(data->data);
    state["configInfo"] = data->gameMaster.info;
}

void AddReachable(nlohmann::ordered_json& ui) {
    for (const engine::ReachableItem& item : engine::EventSystem::ReachableItems())
        ui["items"].push_back({{"path", item.path},
                               {"text", item.text},
                               {"x", item.screen.x},
                               {"y", item.screen.y},
                               {"enabled", item.widget->IsInteractable()}});
    std::vector<engine::Text*> texts;
    for (const engine::Object* root : engine::World::Get().AllRoots())
        root->GetComponentsInChildren(texts);
    for (const engine::Text* text : texts)
        if (!text->text().empty()) ui["texts"].push_back(text->text());
}

}  // namespace playtest
