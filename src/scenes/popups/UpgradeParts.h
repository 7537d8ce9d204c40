#pragma once

#include "engine/scene/Object.h"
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

/// Small pieces that several upgrade screens are made of.
namespace scenes::upgrades {

inline constexpr const char* kRowTemplate = "UpgradeRow";
inline constexpr float kRowHeight = 124;
inline constexpr float kRowSpacing = 12;
inline constexpr const char* kOfferMotion = "ui_blessing_offer";  // trigger "Claim" too
inline constexpr const char* kBadgeMotion = "ui_blessing_badge";  // trigger "Close"

/// Registers the blessing offer's and badge's motions.
void RegisterBlessingMotions();

/// A column that lays out the upgrade rows from the top of its box.
engine::Object& RowColumn(engine::Object& parent, glm::vec2 size, float top);
/// Keeps a popup's card as tall as its column of rows needs, the column starting `top` below
/// the content's top; `shop`, the shop button at the content's foot, needs room while shown.
/// A card with tabs over its rows keeps its top where it was built.
void FitToRows(const kit::PopupFrame& frame, const engine::Object& rows, float top,
               const engine::Object* shop = nullptr, bool tabbed = false);

/// An ink text in a box.
engine::Text& InkText(engine::Object& parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 size, glm::vec2 pivot, glm::vec2 offset, const std::string& text,
                      float textSize, engine::TextAlign align = engine::TextAlign::Center);

/// A tile with a picture on it, as the rows and popups show an upgrade or power-up.
engine::Object& IconTile(engine::Object& parent, const std::string& name, const std::string& icon,
                         glm::vec2 anchor, glm::vec2 size, glm::vec2 offset = {0, 0});

/// A green price button: a coin or gem picture and the amount; returns the amount's text.
engine::Text& PriceButton(engine::Button& button, const std::string& currencyIcon);

/// Shows a key's text in the player's language.
void Translated(engine::Text& text, const std::string& key);
/// The caption of a kit button, in the player's language.
void TranslatedCaption(engine::Button& button, const std::string& key);

/// The popup's close button and any extra closing button close it.
void ClosesPopup(engine::Button& button, game::UIPopup& popup);

/// Puts a popup of the given kind on its frame: the popup writes the frame's title, and the
/// frame's close button closes it.
template <typename Popup>
Popup& FramedPopup(const kit::PopupFrame& frame) {
    auto& popup = frame.root.AddComponent<Popup>();
    popup.textTitle = &frame.title;
    ClosesPopup(frame.close, popup);
    return popup;
}

}  // namespace scenes::upgrades
