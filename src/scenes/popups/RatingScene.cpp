/*
 * Builds three popups around rating the game: a yes-or-no question, a star picture with a rate
 * button, and a feedback form. Each builder makes a frame on the shared canvas, adds the popup's
 * component to the frame's root, wires its buttons to that component and stores its address in the
 * popup manager. The builders only lay out and connect; what an answer leads to is decided in the
 * component's methods. BuildRatingAndServices runs them all, after FindContext has found the
 * canvas and the manager.
 */
#include "scenes/popups/RatingScene.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/menus/PopupManager.h"
#include "game/menus/RatePopup.h"
#include "game/menus/UIPopupEnjoyingGame.h"
#include "game/menus/UIPopupFeedback.h"
#include "scenes/kit/Kit.h"

#include <cstdlib>

namespace scenes {
namespace rating {
namespace {

// The yes and no buttons have their centres 135 either side of the middle, so 270 - 250 leaves 20
// between them and the pair spans 520, as wide as the text above.
constexpr glm::vec2 kAnswerButton{250, 96};
constexpr float kTextWidth = 520;
constexpr int kStars = 5;
constexpr float kStarSize = 100;
constexpr int kFeedbackLimit = 1000;  // characters; a message, not an essay

// A wrapped paragraph of the popup's own text.
engine::Text& Paragraph(engine::Object& content, const std::string& name, const std::string& key,
                        const std::string& english, float top, float height, float size = 32) {
    // Anchor and pivot are both the top centre, so `top` is measured down from the content's top
    // edge: a top of 290 with a height of 110 fills 290 to 400.
    engine::Object& box =
        kit::Box(content, name, {0.5f, 0}, {kTextWidth, height}, {0.5f, 0}, {0, top});
    engine::Text& text = kit::Inked(rewards::Caption(box, key, english, size));
    text.style.wrap = true;
    return text;
}

}  // namespace

void BuildEnjoyingGame(const rewards::Context& context) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "PopupEnjoyingGame", "Having fun?", {620, 700});
    auto& popup = frame.root.AddComponent<game::UIPopupEnjoyingGame>();
    // The title is created in English by the frame; the Translator on the same object carries the
    // key for it.
    frame.title.object().AddComponent<game::Translator>().textValue = "rate.enjoying_title";
    rewards::Closes(frame.close, popup);

    engine::Object& glow = kit::Box(frame.content, "Glow", {0.5f, 0.36f}, {320, 320});
    kit::Picture(glow, "ui/glow");
    rewards::Icon(frame.content, "Icon", "icons/social_star", {0.5f, 0.36f}, {190, 190});
    Paragraph(frame.content, "Text", "rate.enjoying_text", "Are you enjoying the game?", 290, 110);

    engine::Button& yes = kit::Button(frame.content, "ButtonYes", kit::Tone::Green, {0.5f, 1},
                                      kAnswerButton, "Yes!", {0.5f, 1}, {135, -6});
    rewards::Translate(yes, "rate.yes");
    // The handler holds a reference to the component, not a copy, so the popup has to live as long
    // as its button can be pressed.
    yes.onClick.push_back([&popup] { popup.ButtonYes(); });
    engine::Button& no = kit::Button(frame.content, "ButtonNo", kit::Tone::Blue, {0.5f, 1},
                                     kAnswerButton, "Not really", {0.5f, 1}, {-135, -6});
    rewards::Translate(no, "rate.no");
    no.onClick.push_back([&popup] { popup.ButtonNo(); });

    // The manager gets a plain pointer to a component that belongs to the frame's root, so the
    // pointer is good only while that object exists.
    context.popups.popupEnoyingGame = &popup;
}

