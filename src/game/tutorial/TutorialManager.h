#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class CanvasGroup;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class BuildingSlot;
class TutorialArrow;

/// Where a step's text box sits on the screen.
enum class Position { Top = 0, Bottom = 1 };

/// One numbered step of the tutorial: its text, where the text sits and what the arrow shows.
struct TutorialStep {
    int step = 0;
    std::string scene;
    std::string target;  // "" no arrow, "markers", "towers", or a path of object names
    std::string desc;    // translation key
    Position position = Position::Bottom;
    bool nextButton = false;
    bool autoContinue = false;

    TutorialStep(int step, std::string scene, Position position, std::string desc,
                 std::string target, bool autoContinue, bool nextButton);
};

/// The tutorial: a fixed table of steps shown one at a time in a text box with an arrow. Steps
/// 1, 2, 4, 5 and 6 lead a new player through the first game (build, workers, merge, start the
/// wave, upgrade the workers) while tutorial mode holds the field on rails; steps 7 and 8 are
/// single hints shown later. Each step is finished by the action it teaches calling `FinishStep`.
class TutorialManager final : public engine::Component {
public:
    static inline engine::Handle<TutorialManager> Instance;

    /// The text box of the later hints sits this much higher.
    static constexpr float kHintRaise = 300;
    /// The start-wave arrow sits this far below the top edge of the start button's container, on
    /// the button itself rather than on the wave number above it.
    static constexpr float StartWaveArrowMargin = -130;
    static constexpr std::string_view kStartContainer = "ButtonStartContainer";

    std::vector<TutorialStep> tutorialSteps;
    bool tutorialMode = false;
    int curStep = 0;
    bool towerChecked = false;
    float padding = 50;

    // Scene references.
    engine::Object* tutorialContainer = nullptr;
    engine::RectTransform* tutorialRect = nullptr;
    engine::Text* tutorialText = nullptr;
    engine::Object* tutorialArrow = nullptr;
    engine::Object* buttonNext = nullptr;
    engine::CanvasGroup* tutorialGroup = nullptr;  // fades the lesson while a popup covers it

    engine::Handle<engine::Object> tower1;
    engine::Handle<engine::Object> tower2;
    bool moveArrow = false;
    const TutorialStep* tutorialStep = nullptr;
    engine::Handle<engine::Object> target;
    float timeElapsed = 0;
    float lerpDuration = 0.75f;
    engine::RectTransform* tutorialContainerRect = nullptr;
    TutorialArrow* tutorialArrowComponent = nullptr;
    engine::Animator* tutorialArrowAnimator = nullptr;
    engine::RoutineHandle arrowFollowRoutine;
    engine::RoutineHandle startTutorialRoutine;
    int pendingStep = 0;

    /// Queues the first unfinished step of the first game.
    void CheckForNextTutorialStep(bool onStart, float duration);
    /// Queues the start-wave step when it is due.
    void CheckForStartWaveTutorialStep(float duration);
    void ShowTutorial(int step);
    /// Finishes the step on screen.
    void FinishStep();
    void HideTutorial();
    /// Picks, enables and points at a random free slot among the first nine; null when none.
    BuildingSlot* FindEmptyBuildingSlot();
    bool IsStartWaveTutorialActiveOrQueued() const;
    void DisableBuildingSlots();
    void EnableBuildingSlots();
    void UpdateText();

    /// The object at the end of a path of names, each found at any depth below the last.
    static engine::Object* FindTargetInScene(std::string_view path);
    static engine::Object* FindPathRecursive(engine::Object& current,
                                             const std::vector<std::string>& segments,
                                             std::size_t k);

    /// Whether a step is among the finished ones of the save.
    static bool IsDone(int step);

    int CreationOrder() const override { return -20; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    void BuildTable();
    const TutorialStep* FindStep(int step) const;
    void QueueTutorial(float timeToWait, int step);
    void PositionContainer(Position position);
    void StartArrowFollowLoop();
    void StopArrowFollowLoop();
    /// Puts the arrow over a point of the field or over a widget.
    void PlaceArrowAt(const engine::Object& on);
    /// Where on the screen the arrow points at a widget.
    static glm::vec2 GetArrowTargetScreenPosition(const engine::Object& on,
                                                  const engine::RectTransform& rect);
    void PlaceArrowAtWorld(glm::vec3 world);
    /// A popup over the field hides the lesson until it closes.
    void StepAsideForPopups();
    void SetCameraDrag(bool enabled);
    /// Whether the player can still do what the lesson on screen asks with what they have.
    bool StepCanBeDone() const;
    /// Lets a lesson that can no longer be done go, so that the first game never stalls.
    void CheckWayOn();

    engine::Routine StartTutorial(float timeToWait, int step);
    engine::Routine FollowArrow();
    engine::Routine StartMovingArrow();

    engine::RoutineHandle movingArrowRoutine;
};

}  // namespace game
