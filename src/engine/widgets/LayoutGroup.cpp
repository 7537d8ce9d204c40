/*
 * Measures and places the children of a row, column or grid. Measuring runs from the inside out:
 * PreferredSize asks PreferredSizeOf for a child's size, and that calls PreferredSize again on a
 * child that has both a fitter and a group of its own. Arrange takes those sizes, shares out the
 * space left over by the alignment and writes the result into the children's anchors, position and
 * size. Both paths choose children and grid columns through the same helpers, so a measured size
 * and the placing that follows agree on what is counted.
 */
#include "engine/widgets/LayoutGroup.h"

#include "engine/widgets/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// Relies on the enum listing the alignments in reading order, three to a row. MiddleRight is 5, so
// column 2 and row 1, which gives {1, 0.5}: all the spare width and half the spare height go
// before the children.
glm::vec2 AlignmentShare(ChildAlignment alignment) {
    const int index = static_cast<int>(alignment);
    const int column = index % 3, row = index / 3;
    return {static_cast<float>(column) * 0.5f, static_cast<float>(row) * 0.5f};
}

// An inactive child, or one without a RectTransform, is left out altogether, so it takes up
// neither a place nor a gap.
std::vector<RectTransform*> LaidOutChildren(const Object& object) {
    std::vector<RectTransform*> children;
    for (Object* child : object.children()) {
        if (!child->activeSelf()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

// Puts a child's box at a top-left corner of the group's box, keeping its pivot.
void Put(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    // With both anchors on the parent's top left, sizeDelta is the whole size and the position is
    // the pivot's distance from that corner. A 100 by 40 box with a centred pivot, put at {10,
    // 20}, gets the position {60, 40}.
    child.anchorMin = child.anchorMax = {0, 0};
    child.anchoredPosition = topLeft + child.pivot * size;
    child.sizeDelta = size;
}

int GridColumns(const LayoutGroup& group, float innerWidth, int count) {
    if (group.columns > 0) return group.columns;
    const float step = group.cellSize.x + group.cellSpacing.x;
    // n cells have only n - 1 gaps, so one gap is added to the width before dividing: 320 wide
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
    const float fit = step > 0 ? std::floor((innerWidth + group.cellSpacing.x) / step) : 1;
    // At least one column, even in a box narrower than a cell, because the callers divide by the
    // result.
    return std::clamp(static_cast<int>(std::max(fit, 1.0f)), 1, std::max(count, 1));
}

}  // namespace

glm::vec2 PreferredSizeOf(const RectTransform& rect) {
    // On an axis where the anchors meet, sizeDelta is the full size and is current at once; on a
    // stretched axis the size comes from the last layout.
    glm::vec2 size{rect.anchorMin.x == rect.anchorMax.x ? rect.sizeDelta.x : rect.size().x,
                   rect.anchorMin.y == rect.anchorMax.y ? rect.sizeDelta.y : rect.size().y};
    const auto* fitter = rect.object().GetComponent<ContentSizeFitter>();
    const auto* group = rect.object().GetComponent<LayoutGroup>();
    // A fitter has an effect here only together with a group on the same object, since the group
    // supplies the size.
    if (fitter && group) {
        const glm::vec2 wanted = group->PreferredSize();
        if (fitter->fitWidth) size.x = wanted.x;
        if (fitter->fitHeight) size.y = wanted.y;
    }
    return size;
}

glm::vec2 LayoutGroup::PreferredSize() const {
    const std::vector<RectTransform*> children = LaidOutChildren(object());
    const glm::vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
    const auto count = static_cast<int>(children.size());
    if (kind == Kind::Grid) {
        const auto* own = object().GetComponent<RectTransform>();
        // The column count depends on the width from the last layout, so the height of a grid with
        // automatic columns follows a width change once the new width has been laid out.
        const float inner = own ? own->size().x - pad.x : 0;
        const int cols = GridColumns(*this, inner, count);
        // Division rounded up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows, and no children
        // make 0.
        const int rows = (count + cols - 1) / cols;
        const auto across = [](int n, float cell, float gap) {
            return n > 0 ? static_cast<float>(n) * cell + static_cast<float>(n - 1) * gap : 0.0f;
        };
        return pad + glm::vec2{across(std::min(cols, count), cellSize.x, cellSpacing.x),
                               across(rows, cellSize.y, cellSpacing.y)};
    }
    // Indexes the vectors so that one loop serves rows and columns: sizes add up along the line,
    // and the largest one counts across it.
    const int along = kind == Kind::Row ? 0 : 1;
    glm::vec2 content{0, 0};
    for (const RectTransform* child : children) {
        const glm::vec2 size = PreferredSizeOf(*child);
        content[along] += size[along];
        content[1 - along] = std::max(content[1 - along], size[1 - along]);
    }
    if (count > 1) content[along] += spacing * static_cast<float>(count - 1);
    return pad + content;
}

// Only the box's width and height are used, because child positions are measured from its top left
// corner.
void LayoutGroup::Arrange(const Rect& box) {
    const std::vector<RectTransform*> children = LaidOutChildren(object());
    if (children.empty()) return;
    // Children are placed from the box's top left, where their anchors point.
    const glm::vec2 origin{padding.left, padding.top};
    const glm::vec2 inner{box.w - padding.left - padding.right,
                          box.h - padding.top - padding.bottom};
    const glm::vec2 share = AlignmentShare(childAlignment);
    const auto count = static_cast<int>(children.size());

    if (kind == Kind::Grid) {
        const int cols = GridColumns(*this, inner.x, count);
        const int rows = (count + cols - 1) / cols;
        // A fixed column count above the number of children must not widen the block: 2 children
        // in 5 columns are aligned as a block of 2.
        const int usedCols = std::min(cols, count);
        const glm::vec2 block{
            static_cast<float>(usedCols) * cellSize.x +
                static_cast<float>(usedCols - 1) * cellSpacing.x,
            static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * cellSpacing.y};
        // An inner width of 400 and a block of 320 leave 80, so a centred block starts 40 in. A
        // block larger than the box makes this negative and spills over on the sides the alignment
        // faces away from.
        const glm::vec2 start = origin + (inner - block) * share;
        for (int i = 0; i < count; ++i) {
            const int column = i % cols, row = i / cols;
            const glm::vec2 cell{static_cast<float>(column), static_cast<float>(row)};
            Put(*children[i], start + cell * (cellSize + cellSpacing), cellSize);
        }
        return;
    }

    const int along = kind == Kind::Row ? 0 : 1;
    const int across = 1 - along;
    const bool controlAlong = along == 0 ? controlChildWidth : controlChildHeight;
    const bool controlAcross = along == 0 ? controlChildHeight : controlChildWidth;
    const float gaps = spacing * static_cast<float>(count - 1);
    std::vector<glm::vec2> sizes;
    float total = gaps;
    for (const RectTransform* child : children) {
        glm::vec2 size = PreferredSizeOf(*child);
        // The gaps come off first: 3 children in 320 with a spacing of 10 get (320 - 20) / 3 = 100
        // each. Gaps wider than the box give 0, not a negative size.
        if (controlAlong) size[along] = std::max(0.0f, (inner[along] - gaps) / count);
        if (controlAcross) size[across] = inner[across];
        total += size[along];
        sizes.push_back(size);
    }
    float cursor = origin[along] + (inner[along] - total) * share[along];
    for (int i = 0; i < count; ++i) {
        glm::vec2 topLeft;
        topLeft[along] = cursor;
        // Across the line each child is aligned by its own size, not as part of a common block.
        topLeft[across] = origin[across] + (inner[across] - sizes[i][across]) * share[across];
        Put(*children[i], topLeft, sizes[i]);
        cursor += sizes[i][along] + spacing;
    }
}

}  // namespace engine
