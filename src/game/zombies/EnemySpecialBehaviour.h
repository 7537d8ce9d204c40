#pragma once

namespace game {

class Enemy;

/// What a kind does beyond walking and attacking. A zombie makes its behaviour at its first
/// preparation and keeps it for every life of its pooled object.
class IEnemySpecialBehaviour {
public:
    virtual ~IEnemySpecialBehaviour() = default;
    /// At every preparation of the zombie for a new life.
    virtual void OnSetup(Enemy& enemy) = 0;
    /// Every frame while the zombie is in play.
    virtual void Tick(Enemy& enemy, float deltaTime) = 0;
};

/// Most kinds do nothing special.
class DefaultEnemySpecialBehaviour final : public IEnemySpecialBehaviour {
public:
    void OnSetup(Enemy&) override {}
    void Tick(Enemy&, float) override {}
};

/// The queen stops now and then to lay insects. Her clock stands still while she is shocked or
/// already laying.
class QueenEnemySpecialBehaviour final : public IEnemySpecialBehaviour {
public:
    float spawnTimer = 0;  // seconds since the last laying
    float spawnDelay = 0;  // seconds until the next

    void OnSetup(Enemy& enemy) override;
    void Tick(Enemy& enemy, float deltaTime) override;

private:
    static float NextDelay(const Enemy& enemy);
};

/// The insect wanders for a while, then goes berserk: it runs faster, straight for the wall, and
/// blows up there. Its fuse does not burn while it is shocked.
class InsectEnemySpecialBehaviour final : public IEnemySpecialBehaviour {
public:
    float berserkTimer = 0;  // seconds left
    bool berserkScheduled = false;

    void OnSetup(Enemy& enemy) override;
    void Tick(Enemy& enemy, float deltaTime) override;
};

}  // namespace game
