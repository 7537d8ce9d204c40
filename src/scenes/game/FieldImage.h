#pragma once

#include "engine/drawing/Renderers.h"

#include <glm/vec2.hpp>

namespace scenes {

/// Draws the interface picture on its own object out on the field (a tower's bar), filled as the
/// `Image` says and centred on the object.
class FieldImage final : public engine::FieldRenderer {
public:
    glm::vec2 size{1, 0.16f};  // world units

protected:
    void Draw(engine::Graphics& graphics, const glm::mat3x2& worldToScreen) override;
};

}  // namespace scenes
