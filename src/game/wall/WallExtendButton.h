#pragma once

#include "engine/input/FieldPointer.h"
#include "engine/scene/Component.h"

namespace game {

class WallExtend;

/// A sign on the field that offers one piece of the wall's growth: a tap (not a drag of the
/// camera) opens the offer of its expansion section or of its barricade.
class WallExtendButton final : public engine::Component, public engine::PointerTarget {
public:
    enum class Offer { Section, Barricade };

    WallExtend* wallExtend = nullptr;
    Offer offer = Offer::Section;
    int id = 0;  // the section's or barricade's id, as saved

    void OnPointerDown(const engine::FieldPointerEvent& event) override;
    void OnPointerUp(const engine::FieldPointerEvent& event) override;

private:
    bool pressed = false;
    glm::vec2 pressedAt{0, 0};
};

}  // namespace game
