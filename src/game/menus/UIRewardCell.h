#pragma once

#include "engine/scene/Component.h"
#include "game/menus/RewardItem.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

/// A picture for the reward of one id, as the reward cells show it.
struct RewardItemIcons {
    std::string id;
    std::string icon;
};

/// One reward of the victory menu: its picture, name and badge, and a check mark when it is the
/// one the player will claim. Pressing it selects it.
class UIRewardCell final : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    engine::Text* textTitle = nullptr;
    engine::Text* textBadge = nullptr;
    engine::Image* imageIcon = nullptr;
    std::vector<RewardItemIcons> rewardItemIcons;
    RewardItem rewardItem;

    void Setup(const RewardItem& item);
    /// The cell's button: this cell becomes the selected one.
    void Activate();
    void SetCheckmark(bool active);
};

}  // namespace game
