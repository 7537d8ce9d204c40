#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/world/MapLevelRuntimeData.h"

#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace game {

struct Level;

/// Keeps the map's levels side by side in the battle scene, each a root under `levelsRoot`; only
/// the current one is active. It numbers and describes the roots, binds the current level's
/// objects to the game and the wall, and changes level between waves when the map asks.
class MapManager final : public engine::Component {
public:
    static inline engine::Handle<MapManager> Instance;

    engine::Object* levelsRoot = nullptr;
    std::vector<MapLevelRuntimeData> levels;  // by level number
    const MapLevelRuntimeData* CurrentLevelData() const { return current; }

    void ResolveLevels();
    /// The number after the last "_" plus one (a root "Level_0" is level 1), else the fallback.
    static int ParseLevelNumber(std::string_view levelName, int fallbackLevel);
    const MapLevelRuntimeData* GetLevelRuntimeData(int levelNumber);
    bool HasLevelRoot(int levelNumber);
    std::vector<Level> GetConfiguredLevels() const;
    bool CanOpenLevel(const Level* level);
    void ActivateLevel(int activeLevel);
    void BindCurrentLevel(bool recenterCamera);
    void SelectLevel(int levelNumber);
    /// The fire rain asks for this when it shows or hides; the level has nothing to mask.
    void SetFireRainMasksActive(bool active);

    int CreationOrder() const override { return -60; }

protected:
    void OnCreate() override;

private:
    const MapLevelRuntimeData* current = nullptr;
    int currentLevel = 0;  // survives a re-resolve, which moves the records
};

/// A marker on the scene's map holder.
class Map final : public engine::Component {};

}  // namespace game
