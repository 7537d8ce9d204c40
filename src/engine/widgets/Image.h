#pragma once

#include "engine/render/Geometry.h"
#include "engine/widgets/Graphic.h"

#include <string>

namespace engine {

/// A picture of the interface stretched over its box: icons, panels, bars and dials. A picture
/// with slice borders is drawn as a nine-slice panel, so its corners keep their size; a filled
/// image shows only part of itself (a bar, a cooldown sweep).
class Image final : public Graphic {
public:
    enum class Type { Simple, Filled };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    bool fillClockwise = true;
    float fillAmount = 1;  // in [0, 1]
    /// Keeps the picture's own proportions, centred in the box (simple pictures only).
    bool preserveAspect = false;

    void SetSprite(std::string name) { spriteName = std::move(name); }
    const std::string& sprite() const { return spriteName; }
    void SetAnimatedSprite(const std::string& name) override { SetSprite(name); }

    void Draw(Graphics& graphics, const UiPaint& paint) override;

private:
    std::string spriteName;
};

}  // namespace engine
