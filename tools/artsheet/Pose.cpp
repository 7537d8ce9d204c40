/*
 * Works out where a rig's parts stand at a given time. PoseRig starts from the rest pose, lets the
 * clip's tracks replace single values, then combines the parts with their parents in one forward
 * pass. That pass relies on the order LoadRig enforces, where a parent has a lower index than its
 * children.
 */
#include "Pose.h"

#include <algorithm>
#include <cmath>

namespace artsheet {

namespace {

// A part's values relative to its parent. The defaults hold for whatever neither the rest pose nor
// a track sets.
struct Local {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool active = true;
    std::string sprite;
};

}  // namespace

// Scales first, then rotates, then moves. With y up, positive degrees turn counter-clockwise: 90
// degrees with sx 2 sends (1, 0) to (0, 2) before the move.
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
        const engine::RigPart& part = rig.parts[i].part;
        locals[i].x = part.x;
        locals[i].y = part.y;
        locals[i].sprite = part.sprite;
        if (!part.variants.empty()) {
            // The variant wraps around the list, so variant 5 of 4 sprites shows index 1.
            locals[i].sprite = part.variants[look.variant % part.variants.size()];
        }
    }
    const auto found = rig.clips.find(clipName);
    // An unknown clip name is no error: the rig keeps its rest pose.
    if (found != rig.clips.end()) {
        const engine::Clip& clip = *found->second.clip;
        float t = time;
        // A looping clip wraps, so 2.5 s into a 1 s clip is 0.5 s. Other clips hold their last
        // moment through the clamp below.
        if (clip.loop && clip.length > 0) t = std::fmod(time, clip.length);
        t = std::clamp(t, 0.0f, clip.length);
        for (const RigTrack& posed : found->second.tracks) {
            const engine::Track& track = *posed.track;
            if (track.keys.empty()) continue;
            Local& l = locals[posed.part];
            const float v = track.Sample(t);
            switch (track.property) {
                case engine::TrackProperty::X:
                    l.x = v;
                    break;
                case engine::TrackProperty::Y:
                    l.y = v;
                    break;
                case engine::TrackProperty::Rotation:
                    l.rotation = v;
                    break;
                case engine::TrackProperty::ScaleX:
                    l.scaleX = v;
                    break;
                case engine::TrackProperty::ScaleY:
                    l.scaleY = v;
                    break;
                case engine::TrackProperty::Alpha:
                    l.alpha = v;
                    break;
                case engine::TrackProperty::Active:
                    // On/off and sprite changes cannot be blended, so they come from the held key,
                    // not from the sampled value.
                    l.active = track.HeldKey(t).value > 0.5f;
                    break;
                case engine::TrackProperty::Sprite:
                    l.sprite = track.HeldKey(t).sprite;
                    break;
            }
        }
    }
    std::vector<PosedPart> posed(rig.parts.size());
    for (size_t i = 0; i < rig.parts.size(); ++i) {
        const RigPart& part = rig.parts[i];
        const Local& l = locals[i];
        Affine local = Affine::Place(l.x, l.y, l.rotation, l.scaleX, l.scaleY);
        PosedPart& p = posed[i];
        p.sprite = l.sprite;
        p.alpha = l.alpha;
        p.visible = l.active;
        // The parent's entry is already final here, so its placement, opacity and visibility carry
        // down the whole chain: a half-opaque child of a half-opaque parent ends at 0.25.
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
