/*
 * Registers factories for the tower shots and their blast with the world, under the names that
 * callers ask for. Nothing is built at registration; a factory makes its object when the template
 * is instantiated. Both kinds come out inactive, so whoever takes one has to place and activate
 * it.
 */
#include "scenes/templates/BulletTemplate.h"

#include "engine/drawing/Renderers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/buildings/Bullet.h"
#include "game/buildings/BulletExplosion.h"
#include "scenes/templates/Rig.h"

#include <fmt/format.h>

namespace scenes {

namespace {

// Each tier needs its own picture: tier 5 uses "bullets/bullet_5", so raising this calls for
// another sprite.
constexpr int kBulletTiers = 5;
constexpr float kExplosionSeconds = 0.5f;

engine::Object& BuildBullet(engine::Scene& scene, engine::Object* parent, int tier) {
    engine::Object& root = scene.CreateObject(fmt::format("Bullet_{}", tier), parent);
    auto& shot = root.AddComponent<engine::SpriteRenderer>();
    shot.SetSprite(fmt::format("bullets/bullet_{}", tier));
    shot.layer = engine::FieldLayer::Effects;
    // Shot and trail share a layer; the shot gets an explicit order while the trail keeps the
    // default one.
    shot.order = 1;
    engine::Object& trail = scene.CreateObject("Trail", &root);
    auto& streak = trail.AddComponent<engine::SpriteRenderer>();
    streak.SetSprite("bullets/trail");
    streak.layer = engine::FieldLayer::Effects;
    auto& bullet = root.AddComponent<game::Bullet>();
    bullet.particle2 = &trail;
    root.SetActive(false);
    return root;
}

engine::Object& BuildExplosion(engine::Scene& scene, engine::Object* parent) {
    engine::Object& root = scene.CreateObject(kExplosionTemplate, parent);
    // A rig that cannot be read leaves the blast without a picture, but the object still gets its
    // component and its hide time.
    if (engine::Object* blast = BuildRig(scene, root, "explosion", "Blast"))
        SetRigLayer(*blast, engine::FieldLayer::Effects);
    root.AddComponent<game::BulletExplosion>().hideTime = kExplosionSeconds;
    root.SetActive(false);
    return root;
}

}  // namespace

void RegisterBulletTemplates() {
    engine::World& world = engine::World::Get();
    for (int tier = 1; tier <= kBulletTiers; ++tier)
        world.RegisterTemplate(
            fmt::format("Bullet_{}", tier),
            [tier](engine::Scene& scene, engine::Object* parent) -> engine::Object& {
                // `tier` is captured by value because the factory runs after the loop has ended; a
                // reference to the loop variable would dangle.
                return BuildBullet(scene, parent, tier);
            });
    world.RegisterTemplate(kExplosionTemplate, BuildExplosion);
}

}  // namespace scenes
