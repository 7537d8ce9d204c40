/*
 * Builds the interface's motions as controllers made of scale clips. ScaleTracks feeds ScaleClip,
 * which Opening, Closing and Resting use, and OpenClose and Banner join those into states. A state
 * names its clip and the state that follows when the clip ends, if any; transitions react to
 * parameters instead. Clip events report moments such as the end of closing.
 */
#include "scenes/kit/Motions.h"

#include "scenes/kit/Kit.h"

#include <memory>
#include <string>
#include <vector>

namespace scenes::kit {
namespace {

// Popups overshoot on the way in and leave quickly; panels and banners move the same way.
constexpr float kOpenSeconds = 0.25f;
constexpr float kCloseSeconds = 0.15f;
constexpr float kOvershoot = 1.08f;
constexpr float kBannerHold = 1.6f;

// Grows from 0.6 to 1.08 at 0.1625 s, then settles at 1 at 0.25 s.
engine::Clip Opening(const std::string& part, std::vector<engine::ClipEvent> events = {}) {
    return ScaleClip("open", part, kOpenSeconds,
                     {{0, 0.6f}, {kOpenSeconds * 0.65f, kOvershoot}, {kOpenSeconds, 1}},
                     std::move(events));
}

// The event sits on the last key, when the scale has reached 0, so whatever hides the object does
// not cut the motion short.
engine::Clip Closing(const std::string& part, const std::string& endEvent) {
    return ScaleClip("close", part, kCloseSeconds, {{0, 1}, {kCloseSeconds, 0}},
                     {{kCloseSeconds, endEvent}});
}

engine::Clip Resting(const std::string& part) {
    return ScaleClip("shown", part, 1, {{0, 1}, {1, 1}}, {}, true);
}

// Needs no parameter, as each state leads to the next: 0.25 s opening, 1.6 s shown and 0.15 s
// closing, so "Close" is sent after 2 s.
std::shared_ptr<engine::Controller> Banner() {
    auto rig = std::make_shared<engine::Controller>();
    rig->name = kBannerMotion;
    rig->clips["open"] = Opening("");
    rig->clips["shown"] = ScaleClip("shown", "", kBannerHold, {{0, 1}, {kBannerHold, 1}}, {});
    rig->clips["close"] = Closing("", "Close");
    rig->states = {{"open", "open", "shown"}, {"shown", "shown", "close"}, {"close", "close", ""}};
    rig->defaultState = "open";
    return rig;
}

// A short hop of a counter each time something is counted.
std::shared_ptr<engine::Controller> Pulse() {
    auto rig = std::make_shared<engine::Controller>();
    rig->name = kPulseMotion;
    rig->clips["idle"] = Resting("");
    rig->clips["pulse"] = ScaleClip("pulse", "", 0.2f, {{0, 1}, {0.08f, 1.25f}, {0.2f, 1}}, {});
    rig->parameters["Active"] = engine::ParameterKind::Trigger;
    rig->states = {{"idle", "idle", ""}, {"pulse", "pulse", "idle"}};
    rig->defaultState = "idle";
    // "*" stands for any state, so the trigger need not wait for "idle".
    rig->transitions.push_back({"*", "pulse", {{"Active"}}});
    return rig;
}

}  // namespace

std::vector<engine::Track> ScaleTracks(const std::string& part,
                                       const std::vector<engine::Keyframe>& keys) {
    std::vector<engine::Track> tracks;
    // Both axes get the same keys, so the part keeps its proportions.
    for (const auto axis : {engine::TrackProperty::ScaleX, engine::TrackProperty::ScaleY}) {
        engine::Track track;
        track.part = part;
        track.property = axis;
        track.keys = keys;
        tracks.push_back(std::move(track));
    }
    return tracks;
}

engine::Clip ScaleClip(const std::string& name, const std::string& part, float length,
                       const std::vector<engine::Keyframe>& keys,
                       std::vector<engine::ClipEvent> events, bool loop) {
    engine::Clip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    clip.tracks = ScaleTracks(part, keys);
    clip.events = std::move(events);
    return clip;
}

std::shared_ptr<engine::Controller> OpenClose(const std::string& name, const std::string& part,
                                              engine::ParameterKind close,
                                              const std::string& shownEvent,
                                              const std::string& endEvent) {
    auto rig = std::make_shared<engine::Controller>();
    rig->name = name;
    std::vector<engine::ClipEvent> opened;
    // An empty name means that no event is sent when the opening ends.
    if (!shownEvent.empty()) opened.push_back({kOpenSeconds, shownEvent});
    rig->clips["open"] = Opening(part, opened);
    rig->clips["shown"] = Resting(part);
    rig->clips["close"] = Closing(part, endEvent);
    rig->parameters["Close"] = close;
    rig->states = {{"open", "open", "shown"}, {"shown", "shown", ""}, {"close", "close", ""}};
    rig->defaultState = "open";
    rig->transitions.push_back({"*", "close", {{"Close"}}});
    // A flag can be cleared while closing, which starts the opening clip again from 0.6. With a
    // trigger there is no transition from "close" back to "open".
    if (close == engine::ParameterKind::Bool)
        rig->transitions.push_back({"close", "open", {{"Close", engine::Condition::Test::Clear}}});
    return rig;
}

// Each name is given both to the registry and to the controller. For panels, offers and banners
// the end event is "Close"; for panels and offers that is also the parameter's name, but the
// parameter starts the closing and the event marks its end. Popups send "Hide" instead.
void RegisterMotions() {
    using engine::ParameterKind;
    engine::Controller::Register(
        kPopupMotion, OpenClose(kPopupMotion, "Frame", ParameterKind::Trigger, "Shown", "Hide"));
    engine::Controller::Register(kPanelMotion,
                                 OpenClose(kPanelMotion, "", ParameterKind::Bool, "", "Close"));
    engine::Controller::Register(kOfferMotion,
                                 OpenClose(kOfferMotion, "", ParameterKind::Trigger, "", "Close"));
    engine::Controller::Register(kBannerMotion, Banner());
    engine::Controller::Register(kPulseMotion, Pulse());
}

}  // namespace scenes::kit
