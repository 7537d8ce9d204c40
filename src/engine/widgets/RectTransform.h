#pragma once

#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <glm/vec2.hpp>

#include <array>

namespace engine {

class Canvas;

/// Where a widget sits on the interface canvas. Its box is placed relative to its parent's box:
/// the anchors pick a point or a stretch of the parent (0 the left or top edge, 1 the right or
/// bottom: canvas units grow downwards), the pivot is the point of its own box that
/// `anchoredPosition` moves from the anchors, and `sizeDelta` is its size beyond the anchors'
/// stretch. The object's own transform then moves, turns and scales the box about its pivot, so
/// that animators can play popups open without disturbing the layout. Boxes are computed in the
/// layout phase of every frame.
class RectTransform final : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0, 0};
    glm::vec2 sizeDelta{100, 100};

    /// Sets both anchors to one point of the parent.
    void SetAnchors(glm::vec2 point) { anchorMin = anchorMax = point; }
    /// Stretches over the whole parent, less an inset on every side.
    void Stretch(float inset = 0);
    /// A box of a fixed size with its pivot at `position` from the parent's top left.
    void Place(glm::vec2 position, glm::vec2 size, glm::vec2 pivotPoint = {0, 0});

    /// The box as of the last layout, in its own units: the pivot is the origin.
    const Rect& rect() const { return localRect; }
    glm::vec2 size() const { return {localRect.w, localRect.h}; }
    /// Local units to canvas units, as of the last layout.
    const Affine& ToCanvas() const { return toCanvas; }
    /// The pivot on the canvas.
    glm::vec2 CanvasPosition() const { return toCanvas.t; }
    /// The box's corners on the canvas: top left, top right, bottom right, bottom left.
    std::array<glm::vec2, 4> WorldCorners() const;
    /// The pivot and the corners in screen pixels.
    glm::vec2 ScreenPosition() const;
    std::array<glm::vec2, 4> ScreenCorners() const;
    /// A screen point in this box's local units; false when the transform cannot be inverted.
    bool ScreenToLocal(glm::vec2 screen, glm::vec2& local) const;
    /// Whether a screen point lies inside the box.
    bool ContainsScreenPoint(glm::vec2 screen) const;

    /// The canvas that draws this widget: the nearest one above it, or null.
    Canvas* canvas() const;
    /// Lays out this widget's root canvas now, for code that reads sizes in the same frame as
    /// it changed them.
    void ForceLayout() const;

    /// Records a layout's result; the canvas's layout pass calls it.
    void SetLaidOut(const Rect& box, const Affine& boxToCanvas, glm::vec2 pivotAt) {
        localRect = box;
        toCanvas = boxToCanvas;
        pivotInParent = pivotAt;
    }

private:
    Rect localRect;
    Affine toCanvas;
    glm::vec2 pivotInParent{0, 0};  // where the pivot lies in the parent's local units
};

}  // namespace engine
