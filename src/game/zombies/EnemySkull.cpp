/*
 * Puts a skull at a given spot and angle, with a randomly drawn sprite, and shows or hides it.
 */
#include "game/zombies/EnemySkull.h"

#include "engine/drawing/Renderers.h"
#include "engine/scene/Object.h"
#include "game/common/GameRandom.h"

namespace game {

void EnemySkull::OnCreate() {
    self = &object();
}

void EnemySkull::Setup(glm::vec3 position, float rotation, float scale) {
    if (!self) self = &object();
    self->SetPosition(position);
    self->SetRotation(rotation);
    if (image) {
        // An empty list would leave nothing to index, so the image keeps the sprite it has;
        // placing, mirroring and showing go on as usual.
        if (!sprites.empty())
            image->SetSprite(
                sprites[GameRandom::Instance().Range(0, static_cast<int>(sprites.size()))]);
        image->flipX = scale < 0;
    }
    Show();
}

void EnemySkull::Show() {
    object().SetActive(true);
}

void EnemySkull::Hide() {
    object().SetActive(false);
}

bool EnemySkull::IsActive() const {
    return object().activeSelf();
}

}  // namespace game
