#pragma once

#include "engine/render/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Image;
class Object;
class Scene;
}  // namespace engine

namespace scenes {

struct FieldBar {
    engine::Object& frame;  // starts hidden
    engine::Image& fill;    // filled as far as its amount says
};

/// A bar out on the field above a figure: a frame with a tinted fill inside it, both drawn over
/// the field's figures.
FieldBar BuildFieldBar(engine::Scene& scene, engine::Object& parent, const std::string& name,
                       glm::vec3 at, glm::vec2 size, engine::Color colour);

}  // namespace scenes
