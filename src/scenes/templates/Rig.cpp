/*
 * Turns a loaded controller into a tree of scene objects and puts the animator on top. Parts are
 * created in file order and found again by name while the tree grows. The helpers work on the
 * finished tree, one recolouring no picture but moving each to a layer, the other fetching the
 * animator from the top object.
 */
#include "scenes/templates/Rig.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Controller.h"
#include "engine/drawing/Renderers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <map>

namespace scenes {

engine::Object* BuildRig(engine::Scene& scene, engine::Object& parent, const std::string& rig,
                         const std::string& name) {
    std::shared_ptr<const engine::Controller> controller = engine::Controller::Load(rig);
    if (!controller) return nullptr;
    engine::Object& root = scene.CreateObject(name, &parent);
    root.SetLocalScale({controller->scale, controller->scale});
    std::map<std::string, engine::Object*> parts;
    for (const engine::RigPart& part : controller->parts) {
        // A parent is found only if it came earlier in the list; a part whose parent is unknown so
        // far hangs directly on the rig's object. If a name occurs twice, later children attach to
        // the latest part of that name.
        const auto above = parts.find(part.parent);
        engine::Object* holder = above == parts.end() ? &root : above->second;
        engine::Object& piece = scene.CreateObject(part.name, holder);
        piece.SetLocalPosition({part.x, part.y, 0});
        // A part without a sprite still becomes an object, so it can serve as a joint that carries
        // others.
        if (!part.sprite.empty()) {
            auto& sprite = piece.AddComponent<engine::SpriteRenderer>();
            sprite.SetSprite(part.sprite);
            sprite.pivot = {part.pivotX, part.pivotY};
            sprite.order = part.z;
        }
        parts[part.name] = &piece;
    }
    root.AddComponent<engine::Animator>().SetController(controller);
    return &root;
}

// Walks the whole tree below the object and changes only sprite layers. The order of the parts
// among themselves stays as the rig file gave it, and texts are not touched.
void SetRigLayer(engine::Object& rig, engine::FieldLayer layer) {
    if (auto* picture = rig.GetComponent<engine::SpriteRenderer>()) picture->layer = layer;
    for (engine::Object* part : rig.children()) SetRigLayer(*part, layer);
}

// Looks at this object alone, so it needs the one `BuildRig` returned, not a holder above it.
engine::Animator* RigAnimator(engine::Object& rig) {
    return rig.GetComponent<engine::Animator>();
}

}  // namespace scenes
