#pragma once

#include "engine/drawing/Renderers.h"

#include <string>

namespace engine {
class Animator;
class Object;
class Scene;
}  // namespace engine

namespace scenes {

/// Builds a rig from its file under a parent: one object whose scale turns rig units into world
/// units, a child per part with its picture, and the animator that plays the rig's clips. Returns
/// the rig's object, named as asked; null (and one logged error) when the rig cannot be read.
engine::Object* BuildRig(engine::Scene& scene, engine::Object& parent, const std::string& rig,
                         const std::string& name);

/// Moves every picture of a rig to one layer of the field.
void SetRigLayer(engine::Object& rig, engine::FieldLayer layer);

/// The animator of a rig built by `BuildRig`.
engine::Animator* RigAnimator(engine::Object& rig);

}  // namespace scenes
