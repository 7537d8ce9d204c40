/*
 * Looks up a text's replacement font by exact language code and look name, from a singleton's
 * list.
 */
#include "game/data/TranslatorManager.h"

#include "game/common/MonoBehaviorExtensions.h"

namespace game {

void TranslatorManager::OnCreate() {
    MonoBehaviorExtensions::SetupSingleton(*this, Instance, true);
}

// The result points into _font, so changing the list can invalidate it.
const FontMapper* TranslatorManager::Find(const std::string& langCode,
                                          const std::string& material) const {
    for (const FontMapper& entry : _font)
        if (entry.langCode == langCode && entry.fontMaterial == material) return &entry;
    return nullptr;
}

}  // namespace game
