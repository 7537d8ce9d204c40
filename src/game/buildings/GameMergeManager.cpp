/*
 * Finds pairs of equal towers and merges them one after another in a routine. AutoMergeTowers
 * checks the stock of auto-merges and that a pair exists, pays one and starts MergeTowers, which
 * glides a tower to its partner, lets Node::UpgradeNode do the merge and rescans the container.
 * What the whole run reached is announced once at its end. The scans share activeTowerNodes, so
 * its contents last only until the next scan.
 */
#include "game/buildings/GameMergeManager.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "game/buildings/Node.h"
#include "game/buildings/Tower.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/data/DataManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopup.h"
#include "game/menus/UpgradeTowerPopup.h"
#include "game/progression/GameProgressionManager.h"
#include "game/wall/WallManager.h"
#include "game/world/GameManager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace game {

void GameMergeManager::OnCreate() {
    MonoBehaviorExtensions::SetupSingleton(*this, Instance, false);
}

void GameMergeManager::GetNodes(std::vector<Node*>& result) const {
    result.clear();
    const GameManager* game = GameManager::Instance.get();
    if (!game || !game->buildingContainer) return;
    for (engine::Object* child : game->buildingContainer->children()) {
        Node* node = child->GetComponent<Node>();
        // A consumed node may still be in the container, so isDeleting and the active state keep
        // it out.
        if (!node || node->nodeType != GameManager::kTowerType || node->isDeleting) continue;
        if (node->tower && node->tower->IsActive()) result.push_back(node);
    }
}

bool GameMergeManager::TryFindMergePair(const std::vector<Node*>& nodes, Node*& firstNode,
                                        Node*& secondNode, int& mergedLevel) {
    firstNode = secondNode = nullptr;
    mergedLevel = std::numeric_limits<int>::max();
    // The strict comparison keeps the earliest pair of the lowest level: levels 3, 1, 3, 1 first
    // give the two 3s, then the 1s replace them with mergedLevel 1.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (std::size_t j = i + 1; j < nodes.size(); ++j)
            if (nodes[i]->nodeLevel == nodes[j]->nodeLevel && nodes[i]->nodeLevel < mergedLevel) {
                firstNode = nodes[i];
                secondNode = nodes[j];
                mergedLevel = nodes[i]->nodeLevel;
            }
    return firstNode != nullptr;
}

bool GameMergeManager::CanMergeTowers() {
    GetNodes(activeTowerNodes);
    Node* first = nullptr;
    Node* second = nullptr;
    int level = 0;
    return TryFindMergePair(activeTowerNodes, first, second, level);
}

void GameMergeManager::AutoMergeTowers() {
    DataManager* data = DataManager::Instance.get();
    if (!data) return;
    if (data->data.autoMerges <= 0) {
        const PopupManager* popups = PopupManager::Instance.get();
        if (popups && popups->popupAutoMerge) popups->popupAutoMerge->Show();
        return;
    }
    // Both checks come before the charge, so a press during a run or without a pair costs nothing.
    if (autoMergeInProgress || !CanMergeTowers()) return;
    // One auto-merge pays for the whole run, however many pairs it joins.
    data->data.autoMerges -= 1;
    StartRoutine(MergeTowers());
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
        progression->UpdateAutoMerges();
}

namespace {

glm::vec2 Flat(const engine::Object& object) {
    const glm::vec3 p = object.position();
    return {p.x, p.y};
}

}  // namespace

engine::Routine GameMergeManager::MergeTowers() {
    autoMergeInProgress = true;
    int highest = 0;
    int tries = 0;
    GetNodes(activeTowerNodes);
    do {
        Node* first = nullptr;
        Node* second = nullptr;
        int mergedLevel = 0;
        if (!TryFindMergePair(activeTowerNodes, first, second, mergedLevel)) break;
        ++tries;
        engine::Object& mover = first->object();
        const engine::Object& goal = second->object();
        // The speed falls with the remaining share of this distance: at speed 30, halfway there,
        // the tower moves 15 units per second. Towers that start within kLandingDistance leave the
        // loop before the division, so a full distance of zero never reaches it.
        const float full = glm::distance(Flat(mover), Flat(goal));
        // The glide starts fast and slows as it closes in.
        while (!mover.destroyed() && !goal.destroyed()) {
            const glm::vec2 to = Flat(goal) - Flat(mover);
            const float d = glm::length(to);
            if (d <= kLandingDistance) break;
            const float step = towerMergeSpeed * engine::Time::deltaTime() * d / full;
            const glm::vec2 next = step >= d ? Flat(goal) : Flat(mover) + to / d * step;
            mover.SetPosition({next.x, next.y, 0});
            co_await engine::NextFrame{};
        }
        // True holds back the per-merge announcement, since the run makes its own below.
        first->UpgradeNode(&second->object(), true);
        if (WallManager* wall = WallManager::Instance.get()) wall->UpdateSpotPrices();
        if (GameManager* game = GameManager::Instance.get()) game->NotifyTowerDemandChanged();
        // mergedLevel is the level before the merge, hence the one added below.
        highest = std::max(highest, mergedLevel);
        co_await engine::NextFrame{};
        GetNodes(activeTowerNodes);
    } while (tries <= kMaxTries);
    // If the highest pair merged was of level 3, this is 4, announced with ammunition of 30 and
    // 40, provided it exceeds towerUnlocked.
    const int reached = highest + 1;
    if (DataManager* data = DataManager::Instance.get();
        data && data->data.towerUnlocked < reached) {
        const PopupManager* popups = PopupManager::Instance.get();
        if (auto* news =
                popups ? dynamic_cast<UpgradeTowerPopup*>(popups->popupUpgradeTower) : nullptr)
            news->SetupTower(reached, highest, reached,
                             engine::SaturatingCast<int>(kBaseAmmunition * highest),
                             engine::SaturatingCast<int>(kBaseAmmunition * reached));
        if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
            progression->IncreaseQuestProgress("max_level", 1);
        data->data.towerUnlocked = reached;
    }
    autoMergeInProgress = false;
}

}  // namespace game
