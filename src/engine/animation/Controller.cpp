/*
 * Reads rigs from JSON and hands them out as shared, constant controllers. Load asks the cache,
 * then what ReadAhead's background job has parsed, then the asset itself. Parse builds a
 * controller and Index turns the names of parts, states and parameters into the indices Animator
 * plays by. The cache has no lock; the background job fills a map of its own, which the loading
 * side takes over once the job is ready.
 */
#include "engine/animation/Controller.h"

#include "engine/core/Assets.h"
#include "engine/core/BackgroundJob.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

using Json = nlohmann::json;

std::map<std::string, std::shared_ptr<const Controller>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Controller>> cache;
    return cache;
}

constexpr std::string_view kRigEnding = ".rig.json";

// A rig read ahead: parsed, or why it could not be.
struct ReadRig {
    std::shared_ptr<const Controller> controller;
    std::string error;
};
using ReadRigs = std::map<std::string, ReadRig>;

// The rigs stay unset until a TakeReadAhead finds the job ready and moves its result here; from
// then on the job is not asked again.
struct ReadingAhead {
    std::filesystem::path root;  // the assets the rigs were read from
    BackgroundJob<ReadRigs> job;
    std::optional<ReadRigs> rigs;  // once the job is in
};

std::optional<ReadingAhead>& Ahead() {
    static std::optional<ReadingAhead> ahead;
    return ahead;
}

// Every rig of the folder, by name; runs on a thread of its own, and logs nothing.
ReadRigs ReadFolder(const std::filesystem::path& folder) {
    ReadRigs rigs;
    std::error_code failed;
    // With an error code, a folder that cannot be opened gives no entries instead of an exception
    // on the background thread.
    for (const auto& entry : std::filesystem::directory_iterator(folder, failed)) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with(kRigEnding)) continue;
        // The ending has 9 characters, so hero.rig.json, with 13, gives hero.
        const std::string name = file.substr(0, file.size() - kRigEnding.size());
        std::ifstream in(entry.path(), std::ios::binary);
        if (!in) continue;  // read again when it is loaded, which says why it cannot be
        std::ostringstream text;
        text << in.rdbuf();
        // The entry is made before parsing, so a broken rig is recorded too and its error reaches
        // Load, which logs it. The other rigs are still read.
        ReadRig& rig = rigs[name];
        try {
            rig.controller =
                std::make_shared<const Controller>(Controller::Parse(name, text.str()));
        } catch (const std::exception& error) {
            rig.error = error.what();
        }
    }
    return rigs;
}

// The rig as read ahead, when it was and the reading is done; taken out of what was read.
std::optional<ReadRig> TakeReadAhead(const std::string& name) {
    std::optional<ReadingAhead>& ahead = Ahead();
    // Rigs read under another asset root do not count.
    if (!ahead || ahead->root != Assets::Root()) return std::nullopt;
    if (!ahead->rigs) {
        // Does not wait: while the job runs, Load reads the file itself, and the cache then
        // answers before the job's copy is ever asked for.
        if (!ahead->job.Ready()) return std::nullopt;
        ahead->rigs = ahead->job.Take();
    }
    const auto found = ahead->rigs->find(name);
    if (found == ahead->rigs->end()) return std::nullopt;
    // Moved out first, as the erase destroys the entry.
    ReadRig rig = std::move(found->second);
    ahead->rigs->erase(found);
    return rig;
}

const std::map<std::string, TrackProperty> kProperties{
    {"x", TrackProperty::X},
    {"y", TrackProperty::Y},
    {"rotation", TrackProperty::Rotation},
    {"scaleX", TrackProperty::ScaleX},
    {"scaleY", TrackProperty::ScaleY},
    {"alpha", TrackProperty::Alpha},
    {"active", TrackProperty::Active},
    {"sprite", TrackProperty::Sprite},
};

// A member of the document, or an empty one; never a temporary, so it can be walked safely.
const Json& Member(const Json& json, const char* key) {
    // A null value has no elements, so callers can loop over an optional member without asking
    // whether it is there.
    static const Json empty;
    const auto found = json.find(key);
    return found == json.end() ? empty : *found;
}

// Takes the forms !aiming for Clear, speed>0.5 for Greater with 0.5, speed<2 for Less, and a bare
// jump, which keeps the default test. Text before the sign is the name as it stands, spaces
// included.
Condition ParseCondition(std::string text) {
    Condition condition;
    if (!text.empty() && text[0] == '!') {
        condition.test = Condition::Test::Clear;
        condition.parameter = text.substr(1);
        return condition;
    }
    for (const char op : {'>', '<'}) {
        const auto at = text.find(op);
        if (at == std::string::npos) continue;
        condition.test = op == '>' ? Condition::Test::Greater : Condition::Test::Less;
        condition.parameter = text.substr(0, at);
        // Text that is no number makes stof throw invalid_argument, which Parse turns into a
        // message of its own.
        condition.value = std::stof(text.substr(at + 1));
        return condition;
    }
    condition.parameter = std::move(text);
    return condition;
}

