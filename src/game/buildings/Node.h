#pragma once

#include "engine/input/FieldPointer.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {
class Collider2D;
class Object;
class Text;
}  // namespace engine

namespace game {

class BuildingSlot;
class Tower;

/// A building placed on the field: a tower on its slot, or the crafter. It carries the level
/// badge and, for towers, the player's drag and drop: move to a free slot, merge with a tower of
/// its own level, swap places with any other. Nodes are never destroyed; a tower merged away
/// waits, inactive, under the building container until a purchase reuses it.
class Node final : public engine::Component, public engine::PointerTarget {
public:
    bool isDeleting = false;            // consumed by a merge; searches skip it
    engine::Object* sprites = nullptr;  // mirrored on `Right` slots
    engine::Object* particleMerge = nullptr;
    std::string nodeType = "Tower";
    int nodeLevel = 1;
    float rangeBuild = 2;  // search radius for merge and swap partners while dragging
    bool canDrag = true;
    bool drag = false;
    float offsetX = 0, offsetY = 0;  // node minus pointer at pick-up
    engine::Object* blockRadius = nullptr;
    engine::Object* mergeRadius = nullptr;
    engine::Object* upgradableNode = nullptr;  // merge partner under the drag
    Node* switchableNode = nullptr;            // swap partner under the drag
    BuildingSlot* buildingSlot = nullptr;
    BuildingSlot* newBuildingSlot = nullptr;
    Tower* tower = nullptr;
    engine::Text* badge = nullptr;  // the level shown on the node
    int maxHealth = 100;
    int health = 100;

    static constexpr float kMergeEffectSeconds = 5;
    static constexpr float kBaseBullets = 10;  // ammunition per level of a tower without its own

    void PrepareForReuse(BuildingSlot* slot, int level);
    void UpgradeLevel(int level, bool playParticle);
    void UpgradeTower(bool playParticle);
    /// Consumes this node into the other one, which rises a level and takes the ammunition.
    void UpgradeNode(engine::Object* upgradableNode, bool ignoreTowerUnlocked);
    void ShowTowerUnlocked();
    void CheckDirection();
    void UpdateName();
    void SetRangeRadius();
    void SetMergeRadius(bool active);
    void SetBlockRadius(bool active);
    void PlayParticles();
    void DisableParticleMerge();
    void OpenUpgradeMenu();
    bool IsPointerOverUIObject() const;

    void OnPointerDown(const engine::FieldPointerEvent& event) override;
    void OnDrag(const engine::FieldPointerEvent& event) override;
    void OnPointerUp(const engine::FieldPointerEvent& event) override;

protected:
    void OnCreate() override;
    void Start() override;

private:
    void StandOn(const BuildingSlot& slot);
    void FindPartners();
    void MoveTo(BuildingSlot& slot);
    void Merge();
    void Swap();
    engine::Routine HideMergeEffectLater();

    // The pointer's point query fills at most this many results.
    static constexpr int kPointHits = 8;
    static engine::Collider2D* pointHits[kPointHits];

    glm::vec2 unmirroredScale{1, 1};
    engine::RoutineHandle mergeEffectRoutine;
};

}  // namespace game
