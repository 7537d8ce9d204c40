#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Object;
}

namespace game {

/// The looks a level's surroundings can take.
enum class ThemeType { Default = 0, Snow = 1, Mud = 2 };

/// One look of a level: the decoration shown while it is chosen.
struct ThemeSettings {
    ThemeType themeType = ThemeType::Default;
    engine::Object* objects = nullptr;
};

/// Switches a level's ground and scenery between its looks, by the wave that comes next.
class ThemeMap final : public engine::Component {
public:
    std::vector<ThemeSettings> themeSettings;

    /// Shows the look that the configuration gives the coming wave.
    void ChangeTheme();

private:
    int _curTheme = 0;
};

}  // namespace game