void BuildRate(const rewards::Context& context) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "PopupRate", "Rate us", {620, 640});
    auto& popup = frame.root.AddComponent<game::RatePopup>();
    frame.title.object().AddComponent<game::Translator>().textValue = "rate.title";
    rewards::Closes(frame.close, popup);

    // The box is 500 wide, one 100-wide slot for each star, and runs from 30 to 160, which leaves
    // 10 above the paragraph that starts at 170.
    engine::Object& stars = kit::Box(frame.content, "Stars", {0.5f, 0},
                                     {kStars * kStarSize, kStarSize + 30}, {0.5f, 0}, {0, 30});
    for (int i = 0; i < kStars; ++i) {
        // An arc: the middle star stands tallest and largest.
        const int fromMiddle = std::abs(i - kStars / 2);
        // Positive offsets go down, so the negative value raises a star. From the left, the
        // distances 2, 1, 0, 1, 2 give offsets 30, 0, -10, 0, 30 and sides 80, 90, 100, 90, 80.
        const float lift = 10.f * static_cast<float>(fromMiddle * fromMiddle) - 10;
        const float side = kStarSize - 10 * static_cast<float>(fromMiddle);
        // Anchored at the box's left edge, star i is centred in its own slot: 50, 150, 250, 350
        // and 450. The stars are plain pictures with no click handler; only the button below calls
        // Rate().
        rewards::Icon(stars, "Star", "icons/star", {0, 0.5f}, {side, side},
                      {kStarSize * (static_cast<float>(i) + 0.5f), lift});
    }
    Paragraph(frame.content, "Text", "rate.text",
              "Glad you like it! A good rating helps the scrapyard grow.", 170, 170);

    engine::Button& rate = kit::Button(frame.content, "ButtonRate", kit::Tone::Green, {0.5f, 1},
                                       {320, 100}, "Rate now", {0.5f, 1}, {0, -6});
    rewards::Translate(rate, "rate.button");
    rate.onClick.push_back([&popup] { popup.Rate(); });

    context.popups.popupRate = &popup;
}

void BuildFeedback(const rewards::Context& context) {
    const kit::PopupFrame frame =
        kit::MakePopupFrame(context.canvas, "PopupFeedback", "Feedback", {640, 860});
    auto& popup = frame.root.AddComponent<game::UIPopupFeedback>();
    frame.title.object().AddComponent<game::Translator>().textValue = "feedback.title";
    rewards::Closes(frame.close, popup);

    Paragraph(frame.content, "Text", "feedback.text",
              "Sorry to hear that! Tell us what we could do better.", 8, 110);

    engine::Object& box =
        kit::Box(frame.content, "InputField", {0.5f, 0}, {kTextWidth, 330}, {0.5f, 0}, {0, 130});
    kit::Picture(box, "ui/panel_paper", true);
    auto& field = box.AddComponent<engine::InputField>();
    field.multiLine = true;
    field.characterLimit = kFeedbackLimit;
    engine::Object& typed = kit::Fill(box, "Text", 22);
    // The typed text and the placeholder fill the same box with the same inset of 22, size and
    // top-left alignment, so the hint stands exactly where typing begins. Keep the two in step.
    field.textComponent = &kit::Label(typed, "", 28, engine::TextAlign::Left, kit::kInk, 0);
    field.textComponent->style.verticalAlign = engine::TextVerticalAlign::Top;
    field.textComponent->style.wrap = true;
    engine::Object& hint = kit::Fill(box, "Placeholder", 22);
    engine::Text& hintText = rewards::Caption(
        hint, "feedback.placeholder", "Write your message here…", 28, engine::TextAlign::Left);
    hintText.color = engine::Color::Rgb(0x9a8a70);
    hintText.style.outline = 0;
    hintText.style.verticalAlign = engine::TextVerticalAlign::Top;
    // The field takes the placeholder as a whole object, while textComponent points at the Text
    // itself.
    field.placeholder = &hint;
    popup.inputField = &field;

    engine::Object& status =
        kit::Box(frame.content, "TextStatus", {0.5f, 0}, {kTextWidth, 90}, {0.5f, 0}, {0, 470});
    popup.textStatus = &kit::Inked(kit::Label(status, "", 27));
    popup.textStatus->style.wrap = true;
    // The status line starts empty and hidden. The popup holds only its Text, so showing a message
    // also means activating the object that carries it.
    status.SetActive(false);

    engine::Button& send = kit::Button(frame.content, "ButtonSend", kit::Tone::Green, {0.5f, 1},
                                       {300, 100}, "Send", {0.5f, 1}, {0, -6});
    rewards::Translate(send, "feedback.send");
    send.onClick.push_back([&popup] { popup.SendFeedback(); });
    popup.buttonSend = &send;

    context.popups.popupFeedback = &popup;
}

}  // namespace rating

void BuildRatingAndServices(engine::Scene& scene) {
    const std::optional<rewards::Context> found = rewards::FindContext(scene);
    // Without a root canvas or a popup manager nothing is built and the manager's pointers stay as
    // they were.
    if (!found) return;
    const rewards::Context& context = *found;
    rating::BuildSocialButtons(context);
    rating::BuildEnjoyingGame(context);
    rating::BuildRate(context);
    rating::BuildFeedback(context);
    rating::BuildServicesScreens(context);
}

}  // namespace scenes
