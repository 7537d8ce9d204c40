/*
 * Converts between a widget's own units, the canvas and the screen, and offers shorthands for
 * setting up its anchors. Stretch and Place change only the inputs of the layout; the geometry
 * queries read the box and transform that SetLaidOut last recorded. After a change the queries
 * therefore give the old answers until the next layout, or until ForceLayout runs one.
 */
#include "engine/widgets/RectTransform.h"

#include "engine/widgets/Canvas.h"

namespace engine {

void RectTransform::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // Added to the parent's size by the stretched anchors: an inset of 10 gives -20 on both axes.
    sizeDelta = {-2 * inset, -2 * inset};
    anchoredPosition = {0, 0};
}

void RectTransform::Place(glm::vec2 position, glm::vec2 size, glm::vec2 pivotPoint) {
    anchorMin = anchorMax = {0, 0};
    pivot = pivotPoint;
    anchoredPosition = position;
    sizeDelta = size;
}

std::array<glm::vec2, 4> RectTransform::WorldCorners() const {
    const Rect& r = localRect;
    return {toCanvas.Apply({r.x, r.y}), toCanvas.Apply({r.x + r.w, r.y}),
            toCanvas.Apply({r.x + r.w, r.y + r.h}), toCanvas.Apply({r.x, r.y + r.h})};
}

glm::vec2 RectTransform::ScreenPosition() const {
    return Canvas::CanvasToScreen(CanvasPosition());
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    std::array<glm::vec2, 4> corners = WorldCorners();
    for (glm::vec2& corner : corners) corner = Canvas::CanvasToScreen(corner);
    return corners;
}

// On false, `local` is left as it was, so callers must test the result before reading it.
bool RectTransform::ScreenToLocal(glm::vec2 screen, glm::vec2& local) const {
    const float det = toCanvas.x.x * toCanvas.y.y - toCanvas.y.x * toCanvas.x.y;
    // A box scaled to nothing (a popup at the start of its opening) has no inside.
    if (std::abs(det) < 1e-9f) return false;
    local = toCanvas.Inverse().Apply(Canvas::ScreenToCanvas(screen));
    return true;
}

// Testing in local units keeps the answer right for a turned or scaled box; points on the edges
// count as inside.
bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 p;
    if (!ScreenToLocal(screen, p)) return false;
    const Rect& r = localRect;
    return p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

Canvas* RectTransform::canvas() const {
    return Canvas::Of(object());
}

// Does nothing for a widget that has no root canvas.
void RectTransform::ForceLayout() const {
    if (Canvas* root = Canvas::RootOf(object())) root->ForceLayout();
}

}  // namespace engine
