#pragma once

#include "engine/widgets/Graphic.h"

#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace scenes {

/// The text with every link to a web page coloured as a link, and every other link set as plain
/// words: nothing opens those, so they should not look as if something would.
std::string StyleLinks(std::string_view text, std::string_view colour);

/// Makes the links of a text look like links, in its colour: the words coloured (again whenever
/// the text changes) and underlined. It lies over the text, in a box of the same place and size,
/// and stops no press.
class LinkStyle final : public engine::Graphic {
public:
    LinkStyle() { raycastTarget = false; }

    engine::Text* text = nullptr;

    void Draw(engine::Graphics& graphics, const engine::UiPaint& paint) override;

protected:
    void LateUpdate() override;

private:
    std::string styled;  // the text as last set here
};

}  // namespace scenes
