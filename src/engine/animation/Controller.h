#pragma once

#include "engine/animation/Clip.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class ParameterKind { Trigger, Bool, Float };

/// One condition of a transition: a trigger or bool that must be set, a bool that must be clear
/// ("!name"), or a float compared with a value ("name>0.5", "name<0.5").
struct Condition {
    enum class Test { Set, Clear, Greater, Less };
    std::string parameter;
    Test test = Test::Set;
    float value = 0;
    int parameterIndex = -1;  // into Controller::parameterOrder, set when indexed
};

struct Transition {
    static constexpr int kAnyState = -1, kNoState = -2;
    std::string from;  // "*" for any state but the target
    std::string to;
    std::vector<Condition> conditions;
    // Into Controller::states, set when indexed: the first state of each name, kAnyState for
    // "*", kNoState for a name that no state has.
    int fromState = kNoState;
    int toState = kNoState;
};

struct AnimatorState {
    std::string name;
    std::string clip;
    std::string next;  // where a clip that does not loop goes when it ends, or ""
    float speed = 1;
};

/// One part of a rig: a sprite on a child object.
struct RigPart {
    std::string name;
    std::string parent;
    std::string sprite;
    std::vector<std::string> variants;
    float x = 0, y = 0;
    float pivotX = 0, pivotY = 0;  // in the sprite's own units from its top left
    int z = 0;
    std::string tint;
};

/// A rig as loaded from its file: the parts, the clips and the state machine that plays them.
/// Shared by every animator that uses it.
struct Controller {
    std::string name;
    float scale = 1;
    std::vector<RigPart> parts;
    std::map<std::string, Clip> clips;
    std::map<std::string, ParameterKind> parameters;
    std::vector<AnimatorState> states;
    std::vector<Transition> transitions;
    std::string defaultState;
    // Names resolved once, so that playing a clip compares no strings: every part a track
    // drives, and the parameters in a fixed order.
    std::vector<std::string> trackParts;
    std::vector<std::string> parameterOrder;
    bool indexed = false;

    /// Resolves the names of tracks and conditions to indices; done by Parse and Register.
    void Index();

    const AnimatorState* FindState(const std::string& state) const;
    const Clip* FindClip(const std::string& clip) const;

    /// Parses a rig document; throws std::runtime_error naming what is wrong.
    static Controller Parse(const std::string& name, const std::string& json);
    /// The rig "animations/<name>.rig.json", loaded once; null (and one error naming it) when it
    /// is missing or broken.
    static std::shared_ptr<const Controller> Load(const std::string& name);
    /// Reads and parses every rig of the animations folder on a thread of its own, so that their
    /// first loads find them made; a rig loaded before they are in is read as usual. Once a run
    /// for the same assets.
    static void ReadAhead();
    /// Adds or replaces a controller made in code (the interface's open and close motions).
    static void Register(const std::string& name, std::shared_ptr<const Controller> controller);
};

}  // namespace engine
