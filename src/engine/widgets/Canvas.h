#pragma once

#include "engine/render/Views.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

class Graphics;
class Object;

/// The interface's drawing layers sit above every layer of the field.
inline constexpr int kInterfaceLayer = 100;

/// A layer of the interface: everything below its object is laid out on the portrait canvas and
/// drawn in hierarchy order (children over their parent, later siblings over earlier ones).
/// Canvases draw by `sortOrder`, the highest on top. A canvas inside another draws as a layer of
/// its own (a drop-down list over everything) but is laid out as part of its parent. All of them
/// draw straight over the screen, so none has a camera of its own.
class Canvas final : public Component {
public:
    int sortOrder = 0;

    Canvas() = default;
    ~Canvas() override;

    /// The canvas that draws an object: the nearest one at or above it, or null.
    static Canvas* Of(const Object& object);
    /// The topmost canvas above an object, which lays it out.
    static Canvas* RootOf(const Object& object);
    /// Enabled canvases, the one drawn first first.
    static std::vector<Canvas*> DrawOrder();
    /// Lays out every root canvas; the layout phase calls this once a frame.
    static void LayoutAll();
    /// Draws every enabled canvas in its interface layer.
    static void DrawAll(Graphics& graphics);

    /// The screen's canvas as of the last layout: scale, size and origin in pixels.
    static const UiCanvas& View() { return view; }
    /// Screen pixels and canvas units, both ways.
    static glm::vec2 CanvasToScreen(glm::vec2 point) { return view.CanvasToScreen(point); }
    static glm::vec2 ScreenToCanvas(glm::vec2 point) { return view.ScreenToCanvas(point); }

    /// Lays out this canvas's whole tree now.
    void ForceLayout();
    int DrawLayer() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline UiCanvas view;
};

/// Fades, locks or lets through a whole subtree of the interface: its alpha multiplies down, and
/// a group that is not interactable or does not block the pointer makes everything below so.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

/// Cuts what is drawn below its object, and where the pointer reaches, to its box.
class RectMask final : public Component {};

/// The interface's state that an object inherits from the groups and masks above it.
struct InheritedUi {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
/// What the groups above (and on) an object leave it.
InheritedUi InheritedAt(const Object& object);

}  // namespace engine
