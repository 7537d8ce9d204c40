#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

/// One step of the free-gem ladder: its gems, lit while it is the next to take and ticked once
/// taken.
class UIShopCellAd final : public engine::Component {
public:
    engine::Object* stateActive = nullptr;
    engine::Object* stateCompleted = nullptr;
    engine::Text* textAmount = nullptr;
    int index = 0;
    int amount = 0;

    void Setup(int stepIndex, int gems, bool active, bool completed);
};

}  // namespace game
