// A rig posed at one moment of one clip: every part's placement in rig space (y up), its
// opacity and the sprite it shows.
#pragma once

#include <string>
#include <vector>

#include "Rig.h"

namespace artsheet {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    void Apply(float u, float v, float& x, float& y) const {
        x = a * u + c * v + tx;
        y = b * u + d * v + ty;
    }
    static Affine Place(float x, float y, float degrees, float sx, float sy);
};

struct PosedPart {
    Affine world;
    float alpha = 1;
    bool visible = true;
    std::string sprite;
};

// Which copy of a tinted or varied rig to show.
struct Look {
    int variant = 0;
    bool silhouette = false;
    bool tinted = true;
};

std::vector<PosedPart> PoseRig(const Rig& rig, const std::string& clip, float time,
                               const Look& look);

}  // namespace artsheet
