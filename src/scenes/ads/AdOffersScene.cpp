#include "engine/animation/Animator.h"
#include "engine/animation/Controller.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/hud/AdContainer.h"
#include "game/hud/AdPointer.h"
#include "game/hud/AdRewardPopup.h"
#include "game/hud/AdRewardPopupFixed.h"
#include "game/hud/PanelHelpers.h"
#include "game/world/GameManager.h"
#include "scenes/ads/AdParts.h"
#include "scenes/ads/AdScreens.h"
#include "scenes/game/HudFind.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace scenes::ads {
namespace {

constexpr const char* kSpinMotion = "ui_wheel_spin";

// The offers stand over the field's upper right, under the top bar and left of the power-up
// column, drawn at three quarters of their laid-out size so that they keep to the ground above
// the fort and leave its towers in view.
constexpr glm::vec2 kWheelCard{280, 370};
constexpr glm::vec2 kFixedCard{240, 330};
constexpr glm::vec2 kOfferOffset{-118, 100};
constexpr float kCardScale = 0.75f;
constexpr float kWatchHeight = 64;
// How far the ribbon's folded ends reach in beyond the title's inset.
constexpr float kRibbonEnds = 18;

// The wheel picture's five segments lie left to right, 36 degrees each, about its hub; its
// needle points up at rest and swings to 80 degrees on either side.
constexpr glm::vec2 kWheelArt{460, 262};
constexpr glm::vec2 kHubArt{230, 226};
constexpr glm::vec2 kPointerArt{60, 210};
constexpr float kPointerPivotArt = 180;
constexpr float kWheelScale = 0.48f;
constexpr int kSegments = 5;
constexpr float kSegmentDegrees = 36;
constexpr float kSwing = 80;
constexpr float kSwingSeconds = 0.8f;  // one way, at the spin's full speed
constexpr float kLabelRadius = 160;    // in the picture's units

// What the coin wheel's segments multiply, left to right.
constexpr std::array<float, kSegments> kCoinMultipliers{1.5f, 2, 3, 2, 1.5f};

// The needle's turn, counter-clockwise from straight up, at a time of its swing there and back.
float SwingAngle(float time) {
    const float speed = 2 * kSwing / kSwingSeconds;
    return time <= kSwingSeconds ? kSwing - speed * time : -kSwing + speed * (time - kSwingSeconds);
}

// The time of the swing at which the needle reaches an angle, going one way or coming back.
float TimeAt(float angle, bool comingBack) {
    const float speed = 2 * kSwing / kSwingSeconds;
    return comingBack ? kSwingSeconds + (angle + kSwing) / speed : (kSwing - angle) / speed;
}

// The segment under a turn of the needle: 0 is the leftmost.
int SegmentAt(float angle) {
    const int segment = static_cast<int>(std::floor((90 - angle) / kSegmentDegrees));
    return std::clamp(segment, 0, kSegments - 1);
}

// The needle's turn at the border between a segment and the one left of it.
float BorderAngle(int segment) {
    return 90 - kSegmentDegrees * static_cast<float>(segment);
}

void AddSegmentEvents(engine::Clip& clip, float time, int segment) {
    clip.events.push_back({time, fmt::format("{}{}", game::AdPointer::kIndexEvent, segment)});
    clip.events.push_back({time, fmt::format("{}{}", game::AdPointer::kMultiplierEvent,
                                             kCoinMultipliers[static_cast<std::size_t>(segment)])});
}

// The swing across the wheel, there and back for ever; each time the needle enters a segment
// it tells the pointer which segment and which multiplier lie under it.
void RegisterSpin() {
    auto rig = std::make_shared<engine::Controller>();
    rig->name = kSpinMotion;
    engine::Clip spin;
    spin.name = "spin";
    spin.length = 2 * kSwingSeconds;
    spin.loop = true;
    engine::Track turn;
    turn.property = engine::TrackProperty::Rotation;
    turn.keys = {{0, SwingAngle(0)},
                 {kSwingSeconds, SwingAngle(kSwingSeconds)},
                 {2 * kSwingSeconds, SwingAngle(2 * kSwingSeconds)}};
    spin.tracks.push_back(turn);
    AddSegmentEvents(spin, 0, SegmentAt(SwingAngle(0)));
    // The borders between segments, from the left: the needle crosses each on its way right and
    // again on its way back.
    for (int border = 1; border < kSegments; ++border) {
        AddSegmentEvents(spin, TimeAt(BorderAngle(border), false), border);
        AddSegmentEvents(spin, TimeAt(BorderAngle(border), true), border - 1);
    }
    rig->clips["spin"] = spin;
    rig->states = {{"spin", "spin", ""}};
    rig->defaultState = "spin";
    engine::Controller::Register(kSpinMotion, rig);
}

struct Card {
    engine::Object& root;
    engine::Object& content;
    engine::Button& watch;
    engine::Image& bar;
};

// A paper card under a ribbon, with the watch button and the bar of the time left at its foot.
// It pops up and leaves by its motion, whose end hides it.
Card MakeCard(engine::Object& canvas, const std::string& name, glm::vec2 size,
              const std::string& titleKey, const std::string& title) {
    engine::Object& root = kit::Box(canvas, name, {1, 0}, size * kCardScale, {1, 0}, kOfferOffset);
    kit::Animate(root, kit::kOfferMotion);
    root.AddComponent<game::CloseAnimation>();
    // The card's motion scales its root; the smaller size is its body's own.
    engine::Object& body = kit::Box(root, "Body", {1, 0}, size, {1, 0}, {0, 0});
    body.SetLocalScale({kCardScale, kCardScale});
    engine::Object& paper =
        kit::Panel(body, "Card", {0.5f, 0}, {size.x, size.y - 30}, true, {0.5f, 0}, {0, 30});
    engine::Object& ribbon =
        kit::Box(body, "Ribbon", {0.5f, 0}, {size.x * 0.86f, 72}, {0.5f, 0}, {0, 0});
    kit::Picture(ribbon, "ui/popup_ribbon");
    engine::Object& heading = kit::Fill(ribbon, "Title", 12);
    auto* headingRect = heading.GetComponent<engine::RectTransform>();
    headingRect->anchoredPosition = {0, -4};
    headingRect->sizeDelta.x -= 2 * kRibbonEnds;  // clear of the ribbon's folded ends
    Caption(heading, titleKey, title, 30);
    engine::Object& content = kit::Fill(paper, "Content", 14);
    auto* inside = content.GetComponent<engine::RectTransform>();
    inside->sizeDelta.y -= 40;
    inside->anchoredPosition = {0, 20};
    engine::Button& watch =
        WatchButton(content, {0.5f, 1}, {size.x - 40, kWatchHeight}, {0.5f, 1}, {0, -30});
    const kit::Bar bar =
        kit::MakeBar(content, "TimeLeft", "gold", {0.5f, 1}, {size.x - 70, 20}, {0.5f, 1}, {0, 0});
    return {root, content, watch, bar.fill};
}

// The wheel's picture with a label on each segment and the swinging needle on its hub.
void BuildWheel(engine::Object& content, game::AdRewardPopup& offer) {
    const glm::vec2 size = kWheelArt * kWheelScale;
    engine::Object& wheel = kit::Box(content, "Wheel", {0.5f, 0}, size, {0.5f, 0}, {0, 6});
    kit::Picture(wheel, "ui/wheel/wheel");
    for (int i = 0; i < kSegments; ++i) {
        const float degrees = 180 - kSegmentDegrees * (static_cast<float>(i) + 0.5f);
        const float radians = degrees * 3.14159265f / 180;
        const glm::vec2 at =
            (kHubArt + glm::vec2{std::cos(radians), -std::sin(radians)} * kLabelRadius) *
            kWheelScale;
        engine::Object& label =
            kit::Box(wheel, fmt::format("Segment_{}", i), {0, 0}, {52, 32}, {0.5f, 0.5f}, at);
        label.SetLocalRotation(degrees - 90);
        offer.texts.push_back(&kit::Label(label, "", 20));
    }
    const glm::vec2 pointerSize = kPointerArt * kWheelScale;
    engine::Object& needle =
        kit::Box(wheel, "Pointer", {0, 0}, pointerSize, {0.5f, kPointerPivotArt / kPointerArt.y},
                 kHubArt * kWheelScale);
    kit::Picture(needle, "ui/wheel/pointer");
    kit::Animate(needle, kSpinMotion);
    auto& pointer = needle.AddComponent<game::AdPointer>();
    pointer.animator = needle.GetComponent<engine::Animator>();
    offer.pointer = &pointer;
}

game::AdRewardPopup& BuildWheelOffer(engine::Object& canvas, const std::string& name,
                                     const std::string& icon, bool gems) {
    const Card card = MakeCard(canvas, name, kWheelCard, "ad.offer.wheel_title", "Spin & Win");
    auto& offer = card.root.AddComponent<game::AdRewardPopup>();
    offer.animator = card.root.GetComponent<engine::Animator>();
    offer.progressTimer = &card.bar;
    BuildWheel(card.content, offer);
    // The gem wheel shows what the segment under the needle pays; the coin wheel's labels do.
    const float below = kWheelArt.y * kWheelScale + 10;
    engine::Object& prize =
        kit::Box(card.content, "Prize", {0.5f, 0}, {200, 40}, {0.5f, 0}, {0, below});
    Icon(prize, "Icon", icon, {0, 0.5f}, {42, 42}, {30, 0});
    engine::Object& amount = kit::Box(prize, "Amount", {0, 0.5f}, {130, 40}, {0, 0.5f}, {58, 0});
    if (gems)
        offer.textReward = &kit::Label(amount, "", 34, engine::TextAlign::Left, kit::kInk, 0);
    else
        Caption(amount, "ad.offer.coins_multiplied", "x Coins", 30, engine::TextAlign::Left,
                kit::kInk, 0);
    offer.textCTA = &ButtonLabel(card.watch);
    if (!gems) offer.multipliers.assign(kCoinMultipliers.begin(), kCoinMultipliers.end());
    card.watch.onClick.push_back([&offer] { offer.PlayAd(); });
    Hidden(card.root);
    return offer;
}

game::AdRewardPopupFixed& BuildFixedOffer(engine::Object& canvas, const std::string& name,
                                          const std::string& icon, const std::string& titleKey,
                                          const std::string& title, bool showsAmount) {
    const Card card = MakeCard(canvas, name, kFixedCard, titleKey, title);
    auto& offer = card.root.AddComponent<game::AdRewardPopupFixed>();
    offer.animator = card.root.GetComponent<engine::Animator>();
    offer.progressTimer = &card.bar;
    // The prize above its amount, both clear of the watch button below.
    engine::Object& glow =
        kit::Box(card.content, "Glow", {0.5f, 0}, {150, 150}, {0.5f, 0.5f}, {0, 46});
    kit::Picture(glow, "ui/glow");
    Icon(card.content, "Icon", icon, {0.5f, 0}, {84, 84}, {0, 46});
    engine::Object& amount =
        kit::Box(card.content, "Amount", {0.5f, 0}, {210, 42}, {0.5f, 0}, {0, 90});
    if (showsAmount)
        offer.textAmount = &kit::Inked(kit::Label(amount, "", 38));
    else
        Caption(amount, "ad.offer.fix_text", "Full wall & ammo", 26, engine::TextAlign::Center,
                kit::kInk, 0);
    offer.textCTA = &ButtonLabel(card.watch);
    card.watch.onClick.push_back([&offer] { offer.PlayAd(); });
    Hidden(card.root);
    return offer;
}

}  // namespace

void BuildAdOffers(engine::Scene& scene, engine::Object& canvas) {
    RegisterSpin();
    engine::Object& holder = scene.CreateObject("AdContainer");
    auto& container = holder.AddComponent<game::AdContainer>();
    container.rewardGem = &BuildWheelOffer(canvas, "AdRewardGems", "icons/gems", true);
    container.rewardCoin = &BuildWheelOffer(canvas, "AdRewardCoins", "icons/coins", false);
    container.rewardFixedFix = &BuildFixedOffer(canvas, "AdRewardFix", "icons/repair",
                                                "ad.offer.fix_title", "Repair", false);
    container.rewardFixedGems = &BuildFixedOffer(canvas, "AdRewardFixedGems", "icons/gems_pile",
                                                 "ad.offer.gems_title", "Free Gems", true);
    container.rewardFixedCoins = &BuildFixedOffer(canvas, "AdRewardFixedCoins", "icons/coins_sack",
                                                  "ad.offer.coins_title", "Free Coins", true);
    if (auto* game = hud::FindInScene<game::GameManager>(scene)) game->adContainer = &container;
}

}  // namespace scenes::ads
