/*
 * Builds a two-part bar from plain widget images, each paired with a `FieldImage` that gives its
 * size and layer on the field. The fill is a child of the frame, so hiding or moving the frame
 * takes both along.
 */
#include "scenes/templates/FieldBar.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "scenes/game/FieldImage.h"

namespace scenes {

FieldBar BuildFieldBar(engine::Scene& scene, engine::Object& parent, const std::string& name,
                       glm::vec3 at, glm::vec2 size, engine::Color colour) {
    engine::Object& frame = scene.CreateObject(name, &parent);
    frame.SetLocalPosition(at);
    frame.AddComponent<engine::Image>().SetSprite("ui/bar_frame");
    auto& back = frame.AddComponent<FieldImage>();
    back.layer = engine::FieldLayer::Overlay;
    back.size = size;
    engine::Object& fill = scene.CreateObject("Fill", &frame);
    auto& bar = fill.AddComponent<engine::Image>();
    bar.SetSprite("ui/bar_fill_tint");
    bar.color = colour;
    bar.type = engine::Image::Type::Filled;
    auto& drawn = fill.AddComponent<FieldImage>();
    drawn.layer = engine::FieldLayer::Overlay;
    drawn.order = 1;
    // Leaves a rim of the frame visible: a bar of 1.1 by 0.18 gets a fill of 1.034 by 0.126.
    drawn.size = {size.x * 0.94f, size.y * 0.7f};
    frame.SetActive(false);
    // Both members are references into the scene, so the result must not be used after the bar's
    // objects are destroyed.
    return {frame, bar};
}

}  // namespace scenes
