#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A pooled one-shot effect that switches itself off a while after each enabling.
class BulletExplosion final : public engine::Component {
public:
    float hideTime = 0.5f;  // game seconds

protected:
    void OnEnable() override;

private:
    engine::Routine HideLater();
};

}  // namespace game
