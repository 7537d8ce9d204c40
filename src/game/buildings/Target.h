#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Object;
}

namespace game {

/// A plain reference to another object, read by whoever needs it.
class Target final : public engine::Component {
public:
    engine::Object* target = nullptr;
};

}  // namespace game
