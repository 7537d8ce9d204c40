#pragma once

#include "engine/physics/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/data/GameScene.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Camera;
class Object;
class Text;
}  // namespace engine

namespace game {

class AdContainer;
class AmmoRefill;
class BuildingSlot;
class PanAndZoom;
class ThemeMap;
class Tower;
struct LevelData;
struct MapLevelRuntimeData;

/// The battle scene's head. It starts the bound map level, restores and stores its layout
/// (buildings, wave counter, camera), is the only place where coins and gems change during play,
/// holds the stats every tower reads and the ammunition totals of the HUD, tells workers which
/// tower needs ammunition most, and keeps the walking grid in step with the buildings.
class GameManager final : public engine::Component, public GameScene {
public:
    static inline engine::Handle<GameManager> Instance;

    // Scene references, in the order the scene fills them in.
    engine::Animator* animatorLeftMenu = nullptr;
    engine::Object* leftMenu = nullptr;
    ThemeMap* themeMap = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::Object* buildingContainer = nullptr;
    engine::Text* wave = nullptr;
    AdContainer* adContainer = nullptr;
    AmmoRefill* ammoRefill = nullptr;
    float ammoModifier = 1;
    std::string nodeCrafter;  // templates of a crafter node and a tower node
    std::string nodeTower;
    std::string iconGems;
    engine::Text* textBullet = nullptr;
    engine::Text* textGems = nullptr;
    engine::Text* textMoney = nullptr;
    PanAndZoom* panAndZoom = nullptr;
    std::vector<BuildingSlot*> buildingSlots;
    bool gameOver = false;
    bool preventAttack = false;
    engine::Object* selectedNode = nullptr;
    bool draggingNode = false;
    BuildingSlot* buildingSlot = nullptr;  // the slot of the next purchase
    float towerRange = 40;
    float towerDamage = 25;
    float towerAccuracy = 33;
    float towerHeadshot = 4;
    bool gameLoaded = false;
    float maxBullets = 0;
    float curBullets = 0;
    float maxLoad = 2;  // what a worker carries

    static constexpr const char* kTowerType = "Tower";
    static constexpr const char* kCrafterType = "Crafter";

    // --- level set-up and layout ---
    void SetupGame() override;
    void SetupLevel();
    void LoadLevelData();
    void SaveCurrentLevel() override;
    void SaveCurrentCameraState(LevelData& level);
    void BindLevel(const MapLevelRuntimeData* levelData, bool recenterCamera);
    engine::Object* GetOrCreateBuildingNode(const std::string& nodeTemplate,
                                            const std::string& nodeType);
    engine::Object* FindCrafter();
    void FixTowers();
    void UpgradeTowerToMinimumLevel();
    int FindLowestNodeLevel() const;
    int FindHighestNodeLevel() const;
    void RestartLevel();
    void RescanPaths() { UpdateLevelPathfinding(); }
    void UpdateLevelPathfinding();
    void FullRescanPaths();
    void UpdatePathfinding(engine::Aabb bounds, float padding);
    bool TryGetLevelPathfindingBounds(engine::Aabb& bounds) const;

    // --- wallet, ammunition and tower stats ---
    void SpendCoin(float cost);
    void RefundCoin(float refund);
    void SpendGems(float cost);
    void RefundGems(float refund);
    void UpdateMoney();
    void RefreshMoneyUI();
    void RefreshWallUpgradeBadge();
    void RefreshBulletStats();
    void RequestBulletRefresh();
    void UpgradeTowers(bool updateBullets);
    void UpdateWorkerLoad();
    Tower* FindTower();
    void MarkTowerAssignmentsDirty();
    void NotifyTowerDemandChanged();

    // --- slots and nodes ---
    void SpawnNode(const std::string& nodeType);
    int GetTowerLevel() const;
    int CountBuiltSlots() const;
    int CountUsableTowerSlots() const;
    void SetBlockRadiuses(engine::Object* origin, bool active);
    bool HasBuiltTower() const;

    // What the data manager reads of the scene.
    bool GameLoaded() const override { return gameLoaded; }
    float MaxBullets() const override { return maxBullets; }
    std::optional<int> Wave() const override;

    int CreationOrder() const override { return -50; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    static constexpr float kWorkerWakeDelay = 0.1f;  // seconds until idle workers look for work
    // The refill offer opens below this share of the ammunition and closes above the other.
    static constexpr float kRefillOfferBelow = 0.16f;
    static constexpr float kRefillOfferAbove = 0.25f;

    engine::Routine WaitAndConnect();
    void PlaceCamera(const MapLevelRuntimeData& levelData);
    engine::Routine RefreshBulletsNextFrame();
    void UpgradeNodes(const std::string& buildType, int level);
    void RestoreBuildings(const LevelData& record);
    void StartFresh();
    int CurrentLevelNumber() const;
    /// Tower nodes under the building container, active or not, in child order.
    template <typename Visit>
    void ForEachTowerNode(Visit visit) const;

    engine::RoutineHandle bulletRefreshRoutine;
    Tower* cachedBestTower = nullptr;
    bool towerAssignmentsDirty = true;
    std::map<const Tower*, float> incomingBulletsByTower;
    engine::Object* crafter = nullptr;
    bool crafterCached = false;
};

}  // namespace game
