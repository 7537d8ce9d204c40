#pragma once

#include "engine/widgets/Selectable.h"

#include <functional>
#include <vector>

namespace engine {

class Object;
class ToggleGroup;

/// A switch that a click flips: a check box of the settings, a tab. Its graphic (a check mark)
/// is shown exactly while it is on. In a group, turning one on turns the others off.
class Toggle final : public Selectable {
public:
    Object* graphic = nullptr;
    std::vector<std::function<void(bool)>> onValueChanged;

    bool isOn() const { return on; }
    /// Sets the state and tells the listeners when it changed.
    void SetIsOn(bool value);
    /// Sets the state without telling anyone, for screens that show saved settings.
    void SetIsOnWithoutNotify(bool value);
    void SetGroup(ToggleGroup* newGroup);
    ToggleGroup* group() const { return inGroup; }

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Apply(bool value, bool notify);
    void ShowGraphic() const;

    bool on = false;
    ToggleGroup* inGroup = nullptr;
};

/// Keeps at most one of its toggles on; unless it allows switching off, a click on the one
/// that is on leaves it on.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    const std::vector<Toggle*>& toggles() const { return members; }
    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;

protected:
    void OnDestroy() override;

private:
    friend class Toggle;
    void TurnedOn(Toggle& toggle);

    std::vector<Toggle*> members;
};

}  // namespace engine
