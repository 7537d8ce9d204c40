/*
 * Builds the intro: a logo, three story pictures, a skip button and the terms of use in a popup.
 * One looping-free timeline, made by Story from kPanels, drives the pictures by switching and
 * scaling objects by name, so the names in the clip and in the scene must agree. Its last step
 * activates the End object, whose IntroEnd holds the IntroController; the skip button calls the
 * same controller directly. BuildIntroScene registers the motions before it builds the objects
 * that play them.
 */
#include "scenes/intro/IntroScene.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Controller.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/data/Translator.h"
#include "game/menus/IntroController.h"
#include "game/menus/IntroEnd.h"
#include "game/menus/UIPopupLegal.h"
#include "scenes/intro/LinkStyle.h"
#include "scenes/kit/Kit.h"
#include "scenes/loading/LoadingScreenScene.h"
#include "scenes/popups/RewardPopups.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace scenes {
namespace {

constexpr const char* kStoryMotion = "intro_story";
constexpr float kPanelSeconds = 3.2f;
constexpr float kPopSeconds = 0.35f;
constexpr float kLeaveSeconds = 0.2f;
constexpr float kLastPause = 0.6f;  // after the last picture, before the battle
// The opening blue, darkened to read on paper.
constexpr engine::Color kLinkColour = engine::Color::Rgb(0x2270c4);

// The name is both the object that BuildPanel creates and the part that the tracks of Story move,
// so each must be unique. The key and the English words go to the caption together.
struct Panel {
    const char* name;
    std::array<const char*, 2> icons;
    const char* key;
    const char* english;
};
// The clip's length, its tracks and the objects all come from this list, in this order: one more
// panel makes the intro 3.2 seconds longer and needs no other change.
constexpr std::array kPanels{
    Panel{"Panel1",
          {"icons/zombie", "icons/zombie_nuke"},
          "intro.story_1",
          "The dead have come to town."},
    Panel{"Panel2",
          {"icons/upgrade_workers", "icons/coins_pile"},
          "intro.story_2",
          "Your workers turn scrap into towers."},
    Panel{"Panel3",
          {"icons/hud_towers", "icons/wall_hp"},
          "intro.story_3",
          "Hold the wall until morning!"},
};

// A track that switches an object on or off. With step set, a value holds until the next key
// instead of blending, as being active has nothing in between.
engine::Track Step(const std::string& part, std::vector<engine::Keyframe> keys) {
    engine::Track track;
    track.part = part;
    track.property = engine::TrackProperty::Active;
    track.step = true;
    track.keys = std::move(keys);
    return track;
}

// Each picture pops in, holds and shrinks away; the end object shows when the last has gone.
std::shared_ptr<engine::Controller> Story() {
    auto rig = std::make_shared<engine::Controller>();
    rig->name = kStoryMotion;
    engine::Clip clip;
    clip.name = "story";
    // Three panels give 3 * 3.2 + 0.6 = 10.2 seconds.
    clip.length = kPanelSeconds * static_cast<float>(kPanels.size()) + kLastPause;
    float start = 0;
    for (const Panel& panel : kPanels) {
        const float end = start + kPanelSeconds;
        // Off from the clip's start, on at the panel's own start, off at its end. Panel2 is on
        // from 3.2 to 6.4, and Panel3 takes over at that same moment. For Panel1 the first two
        // keys both lie at 0, with the one that turns it on listed last.
        clip.tracks.push_back(Step(panel.name, {{0, 0}, {start, 1}, {end, 0}}));
        // For Panel2 this means 0.7 at 3.2, a slight overshoot to 1.06 at about 3.43, full size
        // from 3.55 to 6.2, then down to 0.6 at 6.4. The pop and the leave together must stay
        // shorter than kPanelSeconds, or the keys fall out of order.
        const std::vector<engine::Keyframe> scale{{start, 0.7f},
                                                  {start + kPopSeconds * 0.65f, 1.06f},
                                                  {start + kPopSeconds, 1},
                                                  {end - kLeaveSeconds, 1},
                                                  {end, 0.6f}};
        // Both axes get the same keys, so the picture keeps its proportions.
        for (const auto axis : {engine::TrackProperty::ScaleX, engine::TrackProperty::ScaleY}) {
            engine::Track track;
            track.part = panel.name;
            track.property = axis;
            track.keys = scale;
            clip.tracks.push_back(std::move(track));
        }
        start = end;
    }
    // The key lies on the clip's very last moment, 10.2, which leaves kLastPause between the last
    // picture and the end.
    clip.tracks.push_back(Step("End", {{0, 0}, {clip.length, 1}}));
    rig->clips["story"] = std::move(clip);
    rig->states = {{"story", "story", ""}};
    rig->defaultState = "story";
    return rig;
}

// Builds one picture of the story: a glow, two icons and the caption at its foot. It starts
// inactive, since its Active track decides when it shows.
void BuildPanel(engine::Object& story, const Panel& panel) {
    engine::Object& root = kit::Box(story, panel.name, {0.5f, 0.56f}, {640, 720});
    engine::Object& glow = kit::Box(root, "Glow", {0.5f, 0.4f}, {620, 620});
    kit::Picture(glow, "ui/glow").alpha = 0.5f;
    rewards::Icon(root, "Picture", panel.icons[0], {0.5f, 0.4f}, {300, 300}, {-60, 0});
    rewards::Icon(root, "Beside", panel.icons[1], {0.5f, 0.4f}, {180, 180}, {130, 80});
    engine::Object& caption = kit::Box(root, "Caption", {0.5f, 1}, {600, 150}, {0.5f, 1});
    rewards::Caption(caption, panel.key, panel.english, 46).style.wrap = true;
    root.SetActive(false);
}

// The terms of use, whose links open in the browser.
void BuildLegalPopup(engine::Object& canvas, engine::Button& opener) {
    // The popup is wired from both sides: the opener given by the caller shows it, while its close
    // and accept buttons act on the same UIPopupLegal.
    const kit::PopupFrame frame =
        kit::MakePopupFrame(canvas, "PopupLegal", "Terms of Use", {620, 660});
    auto& legal = frame.root.AddComponent<game::UIPopupLegal>();
    frame.title.object().AddComponent<game::Translator>().textValue = "legal.title";
    rewards::Closes(frame.close, legal);

    rewards::Icon(frame.content, "Icon", "icons/info", {0.5f, 0}, {120, 120}, {0, 70});
    engine::Object& text =
        kit::Box(frame.content, "TextLegal", {0.5f, 0}, {520, 220}, {0.5f, 0}, {0, 150});
    legal.textLegal = &kit::Label(text, "", 32, engine::TextAlign::Center, kit::kInk, 0);
    legal.textLegal->style.wrap = true;
    legal.textLegal->onLinkClicked.push_back(
        [](const std::string& link) { game::UIPopupLegal::OpenLink(link); });
    // A child that fills the text's box, as LinkStyle draws its underlines in the text's
    // coordinates. It takes no presses, so they still reach the links below.
    auto& links = kit::Fill(text, "Links").AddComponent<LinkStyle>();
    links.text = legal.textLegal;
    links.color = kLinkColour;

    engine::Button& accept = kit::Button(frame.content, "ButtonAccept", kit::Tone::Green, {0.5f, 1},
                                         {300, 100}, "Accept", {0.5f, 1}, {0, -6});
    rewards::Translate(accept, "legal.accept");
    accept.onClick.push_back([&legal] { legal.Accept(); });
    opener.onClick.push_back([&legal] { legal.Show(); });
}

}  // namespace

