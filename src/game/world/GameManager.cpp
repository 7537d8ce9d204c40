/*
 * Runs the battle scene: it binds a level's objects, restores or starts its buildings, saves them
 * and restarts the scene. SetupGame drives the start, and LoadLevelData chooses between a saved
 * record and a fresh level; a routine then applies upgrades one frame later. The building
 * container and slots are shared by restoring, saving and the tower searches, so binding has to
 * come before them. Hidden children of the container serve as a pool from which restored buildings
 * are taken. Other managers are looked up at each use, and most steps are skipped when one is
 * absent.
 */
#include "game/world/GameManager.h"

#include "engine/drawing/Camera.h"
#include "engine/navigation/PathAgent.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Text.h"
#include "game/buildings/BuildingSlot.h"
#include "game/buildings/GameMergeManager.h"
#include "game/buildings/Node.h"
#include "game/buildings/Tower.h"
#include "game/common/EventManager.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/data/DataManager.h"
#include "game/drones/DronesManager.h"
#include "game/hud/ButtonTime.h"
#include "game/hud/EnemyUIManager.h"
#include "game/menus/Powerups.h"
#include "game/menus/PowerupsIdle.h"
#include "game/menus/UIPopupGameOver.h"
#include "game/powerups/GamePowerupManager.h"
#include "game/progression/GameProgressionManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/upgrades/UpgradeHelper.h"
#include "game/wall/WallExtend.h"
#include "game/wall/WallManager.h"
#include "game/waves/EnemyManager.h"
#include "game/workers/WorkerManager.h"
#include "game/world/CameraController.h"
#include "game/world/FieldLayers.h"
#include "game/world/MapLevelRuntimeData.h"
#include "game/world/MapManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace game {

