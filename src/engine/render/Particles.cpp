/*
 * Simulates a pool of particles: Step ages and moves them and then emits at a steady rate, while
 * Burst adds many at once. Both go through Spawn, which holds the pool to its cap. All randomness
 * comes from one seeded state, so the same seed and calls repeat the same particles.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;
}  // namespace

// A seed of 0 is replaced by 1, so both give the same sequence.
ParticleEmitter::ParticleEmitter(const ParticleSettings& settings, std::uint64_t seed)
    : settings(settings), state(seed ? seed : 1) {
    this->settings.maxParticles = std::max(0, settings.maxParticles);
    particles.reserve(static_cast<std::size_t>(this->settings.maxParticles));
}

float ParticleEmitter::Random01() {
    // splitmix64: small, fast and good enough for looks.
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1 << 24);
}

float ParticleEmitter::LifeFraction(const Particle& particle) {
    return particle.lifetime > 0 ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 1;
}

void ParticleEmitter::Spawn() {
    if (static_cast<int>(particles.size()) >= settings.maxParticles) return;
    const float angle = (settings.direction + Range(-0.5f, 0.5f) * settings.spread) * kDegrees;
    const float speed = Range(settings.speedMin, settings.speedMax);
    const float offsetAngle = Range(0, 360) * kDegrees;
    // The square root spreads particles evenly over the disc; without it they would crowd the
    // centre.
    const float offset = settings.emitRadius * std::sqrt(Random01());
    particles.push_back(
        {position + offset * glm::vec2{std::cos(offsetAngle), std::sin(offsetAngle)},
         speed * glm::vec2{std::cos(angle), std::sin(angle)}, 0,
         Range(settings.lifetimeMin, settings.lifetimeMax)});
}

void ParticleEmitter::Step(float seconds) {
    if (!(seconds > 0)) return;
    // Strong drag stops a particle rather than reversing it: drag 3 over 0.5 seconds gives -0.5,
    // held at 0.
    const float keep = std::max(0.0f, 1 - settings.drag * seconds);
    for (std::size_t i = 0; i < particles.size();) {
        Particle& particle = particles[i];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) {
            // The last particle fills the gap and i stays put, so it is stepped too; pool order is
            // not kept.
            particle = particles.back();
            particles.pop_back();
            continue;
        }
        particle.velocity = (particle.velocity + settings.gravity * seconds) * keep;
        particle.position += particle.velocity * seconds;
        ++i;
    }
    if (!emitting || !(settings.rate > 0)) return;
    // A long stall never emits more than a full pool.
    owed = std::min(owed + settings.rate * seconds, static_cast<float>(settings.maxParticles));
    // The fraction carries over: 2.5 owed spawns two and keeps 0.5.
    while (owed >= 1) {
        owed -= 1;
        Spawn();
    }
}

void ParticleEmitter::Burst(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleEmitter::Clear() {
    particles.clear();
    owed = 0;
}

}  // namespace engine
