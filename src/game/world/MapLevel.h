#pragma once

#include "engine/scene/Component.h"
#include "game/world/MapLevelRuntimeData.h"

#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace game {

/// Optional on a level root: names the level's parts where child names would not find them.
class MapLevel final : public engine::Component {
public:
    int level = 0;  // 0 or less: the number comes from the root's name
    engine::Object* crafter = nullptr;
    ThemeMap* themeMap = nullptr;
    engine::Object* buildingsRoot = nullptr;
    engine::Object* buildingSlotsRoot = nullptr;
    engine::Object* wallBase = nullptr;
    WallExtend* wallExtend = nullptr;
    engine::Object* background = nullptr;
    engine::Object* workerLinksRoot = nullptr;

    /// The record of any level root: from its `MapLevel` when it has one, else by child names.
    static MapLevelRuntimeData CreateRuntimeData(engine::Object* levelRoot, int levelNumber);
    MapLevelRuntimeData CreateRuntimeData(int fallbackLevel) const;

    static std::vector<BuildingSlot*> ResolveBuildingSlots(engine::Object* buildingSlotsRoot,
                                                           engine::Object* levelRoot);
    /// Gives every slot a distinct positive index, sorting by place only when some clash.
    static void NormalizeBuildingSlotIndices(std::vector<BuildingSlot*>& slots);
    static int CompareBuildingSlots(const BuildingSlot* first, const BuildingSlot* second);
    std::vector<engine::PathLink*> ResolveWorkerLinks() const;
    static engine::Object* ResolveCrafter(engine::Object* levelRoot);
    static engine::Object* FindChild(engine::Object* parent, std::string_view childName);
    static engine::Object* FindChildRecursive(engine::Object* parent, std::string_view childName);
};

}  // namespace game
