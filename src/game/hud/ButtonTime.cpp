/*
 * Cycles the game's speed through the configured list. The index is the state behind it all: Show
 * loads it from the saved data, OnClick advances and saves it, and UpdateTimeScale turns it into a
 * time scale and a label. The label shows the configured modifier, which can differ from the real
 * scale.
 */
#include "game/hud/ButtonTime.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Text.h"
#include "game/data/DataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {
namespace {

// The configured speeds; null when the configuration has none.
std::vector<float>* Modifiers() {
    DataManager* data = DataManager::Instance.get();
    if (!data || !data->gm()) return nullptr;
    std::vector<float>& list = data->gm()->settings.timeModifiers;
    return list.empty() ? nullptr : &list;
}

bool InList(const std::vector<float>* list, int index) {
    return list && index >= 0 && static_cast<std::size_t>(index) < list->size();
}

}  // namespace

float ButtonTime::TimeScaleFor(float modifier) {
    // The label promises more than the scale gives: 2 runs at 1.5 and 4 at 3. Other values apply
    // unchanged.
    if (modifier == 1) return 1;
    if (modifier == 2) return 1.5f;
    if (modifier == 4) return 3;
    return modifier;
}

void ButtonTime::Show() {
    object().SetActive(true);
    std::vector<float>* list = Modifiers();
    // This extends the shared settings list itself, so the search keeps repeated calls from adding
    // the entry again. It comes before the index is used, as a saved index may point at the added
    // entry.
    if (list && std::find(list->begin(), list->end(), kFastestModifier) == list->end())
        list->push_back(kFastestModifier);
    if (DataManager* data = DataManager::Instance.get()) _index = data->data.timeIndex;
    UpdateTimeScale();
}

// A saved position outside the list (negative, or from a longer list downloaded before) falls
// back to the first speed.
void ButtonTime::UpdateTimeScale() {
    const std::vector<float>* list = Modifiers();
    if (InList(list, _index)) {
        engine::Time::SetTimeScale(TimeScaleFor((*list)[static_cast<std::size_t>(_index)]));
    } else {
        _index = 0;
        engine::Time::SetTimeScale(1);
    }
    UpdateText();
}

void ButtonTime::UpdateText() {
    const std::vector<float>* list = Modifiers();
    if (!textTimeModifier || !InList(list, _index)) return;
    textTimeModifier->SetText(
        fmt::format("{:.0f}", std::nearbyint((*list)[static_cast<std::size_t>(_index)])));
}

void ButtonTime::OnClick() {
    const std::vector<float>* list = Modifiers();
    ++_index;
    // Past the end it wraps around: with three speeds, index 2 becomes 3 and then 0.
    if (!list || static_cast<std::size_t>(_index) >= list->size()) _index = 0;
    if (DataManager* data = DataManager::Instance.get()) data->data.timeIndex = _index;
    UpdateTimeScale();
}

void ButtonTime::ResetTime() {
    // The saved index is left alone, so the next Show brings the player's chosen speed back.
    _index = 0;
    UpdateTimeScale();
}

void ButtonTime::Hide() {
    object().SetActive(false);
}

}  // namespace game
