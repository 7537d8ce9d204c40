#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The intro: a short story told to the calm tune, which the player may skip. However it ends,
/// it is marked as seen and the battle scene is loaded at once.
class IntroController final : public engine::Component {
public:
    void SkipMap();
    void LoadMap();

protected:
    void Start() override;
};

}  // namespace game
