#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/services/AdsCardScreen.h"
#include "game/services/AdsManager.h"
#include "scenes/ads/AdParts.h"
#include "scenes/ads/AdScreens.h"

namespace scenes {
namespace {

// Above every canvas of every scene: while an ad plays nothing else may be pressed.
constexpr int kCardCanvasOrder = 1000;
// The offsets below are fitted to this height by hand. From the top, the ad ends at 210 + 330 =
// 540, the part below it runs from 560 to 650, and the finish button starts at 820 - 36 - 96 =
// 688.
constexpr glm::vec2 kCardSize{620, 820};
constexpr float kDimAlpha = 0.95f;

// Once the ad has played to its end, the countdown's bar and its warning give way to a word that
// it is over, above the button that pays.
class FinishedLook final : public engine::Component {
public:
    // The three are filled in by BuildCard after the component is added; LateUpdate tolerates any
    // of them being null.
    const engine::Object* finish = nullptr;
    engine::Object* playing = nullptr;
    engine::Object* done = nullptr;

protected:
    void LateUpdate() override {
        // The finish button's own state is the one signal that the ad is over, so whatever shows
        // or hides that button changes the look too.
        const bool over = finish && finish->activeSelf();
        // SetActive is called only when the state differs, not on every frame.
        if (playing && playing->activeSelf() == over) playing->SetActive(!over);
        if (done && done->activeSelf() != over) done->SetActive(over);
    }
};

void BuildCard(engine::Object& canvas, game::AdsCardScreen& screen) {
    engine::Object& card = kit::Fill(canvas, "AdCard");
    kit::Picture(card, "ui/dim", true).alpha = kDimAlpha;
    engine::Object& frame = kit::Box(card, "Frame", {0.5f, 0.5f}, kCardSize);
    kit::Picture(frame, "ui/popup_frame", true);
    engine::Object& ribbon = kit::Box(frame, "Ribbon", {0.5f, 0}, {kCardSize.x * 0.7f, 92});
    kit::Picture(ribbon, "ui/popup_ribbon");
    engine::Object& heading = kit::Fill(ribbon, "Title", 16);
    heading.GetComponent<engine::RectTransform>()->anchoredPosition = {0, -4};
    ads::Caption(heading, "ad.card.title", "Ad Break", 44);

    engine::Object& closeObject =
        kit::Box(frame, "ButtonClose", {1, 0}, {76, 80}, {0.5f, 0.5f}, {-14, 14});
    kit::Picture(closeObject, "ui/button_close", true);
    engine::Button& close = kit::Pressable(closeObject);
    // The lambdas hold the screen by reference. It is a component of the canvas object above these
    // buttons, and must stay there as long as they can be pressed.
    close.onClick.push_back([&screen] { screen.CloseEarly(); });

    engine::Object& about = kit::Box(frame, "About", {0.5f, 0}, {520, 110}, {0.5f, 0}, {0, 80});
    ads::Caption(about, "ad.card.stand_in",
                 "This screen stands in for a video ad. Watch it to the end for your reward.", 30,
                 engine::TextAlign::Center, kit::kInk, 0)
        .style.wrap = true;

    // The ad itself: a press on it counts as a click on the ad.
    engine::Button& body =
        kit::Button(frame, "Ad", kit::Tone::Blue, {0.5f, 0}, {480, 330}, "", {0.5f, 0}, {0, 210});
    body.onClick.push_back([&screen] { screen.Click(); });
    engine::Object& glow = kit::Box(body.object(), "Glow", {0.5f, 0.45f}, {300, 300});
    kit::Picture(glow, "ui/glow");
    ads::Icon(body.object(), "Mark", "icons/ad_video", {0.5f, 0.4f}, {170, 170});
    engine::Object& count = kit::Box(body.object(), "Countdown", {0.5f, 0.86f}, {200, 64});
    // Built empty, since the number is known only once an ad runs; the screen keeps the pointer.
    screen.textCountdown = &kit::Label(count, "", 56);

    // Has the same anchor, size and offset as "Done" below, so one takes the other's place without
    // anything moving.
    engine::Object& playing = kit::Box(frame, "Playing", {0.5f, 0}, {520, 90}, {0.5f, 0}, {0, 560});
    const kit::Bar bar =
        kit::MakeBar(playing, "Progress", "gold", {0.5f, 0}, {480, 30}, {0.5f, 0}, {0, 0});
    // The bar is a local, but its fill is a reference, so this address is the image's own and
    // stays good after the function returns.
    screen.progress = &bar.fill;
    engine::Object& hint = kit::Box(playing, "Hint", {0.5f, 0}, {520, 44}, {0.5f, 0}, {0, 40});
    ads::Caption(hint, "ad.card.close_early", "Closing it early gives no reward.", 26,
                 engine::TextAlign::Center, kit::kInk, 0);
    engine::Object& done = kit::Box(frame, "Done", {0.5f, 0}, {520, 90}, {0.5f, 0}, {0, 560});
    ads::Caption(done, "main.claim_reward", "Claim your reward!", 36, engine::TextAlign::Center,
                 kit::kInk, 0)
        .style.wrap = true;

    engine::Button& finish = kit::Button(frame, "ButtonFinish", kit::Tone::Green, {0.5f, 1},
                                         {340, 96}, "", {0.5f, 1}, {0, -36});
    engine::Object& label = kit::Fill(finish.object(), "Label", 10);
    ads::Caption(label, "ad.card.finish", "Get Reward", 40);
    finish.onClick.push_back([&screen] { screen.Finish(); });
    screen.buttonFinish = &finish;
    screen.buttonClose = &close;
    // Sits on the frame and not on either part it switches, so hiding one of them does not hide
    // the component as well.
    auto& look = frame.AddComponent<FinishedLook>();
    look.finish = &finish.object();
    look.playing = &playing;
    // Hidden from the start, to match a card whose ad is still playing.
    look.done = &ads::Hidden(done);
    // Only the card is hidden. The canvas object stays active, and with it the screen that holds
    // the pointer for showing the card.
    screen.card = &ads::Hidden(card);
}

}  // namespace

void BuildAdsManager(engine::Scene& scene) {
    engine::Object& root = scene.CreateObject("AdsManager");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortOrder = kCardCanvasOrder;
    root.AddComponent<game::AdsManager>();
    // The screen component has to exist before the card, because BuildCard stores pointers in it
    // and binds the buttons to it.
    BuildCard(root, root.AddComponent<game::AdsCardScreen>());
}

}  // namespace scenes
