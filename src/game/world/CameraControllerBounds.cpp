/*
 * Measures the ground's rectangle in world units, which the camera clamp uses as its limits. Each
 * sprite's size comes from the root of its SVG file and is cached by name; the picture's corners
 * are then taken through the owner's transform and merged into one box. FindLimits has to run
 * again whenever the background changes, since the limits are stored, not followed.
 */
#include "engine/core/Assets.h"
#include "engine/drawing/Renderers.h"
#include "engine/physics/Geometry.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Object.h"
#include "game/world/CameraController.h"

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>

namespace game {
namespace {

// SVG units per world unit.
constexpr float kSvgUnits = 100;

// A picture's declared size, read once per name.
std::optional<glm::vec2> PictureSize(const std::string& sprite) {
    static std::map<std::string, std::optional<glm::vec2>> sizes;
    // A name whose file cannot be read keeps its empty entry, so the failure is remembered and the
    // file is not tried again.
    auto [at, added] = sizes.try_emplace(sprite);
    if (added)
        if (auto text = engine::Assets::ReadText("art/" + sprite + ".svg"))
            if (auto root = engine::ReadSvgRoot(*text)) at->second = root->size;
    return at->second;
}

// Where a picture lies on the field, or nothing for a renderer without one.
std::optional<engine::Aabb> RendererBounds(const engine::SpriteRenderer& renderer) {
    if (renderer.sprite().empty()) return std::nullopt;
    const std::optional<glm::vec2> size = PictureSize(renderer.sprite());
    if (!size) return std::nullopt;
    // A negative x marks an unset pivot and selects the picture's centre.
    const glm::vec2 pivot = renderer.pivot.x < 0 ? *size * 0.5f : renderer.pivot;
    const float left = -pivot.x / kSvgUnits, right = (size->x - pivot.x) / kSvgUnits;
    // Picture y grows downwards and world y upwards. A picture of 200 by 100 with its pivot at
    // (100, 100) spans -1 to 1 across and 0 to 1 upwards.
    const float bottom = -(size->y - pivot.y) / kSvgUnits, top = pivot.y / kSvgUnits;
    const std::array<glm::vec2, 4> corners{glm::vec2{left, bottom}, glm::vec2{right, bottom},
                                           glm::vec2{right, top}, glm::vec2{left, top}};
    const engine::Object& owner = renderer.object();
    engine::Aabb box{owner.TransformPoint(corners[0]), owner.TransformPoint(corners[0])};
    // All four corners are needed, because under a rotation two opposite ones no longer give the
    // extremes.
    for (const glm::vec2 corner : corners) {
        const glm::vec2 p = owner.TransformPoint(corner);
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
    }
    return box;
}

void Grow(std::optional<engine::Aabb>& total, const engine::Aabb& box) {
    if (!total) {
        total = box;
        return;
    }
    total->min = glm::min(total->min, box.min);
    total->max = glm::max(total->max, box.max);
}

}  // namespace

// The ground's own picture when it has one, else every picture below it, hidden ones too.
void PanAndZoom::FindLimits() {
    if (!background) return;
    std::optional<engine::Aabb> total;
    if (const auto* own = background->GetComponent<engine::SpriteRenderer>()) {
        total = RendererBounds(*own);
    } else {
        std::vector<engine::SpriteRenderer*> renderers;
        background->GetComponentsInChildren(renderers, true);
        for (const engine::SpriteRenderer* renderer : renderers)
            if (auto box = RendererBounds(*renderer)) Grow(total, *box);
    }
    if (!total) {
        // Without a measurable picture the limits shrink to a single point at the background's
        // position.
        const glm::vec3 at = background->position();
        total = engine::Aabb{{at.x, at.y}, {at.x, at.y}};
    }
    boundMinX = total->min.x;
    boundMaxX = total->max.x;
    boundMinY = total->min.y;
    boundMaxY = total->max.y;
}

}  // namespace game