void BuildIntroScene(engine::Scene& scene) {
    scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
    BuildRunManagers(scene);
    kit::RegisterMotions();
    // Registered under the name that kit::Animate is given for the story further down, so it has
    // to come first.
    engine::Controller::Register(kStoryMotion, Story());

    engine::Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    auto& intro = canvas.AddComponent<game::IntroController>();

    // The logo and the buttons hang from the canvas and not from Story, so they stay in place
    // while the pictures change.
    engine::Object& logo = kit::Box(canvas, "Logo", {0.5f, 0}, {380, 250}, {0.5f, 0}, {0, 110});
    kit::Picture(logo, "logo/logo").preserveAspect = true;

    engine::Object& story = kit::Fill(canvas, "Story");
    for (const Panel& panel : kPanels) BuildPanel(story, panel);
    engine::Object& end = kit::Box(story, "End", {0.5f, 0.5f}, {10, 10});
    // Must start inactive: the clip turns it on at its end, and that is the signal that the story
    // is over.
    end.AddComponent<game::IntroEnd>().introController = &intro;
    end.SetActive(false);
    kit::Animate(story, kStoryMotion);

    engine::Button& skip = kit::Button(canvas, "ButtonSkip", kit::Tone::Blue, {1, 0}, {200, 84},
                                       "Skip", {1, 0}, {-20, 24});
    rewards::Translate(skip, "intro.skip");
    skip.onClick.push_back([&intro] { intro.SkipMap(); });

    engine::Button& terms = kit::Button(canvas, "ButtonTerms", kit::Tone::Blue, {0.5f, 1},
                                        {280, 80}, "Terms of Use", {0.5f, 1}, {0, -36});
    rewards::Translate(terms, "intro.terms");
    // Comes last because it adds a second job to the finished terms button: opening the popup.
    BuildLegalPopup(canvas, terms);
}

}  // namespace scenes
