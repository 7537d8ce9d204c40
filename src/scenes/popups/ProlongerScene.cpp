/*
 * Builds the gift widget on the left of the HUD and the motion that drives it. GiftMotion
 * describes two looping states, a timer and a wobbling gift, and BuildProlonger registers it by
 * name before the widget asks for it. The tracks address the widget's children by name, so the
 * names in both places must match. Once assembled, the widget is hidden and handed to the
 * GameProgressionManager, if the scene has one.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Controller.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/menus/UIProlonger.h"
#include "game/progression/GameProgressionManager.h"
#include "scenes/game/HudFind.h"
#include "scenes/kit/Kit.h"
#include "scenes/popups/SettingsScene.h"

#include <memory>
#include <utility>

namespace scenes::menus {
namespace {

constexpr const char* kGiftMotion = "ui_prolonger";  // trigger "Claim"
constexpr float kWobbleSeconds = 1.2f;
constexpr glm::vec2 kWidgetSize{112, 150};

// Makes one track for one property of one named part. With step set, a value holds until the next
// key instead of blending, which suits on/off properties such as Active.
engine::Track Key(const std::string& part, engine::TrackProperty property,
                  std::vector<engine::Keyframe> keys, bool step = false) {
    engine::Track track;
    track.part = part;
    track.property = property;
    track.step = step;
    track.keys = std::move(keys);
    return track;
}

// Waiting shows the time left; once ready the gift wobbles and shines and the word "Claim!"
// takes the timer's place, until the widget is claimed and hidden.
std::shared_ptr<engine::Controller> GiftMotion() {
    auto rig = std::make_shared<engine::Controller>();
    rig->name = kGiftMotion;
    using P = engine::TrackProperty;
    // Both clips set Active on Shine, Ready and Timer, so entering either state gives the full
    // picture whatever was shown before.
    engine::Clip waiting;
    waiting.name = "waiting";
    waiting.length = 1;
    waiting.loop = true;
    waiting.tracks = {Key("Shine", P::Active, {{0, 0}}, true),
                      Key("Ready", P::Active, {{0, 0}}, true),
                      Key("Timer", P::Active, {{0, 1}}, true)};
    engine::Clip ready;
    ready.name = "ready";
    ready.length = kWobbleSeconds;
    ready.loop = true;
    // Key times are fractions of the clip, so the wobble keeps its shape if its length changes. At
    // 1.2 seconds the gift tilts to 12 at 0.12, to -12 at 0.24 and to 8 at 0.36, is level at 0.48
    // and rests until the loop restarts. The shine turns a full 360 in that time, so the loop has
    // no visible jump.
    const float t = kWobbleSeconds;
    ready.tracks = {
        Key("Shine", P::Active, {{0, 1}}, true),
        Key("Ready", P::Active, {{0, 1}}, true),
        Key("Timer", P::Active, {{0, 0}}, true),
        Key("Shine", P::Rotation, {{0, 0}, {t, 360}}),
        Key("Gift", P::Rotation,
            {{0, 0}, {t * 0.1f, 12}, {t * 0.2f, -12}, {t * 0.3f, 8}, {t * 0.4f, 0}, {t, 0}}),
        Key("Gift", P::ScaleX, {{0, 1}, {t * 0.2f, 1.1f}, {t * 0.4f, 1}, {t, 1}}),
        Key("Gift", P::ScaleY, {{0, 1}, {t * 0.2f, 1.1f}, {t * 0.4f, 1}, {t, 1}})};
    rig->clips["waiting"] = waiting;
    rig->clips["ready"] = ready;
    rig->parameters["Claim"] = engine::ParameterKind::Trigger;
    rig->states = {{"waiting", "waiting", ""}, {"ready", "ready", ""}};
    rig->defaultState = "waiting";
    // The "Claim" trigger is what switches from waiting to ready; the press itself runs Claim() on
    // the component. No transition leads back to waiting.
    rig->transitions.push_back({"waiting", "ready", {{"Claim"}}});
    return rig;
}

}  // namespace

void BuildProlonger(const rewards::Context& context) {
    // Must come before kit::Animate, which refers to the motion by this name.
    engine::Controller::Register(kGiftMotion, GiftMotion());
    // Under the idle buttons on the left, clear of the power-ups on the right.
    engine::Object& widget =
        kit::Box(context.canvas, "Prolonger", {0, 0}, kWidgetSize, {0, 0}, {10, 750});
    auto& gift = widget.AddComponent<game::UIProlonger>();

    // Made before the gift so that it turns behind it. At 170 wide it reaches 29 past each side of
    // the 112 wide widget.
    engine::Object& shine = kit::Box(widget, "Shine", {0.5f, 0.38f}, {170, 170});
    kit::Picture(shine, "ui/shine");
    engine::Object& box = kit::Box(widget, "Gift", {0.5f, 0.38f}, {104, 104});
    kit::Picture(box, "icons/gift", true);
    // The whole widget takes the press: the gift, its gems and the word "Claim!" under it.
    auto& press = kit::Pressable(widget);
    press.onClick.push_back([&gift] { gift.Claim(); });

    engine::Object& reward =
        kit::Box(widget, "Reward", {0.5f, 0.38f}, {96, 40}, {0.5f, 0.5f}, {0, 34});
    gift.textReward = &kit::Label(reward, "", 30);
    rewards::Icon(reward, "Gem", "icons/gems", {1, 0.5f}, {34, 34}, {4, 0});

    engine::Object& timer = kit::Box(widget, "Timer", {0.5f, 1}, {kWidgetSize.x, 40}, {0.5f, 1});
    kit::Picture(timer, "ui/capsule", true);
    gift.textTimer = &kit::Label(kit::Fill(timer, "Text", 6), "", 28);
    // Takes exactly the same place as the timer; the motion keeps one of the two active at a time.
    engine::Object& ready = kit::Box(widget, "Ready", {0.5f, 1}, {kWidgetSize.x, 40}, {0.5f, 1});
    kit::Picture(ready, "ui/capsule_light", true);
    kit::Inked(rewards::Caption(kit::Fill(ready, "Text", 6), "prolonger.claim", "Claim!", 28));
    // The motion finds the parts it moves when it is added, so it comes after them.
    kit::Animate(widget, kGiftMotion);
    // The Animator is on the widget only after kit::Animate has run, so this line cannot move up
    // to the other fields.
    gift.animator = widget.GetComponent<engine::Animator>();
    widget.SetActive(false);

    if (auto* progression = hud::FindInScene<game::GameProgressionManager>(context.scene))
        progression->prolonger = &gift;
}

}  // namespace scenes::menus
