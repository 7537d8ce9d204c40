#pragma once

#include "engine/input/FieldPointer.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

/// Which way a slot faces; a building on a `Right` slot is drawn mirrored.
enum class Direction { Left = 0, Right = 1 };

/// One spot along the wall where a tower can stand, with its price marker. Tapping a free slot
/// buys a tower onto it; a dragged tower may be dropped onto it.
class BuildingSlot final : public engine::Component, public engine::PointerTarget {
public:
    bool built = false;
    bool slotEnabled = true;  // the tutorial narrows the choice
    int index = 0;            // unique within the level; saved towers refer to it
    Direction direction = Direction::Left;
    engine::Object* background = nullptr;  // the empty-slot picture
    engine::Text* textCoinsSpent = nullptr;
    engine::Text* textCoinsPrice = nullptr;
    engine::Text* textPrice = nullptr;
    engine::Object* priceObject = nullptr;  // the price marker
    engine::Object* coinsSpent = nullptr;   // played once after a purchase
    engine::Object* coinsPrice = nullptr;   // shown when the coins do not reach

    float GetPrice() const;
    void ShowPrice();
    void BuyTower();
    void Build(bool showCoins);
    void Hide();
    /// Frees the slot; the argument is kept for the callers that pass it and changes nothing.
    void Free(bool showPrice = true);

    void OnPointerDown(const engine::FieldPointerEvent& event) override;
    void OnPointerUp(const engine::FieldPointerEvent& event) override;

private:
    float _price = 0;
    glm::vec2 pressedAt{0, 0};
    bool pressed = false;
};

/// Sits on an animated marker of a slot; the marker's clip calls these when it ends.
class BuildingSlotHelper final : public engine::Component {
public:
    BuildingSlot* slot = nullptr;

    void Hide();
    void HideWithParent();
    void OnAnimationEvent(std::string_view name) override;
};

}  // namespace game
