#pragma once

#include "game/config/Level.h"
#include "game/menus/UIPopup.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace game {

/// One level's button on the map: locked, open or completed, its label and wave progress, and
/// for the first locked level a tooltip with the wave that unlocks it. Every reference may be
/// missing; a missing one is skipped.
class UIButtonMap final : public engine::Component {
public:
    engine::Object* glow = nullptr;
    engine::Object* stateLocked = nullptr;
    engine::Object* stateCompleted = nullptr;
    engine::Object* stateActive = nullptr;
    engine::Object* lockedIcon = nullptr;
    engine::Object* lockedToolTip = nullptr;
    engine::Text* textToolTip = nullptr;
    engine::Text* textCurrentLevel = nullptr;
    engine::Object* iconInfinity = nullptr;
    engine::Object* banner = nullptr;
    engine::Text* textWave = nullptr;
    engine::Button* button = nullptr;
    std::optional<Level> levelData;  // none for a level the scene has no root for

    /// A level the scene holds a root for.
    void Setup(const Level& level, bool showLockedToolTip);
    /// A configured level without a root: it always looks locked.
    void SetupLocked(int levelNumber, bool showText, bool showLockedToolTip,
                     const std::string& label);
    void OnClick();

    /// The wave of the level before that opens level `levelNumber`.
    static int GetRequiredWaveForUnlock(int levelNumber);

private:
    void ShowToolTip(int levelNumber, bool show);
};

/// The map: one button per configured level, in configuration order. Opened from the HUD it can
/// be closed; after the wave that completed the level it asks the player to pick the next one,
/// unless no level can be opened, when it keeps its close button all the same.
class UIPopupMap final : public UIPopup {
public:
    std::vector<UIButtonMap*> buttons;  // entry i serves configured level i
    engine::Object* closeButton = nullptr;

    void Show() override;
    void Show(bool canClose);
    void Refresh();

private:
    static bool AnyLevelCanBeOpened();
};

}  // namespace game
