#pragma once

#include "game/menus/UIPopup.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

/// The news of a new tower level: the tower before and after, and what it gained in guns and
/// ammunition.
class UpgradeTowerPopup final : public UIPopup {
public:
    static constexpr int kHighestLevel = 30;

    // Scene references.
    engine::Text* textTitle = nullptr;
    engine::Object* info1 = nullptr;
    engine::Text* info1Title = nullptr;
    engine::Text* info1PrevStats = nullptr;
    engine::Text* info1NewStats = nullptr;
    engine::Object* info1LvlBadge = nullptr;
    engine::Text* info1LvlBadgeText = nullptr;
    engine::Object* info2 = nullptr;
    engine::Text* info2Title = nullptr;
    engine::Text* info2PrevStats = nullptr;
    engine::Text* info2NewStats = nullptr;
    engine::Object* info2LvlBadge = nullptr;
    engine::Text* info2LvlBadgeText = nullptr;
    engine::Text* towerLevel = nullptr;
    std::vector<std::string> towers;  // entry n - 1 pictures a tower of level n
    engine::Image* curTower1 = nullptr;
    engine::Image* curTower2 = nullptr;
    engine::Image* newTower = nullptr;

    /// Fills and shows the popup for a tower level from 2 to 30.
    void SetupTower(int newLevel, int gunsBefore, int gunsAfter, int ammoBefore, int ammoAfter);
};

}  // namespace game