Clip ParseClip(const std::string& name, const Json& json) {
    Clip clip;
    clip.name = name;
    clip.length = json.value("length", 1.f);
    // Playback relies on this: normalizedTime divides by the length, and a looping clip of length
    // 0 would never use up a step.
    if (!(clip.length > 0)) throw std::runtime_error("clip " + name + " has no length");
    clip.loop = json.value("loop", false);
    for (const Json& t : Member(json, "tracks")) {
        Track track;
        track.part = t.value("part", "");
        const auto property = kProperties.find(t.at("property").get<std::string>());
        if (property == kProperties.end())
            throw std::runtime_error("clip " + name + " animates an unknown property");
        track.property = property->second;
        // On/off and picture tracks hold their keys whatever the file says, since there is nothing
        // to blend between two of them.
        track.step = t.value("step", false) || track.property == TrackProperty::Active ||
                     track.property == TrackProperty::Sprite;
        for (const Json& k : t.at("keys")) {
            Keyframe key;
            key.time = k.at(0).get<float>();
            // A string is a picture's name, so a key of 0.5 and "blink" sets the sprite and leaves
            // the value at 0.
            if (k.at(1).is_string())
                key.sprite = k.at(1).get<std::string>();
            else
                key.value = k.at(1).get<float>();
            track.keys.push_back(std::move(key));
        }
        // Sample and HeldKey search by time and need this order. Being stable, the sort keeps keys
        // of equal time as written, so two keys at 0.5 make a jump from the first value to the
        // second.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        clip.tracks.push_back(std::move(track));
    }
    for (const Json& e : Member(json, "events"))
        clip.events.push_back({e.at(0).get<float>(), e.at(1).get<std::string>()});
    // FireEvents walks the list from the front, so this order is the order in which the events of
    // one pass fire.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return clip;
}

}  // namespace

// Returns the first state of that name, or null. The pointer goes into the states vector and holds
// only while that is left unchanged.
const AnimatorState* Controller::FindState(const std::string& wanted) const {
    for (const AnimatorState& s : states)
        if (s.name == wanted) return &s;
    return nullptr;
}

const Clip* Controller::FindClip(const std::string& wanted) const {
    const auto found = clips.find(wanted);
    return found == clips.end() ? nullptr : &found->second;
}

// Clips are read before states and states before transitions, because each is checked against the
// ones already read. Index comes last, when all lists are complete. Errors of the JSON library are
// passed on as std::runtime_error with the same text.
Controller Controller::Parse(const std::string& name, const std::string& text) {
    Controller rig;
    rig.name = name;
    Json json;
    try {
        json = Json::parse(text);
        rig.scale = json.value("scale", 1.f);
        for (const Json& p : Member(json, "parts")) {
            RigPart part;
            part.name = p.at("name").get<std::string>();
            part.parent = p.value("parent", "");
            part.sprite = p.value("sprite", "");
            part.variants = p.value("variants", std::vector<std::string>{});
            part.x = p.value("x", 0.f);
            part.y = p.value("y", 0.f);
            if (p.contains("pivot")) {
                part.pivotX = p["pivot"].at(0).get<float>();
                part.pivotY = p["pivot"].at(1).get<float>();
            }
            part.z = p.value("z", 0);
            part.tint = p.value("tint", "");
            rig.parts.push_back(std::move(part));
        }
        for (const auto& [clipName, c] : Member(json, "clips").items())
            rig.clips.emplace(clipName, ParseClip(clipName, c));
        for (const auto& [parameter, kind] : Member(json, "parameters").items()) {
            const std::string k = kind.get<std::string>();
            // A kind other than trigger or bool counts as a float.
            rig.parameters[parameter] = k == "trigger" ? ParameterKind::Trigger
                                        : k == "bool"  ? ParameterKind::Bool
                                                       : ParameterKind::Float;
        }
        for (const auto& [stateName, s] : Member(json, "states").items()) {
            AnimatorState state;
            state.name = stateName;
            state.clip = s.value("clip", "");
            state.next = s.value("next", "");
            state.speed = s.value("speed", 1.f);
            if (!state.clip.empty() && !rig.clips.contains(state.clip))
                throw std::runtime_error("state " + stateName + " plays a missing clip");
            rig.states.push_back(std::move(state));
        }
        for (const Json& t : Member(json, "transitions")) {
            Transition transition;
            transition.from = t.value("from", "*");
            transition.to = t.at("to").get<std::string>();
            for (const Json& c : Member(t, "when"))
                transition.conditions.push_back(ParseCondition(c.get<std::string>()));
            // Only the target has to exist here; a source that names no state gets its index in
            // Index.
            if (!rig.FindState(transition.to))
                throw std::runtime_error("a transition leads to the missing state " +
                                         transition.to);
            rig.transitions.push_back(std::move(transition));
        }
        // The JSON library keeps an object's members sorted by name, so without a default the
        // first state is the alphabetically first: idle before walk, whatever the file's order.
        rig.defaultState = json.value("default", rig.states.empty() ? "" : rig.states[0].name);
        rig.Index();
    } catch (const Json::exception& error) {
        throw std::runtime_error(error.what());
    } catch (const std::invalid_argument&) {
        throw std::runtime_error("a condition compares with something that is not a number");
    }
    return rig;
}

