#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A filling bar with its "stored/maximum" caption.
class InfoBuildingProgressBar final : public engine::Component {
public:
    engine::Image* fill = nullptr;
    engine::Text* fillValue = nullptr;

    void Set(float fillAmount, float stored, float maximum);
};

}  // namespace game
