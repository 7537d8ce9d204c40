#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

/// What the buttons of the side menu do: each opens its menu or starts its action.
class UIMainHud final : public engine::Component {
public:
    void OpenWallUpgrade();
    void OpenTowerLevelup();
    void OpenBoostMenu();
    void OpenQuests();
    void AutoMergeTowers();
    void OpenMap();
    void OpenDaily();
    /// One of the upgrade menu's tabs: "armory", "tower" or "drones".
    void OpenUpgrade(const std::string& category);
};

/// What the buttons of the top bar do.
class UITopBar final : public engine::Component {
public:
    void OpenShop();
    void OpenSettings();
};

}  // namespace game
