#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

/// Frames a second, counted over half a second of real time.
class FPSCounter final : public engine::Component {
public:
    engine::Text* fpsText = nullptr;
    int m_FpsAccumulator = 0;
    float m_FpsNextPeriod = 0;
    int m_CurrentFps = 0;

    static constexpr float fpsMeasurePeriod = 0.5f;
    static constexpr const char* display = "FPS: {0}";

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
