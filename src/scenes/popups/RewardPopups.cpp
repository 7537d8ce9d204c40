/*
 * Holds the helpers that the popup builders share, and the entry point that builds the reward
 * popups. FindContext gathers the scene, canvas and popup manager, and the builders take that
 * context. Caption, Translate, Icon, PictureButton and Closes add translated texts, pictures and
 * closing handlers to the kit's widgets. Two animation controllers are put together from small
 * tracks and registered by name, before the popups are built.
 */
#include "scenes/popups/RewardPopups.h"

#include "engine/animation/Controller.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/menus/PopupManager.h"
#include "game/menus/UIPopup.h"
#include "scenes/game/HudFind.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motions.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace scenes {
namespace rewards {
namespace {

constexpr float kPopSeconds = 0.2f;
// A picture button's picture at its largest, and the room between it and the caption.
constexpr float kPictureButtonIcon = 64;
constexpr float kPictureButtonGap = 12;
constexpr float kBeatSeconds = 0.9f;

// Turns a part on or off for a whole clip: a single stepped key at time 0, with 1 for active and 0
// for inactive.
engine::Track Switch(const std::string& part, bool on) {
    engine::Track track;
    track.part = part;
    track.property = engine::TrackProperty::Active;
    track.step = true;
    track.keys = {{0, on ? 1.f : 0.f}};
    return track;
}

engine::Clip MakeClip(const std::string& name, float length, bool loop,
                      std::vector<engine::Track> tracks) {
    engine::Clip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    clip.tracks = std::move(tracks);
    return clip;
}

// Takes `first` by value, so the caller's tracks are untouched and the copy is extended and
// returned.
std::vector<engine::Track> Joined(std::vector<engine::Track> first,
                                  const std::vector<engine::Track>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A victory cell: the check mark and the bright card show while it is the chosen one, popping
// in as it is chosen.
std::shared_ptr<engine::Controller> Choice() {
    auto rig = std::make_shared<engine::Controller>();
    rig->name = kChoiceMotion;
    // Both clips set both parts, so neither state depends on what the other left switched on.
    rig->clips["off"] = MakeClip("off", 1, true, {Switch("Check", false), Switch("Chosen", false)});
    // The check mark grows from 0.4 to 1.2 at 0.12 seconds and settles at 1 at 0.2. The clip
    // doesn't loop, so the pop plays once.
    rig->clips["on"] = MakeClip(
        "on", kPopSeconds, false,
        Joined(
            {Switch("Check", true), Switch("Chosen", true)},
            kit::ScaleTracks("Check", {{0, 0.4f}, {kPopSeconds * 0.6f, 1.2f}, {kPopSeconds, 1}})));
    rig->parameters["Active"] = engine::ParameterKind::Bool;
    rig->states = {{"off", "off", ""}, {"on", "on", ""}};
    rig->defaultState = "off";
    rig->transitions.push_back({"off", "on", {{"Active"}}});
    // Active is a bool, so a cell can go back and forth: setting it leads to "on", clearing it
    // back to "off".
    rig->transitions.push_back({"on", "off", {{"Active", engine::Condition::Test::Clear}}});
    return rig;
}

// A game-over bonus cell: waiting, next (glowing, its icon beating) or collected (ticked off).
// Collected is final, so the screen's steady refresh leaves a cell where it is.
std::shared_ptr<engine::Controller> BonusStep() {
    auto rig = std::make_shared<engine::Controller>();
    rig->name = kBonusMotion;
    rig->clips["idle"] = MakeClip("idle", 1, true, {Switch("Glow", false), Switch("Check", false)});
    // The icon swells to 1.12 at 0.45 seconds and is back at 1 at 0.9. First and last keys are
    // equal, so the loop has no jump.
    rig->clips["next"] = MakeClip(
        "next", kBeatSeconds, true,
        Joined(
            {Switch("Glow", true), Switch("Check", false)},
            kit::ScaleTracks("Icon", {{0, 1}, {kBeatSeconds * 0.5f, 1.12f}, {kBeatSeconds, 1}})));
    rig->clips["collected"] = MakeClip(
        "collected", kPopSeconds, false,
        Joined(
            {Switch("Glow", false), Switch("Check", true)},
            kit::ScaleTracks("Check", {{0, 0.4f}, {kPopSeconds * 0.6f, 1.2f}, {kPopSeconds, 1}})));
    rig->parameters["Active"] = engine::ParameterKind::Trigger;
    rig->parameters["Collected"] = engine::ParameterKind::Trigger;
    rig->states = {{"idle", "idle", ""}, {"next", "next", ""}, {"collected", "collected", ""}};
    rig->defaultState = "idle";
    // The "*" lets a cell be collected from any state, even straight from idle. Active, by
    // contrast, has a transition only out of idle, and nothing leads back to idle.
    rig->transitions.push_back({"*", "collected", {{"Collected"}}});
    rig->transitions.push_back({"idle", "next", {{"Active"}}});
    return rig;
}

}  // namespace

void RegisterRewardMotions() {
    engine::Controller::Register(kChoiceMotion, Choice());
    engine::Controller::Register(kBonusMotion, BonusStep());
}

// Makes the label first, in English, then puts a Translator with the key on the same object. Use
// it once per object, as each call adds both components.
engine::Text& Caption(engine::Object& object, const std::string& key, const std::string& english,
                      float size, engine::TextAlign align) {
    engine::Text& text = kit::Label(object, english, size, align);
    object.AddComponent<game::Translator>().textValue = key;
    return text;
}

// Looks for the child named "Label" and needs a Text on it. If either is missing the button is
// left alone without any error, so a renamed label simply stays untranslated.
void Translate(engine::Button& button, const std::string& key) {
    if (engine::Object* label = button.object().FindChild("Label"))
        if (label->GetComponent<engine::Text>())
            label->AddComponent<game::Translator>().textValue = key;
}

engine::Object& Icon(engine::Object& parent, const std::string& name, const std::string& icon,
                     glm::vec2 anchor, glm::vec2 size, glm::vec2 offset) {
    engine::Object& box = kit::Box(parent, name, anchor, size, {0.5f, 0.5f}, offset);
    kit::Picture(box, icon).preserveAspect = true;
    return box;
}

engine::Button& PictureButton(engine::Object& parent, const std::string& name, kit::Tone tone,
                              const std::string& icon, const std::string& key,
                              const std::string& english, glm::vec2 anchor, glm::vec2 size,
                              glm::vec2 pivot, glm::vec2 offset) {
    engine::Button& button = kit::Button(parent, name, tone, anchor, size, "", pivot, offset);
    // The picture takes 60% of the button's height but no more than 64: a height of 100 gives 60,
    // while 120 would give 72 and is cut to 64.
    const float side = std::min(size.y * 0.6f, kPictureButtonIcon);
    const float margin = size.y * 0.18f;
    // For a 300 by 100 button the side is 60 and the margin 18, so the picture spans 18 to 78. The
    // label is 300 - 60 - 36 - 12 = 192 wide and ends 18 from the right edge, so it starts at 90.
    // A button must be wider than these parts together, or no room is left for the caption.
    Icon(button.object(), "Icon", icon, {0, 0.5f}, {side, side}, {margin + side / 2, -3});
    // The caption starts a little clear of the picture, so the two never touch.
    engine::Object& label = kit::Box(button.object(), "Label", {1, 0.5f},
                                     {size.x - side - 2 * margin - kPictureButtonGap, size.y - 20},
                                     {1, 0.5f}, {-margin, -3});
    if (key.empty())
        kit::Label(label, english, size.y * 0.42f);
    else
        Caption(label, key, english, size.y * 0.42f);
    return button;
}

void Closes(engine::Button& button, game::UIPopup& popup) {
    // Adds to the button's handlers rather than replacing them, and keeps a reference, so the
    // popup must outlive the button.
    button.onClick.push_back([&popup] { popup.Close(); });
}

std::optional<Context> FindContext(engine::Scene& scene) {
    engine::Object* canvas = nullptr;
    // Only root objects are looked at, and the loop doesn't stop at a match, so the last root
    // named "Canvas" is used.
    for (engine::Object* root : scene.roots())
        if (root->name() == "Canvas") canvas = root;
    auto* popups = hud::FindInScene<game::PopupManager>(scene);
    if (!canvas || !popups) return std::nullopt;
    // The context holds references and owns nothing; it must not be kept beyond the life of the
    // scene, canvas or manager.
    return Context{scene, *canvas, *popups};
}

}  // namespace rewards

void BuildRewardPopups(engine::Scene& scene) {
    const std::optional<rewards::Context> found = rewards::FindContext(scene);
    if (!found) return;
    // Registered ahead of the builders so that the motion names already exist when cells ask for
    // them.
    rewards::RegisterRewardMotions();
    const rewards::Context& context = *found;
    // Later popups draw over earlier ones; the reward popup has a layer of its own above them all.
    rewards::BuildNewEnemies(context);
    rewards::BuildAutoMergeOffer(context);
    rewards::BuildVictoryMenu(context);
    rewards::BuildGameOver(context);
    rewards::BuildDeathModeOffer(context);
    rewards::BuildRewardPopup(context);
}

}  // namespace scenes
