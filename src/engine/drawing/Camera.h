#pragma once

#include "engine/render/Views.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

/// The field's camera: an orthographic view centred on its object. There is one main camera;
/// the frame's drawing and every screen-to-world question go through it.
class Camera final : public Component {
public:
    static Camera* main() { return mainCamera; }

    float orthographicSize = OrthoCamera::kDefaultOrthoSize;
    /// The physics layers that pointer presses on the field may reach.
    std::uint32_t eventMask = 0xffffffffu;

    /// The view as of the last frame's window size.
    OrthoCamera View() const;
    glm::vec3 ScreenToWorldPoint(glm::vec2 screen) const;
    glm::vec2 WorldToScreenPoint(glm::vec3 world) const;
    /// The drawable size in pixels, kept up to date by the frame loop.
    static void SetViewport(glm::vec2 pixels) { viewport = pixels; }
    static glm::vec2 Viewport() { return viewport; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline Camera* mainCamera = nullptr;
    static inline glm::vec2 viewport{540, 960};
};

}  // namespace engine
