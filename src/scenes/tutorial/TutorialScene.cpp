#include "scenes/tutorial/TutorialScene.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Controller.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "game/hud/UIMainHud.h"
#include "game/tutorial/ButtonStartWave.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/WallHealth.h"
#include "scenes/kit/Kit.h"
#include "scenes/popups/QuestMenuScene.h"
#include "scenes/popups/RewardPopups.h"

#include <array>
#include <memory>
#include <string_view>

namespace scenes {
namespace {

constexpr const char* kArrowMotion = "ui_tutorial_arrow";
constexpr glm::vec2 kArrowSize{110, 130};
constexpr float kBobSeconds = 0.8f;
constexpr float kBobHeight = 18;
// The box lies over the bottom bar, under the wall's bar and clear of the bottom bar's first
// button, at which a lesson points. The later hints raise it by a fixed height: from here that
// sets it above the start button and the wave number over it.
constexpr glm::vec2 kBoxSize{450, 96};
constexpr float kBoxPadding = 60;
constexpr float kBoxShift = 118;
constexpr float kWallBarTargetInset = 16;  // from the bar's right end

// The arrow comes down onto its target from above, unless that would hide what the lesson is
// about: the start button's words and the wave number over it, or, for the wall's bar, the start
// button just above the bar.
struct Approach {
    std::string_view target;
    float degrees;  // the arrow's turn from pointing down, counter-clockwise
};
constexpr std::array kApproaches{Approach{"ButtonStartContainer", 180},
                                 Approach{"TutorialTarget", -45}};

// Turns the arrow to its target's approach, and rings only a target out on the field: on a
// button the ring would lie over its words.
class ArrowAim final : public engine::Component {
public:
    engine::Object* ring = nullptr;

protected:
    void LateUpdate() override {
        const auto* arrow = object().GetComponent<game::TutorialArrow>();
        const engine::Object* target = arrow ? arrow->target.get() : nullptr;
        float degrees = 0;
        for (const Approach& approach : kApproaches)
            if (target && target->name() == approach.target) degrees = approach.degrees;
        if (object().localRotation() != degrees) object().SetLocalRotation(degrees);
        const bool onField = target && !target->GetComponent<engine::RectTransform>();
        if (ring && ring->activeSelf() != onField) ring->SetActive(onField);
    }
};

engine::Track Bob() {
    engine::Track track;
    track.part = "TutorialArrow";
    track.property = engine::TrackProperty::Y;
    track.keys = {{0, 0}, {kBobSeconds * 0.5f, -kBobHeight}, {kBobSeconds, 0}};
    return track;
}

// The arrow bobs over its target in a loop; the merge hint freezes it and restarts the loop.
void RegisterArrowMotion() {
    auto rig = std::make_shared<engine::Controller>();
    rig->name = kArrowMotion;
    engine::Clip loop;
    loop.name = "Loop";
    loop.length = kBobSeconds;
    loop.loop = true;
    loop.tracks.push_back(Bob());
    rig->clips["Loop"] = loop;
    rig->states = {{"Loop", "Loop", ""}};
    rig->defaultState = "Loop";
    engine::Controller::Register(kArrowMotion, rig);
}

// The arrow: its object sits on the point it shows; the picture beside it points at it.
engine::Object& BuildArrow(engine::Object& layer) {
    engine::Object& arrow = kit::Box(layer, "Arrow", {0.5f, 0.5f}, {10, 10});
    arrow.AddComponent<game::TutorialArrow>();
    engine::Object& ring = kit::Box(arrow, "Ring", {0.5f, 0.5f}, {90, 90});
    kit::Picture(ring, "ui/tutorial/ring").color.a = 153;
    // The tip of the picture is 6 units above its bottom edge.
    engine::Object& picture =
        kit::Box(arrow, "TutorialArrow", {0.5f, 0.5f}, kArrowSize, {0.5f, 1}, {0, 6});
    kit::Picture(picture, "ui/tutorial/arrow");
    kit::Animate(arrow, kArrowMotion);
    arrow.AddComponent<ArrowAim>().ring = &ring;
    return arrow;
}

// The words fill the box beside the hand; the next button hangs from the box's lower right
// corner, below them.
void BuildTextBox(engine::Object& layer, game::TutorialManager& tutorial) {
    engine::Object& container = kit::Panel(layer, "TutorialContainer", {0.5f, 1}, kBoxSize, true,
                                           {0.5f, 0.5f}, {kBoxShift, 0});
    engine::Object& hand = kit::Box(container, "Hand", {0, 0.5f}, {56, 72}, {0, 0.5f}, {10, -4});
    kit::Picture(hand, "ui/tutorial/hand").preserveAspect = true;
    engine::Object& words = kit::Box(container, "Text", {0, 0}, {364, 66}, {0, 0}, {72, 6});
    engine::Text& text = kit::Label(words, "", 27, engine::TextAlign::Center, kit::kInk, 0);
    text.style.wrap = true;
    engine::Button& next = kit::Button(container, "ButtonNext", kit::Tone::Green, {1, 1}, {180, 56},
                                       "Next", {1, 0}, {-16, -20});
    rewards::Translate(next, "tut.next");
    next.onClick.push_back([&tutorial] { tutorial.FinishStep(); });

    tutorial.padding = kBoxPadding;
    tutorial.tutorialContainer = &container;
    tutorial.tutorialRect = container.GetComponent<engine::RectTransform>();
    tutorial.tutorialText = &text;
    tutorial.buttonNext = &next.object();
}

// The start button asks for the start-wave lesson as it comes up; the wall's bar brings up its
// own hint.
void HookHud(engine::Object& canvas) {
    if (engine::Object* start = canvas.Find("ButtonStartContainer/ButtonStartWave"))
        start->AddComponent<game::ButtonStartWave>();
    engine::Object* wall = canvas.Find("WallHealth");
    if (!wall) return;
    wall->AddComponent<game::WallHealth>();
    // The wall's hint points at the bar's right end, from beside the start button.
    if (engine::Object* target = wall->FindChild("TutorialTarget")) {
        auto* rect = target->GetComponent<engine::RectTransform>();
        rect->SetAnchors({1, 0.5f});
        rect->anchoredPosition = {-kWallBarTargetInset, 0};
    }
    // The wall's hint points at this bar and asks for the wall's upgrade: the bar opens it.
    if (auto* hud = canvas.GetComponent<game::UIMainHud>()) {
        auto& opens = kit::Pressable(*wall);
        opens.onClick.push_back([hud] { hud->OpenWallUpgrade(); });
    }
}

}  // namespace

void BuildTutorial(engine::Scene& scene) {
    engine::Object* canvas = scene.Find("Canvas");
    if (!canvas) return;
    BuildQuestMenu(scene, *canvas);
    RegisterArrowMotion();
    HookHud(*canvas);

    // Above every popup; it stops no press of its own, so the field and the HUD stay usable.
    engine::Object& layer = kit::Fill(*canvas, "Tutorial");
    layer.AddComponent<engine::Canvas>().sortOrder = kit::kTutorialCanvasOrder;
    auto& tutorial = layer.AddComponent<game::TutorialManager>();
    tutorial.tutorialGroup = &layer.AddComponent<engine::CanvasGroup>();
    // The arrow lies under the box, so one that comes up from below seems to rise out of it.
    tutorial.tutorialArrow = &BuildArrow(layer);
    BuildTextBox(layer, tutorial);
}

}  // namespace scenes
