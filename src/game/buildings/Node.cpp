/*
 * Runs a tower's place on the wall: its level, the slot it stands on, and the drag that moves,
 * merges or swaps it. A press sets drag, each drag event moves the node and notes either the slot
 * under the pointer or the partners in reach, and the release acts on those notes. MoveTo, Merge
 * and Swap keep buildingSlot and the slot's built flag in step. In a merge the dragged node is
 * consumed and its partner goes up a level; the consumed one is deactivated and can return through
 * PrepareForReuse.
 */
#include "game/buildings/Node.h"

#include "engine/core/Numbers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/Object.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Text.h"
#include "game/buildings/BuildingSlot.h"
#include "game/buildings/GameMergeManager.h"
#include "game/buildings/Tower.h"
#include "game/data/DataManager.h"
#include "game/hud/EnemyUIManager.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopup.h"
#include "game/menus/UpgradeTowerPopup.h"
#include "game/progression/GameProgressionManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SoundManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/wall/WallManager.h"
#include "game/world/GameManager.h"

#include <fmt/format.h>

#include <limits>

namespace game {

// One scratch array serves all nodes; its entries count only within the OnDrag call that filled
// them.
engine::Collider2D* Node::pointHits[Node::kPointHits];

namespace {

// A building stands this far above its slot.
constexpr glm::vec3 kAboveSlot{0, 1, 0};

// Up to this lesson of the tutorial a tap on a tower opens no upgrade menu.
constexpr int kLastLessonWithoutMenu = 5;

SoundManager* Sound() {
    return SoundManager::Instance.get();
}

bool NewTowerLevelShown() {
    const PopupManager* popups = PopupManager::Instance.get();
    return popups && popups->popupUpgradeTower && popups->popupUpgradeTower->IsOpen();
}

}  // namespace

void Node::OnCreate() {
    if (!tower) tower = object().GetComponent<Tower>();
    // Must be taken before CheckDirection runs, which derives both directions from it.
    if (sprites) unmirroredScale = sprites->localScale();
}

void Node::Start() {
    CheckDirection();
    UpdateName();
    SetRangeRadius();
    UpgradeTower(false);
}

void Node::StandOn(const BuildingSlot& slot) {
    object().SetPosition(slot.object().position() + kAboveSlot);
}

// Clears what an earlier use left behind. The slot is set before CheckDirection, which reads it
// for mirroring, and the level comes last to refresh the tower's stats, without the merge effect.
void Node::PrepareForReuse(BuildingSlot* slot, int level) {
    isDeleting = false;
    drag = false;
    newBuildingSlot = nullptr;
    upgradableNode = nullptr;
    switchableNode = nullptr;
    buildingSlot = slot;
    health = maxHealth;
    if (particleMerge) particleMerge->SetActive(false);
    object().SetActive(true);
    if (slot) StandOn(*slot);
    CheckDirection();
    UpdateName();
    SetRangeRadius();
    UpgradeLevel(level, false);
}

void Node::UpgradeLevel(int level, bool playParticle) {
    nodeLevel = level;
    UpgradeTower(playParticle);
    UpdateName();
    SetMergeRadius(false);
}

void Node::UpgradeTower(bool playParticle) {
    if (particleMerge && playParticle) {
        // Level 1 cannot be the result of a merge, so the effect is switched off instead.
        if (nodeLevel > 1) {
            PlayParticles();
        } else {
            particleMerge->SetActive(false);
        }
    }
    if (tower) {
        tower->UpgradeLevel(nodeLevel);
        tower->UpgradeStats();
    }
}

// Consumes this node into the other: the other gains a level and this one's bullets, while this
// one frees its slot and goes inactive. isDeleting is set first, so scans from here on pass this
// node over.
void Node::UpgradeNode(engine::Object* other, bool ignoreTowerUnlocked) {
    isDeleting = true;
    if (other) {
        if (Node* partner = other->GetComponent<Node>()) {
            partner->UpgradeLevel(partner->nodeLevel + 1, true);
            if (partner->tower && tower) {
                // Added after the partner's level-up, on top of whatever it holds then: 12 bullets
                // here and 25 there make 37.
                partner->tower->bullets += tower->bullets;
                partner->tower->UpdateBullets();
            }
            if (TutorialManager* tutorial = TutorialManager::Instance.get();
                tutorial && tutorial->tutorialMode && tutorial->curStep == 4) {
                tutorial->FinishStep();
                if (EnemyUIManager* ui = EnemyUIManager::Instance.get()) ui->RefreshSpawnButton();
            }
            // Auto-merge passes true here because it announces the highest level of its run
            // itself.
            if (!ignoreTowerUnlocked) partner->ShowTowerUnlocked();
        }
        if (GameManager* game = GameManager::Instance.get()) game->SaveCurrentLevel();
    }
    if (buildingSlot) buildingSlot->Free();
    object().SetActive(false);
    if (SoundManager* sound = Sound()) sound->PlayBuildingUpgradeSound();
    upgradableNode = nullptr;
}

void Node::ShowTowerUnlocked() {
    DataManager* data = DataManager::Instance.get();
    if (!data || data->data.towerUnlocked >= nodeLevel) return;
    const int n = nodeLevel;
    // The popup gets the old and the new ammunition: level 3 with 10 bullets per level passes 20
    // and 30.
    const float perLevel = tower ? tower->baseBullets : kBaseBullets;
    const PopupManager* popups = PopupManager::Instance.get();
    if (auto* news = popups ? dynamic_cast<UpgradeTowerPopup*>(popups->popupUpgradeTower) : nullptr)
        news->SetupTower(n, n - 1, n, engine::SaturatingCast<int>(perLevel * (n - 1)),
                         engine::SaturatingCast<int>(perLevel * n));
    // One level more per manual merge, however far the merge went past it.
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
        progression->IncreaseQuestProgress("max_level", 1);
}

void Node::CheckDirection() {
    if (!sprites) return;
    // Starting from the stored scale lets this run repeatedly: (2, 1) becomes (-2, 1) on a right
    // slot every time, not alternately mirrored and plain.
    glm::vec2 scale = unmirroredScale;
    if (buildingSlot && buildingSlot->direction == Direction::Right) scale.x = -scale.x;
    sprites->SetLocalScale(scale);
}

void Node::UpdateName() {
    if (badge) badge->SetText(fmt::format("{}", nodeLevel));
}

void Node::SetRangeRadius() {
    // A range of 1.5 makes the markers 3 by 1.65 in scale; both stay hidden until asked for.
    const glm::vec2 scale{2 * rangeBuild, 1.1f * rangeBuild};
    for (engine::Object* marker : {blockRadius, mergeRadius}) {
        if (!marker) continue;
        marker->SetLocalScale(scale);
        marker->SetActive(false);
    }
}

void Node::SetMergeRadius(bool active) {
    if (mergeRadius) mergeRadius->SetActive(active);
}

void Node::SetBlockRadius(bool active) {
    if (blockRadius) blockRadius->SetActive(active);
}

void Node::PlayParticles() {
    if (!particleMerge) return;
    particleMerge->SetActive(true);
    // Without this, the timer of an earlier effect would hide the new one too soon.
    StopRoutine(mergeEffectRoutine);
    mergeEffectRoutine = StartRoutine(HideMergeEffectLater());
}

engine::Routine Node::HideMergeEffectLater() {
    co_await engine::Seconds{kMergeEffectSeconds};
    DisableParticleMerge();
}

void Node::DisableParticleMerge() {
    if (particleMerge) particleMerge->SetActive(false);
}

void Node::OpenUpgradeMenu() {
    // The first lessons keep the menu shut.
    if (const TutorialManager* tutorial = TutorialManager::Instance.get();
        tutorial && tutorial->tutorialMode && tutorial->curStep <= kLastLessonWithoutMenu)
        return;
    const PopupManager* popups = PopupManager::Instance.get();
    if (popups && popups->popupUpgradeMenu) popups->popupUpgradeMenu->Show();
}

bool Node::IsPointerOverUIObject() const {
    return engine::EventSystem::IsPointerOverWidget();
}

// --- drag and drop ---------------------------------------------------------------------------

void Node::OnPointerDown(const engine::FieldPointerEvent& event) {
    const GameMergeManager* merger = GameMergeManager::Instance.get();
    // During a run the merge routine moves towers itself, and a pick-up could take one away from
    // it.
    if (merger && merger->autoMergeInProgress) return;
    if (!canDrag || IsPointerOverUIObject()) return;
    if (!tower || !tower->IsActive() || NewTowerLevelShown()) return;
    GameManager* game = GameManager::Instance.get();
    if (!game) return;
    drag = true;
    game->draggingNode = true;
    const glm::vec3 at = object().position();
    // Keeps the grip where the tower was touched: a node at x 5 pressed at 4.7 has offset 0.3, so
    // a pointer at 6 puts it at 6.3.
    offsetX = at.x - event.world.x;
    offsetY = at.y - event.world.y;
    game->selectedNode = &object();
    game->SetBlockRadiuses(&object(), true);
    tower->DoCircleRenderer();
    if (SoundManager* sound = Sound()) sound->PlayBuildingPickupSound();
}

void Node::OnDrag(const engine::FieldPointerEvent& event) {
    if (!canDrag || !drag) return;
    const glm::vec2 p{event.world.x, event.world.y};
    object().SetPosition({p.x + offsetX, p.y + offsetY, 0});
    // Forgotten on each event, so a slot the pointer has left is no longer a drop place.
    newBuildingSlot = nullptr;
    const int count = engine::Collider2D::OverlapPoint(p, engine::kAllPhysicsLayers, pointHits);
    for (int i = 0; i < count; ++i) {
        if (auto* slot = pointHits[i]->object().GetComponent<BuildingSlot>()) {
            newBuildingSlot = slot;
            return;  // over a slot the partners of earlier frames stay
        }
    }
    FindPartners();
}

// Notes the nearest equal tower as merge partner or, failing one, the nearest of another level as
// swap partner. Distances are squared, as is reach, so a range of 2 admits values up to 4.
void Node::FindPartners() {
    upgradableNode = nullptr;
    switchableNode = nullptr;
    const GameManager* game = GameManager::Instance.get();
    if (!game || !game->buildingContainer) return;
    const float reach = rangeBuild * rangeBuild;
    float bestMerge = std::numeric_limits<float>::infinity();
    float bestSwap = std::numeric_limits<float>::infinity();
    const glm::vec3 here = object().position();
    for (engine::Object* child : game->buildingContainer->children()) {
        if (child == &object()) continue;
        Node* other = child->GetComponent<Node>();
        if (!other || other->isDeleting || other->nodeType != nodeType) continue;
        if (!other->tower || !other->tower->IsActive()) continue;
        const glm::vec3 d = child->position() - here;
        const float distance = d.x * d.x + d.y * d.y + d.z * d.z;
        if (distance > reach) continue;
        // A merge beats any swap: an equal tower found later clears a nearer swap partner, and
        // once one is noted no swap is considered.
        if (other->nodeLevel == nodeLevel) {
            if (distance < bestMerge) {
                bestMerge = distance;
                upgradableNode = child;
                switchableNode = nullptr;
            }
        } else if (distance < bestSwap && !upgradableNode) {
            bestSwap = distance;
            switchableNode = other;
        }
    }
}

// Drop choices in order: a free slot, a merge, a swap, and otherwise back home. A built slot under
// the pointer falls through to the partners noted before.
void Node::OnPointerUp(const engine::FieldPointerEvent& /*event*/) {
    // Unset when the press was refused, so such a release changes nothing.
    if (!drag) return;
    if (tower) tower->HideCircleRenderer();
    if (newBuildingSlot && !newBuildingSlot->built) {
        MoveTo(*newBuildingSlot);
    } else if (upgradableNode) {
        Merge();
    } else if (switchableNode) {
        Swap();
    } else if (buildingSlot) {
        StandOn(*buildingSlot);
    }
    if (SoundManager* sound = Sound()) sound->PlayBuildingPlaceSound();
    drag = false;
    if (GameManager* game = GameManager::Instance.get()) {
        game->draggingNode = false;
        game->SetBlockRadiuses(&object(), false);
    }
}

void Node::MoveTo(BuildingSlot& slot) {
    // Freed first, while buildingSlot still names the old slot.
    if (buildingSlot) buildingSlot->Free();
    slot.built = true;
    slot.Hide();
    buildingSlot = &slot;
    StandOn(slot);
    CheckDirection();
    PlayParticles();
    newBuildingSlot = nullptr;
}

void Node::Merge() {
    UpgradeNode(upgradableNode, false);
    if (DataManager* data = DataManager::Instance.get()) {
        data->data.merges += 1;
        if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
            analytics->SendAchievement("merge_master", data->data.merges);
    }
    if (WallManager* wall = WallManager::Instance.get()) wall->UpdateSpotPrices();
}

void Node::Swap() {
    Node& other = *switchableNode;
    // Both slots stay occupied, so their built flags need no change; just the towers trade places.
    std::swap(buildingSlot, other.buildingSlot);
    for (Node* node : {this, &other}) {
        if (node->buildingSlot) node->StandOn(*node->buildingSlot);
        node->CheckDirection();
        node->PlayParticles();
    }
    switchableNode = nullptr;
}

}  // namespace game
