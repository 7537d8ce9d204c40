#include "Pose.h"

#include <algorithm>
#include <cmath>

namespace artsheet {

namespace {

struct Local {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool active = true;
    std::string sprite;
};

// Keys hold absolute values; between keys they blend linearly unless the track steps.
float Sample(const RigTrack& track, float time) {
    const auto& keys = track.keys;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time < keys[i].time) {
            if (track.step) return keys[i - 1].value;
            const float span = keys[i].time - keys[i - 1].time;
            const float u = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
            return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * u;
        }
    }
    return keys.back().value;
}

const std::string& SampleText(const RigTrack& track, float time) {
    const RigKey* last = &track.keys.front();
    for (const auto& key : track.keys) {
        if (key.time <= time) last = &key;
    }
    return last->text;
}

}  // namespace

Affine Affine::Place(float x, float y, float degrees, float sx, float sy) {
    const float r = degrees * 3.14159265f / 180.0f;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
}

std::vector<PosedPart> PoseRig(const Rig& rig, const std::string& clipName, float time,
                               const Look& look) {
    std::vector<Local> locals(rig.parts.size());
    for (size_t i = 0; i < rig.parts.size(); ++i) {
        const auto& part = rig.parts[i];
        locals[i].x = part.x;
        locals[i].y = part.y;
        locals[i].sprite = part.sprite;
        if (!part.variants.empty()) {
            locals[i].sprite = part.variants[look.variant % part.variants.size()];
        }
    }
    const auto found = rig.clips.find(clipName);
    if (found != rig.clips.end()) {
        const RigClip& clip = found->second;
        float t = time;
        if (clip.loop && clip.length > 0) t = std::fmod(time, clip.length);
        t = std::clamp(t, 0.0f, clip.length);
        for (const auto& track : clip.tracks) {
            if (track.keys.empty()) continue;
            Local& l = locals[track.part];
            const float v = Sample(track, t);
            if (track.property == "x") l.x = v;
            if (track.property == "y") l.y = v;
            if (track.property == "rotation") l.rotation = v;
            if (track.property == "scaleX") l.scaleX = v;
            if (track.property == "scaleY") l.scaleY = v;
            if (track.property == "alpha") l.alpha = v;
            if (track.property == "active") l.active = v > 0.5f;
            if (track.property == "sprite") l.sprite = SampleText(track, t);
        }
    }
    std::vector<PosedPart> posed(rig.parts.size());
    for (size_t i = 0; i < rig.parts.size(); ++i) {
        const auto& part = rig.parts[i];
        const Local& l = locals[i];
        Affine local = Affine::Place(l.x, l.y, l.rotation, l.scaleX, l.scaleY);
        PosedPart& p = posed[i];
        p.sprite = l.sprite;
        p.alpha = l.alpha;
        p.visible = l.active;
        if (part.parentIndex >= 0) {
            const PosedPart& parent = posed[part.parentIndex];
            p.world = parent.world * local;
            p.alpha *= parent.alpha;
            p.visible = p.visible && parent.visible;
        } else {
            p.world = local;
        }
    }
    return posed;
}

}  // namespace artsheet
