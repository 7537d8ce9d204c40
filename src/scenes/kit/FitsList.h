#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {
class LayoutGroup;
class Object;
class RectTransform;
}  // namespace engine

namespace scenes::kit {

/// Keeps a popup's card as tall as the list in it needs, so that a short list leaves no empty
/// paper: the card is `around` taller than the list's rows, and `extraHeight` more while `extra`
/// (a button under the list) is shown, but never taller than it was built. It stays centred
/// where it was built, or with `keepsTop` its top stays there, so that tabs above a list stay
/// under the finger while the list changes.
class FitsList final : public engine::Component {
public:
    engine::RectTransform* card = nullptr;
    const engine::LayoutGroup* list = nullptr;
    float around = 0;
    const engine::Object* extra = nullptr;
    float extraHeight = 0;
    bool keepsTop = false;

protected:
    void LateUpdate() override;

private:
    struct Built {
        float height, centre;
    };
    std::optional<Built> built;
};

}  // namespace scenes::kit
