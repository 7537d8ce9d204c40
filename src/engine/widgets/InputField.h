#pragma once

#include "engine/widgets/Selectable.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;
class Text;

/// A box the player types into (the feedback form). A click gives it the focus and turns the
/// desktop's text input on; typed text, backspace and enter arrive from Input while it has it.
/// A placeholder shows while it is empty, a caret while it has the focus.
class InputField final : public Selectable, public FocusHandler {
public:
    Text* textComponent = nullptr;
    Object* placeholder = nullptr;
    /// The most characters it takes; 0 for no limit.
    int characterLimit = 0;
    /// Enter starts a new line instead of ending the edit.
    bool multiLine = false;

    std::vector<std::function<void(const std::string&)>> onValueChanged;
    /// Enter was pressed in a one-line field.
    std::vector<std::function<void(const std::string&)>> onSubmit;
    /// The field lost the focus.
    std::vector<std::function<void(const std::string&)>> onEndEdit;

    const std::string& text() const { return value; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    bool isFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(const PointerEvent& event) override;
    void OnFocus() override;
    void OnBlur() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// Adds typed text, dropping control characters and whatever passes the limit.
    bool Append(std::string_view typed);
    bool Erase();
    void Show();

    std::string value;
    bool focused = false;
};

}  // namespace engine
