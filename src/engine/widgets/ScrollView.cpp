/*
 * Moves the content by writing its anchoredPosition, from drags, wheel steps, direct calls and the
 * per-frame glide. Offset is the common rule: it tells how far a proposed position is from a valid
 * one, and the callers differ in what they do with that. A drag gives way softly, the wheel
 * corrects at once, and LateUpdate springs back over time. While a drag lasts, LateUpdate only
 * measures the speed, which then drives the glide after the release.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/widgets/RectTransform.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Below this speed (canvas units a second) a glide has ended.
constexpr float kRestSpeed = 1;

// How far content dragged `overStretch` past its end actually moves: less and less the further
// it goes, never more than the view's size.
float RubberDelta(float overStretch, float viewSize) {
    // Guards the division below when there is no view or it has no size.
    if (viewSize <= 0) return 0;
    // In a view of 400, a pull of 400 past the end shows as (1 - 1 / 1.55) * 400, about 142. The
    // sign of the pull is kept.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards a target that arrives in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the time is set to 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step reached or passed the target from the side it started on; stopping there
    // prevents a swing back.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

}  // namespace

const RectTransform* ScrollView::View() const {
    return viewport ? viewport : object().GetComponent<RectTransform>();
}

ScrollView::Box ScrollView::ViewBox() const {
    const RectTransform* view = View();
    if (!view) return {{0, 0}, {0, 0}};
    const Rect& r = view->rect();
    return {{r.x, r.y}, {r.w, r.h}};
}

// Takes the position as an argument so that callers can try one out before storing it. The content
// must not be null, and its size is the one from the last layout.
ScrollView::Box ScrollView::ContentBox(glm::vec2 anchoredPosition) const {
    // As the layout will place the content, in the view's own units.
    const Box view = ViewBox();
    const glm::vec2 low = view.min + content->anchorMin * view.size;
    const glm::vec2 high = view.min + content->anchorMax * view.size;
    const glm::vec2 size = content->size();
    const glm::vec2 pivotAt = low + (high - low) * content->pivot + anchoredPosition;
    return {pivotAt - content->pivot * size, size};
}

// A mask to multiply movement by: 1 on an axis that scrolls, 0 on a locked one.
glm::vec2 ScrollView::Axes() const {
    return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f};
}

glm::vec2 ScrollView::Offset(glm::vec2 anchoredPosition) const {
    const Box view = ViewBox();
    const Box box = ContentBox(anchoredPosition);
    glm::vec2 offset{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (Axes()[axis] == 0) continue;
        const float viewEnd = view.min[axis] + view.size[axis];
        const float boxEnd = box.min[axis] + box.size[axis];
        // With a view from 0 to 400, content of 1000 starting at 30 gets -30, and content starting
        // at -700 ends at 300 and gets +100.
        if (box.size[axis] <= view.size[axis] || box.min[axis] > view.min[axis])
            offset[axis] = view.min[axis] - box.min[axis];  // short content sits at the start
        else if (boxEnd < viewEnd)
            offset[axis] = viewEnd - boxEnd;
    }
    return offset;
}

bool ScrollView::PointerInView(const PointerEvent& event, glm::vec2& local) const {
    const RectTransform* view = View();
    return view && view->ScreenToLocal(event.screen, local);
}

glm::vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {0, 0};
    const Box view = ViewBox();
    const Box box = ContentBox(content->anchoredPosition);
    glm::vec2 shown{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = box.size[axis] - view.size[axis];
        // Content of 1000 in a view of 400 hides 600; if it starts 150 before the view, the result
        // is 150 / 600 = 0.25.
        if (hidden > 0) shown[axis] = (view.min[axis] - box.min[axis]) / hidden;
    }
    return shown;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    if (!content) return;
    const Box view = ViewBox();
    const Box box = ContentBox(content->anchoredPosition);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = std::max(0.0f, box.size[axis] - view.size[axis]);
        const float wantedMin = view.min[axis] - std::clamp(position[axis], 0.0f, 1.0f) * hidden;
        content->anchoredPosition[axis] += wantedMin - box.min[axis];
    }
    // Otherwise a glide still under way would carry the content off the position just set.
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Stores the starting point in the view's units as a side effect. If that fails, `dragging`
    // stays false and the drag steps that follow are ignored.
    if (!content || !PointerInView(event, pointerStart)) return;
    contentStart = lastPosition = content->anchoredPosition;
    // Catches content that is still gliding.
    speed = {0, 0};
    dragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    glm::vec2 local;
    if (!dragging || !content || !PointerInView(event, local)) return;
    // Measured from the start of the drag and not step by step, so the softened stretch does not
    // build up and the content returns with the pointer.
    glm::vec2 position = contentStart + (local - pointerStart) * Axes();
    // On a locked axis this puts back the content's present position; on a scrolling axis it adds
    // nothing.
    position += (content->anchoredPosition - position) * (glm::vec2{1, 1} - Axes());
    const glm::vec2 offset = Offset(position);
    // Adding the offset brings the content back to the end, and taking off the softened part lets
    // it out again by less. An offset of -400 in a view of 400 moves the position by about -258,
    // leaving 142 of stretch.
    const Box view = ViewBox();
    for (int axis = 0; axis < 2; ++axis)
        if (offset[axis] != 0)
            position[axis] += offset[axis] - RubberDelta(offset[axis], view.size[axis]);
    content->anchoredPosition = position;
}

void ScrollView::OnEndDrag(const PointerEvent& /*event*/) {
    // The speed is left alone here, because the glide starts from it.
    dragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content) return;
    glm::vec2 steps = event.scroll;
    // A plain wheel turns a sideways list too.
    if (horizontal && !vertical && steps.x == 0) steps.x = -steps.y;
    // Turning the wheel away from the player brings the top into view, so the content moves
    // down (canvas units grow downwards).
    glm::vec2 position =
        content->anchoredPosition + glm::vec2{-steps.x, steps.y} * scrollSensitivity * Axes();
    // The whole correction is applied at once, so the wheel stops dead at the ends.
    position += Offset(position);
    content->anchoredPosition = position;
    StopMovement();
}

void ScrollView::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    // The speed is found by dividing by this time.
    if (dt <= 0) return;
    glm::vec2 position = content->anchoredPosition;
    if (dragging) {
        const glm::vec2 moved = (position - lastPosition) / dt;
        // Blends towards the latest movement, so one uneven frame hardly changes the throw: a
        // frame of 0.02 s counts for a fifth. The cap keeps frames longer than 0.1 s from
        // overshooting.
        speed = glm::mix(speed, moved, std::min(1.0f, dt * 10));
    } else {
        const glm::vec2 offset = Offset(position);
        for (int axis = 0; axis < 2; ++axis) {
            // Springing back comes before gliding and applies without inertia too. It starts from
            // the present speed, so content thrown past an end runs on a little before it turns.
            if (offset[axis] != 0) {
                float v = speed[axis];
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], v, elasticity, dt);
                speed[axis] = std::abs(v) < kRestSpeed ? 0 : v;
            } else if (inertia) {
                // Raising to the power of the frame time makes the slowdown independent of the
                // frame rate: at 0.135, a speed of 1000 is 135 after one second, however many
                // frames that took.
                speed[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(speed[axis]) < kRestSpeed) speed[axis] = 0;
                position[axis] += speed[axis] * dt;
            } else {
                speed[axis] = 0;
            }
        }
        content->anchoredPosition = position;
    }
    // Kept up to date outside drags as well, so that the next measured speed covers one frame's
    // movement.
    lastPosition = content->anchoredPosition;
}

}  // namespace engine
