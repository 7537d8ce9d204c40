#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace game {

/// One bonus of the game-over screen's row: which bonus comes next and which are collected.
class RewardCell final : public engine::Component {
public:
    engine::Text* title = nullptr;
    engine::Text* percentage = nullptr;
    engine::Image* icon = nullptr;
    engine::Animator* animator = nullptr;

    void SetTitle(const std::string& text);
    void SetPercentage(const std::string& text);
    /// An empty name leaves the cell without a picture.
    void SetIcon(const std::string& picture);
    /// True plays the cell's "next bonus" motion; false changes nothing.
    void SetActive(bool active);
    /// True plays the cell's "collected" motion; false changes nothing.
    void SetCollected(bool collected);
};

}  // namespace game
