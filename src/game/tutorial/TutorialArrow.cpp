/*
 * Projects a world target through the main camera into the arrow's parent rectangle, frame by
 * frame, for steps whose target path contains "Game/Buildings". For other steps the tutorial
 * manager alone places the arrow.
 */
#include "game/tutorial/TutorialArrow.h"

#include "engine/drawing/Camera.h"
#include "engine/scene/Object.h"
#include "engine/widgets/RectTransform.h"
#include "game/tutorial/TutorialManager.h"
#include "game/world/GameManager.h"

namespace game {

void TutorialArrow::SetTarget(const TutorialStep* newStep, engine::Object* resolvedTarget) {
    step = newStep;
    // A null target clears the handle, which stops Update at its first test. The step stays a
    // plain pointer into the manager's table.
    target = resolvedTarget ? resolvedTarget->handle() : engine::Handle<engine::Object>{};
}

void TutorialArrow::Update() {
    if (!step || !target || step->target.find("Game/Buildings") == std::string::npos) return;
    const GameManager* game = GameManager::Instance.get();
    auto* rect = object().GetComponent<engine::RectTransform>();
    const engine::Object* parent = object().parent();
    auto* parentRect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
    if (!game || !game->mainCamera || !rect || !parentRect) return;
    glm::vec2 local;
    if (parentRect->ScreenToLocal(game->mainCamera->WorldToScreenPoint(target->position()), local))
        rect->anchoredPosition = local;
}

}  // namespace game
