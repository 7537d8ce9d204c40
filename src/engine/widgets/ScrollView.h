#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerHandlers.h"

#include <glm/vec2.hpp>

namespace engine {

class RectTransform;

/// A window onto content larger than itself: the quest list, the map's level list. The player
/// drags the content (it glides on and slows down when let go, and stretches a little past its
/// ends before springing back) or turns the wheel (which stops at the ends). The viewport,
/// which should carry a RectMask, cuts the content to its box; the content is its direct child.
class ScrollView final : public Component, public DragHandler, public ScrollHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // null: the scroll view's own box
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// The share of its speed that the content keeps after one second of gliding.
    float decelerationRate = 0.135f;
    /// About how long, in seconds, the content takes to spring back inside.
    float elasticity = 0.1f;
    /// Canvas units that one step of the wheel moves.
    float scrollSensitivity = 60;

    glm::vec2 velocity() const { return speed; }
    void StopMovement() { speed = {0, 0}; }
    /// How far along the content is shown, per axis: 0 at its top (left) end, 1 at its bottom
    /// (right) end; 0 on an axis where it fits.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void LateUpdate() override;

private:
    struct Box {
        glm::vec2 min, size;
    };
    const RectTransform* View() const;
    Box ViewBox() const;
    Box ContentBox(glm::vec2 anchoredPosition) const;
    /// What moves the content at that position back inside the view.
    glm::vec2 Offset(glm::vec2 anchoredPosition) const;
    glm::vec2 Axes() const;
    bool PointerInView(const PointerEvent& event, glm::vec2& local) const;

    glm::vec2 speed{0, 0};
    glm::vec2 pointerStart{0, 0}, contentStart{0, 0}, lastPosition{0, 0};
    bool dragging = false;
};

}  // namespace engine
