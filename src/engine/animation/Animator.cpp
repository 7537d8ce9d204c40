/*
 * Plays a controller's states on the objects below the animator's own. Enabled animators sit in
 * one shared list that a single world system steps through Advance, which takes a due transition,
 * walks the clip forward while firing events, and writes the pose. Bind finds the objects and
 * records their rest values; clips overwrite these, and RestPose puts them back when a state is
 * left. Setters clear settled when a value changes, which makes the next Advance look at the
 * transitions again.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Every enabled animator, in the order it was enabled; stepped in the frame's animation phase.
struct AnimatorList {
    std::vector<Animator*> animators;
    // The world generation whose system steps this list. When it differs, the pointers are dropped
    // and the system is added anew.
    std::uint64_t installedIn = 0;
};

AnimatorList& Enabled() {
    static AnimatorList list;
    return list;
}

// A clip shorter than this, or a step that would pass a looping clip more often than this,
// would spin; such steps are cut short.
constexpr int kMaxPassesPerStep = 256;
// How many animators ahead of the one stepped its parts are fetched (and twice as far, the
// animator itself).
constexpr std::size_t kFetchAhead = 4;

}  // namespace

// Parameters are copied in parameterOrder, so a condition's parameterIndex points straight into
// them. Bind comes before Rebind, which enters the default state and so poses the bound parts. A
// null controller leaves no parts, parameters or state.
void Animator::SetController(std::shared_ptr<const Controller> controller) {
    if (controller && !controller->indexed) {
        // Made in code and never registered: resolve its names on a copy of our own.
        auto indexed = std::make_shared<Controller>(*controller);
        indexed->Index();
        controller = std::move(indexed);
    }
    rig = std::move(controller);
    bound = false;
    parameters.clear();
    if (rig)
        for (const std::string& name : rig->parameterOrder)
            parameters.push_back({name, rig->parameters.at(name), 0});
    Bind();
    Rebind();
}

void Animator::OnCreate() {
    if (!bound) Bind();
}

void Animator::OnEnable() {
    AnimatorList& list = Enabled();
    if (list.installedIn != World::Get().Generation()) {
        list.installedIn = World::Get().Generation();
        list.animators.clear();
        World::Get().AddSystem(World::Phase::Animation, [] {
            // Animators enabled during the pass move from the next frame on; those disabled
            // leave a null behind.
            auto& all = Enabled().animators;
            // An event handler may enable an animator and make the vector move its storage, so the
            // pass goes by index up to a fixed count; an iterator would dangle.
            const std::size_t count = all.size();
            for (std::size_t i = 0; i < count; ++i) {
                FetchAhead(all, i);
                if (Animator* animator = all[i])
                    animator->Advance(animator->useRealTime ? Time::unscaledDeltaTime()
                                                            : Time::deltaTime());
            }
            std::erase(all, nullptr);
        });
    }
    list.animators.push_back(this);
}

void Animator::FetchAhead(const std::vector<Animator*>& all, std::size_t at) {
    // A crowd's animators, their parts and the parts' objects no longer fit the caches; asking
    // for them a few animators early lets the waits for memory overlap.
    if (at + 2 * kFetchAhead < all.size() && all[at + 2 * kFetchAhead])
        __builtin_prefetch(all[at + 2 * kFetchAhead]);
    if (at + kFetchAhead >= all.size() || !all[at + kFetchAhead]) return;
    const Animator& next = *all[at + kFetchAhead];
    __builtin_prefetch(next.parts.data());
    __builtin_prefetch(next.parameters.data());
}

void Animator::OnDisable() {
    auto& all = Enabled().animators;
    // Nulled rather than erased, so that a handler disabling animators in mid-pass does not shift
    // the ones still to be stepped.
    std::replace(all.begin(), all.end(), this, static_cast<Animator*>(nullptr));
    // Rebind also enters the default state, so the parts are left in the first pose of its clip.
    if (!keepStateOnDisable) Rebind();
}

Animator::Parameter* Animator::FindParameter(const std::string& name) {
    for (Parameter& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::FindParameter(const std::string& name) const {
    return const_cast<Animator*>(this)->FindParameter(name);
}

void Animator::Assign(Parameter& parameter, float value) {
    // Setting the same value every frame leaves settled alone and does not bring the transition
    // search back.
    if (parameter.value == value) return;
    parameter.value = value;
    settled = false;
}

void Animator::SetTrigger(const std::string& name) {
    if (!isActiveAndEnabled()) return;
    // The trigger stays at 1 until a transition that tests it is taken or Rebind clears it. A name
    // the controller lacks is ignored.
    if (Parameter* p = FindParameter(name)) Assign(*p, 1);
}

void Animator::SetBool(const std::string& name, bool value) {
    if (!isActiveAndEnabled()) return;
    if (Parameter* p = FindParameter(name)) Assign(*p, value ? 1.f : 0.f);
}

bool Animator::GetBool(const std::string& name) const {
    const Parameter* p = FindParameter(name);
    return p && p->value != 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (!isActiveAndEnabled()) return;
    if (Parameter* p = FindParameter(name)) Assign(*p, value);
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return state ? state->name : none;
}

float Animator::normalizedTime() const {
    // 0.5 s into a 2 s clip gives 0.25.
    return clip ? time / clip->length : 0;
}

// --- binding and pose -------------------------------------------------------------------------

void Animator::Bind() {
    parts.clear();
    if (!rig) return;
    // One part per entry, in this order and even when no object is found, because a track's
    // partIndex is used on both lists.
    for (const std::string& name : rig->trackParts) {
        Object* target = &object();
        if (!name.empty()) {
            // The part is the nearest descendant of that name.
            std::vector<Object*> queue{&object()};
            target = nullptr;
            // Searches row by row: of two descendants with the name the one at the lesser depth
            // wins, and at equal depth the one met first.
            for (std::size_t i = 0; i < queue.size() && !target; ++i)
                for (Object* child : queue[i]->children()) {
                    if (child->name() == name) {
                        target = child;
                        break;
                    }
                    queue.push_back(child);
                }
        }
        Part part;
        part.object = target;
        part.root = name.empty();
        if (target) {
            part.drawing = target->GetComponent<Animatable>();
            // The transform at the moment of binding is the rest pose that RestPose returns to.
            part.x = target->localPosition().x;
            part.y = target->localPosition().y;
            part.rotation = target->localRotation();
            part.scaleX = target->localScale().x;
            part.scaleY = target->localScale().y;
            part.active = target->activeSelf();
        }
        parts.push_back(part);
    }
    bound = true;
}

void Animator::RestPose() {
    for (Part& part : parts) {
        if (!part.object) continue;
        // No track drives z, so the object's present depth is kept rather than restored.
        const float z = part.object->localPosition().z;
        part.object->SetLocalPosition({part.x, part.y, z});
        part.object->SetLocalRotation(part.rotation);
        part.object->SetLocalScale({part.scaleX, part.scaleY});
        if (!part.root) part.object->SetActive(part.active);
        if (part.drawing) part.drawing->SetAnimatedAlpha(1);
    }
}

void Animator::ApplyPose() {
    if (!clip) return;
    // All parts at once rather than one wait for memory after another.
    for (const Part& part : parts)
        if (part.object) part.object->FetchTransform();
    for (const Track& track : clip->tracks) {
        if (track.partIndex < 0 || track.partIndex >= static_cast<int>(parts.size())) continue;
        Part* part = &parts[track.partIndex];
        if (!part->object) continue;
        Object& target = *part->object;
        // Read again for each track, so an X and a Y track on one part add up instead of the
        // second undoing the first.
        const glm::vec3 p = target.localPosition();
        switch (track.property) {
            case TrackProperty::X:
                target.SetLocalPosition({track.Sample(time), p.y, p.z});
                break;
            case TrackProperty::Y:
                target.SetLocalPosition({p.x, track.Sample(time), p.z});
                break;
            case TrackProperty::Rotation:
                target.SetLocalRotation(track.Sample(time));
                break;
            case TrackProperty::ScaleX:
                target.SetLocalScale({track.Sample(time), target.localScale().y});
                break;
            case TrackProperty::ScaleY:
                target.SetLocalScale({target.localScale().x, track.Sample(time)});
                break;
            case TrackProperty::Alpha:
                if (part->drawing) part->drawing->SetAnimatedAlpha(track.Sample(time));
                break;
            case TrackProperty::Active:
                // The animator's own object is left alone: switched off by its own clip, it would
                // have no running animator to switch it on again.
                if (!part->root) target.SetActive(track.HeldKey(time).value != 0);
                break;
            case TrackProperty::Sprite:
                if (part->drawing) part->drawing->SetAnimatedSprite(track.HeldKey(time).sprite);
                break;
        }
    }
}

// --- states -----------------------------------------------------------------------------------

void Animator::Rebind() {
    for (Parameter& p : parameters) p.value = 0;
    settled = false;
    RestPose();
    // Cleared before Enter, which would otherwise put the parts to rest a second time.
    state = nullptr;
    clip = nullptr;
    time = 0;
    // A default that names no state leaves state and clip null, and Advance then returns at once.
    if (rig) Enter(rig->FindState(rig->defaultState), 0);
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    if (!rig) return;
    const AnimatorState* target = rig->FindState(stateName);
    if (!target) return;
    Enter(target, 0);
    // Enter has posed the clip's start; now 0.25 of a 2 s clip moves it to 0.5 s. Events in the
    // part jumped over do not fire.
    if (clip) time = std::clamp(normalizedTime, 0.f, 1.f) * clip->length;
    ApplyPose();
}

void Animator::Enter(const AnimatorState* next, float at) {
    // Without this, values that the old clip drove and the new one has no track for would linger.
    if (state) RestPose();
    state = next;
    settled = false;
    // A state may have no clip. Advance then plays nothing, and only a transition leads out of it.
    clip = next ? rig->FindClip(next->clip) : nullptr;
    time = at;
    ApplyPose();
}

bool Animator::Holds(const Condition& condition) const {
    // A parameter the controller lacks has index -1 and reads as 0, so Clear holds for it and Set
    // does not.
    const Parameter* p = condition.parameterIndex >= 0 &&
                                 condition.parameterIndex < static_cast<int>(parameters.size())
                             ? &parameters[condition.parameterIndex]
                             : nullptr;
    const float value = p ? p->value : 0;
    switch (condition.test) {
        case Condition::Test::Set:
            return value != 0;
        case Condition::Test::Clear:
            return value == 0;
        case Condition::Test::Greater:
            return value > condition.value;
        case Condition::Test::Less:
            return value < condition.value;
    }
    return false;
}

bool Animator::TakeTransition() {
    // Conditions read nothing but the parameters and the state: while neither changed since
    // none held, none holds.
    if (!rig || settled) return false;
    // States are compared by index: the current one always came from FindState, so it is the
    // first of its name, as the indices are.
    const int here = state ? static_cast<int>(state - rig->states.data()) : Transition::kNoState;
    for (const Transition& transition : rig->transitions) {
        // An any-state transition does not fit while its target is already the current state, or a
        // bool that stays set would restart that state at each look.
        const bool fromHere = transition.fromState == Transition::kAnyState
                                  ? here != transition.toState || here == Transition::kNoState
                                  : here >= 0 && here == transition.fromState;
        if (!fromHere) continue;
        if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                         [this](const Condition& c) { return Holds(c); }))
            continue;
        // Taking the transition uses up the triggers it tests; bools, floats and other triggers
        // keep their values. The plain write is enough, since Enter clears settled.
        for (const Condition& c : transition.conditions)
            if (c.parameterIndex >= 0 && c.parameterIndex < static_cast<int>(parameters.size()) &&
                parameters[c.parameterIndex].kind == ParameterKind::Trigger)
                parameters[c.parameterIndex].value = 0;
        Enter(rig->FindState(transition.to), 0);
        return true;
    }
    settled = true;
    return false;
}

void Animator::FireEvents(float from, float to) {
    for (const ClipEvent& event : clip->events) {
        // The start belongs to the range and the end does not, so an event on the border of two
        // steps fires once, in the later one.
        if (event.time < from || event.time >= to) continue;
        for (const auto& component : object().AllComponents()) {
            component->OnAnimationEvent(event.name);
            // A handler may have switched this animator off; the remaining events are then
            // dropped.
            if (!isActiveAndEnabled()) return;
        }
    }
}

void Animator::Advance(float seconds) {
    if (!rig || !state) return;
    TakeTransition();
    // A negative speed counts as 0: the clip stands still, but a due transition has been taken and
    // the pose is still written.
    float left = std::max(0.f, seconds * speed * (state ? state->speed : 1));
    if (left == 0) {
        ApplyPose();
        return;
    }
    // Each pass reaches the clip's end or uses up the step. On a looping 0.3 s clip at its start,
    // 0.7 s takes three passes, leaving 0.4, then 0.1, then stopping at 0.1, with the events of
    // each pass fired.
    for (int pass = 0; pass < kMaxPassesPerStep && clip && left > 0; ++pass) {
        // Without this stop an event at the very end of a held clip would fire again on every
        // step.
        if (!clip->loop && state->next.empty() && time >= clip->length) break;  // held at its end
        const float end = time + left;
        if (end < clip->length) {
            FireEvents(time, end);
            time = end;
            left = 0;
            break;
        }
        // The clip ends inside this step: its remaining events fire, then it loops, moves on
        // to its next state or holds its last frame.
        FireEvents(time, clip->length + 1e-6f);
        // The small margin above is for an event set exactly at the clip's length, which the open
        // end of the range would leave out. Its handler may also have switched the animator off,
        // and then nothing more is played.
        if (!isActiveAndEnabled() || !state) return;
        // What passes the end is carried over: 0.3 s from 0.9 in a 1 s clip leaves 0.2 s for the
        // next round or the next state.
        left = end - clip->length;
        if (clip->loop) {
            time = 0;
        } else if (!state->next.empty()) {
            Enter(rig->FindState(state->next), 0);
        } else {
            time = clip->length;
            left = 0;
        }
        // Event handlers may have set parameters and the state may be a new one, so transitions
        // are looked at again before the rest of the step is played.
        if (TakeTransition()) continue;
    }
    if (isActiveAndEnabled()) ApplyPose();
}

}  // namespace engine
