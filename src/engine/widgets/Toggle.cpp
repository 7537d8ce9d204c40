/*
 * Carries each change of a switch through one path: clicks and both setters end in Apply, which
 * stores the state, updates the graphic, lets the group turn the others off and then calls the
 * listeners. Toggle and group point at each other, so each clears the other's link when destroyed.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace engine {

void Toggle::SetIsOn(bool value) {
    Apply(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Apply(value, false);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (inGroup) std::erase(inGroup->members, this);
    inGroup = newGroup;
    if (!inGroup) return;
    inGroup->members.push_back(this);
    // A toggle that joins while on wins over the member that was on before.
    if (on) inGroup->TurnedOn(*this);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsInteractable()) return;
    if (on && inGroup && !inGroup->allowSwitchOff) return;
    SetIsOn(!on);
}

void Toggle::OnEnable() {
    ShowGraphic();
}

void Toggle::Start() {
    ShowGraphic();
}

void Toggle::OnDestroy() {
    SetGroup(nullptr);
}

void Toggle::Apply(bool value, bool notify) {
    if (value == on) {
        ShowGraphic();
        return;
    }
    on = value;
    ShowGraphic();
    // The others go off first, so that listeners see the group as it now is.
    if (on && inGroup) inGroup->TurnedOn(*this);
    if (notify) CallListeners(onValueChanged, on);
}

void Toggle::ShowGraphic() const {
    if (graphic && graphic->activeSelf() != on) graphic->SetActive(on);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : members)
        if (toggle->isOn()) return toggle;
    return nullptr;
}

void ToggleGroup::OnDestroy() {
    for (Toggle* toggle : members) toggle->inGroup = nullptr;
    members.clear();
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    // Switching a member off calls its listeners, which may change the membership, so the loop
    // walks a copy.
    const std::vector<Toggle*> others = members;
    for (Toggle* other : others)
        if (other != &toggle && other->isOn()) other->SetIsOn(false);
}

}  // namespace engine
