#pragma once

#include "engine/drawing/Renderers.h"
#include "engine/render/TextLayout.h"

#include <glm/vec2.hpp>

#include <string>

namespace engine {
class Text;
}

namespace scenes {

/// Draws the interface text on its own object out on the field, centred on the object, so that
/// badges and price tags move and sort with what they label. The text is set on the `Text`.
class FieldText final : public engine::FieldRenderer {
public:
    engine::TextStyle style;
    glm::vec2 box{120, 50};  // the layout box, in hundredths of a world unit

protected:
    void Draw(engine::Graphics& graphics, const glm::mat3x2& worldToScreen) override;

private:
    engine::TextLayout laidOut;
    std::string laidText;
    bool laid = false;
};

}  // namespace scenes
