/*
 * Keeps a chosen index into a list of texts, shows it in a caption, and opens a list whose rows
 * are built on demand and reused. Show fills and sizes the rows, scrolls to the chosen one and
 * registers the list as the event system's overlay. A click on a row goes through Choose, which
 * calls Hide and then SetValue. Hide drops the registration together with the list's active state,
 * so the two stay in step.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

#include <algorithm>

namespace engine {
namespace {

// Space between the drop-down and its list, and the indent of the option texts.
constexpr float kListGap = 4;
constexpr float kItemIndent = 20;

}  // namespace

void Dropdown::SetValue(int index) {
    // Compared after clamping, so an index that lands on the current option stays silent: with
    // three options and 2 chosen, SetValue(9) calls no listener.
    const int before = chosen;
    SetValueWithoutNotify(index);
    if (chosen != before) CallListeners(onValueChanged, chosen);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With no options the upper bound is 0 rather than -1, since std::clamp needs its low bound
    // not to exceed the high one.
    const int last = std::max(0, static_cast<int>(options.size()) - 1);
    chosen = std::clamp(index, 0, last);
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    chosen = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options.push_back({text});
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    // The options are public and can shrink without the index following, so an index past the end
    // shows an empty caption.
    const bool valid = chosen >= 0 && chosen < static_cast<int>(options.size());
    captionText->SetText(valid ? options[static_cast<std::size_t>(chosen)].text : std::string{});
}

bool Dropdown::IsExpanded() const {
    return list && list->activeSelf();
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Hide();
}

void Dropdown::Show() {
    if (!IsInteractable() || options.empty()) return;
    BuildList();
    const auto count = static_cast<int>(options.size());
    for (int i = 0; i < count; ++i) {
        Object& item = Item(i);
        item.SetActive(true);
        item.FindChild("Label")->GetComponent<Text>()->SetText(
            options[static_cast<std::size_t>(i)].text);
        auto* image = item.GetComponent<Image>();
        image->SetSprite(i == chosen && !itemSelectedSprite.empty() ? itemSelectedSprite
                                                                    : itemSprite);
    }
    // Rows left over from a longer list are switched off, not destroyed: after five options become
    // three, rows 3 and 4 wait for reuse.
    for (std::size_t i = options.size(); i < items.size(); ++i) items[i]->SetActive(false);
    // With the default sizes 3 options take 3 * 64 + 2 * 8 = 208, while 7 would take 464 and are
    // held to 420.
    const float height =
        std::min(maxListHeight, static_cast<float>(count) * itemHeight + 2 * listPadding);
    auto* rect = list->GetComponent<RectTransform>();
    rect->sizeDelta = {0, height};
    list->SetActive(true);
    // Laid out now rather than in the next layout phase, so the rows have their places before the
    // scroll position is set.
    rect->ForceLayout();
    if (count > 1) {
        auto* scroll = list->GetComponent<ScrollView>();
        // Maps the chosen row to its share of the way down: index 2 of 5 gives 2 / 4 = 0.5. A
        // single option would divide by zero.
        scroll->SetNormalizedPosition(
            {0, static_cast<float>(chosen) / static_cast<float>(count - 1)});
    }
    EventSystem::OpenOverlay(*list, [this] { Hide(); });
}

void Dropdown::Hide() {
    if (!list) return;
    EventSystem::CloseOverlay(*list);
    if (list->activeSelf()) list->SetActive(false);
}

// Hides first, so the listeners that SetValue calls find the list already closed.
void Dropdown::Choose(int index) {
    Hide();
    SetValue(index);
}

void Dropdown::BuildList() {
    if (list) return;
    World::BuildScope build;
    Scene& scene = object().scene();
    list = &scene.CreateObject("List", &object());
    list->SetActive(false);
    auto& rect = list->AddComponent<RectTransform>();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, kListGap};
    // With its own canvas the list leaves the parent canvas's drawing order and its pointer
    // search, and is handled by sort order instead.
    list->AddComponent<Canvas>().sortOrder = listSortOrder;
    list->AddComponent<Image>().SetSprite(listSprite);
    auto& scroll = list->AddComponent<ScrollView>();

    Object& viewport = scene.CreateObject("Viewport", list);
    auto& viewRect = viewport.AddComponent<RectTransform>();
    viewRect.Stretch(listPadding);
    viewport.AddComponent<Image>();  // nothing to see; it catches drags between the items
    viewport.AddComponent<RectMask>();

    Object& holder = scene.CreateObject("Content", &viewport);
    content = &holder.AddComponent<RectTransform>();
    content->anchorMin = {0, 0};
    content->anchorMax = {1, 0};
    content->pivot = {0.5f, 0};
    content->sizeDelta = {0, 0};
    auto& column = holder.AddComponent<LayoutGroup>();
    column.kind = LayoutGroup::Kind::Column;
    column.controlChildWidth = true;
    holder.AddComponent<ContentSizeFitter>();

    scroll.viewport = &viewRect;
    scroll.content = content;
}

// Creates rows up to the asked index. A row keeps its place in the vector, so the number its click
// captures by value is also the option's index. Height, font, style and colour are read only when
// the row is made.
Object& Dropdown::Item(int index) {
    while (static_cast<int>(items.size()) <= index) {
        const int number = static_cast<int>(items.size());
        World::BuildScope build;
        Scene& scene = object().scene();
        Object& item = scene.CreateObject("Item " + std::to_string(number), &content->object());
        item.AddComponent<RectTransform>().sizeDelta = {0, itemHeight};
        item.AddComponent<Image>();
        item.AddComponent<Button>().onClick.push_back([this, number] { Choose(number); });
        Object& label = scene.CreateObject("Label", &item);
        auto& labelRect = label.AddComponent<RectTransform>();
        labelRect.Stretch();
        labelRect.sizeDelta = {-2 * kItemIndent, 0};
        auto& text = label.AddComponent<Text>();
        text.SetFont(itemFont);
        text.style = itemStyle;
        text.style.verticalAlign = TextVerticalAlign::Middle;
        text.color = itemTextColor;
        items.push_back(&item);
    }
    return *items[static_cast<std::size_t>(index)];
}

}  // namespace engine
