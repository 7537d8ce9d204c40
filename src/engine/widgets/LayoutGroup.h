#pragma once

#include "engine/render/Geometry.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace engine {

class RectTransform;

/// Where a block of children sits inside a group's box when it does not fill it.
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Places the active children of its object in a row, a column or a grid, in child order: the
/// upgrade rows of a menu, the cells of a reward list. It sets each child's box every layout,
/// so the children's own anchors and positions are ignored; their sizes are kept unless the
/// group controls them.
class LayoutGroup final : public Component {
public:
    enum class Kind { Row, Column, Grid };

    Kind kind = Kind::Column;
    Padding padding;
    float spacing = 0;  // between neighbours of a row or column
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    /// Row and column: a controlled size along the line is shared out evenly among the
    /// children; across the line it fills the box.
    bool controlChildWidth = false;
    bool controlChildHeight = false;

    // Grid only: every cell is one size; columns of 0 fit as many as the width takes.
    glm::vec2 cellSize{100, 100};
    glm::vec2 cellSpacing{0, 0};
    int columns = 0;

    /// The size that shows every child with the padding, for the box as it is now.
    glm::vec2 PreferredSize() const;
    /// Places the children in the object's box (in its local units); the layout pass calls it.
    void Arrange(const Rect& box);
};

/// Sizes its object to what its layout group needs, along the axes asked for: the content of a
/// scroll view grows with its rows.
class ContentSizeFitter final : public Component {
public:
    bool fitWidth = false;
    bool fitHeight = true;
};

/// The size a child asks a group for: what its own group needs where a fitter sizes it, else
/// its own size.
glm::vec2 PreferredSizeOf(const RectTransform& rect);

}  // namespace engine
