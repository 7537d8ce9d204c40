#pragma once

#include "engine/scene/Component.h"

#include <cstddef>

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

/// One row of an upgrade list: the upgrade's picture, name and level, its value now and next, and
/// the price button that buys the next level.
class UpgradeItemView final : public engine::Component {
public:
    // Scene references.
    engine::Button* button = nullptr;
    engine::Image* iconImage = nullptr;
    engine::Text* titleText = nullptr;
    engine::Object* levelContainer = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* descriptionText = nullptr;
    engine::Object* priceContainer = nullptr;
    engine::Text* coinsText = nullptr;
    engine::Object* gemsObject = nullptr;
    engine::Text* gemsText = nullptr;

    /// Where in the button's listeners the list put its purchase, so that a rebuilt list replaces
    /// its own and leaves those of the scene alone.
    static constexpr std::size_t kNoListener = static_cast<std::size_t>(-1);
    std::size_t purchaseListener = kNoListener;
};

}  // namespace game
