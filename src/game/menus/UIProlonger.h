#pragma once

#include "engine/scene/Component.h"
#include "game/config/Prolonger.h"

#include <optional>

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

/// The gift beside the idle buttons: gems after a countdown, the configured gifts one after the
/// other, each once. The widget only shows the time left; the progression manager's once-a-second
/// loop runs it down, in battle too.
class UIProlonger final : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    engine::Text* textReward = nullptr;
    engine::Text* textTimer = nullptr;
    int currentIndex = -1;
    float second = 1;  // seconds of real time between refreshes of the shown time

    /// The current gift; while there is one, its timer runs down.
    const Prolonger* P() const { return _p ? &*_p : nullptr; }

    void Show();
    void Hide();
    void Claim();
    bool IsClaimable() const;

private:
    void GetCurrentIndex();
    void UpdateTimer();
    engine::Routine Countdown();

    std::optional<Prolonger> _p;
};

}  // namespace game
