#pragma once

#include <optional>

namespace game {

/// What the data manager asks of the battle scene while it is loaded: the game manager sets the
/// current map level up and stores its layout, and the reports and the wave progress read its
/// wave counter and ammunition. The game manager registers itself with the data manager when it
/// is created and leaves when it is destroyed, so none of this is asked of a scene that is gone.
class GameScene {
public:
    virtual ~GameScene() = default;

    /// Binds the current map level's objects and sets the level up.
    virtual void SetupGame() = 0;
    /// Stores the level's layout in its record and writes the save file.
    virtual void SaveCurrentLevel() = 0;
    /// The level is set up and playable.
    virtual bool GameLoaded() const = 0;
    /// The ammunition capacity of the towers standing.
    virtual float MaxBullets() const = 0;
    /// The zombie manager's wave counter, or nothing while the scene has no zombie manager.
    virtual std::optional<int> Wave() const = 0;
};

}  // namespace game
