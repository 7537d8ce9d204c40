#pragma once

#include <vector>

namespace engine {
class Object;
class PathLink;
}  // namespace engine

namespace game {

class BuildingSlot;
class ThemeMap;
class WallExtend;

/// What one map level's root holds in the battle scene, found once per binding: its crafter,
/// theme switcher, building container, slots, wall, background and the links that workers cross.
struct MapLevelRuntimeData {
    int level = 0;
    engine::Object* root = nullptr;
    engine::Object* crafter = nullptr;
    ThemeMap* themeMap = nullptr;
    engine::Object* buildingsRoot = nullptr;
    engine::Object* buildingSlotsRoot = nullptr;
    std::vector<BuildingSlot*> buildingSlots;  // indices normalised
    engine::Object* wallBase = nullptr;
    WallExtend* wallExtend = nullptr;
    engine::Object* background = nullptr;
    std::vector<engine::PathLink*> workerLinks;
};

}  // namespace game
