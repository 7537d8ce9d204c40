#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Object;
}

namespace game {

/// One piece of the wall that the player can buy with gems: its buy button, the extension shown
/// once bought (further slots and wall), and the piece of wall that stands there until then.
struct WallExpandSection {
    int id = 0;
    engine::Object* button = nullptr;
    engine::Object* towerExpand = nullptr;
    engine::Object* lockedWall = nullptr;
};

/// An extra piece of wall unlocked at random by wall upgrades, in two rounds. It may look
/// different once the expansion section it leans on is bought.
struct WallAddition {
    engine::Object* wallAddition = nullptr;
    int round = 1;
    int wallExtension = 0;  // section id; 0 or less for none
    engine::Object* wallNotExpanded = nullptr;
    engine::Object* wallExpanded = nullptr;
};

/// A barricade bought for gems: it stands on the field as decoration, and its sign offers it
/// until then.
struct WallBarricade {
    int id = 0;
    engine::Object* button = nullptr;
    engine::Object* barricade = nullptr;
};

/// How one map level's wall can grow: the sections and barricades bought with gems and the
/// additions earned by wall upgrades, all shown from the saved lists of the current level.
class WallExtend final : public engine::Component {
public:
    static constexpr float WallColliderRefreshDelay = 1.5f;
    static constexpr float AdditionRevealDelay = 1.0f;

    engine::Object* wallRoot = nullptr;  // every wall collider of the level lies below
    engine::Object* baseRoot = nullptr;  // the wall without expansions
    // Grouping roots of the level's wall pieces, for the level's own layout.
    engine::Object* sectionsRoot = nullptr;
    engine::Object* additionsRoot = nullptr;
    engine::Object* buttonsRoot = nullptr;
    std::vector<WallExpandSection> expandSections;
    std::vector<WallAddition> wallAdditions;  // saved by index
    std::vector<WallBarricade> barricades;

    void Setup();
    void AddRandomWallAddition();
    void SetupWallAdditions();
    void SetupWallAdditionsRoutine();
    /// The section buttons' offers: buying a section, or a barricade.
    void OpenBuyMenu(int wallExt);
    void OpenBarricadeBuyMenu(int barricadeExt);

private:
    engine::Routine RefreshCollidersLater();
    engine::Routine RevealAdditions();
    void ApplyAddition(int index, bool unlocked, const std::vector<int>& boughtSections,
                       bool sound);
    static void SetActiveSafe(engine::Object* target, bool active);

    engine::RoutineHandle colliderRefresh;
    engine::RoutineHandle additionReveal;
};

}  // namespace game
