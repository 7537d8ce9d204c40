#include "scenes/ads/AdParts.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/menus/UIPopup.h"

namespace scenes::ads {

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
    const float side = size.y * 0.62f;
    Icon(button.object(), "AdMark", "icons/ad_video", {0, 0.5f}, {side, side},
         {side * 0.5f + 12, -2});
    engine::Object& label =
        kit::Box(button.object(), "Label", {0.5f, 0.5f}, {size.x - side - 28, size.y - 16},
                 {0.5f, 0.5f}, {side * 0.5f + 4, -3});
    // Most languages need two lines for it beside the mark.
    Caption(label, "ad.teaser_text", "Watch Ad", size.y * 0.4f).style.wrap = true;
    return button;
}

engine::Text& ButtonLabel(engine::Button& button) {
    return *button.object().FindChild("Label")->GetComponent<engine::Text>();
}

void ClosesPopup(engine::Button& button, game::UIPopup& popup) {
    button.onClick.push_back([&popup] { popup.Close(); });
}

engine::Object& Hidden(engine::Object& object) {
    object.SetActive(false);
    return object;
}

}  // namespace scenes::ads
