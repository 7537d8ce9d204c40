/*
 * Puts small pieces of ad interface together from the kit's boxes, labels, pictures and buttons,
 * and hands back references so that callers can go on adjusting them. WatchButton is made from
 * Icon and Caption, and its sizes follow from the button's own size. No state is kept here between
 * calls; it lives in the objects and components.
 */
#include "scenes/ads/AdParts.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/menus/UIPopup.h"

#include <algorithm>

namespace scenes::ads {
namespace {

// The watch button's mark at its largest, its distance from the button's edges and from the
// caption.
constexpr float kMarkLargest = 66;
constexpr float kEdge = 14;
constexpr float kMarkGap = 10;

}  // namespace

engine::Text& Caption(engine::Object& object, const std::string& key, const std::string& english,
                      float size, engine::TextAlign align, engine::Color colour, float outline) {
    engine::Text& text = kit::Label(object, english, size, align, colour, outline);
    object.AddComponent<game::Translator>().textValue = key;
    return text;
}

engine::Object& Icon(engine::Object& parent, const std::string& name, const std::string& icon,
                     glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    engine::Object& box = kit::Box(parent, name, anchor, size, {0.5f, 0.5f}, offset);
    kit::Picture(box, icon).preserveAspect = true;
    return box;
}

engine::Button& WatchButton(engine::Object& parent, glm::vec2 anchor, glm::vec2 size,
                            glm::vec2 pivot, glm::vec2 offset) {
    engine::Button& button =
        kit::Button(parent, "ButtonWatch", kit::Tone::Gold, anchor, size, "", pivot, offset);
    // A button 100 high gets a mark of 62, one 120 high is held at 66. With a mark of 62 the
    // caption starts at 14 + 62 + 10 = 86, and a button 300 wide leaves it 300 - 86 - 14 = 200.
    const float side = std::min(size.y * 0.62f, kMarkLargest);
    Icon(button.object(), "AdMark", "icons/ad_video", {0, 0.5f}, {side, side},
         {side * 0.5f + kEdge, -2});
    // The caption keeps a gap from the mark and from the far edge.
    const float left = kEdge + side + kMarkGap;
    engine::Object& label = kit::Box(button.object(), "Label", {0, 0.5f},
                                     {size.x - left - kEdge, size.y - 16}, {0, 0.5f}, {left, -3});
    // Most languages need two lines for it beside the mark.
    Caption(label, "ad.teaser_text", "Watch Ad", size.y * 0.4f).style.wrap = true;
    return button;
}

// The button must have a child named "Label" with a Text on it, since neither lookup is checked.
engine::Text& ButtonLabel(engine::Button& button) {
    return *button.object().FindChild("Label")->GetComponent<engine::Text>();
}

void ClosesPopup(engine::Button& button, game::UIPopup& popup) {
    // The handler holds the popup by reference, so the popup has to live as long as the button can
    // be pressed.
    button.onClick.push_back([&popup] { popup.Close(); });
}

engine::Object& Hidden(engine::Object& object) {
    object.SetActive(false);
    return object;
}

}  // namespace scenes::ads
