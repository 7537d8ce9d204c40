#pragma once

#include <string>
#include <vector>

namespace engine {

/// What a track of a clip drives on its part.
enum class TrackProperty { X, Y, Rotation, ScaleX, ScaleY, Alpha, Active, Sprite };

struct Keyframe {
    float time = 0;
    float value = 0;
    std::string sprite;  // for sprite tracks
};

/// One property of one part over time. Part "" is the animator's own object.
struct Track {
    std::string part;
    TrackProperty property = TrackProperty::X;
    bool step = false;  // hold each key until the next instead of blending
    std::vector<Keyframe> keys;
    int partIndex = -1;  // into Controller::trackParts, set when the controller is indexed

    float Sample(float time) const;
    const Keyframe& HeldKey(float time) const;
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

/// A keyframed clip: tracks on the parts of a rig and named events.
struct Clip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};

}  // namespace engine
