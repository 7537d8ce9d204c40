/*
 * Builds a name-to-picture map from the icon list and answers lookups from it. The map is a
 * snapshot: after a change to the list, RebuildLookup must run again.
 */
#include "game/hud/IconManager.h"

#include "engine/core/Log.h"
#include "game/common/MonoBehaviorExtensions.h"

namespace game {

void IconManager::OnCreate() {
    MonoBehaviorExtensions::SetupSingleton(*this, Instance, false);
    RebuildLookup();
}

// The first entry of a name wins; a later one is a mistake in the list.
void IconManager::RebuildLookup() {
    iconLookup.clear();
    lookupBuilt = true;
    for (const IconData& icon : icons) {
        if (icon.iconName.empty() || icon.iconSprite.empty()) continue;
        if (!iconLookup.try_emplace(icon.iconName, icon.iconSprite).second)
            engine::Log::Warning("Duplicate icon name found in IconManager: {}", icon.iconName);
    }
}

// Builds the map itself if asked before OnCreate. The returned pointer leads into the map and is
// valid only until the next RebuildLookup.
const std::string* IconManager::GetIcon(std::string_view iconName) {
    if (iconName.empty()) return nullptr;
    if (!lookupBuilt) RebuildLookup();
    if (auto found = iconLookup.find(std::string(iconName)); found != iconLookup.end())
        return &found->second;
    engine::Log::Warning("Missing icon in IconManager: {}", iconName);
    return nullptr;
}

}  // namespace game
