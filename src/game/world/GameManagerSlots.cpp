/*
 * Turns a purchase for the chosen slot into a node placed above it, and answers questions about
 * slots and towers. A spawn picks its template by node type, settles the level, builds the slot,
 * and then hands slot and level to the node. The other methods walk either the slot list or the
 * children of the building container, and they skip null slots and inactive towers.
 */
#include "engine/scene/Object.h"
#include "game/buildings/BuildingSlot.h"
#include "game/buildings/GameMergeManager.h"
#include "game/buildings/Node.h"
#include "game/buildings/Tower.h"
#include "game/data/DataManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/world/GameManager.h"

namespace game {

namespace {

constexpr glm::vec3 kAboveSlot{0, 1, 0};

}  // namespace

int GameManager::GetTowerLevel() const {
    const DataManager* data = DataManager::Instance.get();
    int start = 0;
    if (data && data->gm())
        start = static_cast<int>(UpgradeHelper::GetCurrentValue(*data->gm(), data->data.upgradeData,
                                                                "tower_start_level", 0));
    const int built = CountBuiltSlots();
    // With 5 usable slots and 4 built, 4 + 1 >= 5 marks the last free slot. A start level of 0
    // skips this branch, and so does a field without built slots, where there is nothing to match.
    // If the merger reports a possible merge, the upgraded start level stands.
    if (start > 0 && built > 0 && built + 1 >= CountUsableTowerSlots()) {
        // The last free slot gets the lowest level, so that the new tower can merge with it.
        GameMergeManager* merger = GameMergeManager::Instance.get();
        if (!merger || !merger->CanMergeTowers()) return FindLowestNodeLevel();
    }
    return start;
}

int GameManager::CountBuiltSlots() const {
    int count = 0;
    for (const BuildingSlot* slot : buildingSlots)
        if (slot && slot->built) ++count;
    return count;
}

int GameManager::CountUsableTowerSlots() const {
    int count = 0;
    // A built slot counts even when it is disabled or hidden, so the result is never below
    // CountBuiltSlots.
    for (const BuildingSlot* slot : buildingSlots)
        if (slot && (slot->built || (slot->slotEnabled && slot->object().activeInHierarchy())))
            ++count;
    return count;
}

void GameManager::SpawnNode(const std::string& nodeType) {
    BuildingSlot* slot = buildingSlot;
    if (!slot || slot->built) return;
    const std::string& nodeTemplate = nodeType == kCrafterType ? nodeCrafter
                                      : nodeType == kTowerType ? nodeTower
                                                               : std::string();
    if (nodeTemplate.empty()) return;
    // Asked before Build, because GetTowerLevel adds 1 for the slot about to be filled and must
    // not find it among the built ones already.
    const int level = GetTowerLevel();
    slot->Build(true);
    engine::Object* made = GetOrCreateBuildingNode(nodeTemplate, nodeType);
    if (!made) return;
    selectedNode = made;
    made->SetPosition(slot->object().position() + kAboveSlot);
    if (Node* node = made->GetComponent<Node>()) node->PrepareForReuse(slot, level);
    if (Tower* tower = made->GetComponent<Tower>()) tower->PrepareForReuse(false, 0);
}

void GameManager::SetBlockRadiuses(engine::Object* origin, bool active) {
    if (!buildingContainer || !origin) return;
    const Node* from = origin->GetComponent<Node>();
    if (!from) return;
    for (engine::Object* child : buildingContainer->children()) {
        if (child == origin) continue;
        Node* node = child->GetComponent<Node>();
        if (!node || node->nodeType != kTowerType || !node->tower || !node->tower->IsActive())
            continue;
        // A partner shares the origin's type and level, such as two towers of level 2, and gets
        // the merge radius; the other active towers get the block radius. With `active` false both
        // are switched off, so the same call undoes the display.
        const bool partner = node->nodeType == from->nodeType && node->nodeLevel == from->nodeLevel;
        node->SetBlockRadius(!partner && active);
        node->SetMergeRadius(partner && active);
    }
}

bool GameManager::HasBuiltTower() const {
    if (!buildingContainer) return false;
    for (const engine::Object* child : buildingContainer->children())
        if (const Tower* tower = child->GetComponent<Tower>(); tower && tower->IsActive())
            return true;
    return false;
}

}  // namespace game
