/*
 * Each enabling starts a timer routine that switches the object off after hideTime seconds.
 */
#include "game/buildings/BulletExplosion.h"

#include "engine/scene/Object.h"

namespace game {

void BulletExplosion::OnEnable() {
    StartRoutine(HideLater());
}

engine::Routine BulletExplosion::HideLater() {
    co_await engine::Seconds{hideTime};
    object().SetActive(false);
}

}  // namespace game
