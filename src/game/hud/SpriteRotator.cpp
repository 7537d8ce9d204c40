#include "game/hud/SpriteRotator.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace game {

// Objects turn only about the axis out of the screen; the axis's z says which way and how much.
void SpriteRotator::Update() {
    engine::Object& self = object();
    self.SetLocalRotation(self.localRotation() +
                          rotationAxis.z * rotationSpeed * engine::Time::deltaTime());
}

// The draw is in seconds of the state's clip but is handed over as a share of it, so a clip
// longer than a second most often starts from its end.
void RandomizeAnimationStart::Update() {
    if (_started) return;
    engine::Animator* animator = object().GetComponent<engine::Animator>();
    if (!animator || !animator->controller() || animator->currentState().empty()) return;
    const engine::Controller& rig = *animator->controller();
    const engine::AnimatorState* state = rig.FindState(animator->currentState());
    const engine::Clip* clip = state ? rig.FindClip(state->clip) : nullptr;
    if (!clip) return;
    _started = true;
    animator->Play(state->name, engine::Random::Range(0.f, clip->length));
}

}  // namespace game
