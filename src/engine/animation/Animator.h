#pragma once

#include "engine/animation/Controller.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

/// Implemented by whatever draws a rig part, so that clips can fade it and swap its picture.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void SetAnimatedAlpha(float alpha) = 0;
    virtual void SetAnimatedSprite(const std::string& sprite) = 0;
};

/// Plays the states of a controller on the parts below its object: parameters (triggers, bools,
/// floats) choose transitions, clips move the parts, and events call `OnAnimationEvent` on the
/// components of the animator's object. No event is skipped, however long the step. An inactive
/// animator ignores parameters; deactivation resets them and the state unless told to keep them.
class Animator final : public Component {
public:
    void SetController(std::shared_ptr<const Controller> controller);
    const Controller* controller() const { return rig.get(); }

    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);

    /// Jumps to a state at a point of its clip (0 to 1).
    void Play(const std::string& state, float normalizedTime = 0);
    /// Back to the defaults: parameters cleared, the default state from its start, parts at rest.
    void Rebind();
    /// Moves on by this many seconds (0 applies the pose and any due transition).
    void Advance(float seconds);

    const std::string& currentState() const;
    float normalizedTime() const;

    float speed = 1;
    bool useRealTime = false;
    bool keepStateOnDisable = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        std::string name;
        ParameterKind kind;
        float value = 0;
    };
    struct Part {
        Object* object = nullptr;
        Animatable* drawing = nullptr;
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
        bool active = true;
        bool root = false;  // the animator's own object
    };

    static void FetchAhead(const std::vector<Animator*>& all, std::size_t at);
    Parameter* FindParameter(const std::string& name);
    void Assign(Parameter& parameter, float value);
    const Parameter* FindParameter(const std::string& name) const;
    void Bind();
    void Enter(const AnimatorState* state, float time);
    bool TakeTransition();
    bool Holds(const Condition& condition) const;
    void FireEvents(float from, float to);
    void ApplyPose();
    void RestPose();

    std::shared_ptr<const Controller> rig;
    std::vector<Parameter> parameters;
    std::vector<Part> parts;  // by Controller::trackParts
    const AnimatorState* state = nullptr;
    const Clip* clip = nullptr;
    float time = 0;
    bool bound = false;
    // No transition held at the latest look and neither the parameters nor the state changed.
    bool settled = false;
};

}  // namespace engine
