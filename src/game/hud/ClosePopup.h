#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace game {

/// The close button's work on a side panel or a plain panel that is not a popup: the panel plays
/// its closing motion and is hidden once the wait is over.
class ClosePopup final : public engine::Component {
public:
    engine::Animator* anim = nullptr;
    float timeToWait = 0.5f;  // seconds of game time before the panel is hidden
    bool isSideMenu = false;

    void Close();

protected:
    void Start() override;

private:
    engine::Routine HideAfterWait(float seconds);
};

}  // namespace game
