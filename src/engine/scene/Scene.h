#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

/// A named set of objects that is loaded and unloaded as one. The world keeps the active scene
/// and one persistent scene for the objects that survive loads.
class Scene {
public:
    explicit Scene(std::string name) : sceneName(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return sceneName; }
    /// A new object, active, under the given parent or as a root. Its components are created
    /// (`OnCreate`) when the surrounding build ends, or at once outside of one.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    const std::vector<Object*>& roots() const { return rootObjects; }
    /// A root by name, then a path below it ("Canvas/Popups/Shop"), or null.
    Object* Find(std::string_view path) const;
    std::size_t ObjectCount() const { return objects.size(); }

private:
    friend class Object;
    friend class World;

    void AddRoot(Object& object);
    void RemoveRoot(Object& object);
    void TakeFrom(Scene& other, Object& root);
    void FreeDestroyed();

    std::string sceneName;
    std::vector<std::unique_ptr<Object>> objects;
    std::vector<Object*> rootObjects;
};

}  // namespace engine
