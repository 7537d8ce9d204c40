/*
 * Edits a UTF-8 string from the keyboard while it has the focus. A click asks EventSystem for the
 * focus, whose OnFocus and OnBlur calls switch text input on and off. Update passes typed text to
 * Append and Erase, which work by whole characters, and Show copies the result to the text and the
 * placeholder before the listeners hear of it.
 */
#include "engine/widgets/InputField.h"

#include "engine/input/Events.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Text.h"

namespace engine {
namespace {

// In UTF-8 the bytes after the first of a sequence have the form 10xxxxxx, so counting the others
// counts code points.
bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

int CodePoints(std::string_view text) {
    int count = 0;
    for (const char byte : text)
        if (!IsContinuation(byte)) ++count;
    return count;
}

// The length in bytes of the UTF-8 sequence that starts with this byte.
std::size_t SequenceLength(char lead) {
    const auto b = static_cast<unsigned char>(lead);
    if (b >= 0xF0) return 4;
    if (b >= 0xE0) return 3;
    if (b >= 0xC0) return 2;
    return 1;
}

}  // namespace

void InputField::SetText(const std::string& text) {
    const std::string before = value;
    SetTextWithoutNotify(text);
    // Compared after Append has filtered and cut the text, so only a real change is reported.
    if (value != before) CallListeners(onValueChanged, value);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    value.clear();
    Append(text);
    Show();
}

void InputField::ActivateInputField() {
    if (IsInteractable()) EventSystem::SetFocus(this);
}

void InputField::DeactivateInputField() {
    // The check keeps an unfocused field from taking the focus away from another widget.
    if (focused) EventSystem::SetFocus(nullptr);
}

void InputField::OnPointerClick(const PointerEvent& /*event*/) {
    ActivateInputField();
}

void InputField::OnFocus() {
    focused = true;
    SetTextInput(true);
    Show();
}

void InputField::OnBlur() {
    focused = false;
    SetTextInput(false);
    Show();
    CallListeners(onEndEdit, value);
}

void InputField::OnEnable() {
    Show();
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::Update() {
    if (!focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    bool changed = Append(Input::inputString());
    // Erase stands before the || so that it still runs when text was typed in the same frame.
    if (Input::GetKeyDown(Key::Backspace)) changed = Erase() || changed;
    if (multiLine && Input::GetKeyDown(Key::Enter)) changed = Append("\n") || changed;
    if (changed) {
        Show();
        CallListeners(onValueChanged, value);
    }
    if (Input::GetKeyDown(Key::Escape)) {
        DeactivateInputField();
    } else if (!multiLine && Input::GetKeyDown(Key::Enter)) {
        // Submitting comes before the blur, and so before onEndEdit.
        CallListeners(onSubmit, value);
        DeactivateInputField();
    }
}

bool InputField::Append(std::string_view typed) {
    bool added = false;
    int count = CodePoints(value);
    for (std::size_t i = 0; i < typed.size();) {
        const std::size_t length = std::min(SequenceLength(typed[i]), typed.size() - i);
        const std::string_view piece = typed.substr(i, length);
        i += length;
        const auto lead = static_cast<unsigned char>(piece[0]);
        const bool control = lead < 0x20 || lead == 0x7F;
        if ((control && !(multiLine && piece == "\n")) || IsContinuation(piece[0])) continue;
        // The limit counts code points, not bytes, and zero or less means no limit.
        if (characterLimit > 0 && count >= characterLimit) break;
        value += piece;
        ++count;
        added = true;
    }
    return added;
}

bool InputField::Erase() {
    if (value.empty()) return false;
    std::size_t end = value.size() - 1;
    while (end > 0 && IsContinuation(value[end])) --end;
    // In "aé", three bytes long, the end steps back from 2 to 1 and both bytes of the é go.
    value.erase(end);
    return true;
}

void InputField::Show() {
    if (textComponent) {
        // What the player types is shown as typed, never read as markup.
        textComponent->style.richText = false;
        textComponent->SetText(value);
        textComponent->showCaret = focused;
    }
    if (placeholder && placeholder->activeSelf() != value.empty())
        placeholder->SetActive(value.empty());
}

}  // namespace engine
