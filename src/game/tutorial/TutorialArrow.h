#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Object;
}

namespace game {

struct TutorialStep;

/// The tutorial's arrow. It remembers the step it serves and what it points at; for a step whose
/// target lies among the level's buildings it keeps itself over that building every frame.
class TutorialArrow final : public engine::Component {
public:
    engine::Handle<engine::Object> target;
    const TutorialStep* step = nullptr;

    void SetTarget(const TutorialStep* newStep, engine::Object* resolvedTarget);

protected:
    void Update() override;
};

}  // namespace game
