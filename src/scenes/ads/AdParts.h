#pragma once

#include "engine/render/TextLayout.h"
#include "scenes/kit/Kit.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace game {
class UIPopup;
}

/// Pieces that the ad card, the field's offers and the boost and shop popups share.
namespace scenes::ads {

/// A fixed text in the player's language: `key` is its translation key, `english` what it reads
/// until the translations are in.
engine::Text& Caption(engine::Object& object, const std::string& key, const std::string& english,
                      float size, engine::TextAlign align = engine::TextAlign::Center,
                      engine::Color colour = engine::Color::White(), float outline = kit::kOutline);
/// A picture that keeps its shape, in a box.
engine::Object& Icon(engine::Object& parent, const std::string& name, const std::string& icon,
                     glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0, 0});
/// A gold button that shows an ad: the video mark and its caption.
engine::Button& WatchButton(engine::Object& parent, glm::vec2 anchor, glm::vec2 size,
                            glm::vec2 pivot = {0.5f, 0.5f}, glm::vec2 offset = {0, 0});
/// The caption of a button made by the kit.
engine::Text& ButtonLabel(engine::Button& button);
/// The popup closes with its motion when the button is pressed.
void ClosesPopup(engine::Button& button, game::UIPopup& popup);
engine::Object& Hidden(engine::Object& object);

}  // namespace scenes::ads
