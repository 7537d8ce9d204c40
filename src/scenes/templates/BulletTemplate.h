#pragma once

namespace scenes {

/// The towers' shots "Bullet_1" to "Bullet_5", one a tier of tower levels, and the pooled blast
/// "Explosion".
void RegisterBulletTemplates();

inline constexpr const char* kExplosionTemplate = "Explosion";

}  // namespace scenes
