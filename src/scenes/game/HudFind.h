#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace scenes::hud {

/// The first component of a kind anywhere in a scene being built, hidden objects included.
template <typename T>
T* FindInScene(const engine::Scene& scene) {
    for (engine::Object* root : scene.roots())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

}  // namespace scenes::hud
