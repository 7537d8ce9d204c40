#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

namespace game {

/// The offer that pops up in battle when the towers run low on ammunition: for a few gems every
/// tower gets a share of its capacity at once. The share is rolled whenever the offer appears
/// and holds while it stays.
class AmmoRefill final : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    engine::Text* textPercentRefill = nullptr;
    engine::Text* textCost = nullptr;
    int percentRefill = 0;    // of each tower's capacity
    int _ammoRefillCost = 0;  // gems

    static constexpr float kMinPercent = 30;
    static constexpr float kMaxPercent = 60;

    /// Shows the offer when the configuration allows it and the player can pay.
    void Open();
    /// Starts the closing motion, which hides the offer when it ends.
    void Close();
    void CloseIfNoGems();
    /// Buys the refill.
    void Refill();

protected:
    void OnEnable() override;

private:
    int Price();
};

}  // namespace game
