#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

/// The look of a power-up at work on the towers: while its indicator is shown, every standing
/// tower wears a copy of the effect, and towers built meanwhile get theirs within a moment.
class PowerupAura final : public engine::Component {
public:
    static constexpr float kRefreshInterval = 0.5f;  // seconds between looks for new towers

    std::string effectTemplate;  // scene: the effect a tower wears

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Dress();
    void DressTowers();
    void Undress();
    std::string WornName() const { return "Aura_" + effectTemplate; }
};

}  // namespace game
