/*
 * Applies the configured look for the coming wave by enabling one group of scenery objects and
 * disabling the others.
 */
#include "game/world/ThemeMap.h"

#include "engine/scene/Object.h"
#include "game/data/DataManager.h"
#include "game/waves/EnemyManager.h"

#include <algorithm>

namespace game {

void ThemeMap::ChangeTheme() {
    const DataManager* data = DataManager::Instance.get();
    if (!data || !data->gm()) return;
    const std::vector<int>& backgrounds = data->gm()->settings.backgrounds;
    if (backgrounds.empty()) return;
    const EnemyManager* enemies = EnemyManager::Instance.get();
    const int wave = enemies ? enemies->wave : 0;
    const std::size_t last = backgrounds.size() - 1;
    // Waves past the end keep the last entry: with backgrounds {0, 0, 1}, wave 5 is clamped to
    // index 2 and gives theme 1.
    _curTheme = backgrounds[std::min(static_cast<std::size_t>(std::max(wave, 0)), last)];
    for (const ThemeSettings& theme : themeSettings)
        if (theme.objects) theme.objects->SetActive(false);
    // Searching backwards lets the last entry win when two share a type.
    for (auto theme = themeSettings.rbegin(); theme != themeSettings.rend(); ++theme)
        if (static_cast<int>(theme->themeType) == _curTheme) {
            if (theme->objects) theme->objects->SetActive(true);
            break;
        }
}

}  // namespace game
