/*
 * Owns a scene's objects in one flat list and keeps a second list of plain pointers to those
 * without a parent. CreateObject fills them, Find starts from the roots, and TakeFrom moves the
 * ownership of a subtree between scenes. Destroyed objects stay owned until FreeDestroyed runs or
 * the scene ends.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace engine {

Scene::~Scene() {
    // Children first would not matter: objects never touch each other when freed.
    objects.clear();
}

Object& Scene::CreateObject(std::string name, Object* parent) {
    auto object = std::make_unique<Object>(*this, std::move(name));
    Object& made = *object;
    objects.push_back(std::move(object));
    if (parent) {
        made.owningScene = &parent->scene();
        if (made.owningScene != this) {
            // A child always lives in its parent's scene.
            made.owningScene->objects.push_back(std::move(objects.back()));
            objects.pop_back();
        }
        made.parentObject = parent;
        parent->childObjects.push_back(&made);
        made.hierarchyActive = parent->activeInHierarchy();
    } else {
        rootObjects.push_back(&made);
    }
    return made;
}

// "Canvas/Popups/Shop" splits into the root "Canvas" and the rest "Popups/Shop". Root names may
// repeat: when one root lacks the rest of the path, the next of that name is tried.
Object* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (Object* root : rootObjects) {
        if (root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root;
        if (Object* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::AddRoot(Object& object) {
    rootObjects.push_back(&object);
}

void Scene::RemoveRoot(Object& object) {
    std::erase(rootObjects, &object);
}

// Moves ownership only; the caller updates both root lists, as KeepAcrossLoads does. The other
// scene must not be this one, as push_back could then invalidate found.
void Scene::TakeFrom(Scene& other, Object& root) {
    std::vector<Object*> subtree{&root};
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Object* child : subtree[i]->children()) subtree.push_back(child);
    for (Object* moved : subtree) {
        auto found = std::find_if(other.objects.begin(), other.objects.end(),
                                  [moved](const auto& owned) { return owned.get() == moved; });
        if (found == other.objects.end()) continue;
        objects.push_back(std::move(*found));
        other.objects.erase(found);
        moved->owningScene = this;
    }
}

void Scene::FreeDestroyed() {
    // The plain pointers go first, because this test reads objects that the next line frees.
    std::erase_if(rootObjects, [](const Object* object) { return object->destroyed(); });
    std::erase_if(objects, [](const auto& object) { return object->destroyed(); });
}

}  // namespace engine
