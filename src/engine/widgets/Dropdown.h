#pragma once

#include "engine/render/TextLayout.h"
#include "engine/widgets/Selectable.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;
class RectTransform;
class Text;

struct DropdownOption {
    std::string text;
};

/// A button that shows the chosen one of its options and, when clicked, opens the list of them
/// below itself over everything else (the languages of the settings). Choosing an option sets
/// the value and closes the list; a press anywhere outside the list only closes it.
class Dropdown final : public Selectable {
public:
    std::vector<DropdownOption> options;
    /// Shows the chosen option's text.
    Text* captionText = nullptr;
    std::vector<std::function<void(int)>> onValueChanged;

    // How the open list looks.
    std::string listSprite, itemSprite, itemSelectedSprite;
    std::string itemFont;  // a font key, as texts take it
    TextStyle itemStyle;
    Color itemTextColor = Color::White();
    float itemHeight = 64;
    float maxListHeight = 420;
    float listPadding = 8;
    int listSortOrder = 30000;

    int value() const { return chosen; }
    /// Chooses an option (kept in range) and tells the listeners when it changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    /// Shows the chosen option's text in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const;

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    void BuildList();
    Object& Item(int index);
    void Choose(int index);

    int chosen = 0;
    Object* list = nullptr;
    RectTransform* content = nullptr;
    std::vector<Object*> items;
};

}  // namespace engine
