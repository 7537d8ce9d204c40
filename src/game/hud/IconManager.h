#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace game {

/// One entry of the icon list: a name that menus ask for and its picture.
struct IconData {
    std::string iconName;
    std::string iconSprite;
};

/// The battle scene's pictures by name, for the cells and rows that show an upgrade, a power-up,
/// a quest or a reward. Names are matched exactly.
class IconManager final : public engine::Component {
public:
    static inline engine::Handle<IconManager> Instance;

    std::vector<IconData> icons;
    std::unordered_map<std::string, std::string> iconLookup;
    bool lookupBuilt = false;

    /// The picture of a name, or null (with a warning for a name that is not in the list).
    const std::string* GetIcon(std::string_view iconName);
    void RebuildLookup();

    int CreationOrder() const override { return -30; }

protected:
    void OnCreate() override;
};

}  // namespace game
