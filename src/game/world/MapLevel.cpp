/*
 * Builds the record of a level root, either from the references set on its MapLevel component or
 * by looking up children by name. Both ways end in the same slot handling: slots are gathered
 * without duplicates and their indices made distinct. The static CreateRuntimeData is the entry
 * point and hands over to the member overload when the component exists. Normalising writes to the
 * slots themselves, not just to the record.
 */
#include "game/world/MapLevel.h"

#include "engine/navigation/PathAgent.h"
#include "engine/scene/Object.h"
#include "game/buildings/BuildingSlot.h"
#include "game/buildings/Node.h"
#include "game/wall/WallExtend.h"
#include "game/world/GameManager.h"
#include "game/world/ThemeMap.h"

#include <algorithm>
#include <set>

namespace game {

namespace {

template <typename T>
T* ComponentOn(engine::Object* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

MapLevelRuntimeData MapLevel::CreateRuntimeData(engine::Object* levelRoot, int levelNumber) {
    // A null root passes through here as well, and the record then carries the level number alone.
    if (MapLevel* described = ComponentOn<MapLevel>(levelRoot))
        return described->CreateRuntimeData(levelNumber);
    MapLevelRuntimeData record;
    record.level = levelNumber;
    record.root = levelRoot;
    if (!levelRoot) return record;
    record.crafter = ResolveCrafter(levelRoot);
    record.themeMap = levelRoot->GetComponent<ThemeMap>();
    record.buildingsRoot = FindChild(levelRoot, "Buildings");
    record.buildingSlotsRoot = FindChild(levelRoot, "BuildingSlots");
    record.buildingSlots = ResolveBuildingSlots(record.buildingSlotsRoot, levelRoot);
    NormalizeBuildingSlotIndices(record.buildingSlots);
    if (engine::Object* wall = FindChild(levelRoot, "Wall")) {
        engine::Object* base = FindChild(wall, "Base");
        // A wall without a "Base" child serves as its own base.
        record.wallBase = base ? base : wall;
    }
    record.wallExtend = levelRoot->GetComponent<WallExtend>();
    record.background = FindChildRecursive(levelRoot, "Background");
    return record;
}

MapLevelRuntimeData MapLevel::CreateRuntimeData(int fallbackLevel) const {
    MapLevelRuntimeData record;
    // A positive level set on the component wins over the number passed in.
    record.level = level > 0 ? level : fallbackLevel;
    record.root = &object();
    record.crafter = crafter;
    record.themeMap = themeMap;
    record.buildingsRoot = buildingsRoot;
    record.buildingSlotsRoot = buildingSlotsRoot;
    record.wallBase = wallBase;
    record.wallExtend = wallExtend;
    record.background = background;
    record.buildingSlots = ResolveBuildingSlots(buildingSlotsRoot, &object());
    NormalizeBuildingSlotIndices(record.buildingSlots);
    record.workerLinks = ResolveWorkerLinks();
    return record;
}

std::vector<BuildingSlot*> MapLevel::ResolveBuildingSlots(engine::Object* buildingSlotsRoot,
                                                          engine::Object* levelRoot) {
    std::vector<BuildingSlot*> slots;
    if (buildingSlotsRoot) buildingSlotsRoot->GetComponentsInChildren(slots, true);
    // The whole level is searched too, so slots placed outside the slots root are found. They
    // follow those under the root, and the search by pointer keeps a slot from being listed twice.
    if (levelRoot) {
        std::vector<BuildingSlot*> more;
        levelRoot->GetComponentsInChildren(more, true);
        for (BuildingSlot* slot : more)
            if (std::find(slots.begin(), slots.end(), slot) == slots.end()) slots.push_back(slot);
    }
    return slots;
}

int MapLevel::CompareBuildingSlots(const BuildingSlot* first, const BuildingSlot* second) {
    // Null entries sort behind real slots, and two nulls compare equal, which keeps the order
    // consistent for sorting.
    if (!first || !second) return first == second ? 0 : (first ? -1 : 1);
    const glm::vec3 a = first->object().position();
    const glm::vec3 b = second->object().position();
    if (a.x != b.x) return a.x < b.x ? -1 : 1;
    // Slots run from left to right, and within the same x from top to bottom, since the larger y
    // comes first. Sibling order settles slots at the same x and y.
    if (a.y != b.y) return a.y > b.y ? -1 : 1;
    const int ia = first->object().SiblingIndex();
    const int ib = second->object().SiblingIndex();
    return ia == ib ? 0 : (ia < ib ? -1 : 1);
}

void MapLevel::NormalizeBuildingSlotIndices(std::vector<BuildingSlot*>& slots) {
    if (slots.empty()) return;
    std::set<int> seen;
    bool clean = true;
    for (const BuildingSlot* slot : slots) {
        if (!slot) continue;
        if (slot->index <= 0 || !seen.insert(slot->index).second) {
            clean = false;
            break;
        }
    }
    // Indices that are already positive and distinct stay untouched, and the list keeps its order.
    if (clean) return;
    std::stable_sort(slots.begin(), slots.end(), [](const BuildingSlot* a, const BuildingSlot* b) {
        return CompareBuildingSlots(a, b) < 0;
    });
    // In order of place, the first slot with a given positive index keeps it, and the others take
    // the next number. Indices 0, 3, 3, 0 become 1, 3, 4, 5. Nothing is reserved ahead: with 0
    // followed by 1, the first slot takes 1 and the second moves on to 2.
    int counter = 1;
    std::set<int> taken;
    for (BuildingSlot* slot : slots) {
        if (!slot) continue;
        if (slot->index > 0 && !taken.contains(slot->index)) {
            taken.insert(slot->index);
            counter = std::max(counter, slot->index + 1);
            continue;
        }
        while (taken.contains(counter)) ++counter;
        slot->index = counter;
        taken.insert(counter);
        ++counter;
    }
}

std::vector<engine::PathLink*> MapLevel::ResolveWorkerLinks() const {
    std::vector<engine::PathLink*> links;
    if (workerLinksRoot) workerLinksRoot->GetComponentsInChildren(links, true);
    return links;
}

engine::Object* MapLevel::ResolveCrafter(engine::Object* levelRoot) {
    engine::Object* buildings = FindChild(levelRoot, "Buildings");
    if (!buildings) return nullptr;
    // A direct child whose node type matches is preferred; the search by name at any depth is the
    // fallback for a crafter without such a node.
    for (engine::Object* child : buildings->children())
        if (const Node* node = child->GetComponent<Node>();
            node && node->nodeType == GameManager::kCrafterType)
            return child;
    return FindChildRecursive(buildings, GameManager::kCrafterType);
}

engine::Object* MapLevel::FindChild(engine::Object* parent, std::string_view childName) {
    if (!parent) return nullptr;
    for (engine::Object* child : parent->children())
        if (child->name() == childName) return child;
    return nullptr;
}

// Searches depth first and does not test the parent itself. A match deep inside an earlier child
// therefore wins over a direct child that comes later.
engine::Object* MapLevel::FindChildRecursive(engine::Object* parent, std::string_view childName) {
    if (!parent) return nullptr;
    for (engine::Object* child : parent->children()) {
        if (child->name() == childName) return child;
        if (engine::Object* found = FindChildRecursive(child, childName)) return found;
    }
    return nullptr;
}

}  // namespace game