std::shared_ptr<const Controller> Controller::Load(const std::string& name) {
    auto& cache = Cache();
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    std::shared_ptr<const Controller> loaded;
    const std::string path = "animations/" + name + ".rig.json";
    // A rig that was read ahead but is broken ends the search here as well: its error is logged
    // and the file is not read again.
    if (std::optional<ReadRig> read = TakeReadAhead(name)) {
        loaded = std::move(read->controller);
        if (!loaded) Log::Error("the rig {} is broken: {}", path, read->error);
    } else if (const auto text = Assets::ReadText(path)) {
        try {
            loaded = std::make_shared<const Controller>(Parse(name, *text));
        } catch (const std::exception& error) {
            Log::Error("the rig {} is broken: {}", path, error.what());
        }
    } else {
        Log::Error("the rig {} is missing", path);
    }
    // Failures are kept as null too, so a broken or missing rig is logged once and later calls get
    // null from the cache.
    cache[name] = loaded;
    return loaded;
}

void Controller::ReadAhead() {
    std::optional<ReadingAhead>& ahead = Ahead();
    const std::filesystem::path root = Assets::Root();
    // One reading per asset root: a repeat does nothing, even when its rigs have all been taken.
    // Another root replaces the earlier reading.
    if (ahead && ahead->root == root) return;
    // The folder is worked out on the calling thread and handed to the job by value, so the job
    // does not ask Assets for it.
    ahead.emplace(ReadingAhead{
        root, BackgroundJob([folder = Assets::Path("animations")] { return ReadFolder(folder); })});
}

void Controller::Index() {
    indexed = true;
    // Emptied first, so a controller that already has indices, such as a copy of one, can be
    // indexed again.
    trackParts.clear();
    parameterOrder.clear();
    for (const auto& [parameter, kind] : parameters) parameterOrder.push_back(parameter);
    for (auto& [clipName, clip] : clips)
        for (Track& track : clip.tracks) {
            // Each part is listed once, at its first use: tracks on arm, the animator's own object
            // and arm again give two entries and the indices 0, 1 and 0.
            auto found = std::find(trackParts.begin(), trackParts.end(), track.part);
            if (found == trackParts.end()) found = trackParts.insert(trackParts.end(), track.part);
            track.partIndex = static_cast<int>(found - trackParts.begin());
        }
    const auto stateIndex = [this](const std::string& state) {
        const AnimatorState* found = FindState(state);
        // A position in the vector stays right when the controller is copied, where a pointer
        // would still lead into the old one.
        return found ? static_cast<int>(found - states.data()) : Transition::kNoState;
    };
    for (Transition& transition : transitions) {
        transition.fromState =
            transition.from == "*" ? Transition::kAnyState : stateIndex(transition.from);
        transition.toState = stateIndex(transition.to);
        for (Condition& condition : transition.conditions) {
            const auto found =
                std::find(parameterOrder.begin(), parameterOrder.end(), condition.parameter);
            // Holds reads the value of such a parameter as 0.
            condition.parameterIndex = found == parameterOrder.end()
                                           ? -1
                                           : static_cast<int>(found - parameterOrder.begin());
        }
    }
}

// Works on a copy, as the controller passed in is constant and may be shared. An entry of the same
// name is replaced, while animators that play the earlier one keep it through their own pointer.
// Registering null makes Load return null for that name without logging an error.
void Controller::Register(const std::string& name, std::shared_ptr<const Controller> controller) {
    if (controller) {
        auto indexed = std::make_shared<Controller>(*controller);
        indexed->Index();
        controller = std::move(indexed);
    }
    Cache()[name] = std::move(controller);
}

}  // namespace engine
