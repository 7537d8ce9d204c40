#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class EnemyManager;

/// A wave number on the HUD, and the start-wave button's press. Labels set to `nextWave` count
/// the wave to come, the others the waves won.
class WaveSetter final : public engine::Component {
public:
    engine::Text* waveText = nullptr;
    bool nextWave = false;
    EnemyManager* spawnManager = nullptr;

    /// The wave manager, looked up on first use.
    EnemyManager* SpawnManager();
    void StartWave();

protected:
    void OnEnable() override;

private:
    void Refresh();
};

}  // namespace game
