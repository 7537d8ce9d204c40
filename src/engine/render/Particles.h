#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Sprites.h"

namespace engine {

/// How an emitter's particles are born, move and fade. Sizes and speeds are in world units;
/// directions in degrees, counter-clockwise from +x.
struct ParticleSettings {
    float rate = 10;  // particles a second while emitting
    float lifetimeMin = 0.5f, lifetimeMax = 1;
    float speedMin = 1, speedMax = 2;
    float direction = 90;  // the middle of the cone particles leave in
    float spread = 360;    // the cone's whole width
    float emitRadius = 0;  // particles start anywhere within this distance of the emitter
    glm::vec2 gravity{0, 0};
    float drag = 0;  // share of the speed lost each second
    float startSize = 0.3f, endSize = 0;
    Color startColor = Color::White(), endColor = Color::White().Faded(0);
    int maxParticles = 128;
    SpriteId sprite = 0;  // 0: a plain square
};

struct Particle {
    glm::vec2 position, velocity;
    float age, lifetime;
};

/// A small particle simulation (smoke from the chimney, sparks of a hit, a burst of coins),
/// stepped by its owner with the frame's game time. Particles live in world space, so a moving
/// emitter leaves a trail. Its randomness is its own, seeded, so that effects never disturb the
/// game's draws.
class ParticleEmitter {
public:
    explicit ParticleEmitter(const ParticleSettings& settings, std::uint64_t seed = 1);

    glm::vec2 position{0, 0};
    bool emitting = true;

    const ParticleSettings& Settings() const { return settings; }
    /// The picture each particle shows (0: a plain square).
    void SetSprite(SpriteId sprite) { settings.sprite = sprite; }
    void Step(float seconds);
    /// Emits a number of particles at once, on top of the steady rate.
    void Burst(int count);
    void Clear();
    std::span<const Particle> Particles() const { return particles; }
    /// How far through its life a particle is, in [0, 1].
    static float LifeFraction(const Particle& particle);

private:
    void Spawn();
    float Random01();
    float Range(float low, float high) { return low + (high - low) * Random01(); }

    ParticleSettings settings;
    std::vector<Particle> particles;
    float owed = 0;  // fractional particles carried to the next step
    std::uint64_t state;
};

}  // namespace engine
