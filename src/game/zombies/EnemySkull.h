#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace game {

/// What a dead zombie leaves on the ground until the next wave begins.
class EnemySkull final : public engine::Component {
public:
    engine::SpriteRenderer* image = nullptr;
    std::vector<std::string> sprites;

    /// Placed where the head fell; a negative scale mirrors it for a zombie that faced left.
    void Setup(glm::vec3 position, float rotation, float scale);
    void Show();
    void Hide();
    bool IsActive() const;

protected:
    void OnCreate() override;

private:
    engine::Object* self = nullptr;
};

}  // namespace game
