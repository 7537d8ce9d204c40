#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"

#include <glm/mat3x2.hpp>

namespace engine {

class Graphics;
class RectTransform;

/// What a widget draws with, handed down the hierarchy by the canvas.
struct UiPaint {
    glm::mat3x2 toScreen;  // the widget's local units to screen pixels
    Color tint = Color::White();
    float alpha = 1;
    int layer = 0;
};

/// Base of whatever draws on an interface canvas: a colour, a fading alpha, and whether the
/// pointer stops on it. Needs a RectTransform on its object.
class Graphic : public Component, public Animatable {
public:
    Color color = Color::White();
    float alpha = 1;
    /// The pointer stops on this widget and reaches whatever handles presses above it.
    bool raycastTarget = true;

    void SetAnimatedAlpha(float value) override { alpha = value; }
    void SetAnimatedSprite(const std::string& /*sprite*/) override {}

    RectTransform* rectTransform() const;
    /// Whether the pointer may stop here, beyond the flag (a text only over its links).
    virtual bool IsRaycastTarget() const { return raycastTarget; }
    virtual void Draw(Graphics& graphics, const UiPaint& paint) = 0;

protected:
    /// The colour to draw with: own colour and alpha times what the hierarchy hands down.
    Color PaintColor(const UiPaint& paint) const;
};

}  // namespace engine