namespace {

constexpr float kTutorialDelay = 2;  // seconds before the first lesson of a level

constexpr glm::vec3 kAboveSlot{0, 1, 0};

DataManager* Data() {
    return DataManager::Instance.get();
}

std::string Lower(std::string text) {
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Visits direct children of the container, including hidden ones and ones being deleted, so a
// visitor that wants standing towers has to filter them itself.
template <typename Visit>
void GameManager::ForEachTowerNode(Visit visit) const {
    if (!buildingContainer) return;
    for (engine::Object* child : buildingContainer->children())
        if (Node* node = child->GetComponent<Node>(); node && node->nodeType == kTowerType)
            visit(*node);
}

// --- life ------------------------------------------------------------------------------------

void GameManager::OnCreate() {
    // An object refused as the singleton must not register itself as the current game scene.
    if (!MonoBehaviorExtensions::SetupSingleton(*this, Instance, false)) return;
    DataManager::SetGameScene(this);
}

void GameManager::OnDestroy() {
    // Cleared only while it still names this object, so a manager that registered later keeps its
    // place.
    if (DataManager::CurrentGameScene() == this) DataManager::SetGameScene(nullptr);
}

void GameManager::OnEnable() {
    EventManager::RegisterEvent(EventManagerEnum::WALLET_UPDATE, this,
                                &GameManager::RefreshMoneyUI);
    EventManager::RegisterEvent(EventManagerEnum::BULLETS_CHANGED, this,
                                &GameManager::RequestBulletRefresh);
    EventManager::RegisterEvent(EventManagerEnum::PROGRESSION_REFRESH, this,
                                &GameManager::RefreshWallUpgradeBadge);
}

// Mirrors OnEnable entry for entry; a handler registered there and not removed here would stay
// registered while the object is disabled.
void GameManager::OnDisable() {
    EventManager::UnregisterEvent(EventManagerEnum::WALLET_UPDATE, this,
                                  &GameManager::RefreshMoneyUI);
    EventManager::UnregisterEvent(EventManagerEnum::BULLETS_CHANGED, this,
                                  &GameManager::RequestBulletRefresh);
    EventManager::UnregisterEvent(EventManagerEnum::PROGRESSION_REFRESH, this,
                                  &GameManager::RefreshWallUpgradeBadge);
}

void GameManager::Start() {
    DataManager* data = Data();
    // Covers the reload asked for by RestartLevel, whose flag outlives the old scene in
    // DataManager. The flag is dropped after SetupGame, so code called during the set-up can still
    // see that this is a restart.
    if (data && data->restarting && data->dataLoaded) {
        SetupGame();
        data->restarting = false;
    }
}

// An empty result means there is no enemy manager, which differs from wave 0, the first wave.
std::optional<int> GameManager::Wave() const {
    const EnemyManager* enemies = EnemyManager::Instance.get();
    if (!enemies) return std::nullopt;
    return enemies->wave;
}

int GameManager::CurrentLevelNumber() const {
    const DataManager* data = Data();
    return data && data->curLevel ? data->curLevel->level : 0;
}

// --- set-up ----------------------------------------------------------------------------------

void GameManager::SetupGame() {
    DataManager* data = Data();
    // With no level chosen, the first one in the game's data is copied in, so that
    // CurrentLevelNumber has a level to report.
    if (data && !data->curLevel && data->gm() && !data->gm()->levelsData.empty())
        data->curLevel.emplace(data->gm()->levelsData.front());
    if (MapManager* map = MapManager::Instance.get()) map->BindCurrentLevel(true);
    if (TutorialManager* tutorial = TutorialManager::Instance.get())
        tutorial->CheckForNextTutorialStep(true, kTutorialDelay);
    SetupLevel();
    gameOver = false;
    // SaveCurrentLevel returns at once while this is false. Setting it after SetupLevel keeps a
    // save during the first set-up from overwriting the record with half-restored buildings.
    gameLoaded = true;
    if (mainCamera) mainCamera->eventMask = kMouseEventsMask;
}

// The order matters: the wall is resolved first, then the level is loaded, which writes the wave
// and its counters into the enemy manager before that manager's Setup and the texts are run. The
// closing events are sent last, when these steps are done, though the upgrades of WaitAndConnect
// follow a frame later.
void GameManager::SetupLevel() {
    MarkTowerAssignmentsDirty();
    // These flags live in DataManager's data and not in the scene, so they would carry over from
    // the previous battle.
    if (DataManager* data = Data(); data && data->gm())
        for (auto& [id, powerup] : data->gm()->powerupData) powerup.isActive = false;
    WallManager* wall = WallManager::Instance.get();
    if (wall) {
        wall->ResolveWallExtend();
        if (wall->wallExtend) wall->wallExtend->Setup();
        wall->FindActiveWallColliders();
    }
    LoadLevelData();
    UpdateWorkerLoad();
    EnemyManager* enemies = EnemyManager::Instance.get();
    if (enemies) enemies->Setup();
    EnemyUIManager* hud = EnemyUIManager::Instance.get();
    if (hud && hud->levelEnd) hud->levelEnd->Close();
    if (enemies) enemies->UpdateEnemyText();
    if (hud) hud->Setup();
    if (WorkerManager* workers = WorkerManager::Instance.get()) workers->Setup();
    if (DronesManager* drones = DronesManager::Instance.get()) drones->Setup();
    if (wall) wall->ShowWall();
    EventManager::ExecuteEvent(EventManagerEnum::PROGRESSION_REFRESH);
    if (const GamePowerupManager* powerups = GamePowerupManager::Instance.get()) {
        if (powerups->powerups) powerups->powerups->CreateButtons();
        if (powerups->powerupsIdle) powerups->powerupsIdle->CreateButtons();
    }
    UpdateMoney();
    if (wall) {
        wall->UpdateWallLevel(false);
        wall->UpdateSpotPrices();
    } else {
        // Without a wall manager to update the spot prices, each slot shows its own.
        for (BuildingSlot* slot : buildingSlots)
            if (slot) slot->ShowPrice();
    }
    RefreshBulletStats();
    if (GameProgressionManager* progression = GameProgressionManager::Instance.get())
        progression->StartLoops();
    EventManager::ExecuteEvent(EventManagerEnum::BATTLE_END);
    EventManager::ExecuteEvent(EventManagerEnum::GAME_STATE);
}

void GameManager::LoadLevelData() {
    // The cached crafter may belong to the previous set-up, so the next FindCrafter has to search
    // again.
    crafter = nullptr;
    crafterCached = false;
    DataManager* data = Data();
    const LevelData* record = nullptr;
    if (data) {
        const int number = CurrentLevelNumber();
        for (const LevelData& level : data->data.levelData)
            if (level.level == number) {
                record = &level;
                break;
            }
    }
    // A record without buildings counts as a fresh level: even if it holds wave 5, StartFresh sets
    // the wave back to 0.
    const bool restore = record && !record->buildings.empty();
    if (restore) {
        RestoreBuildings(*record);
    } else {
        StartFresh();
    }
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.get())
        analytics->LogEvent("level", restore ? "resume" : "start", CurrentLevelNumber());
    StartRoutine(WaitAndConnect());
}

void GameManager::RestoreBuildings(const LevelData& record) {
    if (EnemyManager* enemies = EnemyManager::Instance.get()) {
        enemies->enemyKilled = record.zombiesKilled;
        enemies->wave = record.wave;
        enemies->spawnTime = record.spawnTime;
        enemies->timeInterval = record.timeInterval;
    }
    // Waves are counted from 0 and shown from 1, so a stored 0 reads "1".
    if (wave) wave->SetText(fmt::format("{}", record.wave + 1));
    // A quit between the last wave and the claim left the next level locked; it opens now.
    if (DataManager* data = Data()) data->UnlockNextLevelIfEligible();
    // Slots are freed and the children hidden before anything is rebuilt. That empties the field
    // and at the same time fills the pool GetOrCreateBuildingNode draws from.
    for (BuildingSlot* slot : buildingSlots)
        if (slot) slot->Free();
    if (buildingContainer)
        for (engine::Object* child : buildingContainer->children()) child->SetActive(false);
    // The record may move while nodes are prepared (a save of the level), so walk a copy.
    const std::vector<LevelBuilding> buildings = record.buildings;
    for (const LevelBuilding& saved : buildings) {
        const std::string type = saved.nodeType.value_or("");
        const std::string& nodeTemplate = type == kCrafterType ? nodeCrafter
                                          : type == kTowerType ? nodeTower
                                                               : std::string();
        // A saved type that is neither crafter nor tower has no template and is skipped.
        if (nodeTemplate.empty()) continue;
        if (type != kTowerType) {
            engine::Object* built = GetOrCreateBuildingNode(nodeTemplate, type);
            if (!built) continue;
            // Local coordinates, matching what SaveCurrentLevel stores.
            built->SetLocalPosition({saved.position_x, saved.position_y, saved.position_z});
            built->SetActive(true);
            if (Node* node = built->GetComponent<Node>())
                node->PrepareForReuse(nullptr, saved.level);
            continue;
        }
        // Towers are matched by the slot's index field, not by its place in the list, so the list
        // may be reordered. A tower whose index matches no slot is not restored.
        const auto slot =
            std::find_if(buildingSlots.begin(), buildingSlots.end(),
                         [&](const BuildingSlot* s) { return s && s->index == saved.buildSlot; });
        if (slot == buildingSlots.end()) continue;
        engine::Object* built = GetOrCreateBuildingNode(nodeTemplate, type);
        if (!built) continue;
        built->SetActive(true);
        (*slot)->Build(false);
        if (Node* node = built->GetComponent<Node>()) node->PrepareForReuse(*slot, saved.level);
        // A tower stands relative to its slot and its saved position is not used: a slot at (3, 2,
        // 0) puts it at (3, 3, 0).
        built->SetPosition((*slot)->object().position() + kAboveSlot);
        if (Tower* tower = built->GetComponent<Tower>())
            tower->PrepareForReuse(true, saved.bullets);
    }
    // Comes after the loop because it counts built slots and compares the towers with each other.
    FixTowers();
}

void GameManager::StartFresh() {
    if (EnemyManager* enemies = EnemyManager::Instance.get()) {
        enemies->spawnTime = 0;
        enemies->timeInterval = 0;
        enemies->enemyKilled = 0;
        enemies->wave = 0;
    }
    if (wave) wave->SetText("1");
    // The crafter is expected among the container's children already; nothing is created here.
    if (engine::Object* found = FindCrafter()) found->SetActive(true);
}

engine::Routine GameManager::WaitAndConnect() {
    // The wait lets the rest of SetupLevel finish first, since LoadLevelData starts this routine
    // in the middle of it.
    co_await engine::NextFrame{};
    if (const DataManager* data = Data()) {
        // Walked as a copy, so that a change to the saved list while nodes are upgraded cannot
        // upset the loop.
        const std::vector<BuildData> builds = data->data.buildData;
        for (const BuildData& build : builds)
            UpgradeNodes(build.buildType.value_or(""), build.level);
    }
    UpgradeTowers(false);
    UpdateMoney();
    RefreshBulletStats();
    MarkTowerAssignmentsDirty();
    // Asked for after the upgrades and after the assignments are marked dirty, so that the refresh
    // works from the final towers.
    if (WorkerManager* workers = WorkerManager::Instance.get())
        workers->RequestAssignmentRefresh(kWorkerWakeDelay);
    UpdateLevelPathfinding();
}

void GameManager::UpgradeNodes(const std::string& buildType, int level) {
    if (!buildingContainer) return;
    for (engine::Object* child : buildingContainer->children()) {
        Node* node = child->GetComponent<Node>();
        if (!node) continue;
        // The node's type is lowered but buildType is compared as it stands, so it has to be lower
        // case. Levels are never reduced: for a build level of 5 a matching node at 3 goes to 5,
        // and one at 7 stays. Other nodes still get UpgradeLevel, with the level they already
        // have.
        const bool raise = Lower(node->nodeType) == buildType && node->nodeLevel < level;
        node->UpgradeLevel(raise ? level : node->nodeLevel, true);
    }
}

// --- saving ----------------------------------------------------------------------------------

void GameManager::SaveCurrentLevel() {
    if (!gameLoaded) return;
    DataManager* data = Data();
    if (!data) return;
    // The record is updated in place, and created first if this level has none.
    LevelData& record = data->GetOrCreateLevelData(CurrentLevelNumber());
    record.level = CurrentLevelNumber();
    if (const EnemyManager* enemies = EnemyManager::Instance.get()) {
        record.zombiesKilled = enemies->enemyKilled;
        record.wave = enemies->wave;
        record.spawnTime = enemies->spawnTime;
        record.timeInterval = enemies->timeInterval;
    }
    SaveCurrentCameraState(record);
    // The list is rebuilt from the scene, so buildings removed since the last save drop out of it.
    record.buildings.clear();
    if (buildingContainer) {
        for (engine::Object* child : buildingContainer->children()) {
            const Node* node = child->GetComponent<Node>();
            // Hidden children are pooled leftovers and deleting ones are on their way out; saving
            // either would bring it back on the next load.
            if (!node || !child->activeSelf() || node->isDeleting) continue;
            const glm::vec3 at = child->localPosition();
            const Tower* tower = child->GetComponent<Tower>();
            // A node that is no tower is written with 0 bullets and slot 0; RestoreBuildings reads
            // neither for a crafter.
            record.buildings.emplace_back(
                node->nodeType, node->nodeLevel, std::array<float, 3>{at.x, at.y, at.z},
                tower ? tower->bullets : 0.0f,
                tower && node->buildingSlot ? node->buildingSlot->index : 0);
        }
    }
    data->Save();
    if (WallManager* wall = WallManager::Instance.get()) wall->ShowWall();
    EventManager::ExecuteEvent(EventManagerEnum::PROGRESSION_REFRESH);
}

// Depth is not stored, because PlaceCamera keeps the camera's current one.
void GameManager::SaveCurrentCameraState(LevelData& level) {
    if (!mainCamera) return;
    const glm::vec3 at = mainCamera->object().position();
    level.hasCameraState = true;
    level.cameraPositionX = at.x;
    level.cameraPositionY = at.y;
    level.cameraOrthographicSize = mainCamera->orthographicSize;
}

// --- binding ---------------------------------------------------------------------------------

void GameManager::BindLevel(const MapLevelRuntimeData* levelData, bool recenterCamera) {
    if (!levelData) return;
    themeMap = levelData->themeMap;
    MarkTowerAssignmentsDirty();
    // A level without its own root or slots keeps the ones already bound.
    if (levelData->buildingsRoot) buildingContainer = levelData->buildingsRoot;
    if (!levelData->buildingSlots.empty()) buildingSlots = levelData->buildingSlots;
    // These may point at nodes and slots of the level being left, so they are dropped together.
    // Clearing draggingNode also lets the camera gestures work again.
    crafter = nullptr;
    crafterCached = false;
    selectedNode = nullptr;
    buildingSlot = nullptr;
    draggingNode = false;
    const bool bounded = panAndZoom && levelData->background;
    // The background is set first, the camera placed next and the bounds recalculated last, so the
    // clamp is applied to the new position with the new ground.
    if (bounded) panAndZoom->background = levelData->background;
    if (recenterCamera && mainCamera) PlaceCamera(*levelData);
    if (bounded) panAndZoom->RecalculateBounds();
}

void GameManager::PlaceCamera(const MapLevelRuntimeData& levelData) {
    DataManager* data = Data();
    if (!data) return;
    const LevelData& record = data->GetOrCreateLevelData(CurrentLevelNumber());
    engine::Object& camera = mainCamera->object();
    const float z = camera.position().z;
    // A saved size of zero or less is treated as no saved view, and the camera falls back to the
    // default zoom over the crafter, or over the level's root if there is no crafter.
    if (record.hasCameraState && record.cameraOrthographicSize > 0) {
        mainCamera->orthographicSize = record.cameraOrthographicSize;
        camera.SetPosition({record.cameraPositionX, record.cameraPositionY, z});
        return;
    }
    if (panAndZoom) panAndZoom->ResetZoom();
    const engine::Object* centre = levelData.crafter ? levelData.crafter : levelData.root;
    if (centre) camera.SetPosition({centre->position().x, centre->position().y, z});
}

// Reuses the first hidden child whose name equals the node type, otherwise instantiates the
// template. Returns null without a container or when instantiation fails, so callers have to
// check.
engine::Object* GameManager::GetOrCreateBuildingNode(const std::string& nodeTemplate,
                                                     const std::string& nodeType) {
    if (!buildingContainer) return nullptr;
    for (engine::Object* child : buildingContainer->children())
        if (!child->activeSelf() && child->name() == nodeType) {
            // Switched on at once, so that the next request in the same restore cannot be given
            // the same object.
            child->SetActive(true);
            return child;
        }
    engine::Object* made = engine::World::Get().Instantiate(nodeTemplate, buildingContainer);
    if (!made) return nullptr;
    made->SetPosition({0, 0, 0});
    made->SetRotation(0);
    // The name is the key of the pool: without it this object would not be found for reuse once
    // hidden.
    made->SetName(nodeType);
    return made;
}

// Hidden crafters are found too, and with several the last child wins. A search that finds nothing
// is also cached, so crafterCached has to be cleared whenever the container changes.
engine::Object* GameManager::FindCrafter() {
    if (crafterCached) return crafter;
    crafter = nullptr;
    if (buildingContainer)
        for (engine::Object* child : buildingContainer->children())
            if (const Node* node = child->GetComponent<Node>();
                node && node->nodeType == kCrafterType)
                crafter = child;
    crafterCached = true;
    return crafter;
}

// --- tower levels ----------------------------------------------------------------------------

int GameManager::FindLowestNodeLevel() const {
    const Node* lowest = nullptr;
    ForEachTowerNode([&](const Node& node) {
        if (node.isDeleting || !node.object().activeSelf()) return;
        if (!lowest || node.nodeLevel < lowest->nodeLevel) lowest = &node;
    });
    return lowest ? lowest->nodeLevel : 1;
}

int GameManager::FindHighestNodeLevel() const {
    int highest = 0;
    bool any = false;
    ForEachTowerNode([&](const Node& node) {
        highest = any ? std::max(highest, node.nodeLevel) : node.nodeLevel;
        any = true;
    });
    return any ? highest : 1;
}

void GameManager::UpgradeTowerToMinimumLevel() {
    const DataManager* data = Data();
    if (!data || !data->gm()) return;
    // The cast drops fractions, so 2.9 counts as 2. With a start level of 3, towers at 1 and 2 are
    // raised to 3 and one at 5 is left alone.
    const int start = static_cast<int>(UpgradeHelper::GetCurrentValue(
        *data->gm(), data->data.upgradeData, "tower_start_level", 0));
    if (start <= 0) return;
    ForEachTowerNode([&](Node& node) {
        if (node.nodeLevel < start) node.UpgradeLevel(start, true);
    });
}

// Keeps a crowded field from getting stuck: when at least nine slots are built and no merge is
// possible, the lowest tower is raised to the level of the next lowest. Levels 1, 3, 4, 5, 6, 7,
// 8, 9 and 10 become two 3s and the rest unchanged.
void GameManager::FixTowers() {
    UpgradeTowerToMinimumLevel();
    if (CountBuiltSlots() < 9) return;
    // Only towers that stand count: one merged away cannot be a partner.
    Node* lowest = nullptr;
    ForEachTowerNode([&](Node& node) {
        if (node.isDeleting || !node.object().activeSelf()) return;
        if (!lowest || node.nodeLevel < lowest->nodeLevel) lowest = &node;
    });
    if (!lowest) return;
    // Without a merge manager the check is passed over and the tower is raised anyway.
    if (GameMergeManager* merger = GameMergeManager::Instance.get();
        merger && merger->CanMergeTowers())
        return;
    Node* next = nullptr;
    ForEachTowerNode([&](Node& node) {
        if (&node == lowest || node.isDeleting || !node.object().activeSelf()) return;
        // The strict comparison keeps the first of several equally low towers. With one standing
        // tower there is no partner, and nothing is raised.
        if (!next || node.nodeLevel < next->nodeLevel) next = &node;
    });
    if (next) lowest->UpgradeLevel(next->nodeLevel, true);
}

void GameManager::RestartLevel() {
    if (const EnemyUIManager* hud = EnemyUIManager::Instance.get(); hud && hud->buttonTime)
        hud->buttonTime->ResetTime();
    engine::Navigation::World().FlushWork();
    // The flag has to be set before the load, because Start in the new scene reads it to decide
    // whether to call SetupGame itself.
    if (DataManager* data = Data()) data->restarting = true;
    engine::World::Get().LoadScene("Game");
}

}  // namespace game
