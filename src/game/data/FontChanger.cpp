/*
 * Swaps a text's font by position: FindIndex gives the font's place in the normal list, and
 * SwitchFont sets the font at that place in the current language's list.
 */
#include "game/data/FontChanger.h"

#include "engine/widgets/Text.h"
#include "game/common/MonoBehaviorExtensions.h"
#include "game/data/DataManager.h"

#include <algorithm>
#include <cstddef>

namespace game {

void FontChanger::OnCreate() {
    MonoBehaviorExtensions::SetupSingleton(*this, Instance, false);
}

void FontChanger::SwitchFont(engine::Text* text, int index) const {
    if (!text || index < 0) return;
    const DataManager* data = DataManager::Instance.get();
    // Without a manager or a chosen language the choice below ends in normalFonts.
    const std::string language = data ? data->data.currentLanguage.value_or("") : "";
    const std::vector<std::string>& fonts = language == "ru-RU"   ? russianFonts
                                            : language == "zh-CN" ? chineseFonts
                                                                  : normalFonts;
    // A list shorter than the others leaves the text as it is.
    if (static_cast<std::size_t>(index) < fonts.size())
        text->SetFont(fonts[static_cast<std::size_t>(index)]);
}

// Searches the normal list only, so ask before SwitchFont has changed the font; for a repeated
// font the first place counts.
int FontChanger::FindIndex(const engine::Text* text) const {
    if (!text) return -1;
    const auto found = std::find(normalFonts.begin(), normalFonts.end(), text->font());
    return found == normalFonts.end() ? -1 : static_cast<int>(found - normalFonts.begin());
}

}  // namespace game
