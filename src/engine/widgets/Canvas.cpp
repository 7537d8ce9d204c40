/*
 * Lays out and draws the trees of widgets under canvases. Enabled canvases register in a shared
 * list, and the first one in each world installs the pointer and layout systems. LayoutAll walks
 * down from each topmost canvas, nested ones included, and stores boxes and transforms in the
 * rects. DrawAll reads those results, so layout has to run first; it gives every enabled canvas
 * its own pass in sort order and hands opacity and tint down the tree.
 */
#include "engine/widgets/Canvas.h"

#include "engine/drawing/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Matrices.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Sort orders beyond these would reach into other layers' numbers.
constexpr int kLowestOrder = -99, kHighestOrder = 100000;

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

// The layout and the pointer run as systems of the world; a fresh world needs them again.
void InstallSystems() {
    static std::uint64_t installedFor = 0;
    World& world = World::Get();
    if (installedFor == world.Generation()) return;
    installedFor = world.Generation();
    world.AddSystem(World::Phase::Input, [] { EventSystem::Process(); });
    world.AddSystem(World::Phase::Layout, [] { Canvas::LayoutAll(); });
}

Affine LocalTransform(const Object& object, glm::vec2 pivotAt) {
    // Canvas units grow downwards, so a turn counter-clockwise on screen is a negative angle.
    const float radians = -object.localRotation() * 3.14159265f / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    const glm::vec2 scale = object.localScale();
    const glm::vec3 offset = object.localPosition();
    // The first two columns are where the axes end up. At 90 degrees and scale 1, c is about 0 and
    // s is -1, so x points to {0, -1}, up on screen, and y to {1, 0}.
    return {glm::vec2{c, s} * scale.x, glm::vec2{-s, c} * scale.y,
            pivotAt + glm::vec2{offset.x, offset.y}};
}

void FitToContent(RectTransform& rect) {
    const auto* fitter = rect.object().GetComponent<ContentSizeFitter>();
    const auto* group = rect.object().GetComponent<LayoutGroup>();
    if (!fitter || !group || !fitter->enabled()) return;
    // A fitted axis has no stretch: its size is the content's alone.
    const glm::vec2 wanted = group->PreferredSize();
    // Joining the anchors makes high - low zero in LayOut, so the size there is exactly sizeDelta.
    // This is why LayOut calls this function before it reads the anchors.
    if (fitter->fitWidth) {
        rect.anchorMax.x = rect.anchorMin.x;
        rect.sizeDelta.x = wanted.x;
    }
    if (fitter->fitHeight) {
        rect.anchorMax.y = rect.anchorMin.y;
        rect.sizeDelta.y = wanted.y;
    }
}

void LayOut(Object& object, const Rect& parentBox, const Affine& parentToCanvas);

void LayOutChildren(Object& object, const Rect& box, const Affine& toCanvas) {
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled())
        group->Arrange(box);
    for (Object* child : object.children())
        if (child->activeSelf()) LayOut(*child, box, toCanvas);
}

// The box is measured from the pivot, so rotation and scale turn about that point. In a parent
// reaching from 0 to 400, anchors 0 and 1, sizeDelta -40, pivot 0.5 and anchoredPosition 0 give
// size 360, pivotAt 200 and box.x -180, that is 20 to 380. An object without a RectTransform ends
// the walk, and nothing below it is laid out.
void LayOut(Object& object, const Rect& parentBox, const Affine& parentToCanvas) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    FitToContent(*rect);
    const glm::vec2 parentOrigin{parentBox.x, parentBox.y};
    const glm::vec2 parentSize{parentBox.w, parentBox.h};
    const glm::vec2 low = parentOrigin + rect->anchorMin * parentSize;
    const glm::vec2 high = parentOrigin + rect->anchorMax * parentSize;
    const glm::vec2 size = glm::max(high - low + rect->sizeDelta, glm::vec2{0, 0});
    const glm::vec2 pivotAt = low + (high - low) * rect->pivot + rect->anchoredPosition;
    const Rect box{-rect->pivot.x * size.x, -rect->pivot.y * size.y, size.x, size.y};
    rect->SetLaidOut(box, parentToCanvas * LocalTransform(object, pivotAt), pivotAt);
    LayOutChildren(object, box, rect->ToCanvas());
}

void LayOutRoot(Canvas& canvas) {
    Object& root = canvas.object();
    const glm::vec2 size = Canvas::View().Size();
    const Rect box{0, 0, size.x, size.y};
    const Affine identity;
    if (auto* rect = root.GetComponent<RectTransform>()) {
        rect->Stretch();
        rect->pivot = {0, 0};
        LayOut(root, box, identity);
    } else {
        LayOutChildren(root, box, identity);
    }
}

glm::mat3x2 ToMatrix(const Affine& a) {
    return glm::mat3x2(a.x, a.y, a.t);
}

// The result is an upright box, so a turned rect gets the box around its corners: a square 100
// wide on screen, turned by 45 degrees, gives one about 141 wide.
ClipRect ScreenBounds(const RectTransform& rect) {
    const auto corners = rect.ScreenCorners();
    glm::vec2 low = corners[0], high = corners[0];
    for (const glm::vec2 corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

struct DrawState {
    Graphics& graphics;
    const Canvas& canvas;
    glm::mat3x2 canvasToScreen;
    int layer;
};

void DrawTree(const DrawState& state, Object& object, float alpha, Color tint, bool isRoot) {
    if (!object.activeInHierarchy()) return;
    if (!isRoot) {
        // A nested canvas has its own pass in DrawAll; drawing it here too would paint it twice.
        if (auto* nested = object.GetComponent<Canvas>(); nested && nested->enabled()) return;
    }
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) {
        if (isRoot)
            for (Object* child : object.children()) DrawTree(state, *child, alpha, tint, false);
        return;
    }
    if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        // A group of 0.5 inside another of 0.5 gives 0.25, or 0.5 when the inner one ignores its
        // parents.
        alpha = group->ignoreParentGroups ? group->alpha : alpha * group->alpha;
    }
    if (alpha <= 0) return;
    Affine toCanvas = rect->ToCanvas();
    if (const auto* selectable = object.GetComponent<Selectable>()) {
        tint = tint * selectable->VisualTint();
        const float sink = selectable->VisualScale();
        // Shrinks or grows only this object's own graphics, about its pivot: toCanvas is a copy,
        // and children use their own stored transforms. The tint, in contrast, is passed down to
        // them.
        if (sink != 1) {
            toCanvas.x *= sink;
            toCanvas.y *= sink;
        }
    }
    const UiPaint paint{Compose(state.canvasToScreen, ToMatrix(toCanvas)), tint, alpha,
                        state.layer};
    for (const auto& component : object.AllComponents()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->enabled()) graphic->Draw(state.graphics, paint);
    }
    const auto* mask = object.GetComponent<RectMask>();
    const bool clips = mask && mask->enabled();
    // Pushed after the object's own graphics are drawn, so the mask cuts only its children.
    if (clips) state.graphics.PushClip(ScreenBounds(*rect));
    for (Object* child : object.children()) DrawTree(state, *child, alpha, tint, false);
    if (clips) state.graphics.PopClip();
}

}  // namespace

InheritedUi InheritedAt(const Object& object) {
    InheritedUi state;
    // The walk includes the object itself. A group that ignores its parents still counts, so the
    // break comes after its own values are taken.
    for (const Object* o = &object; o; o = o->parent()) {
        const auto* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        state.alpha *= group->alpha;
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        if (group->ignoreParentGroups) break;
    }
    return state;
}

Canvas* Canvas::Of(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        if (auto* canvas = o->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

Canvas* Canvas::RootOf(const Object& object) {
    Canvas* root = nullptr;
    for (const Object* o = &object; o; o = o->parent())
        if (auto* canvas = o->GetComponent<Canvas>()) root = canvas;
    return root;
}

std::vector<Canvas*> Canvas::DrawOrder() {
    std::vector<Canvas*> order = Enabled();
    std::stable_sort(order.begin(), order.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return order;
}

void Canvas::LayoutAll() {
    view.SetViewport(Camera::Viewport());
    // Layout, unlike drawing, passes through nested canvases, so starting from them here would
    // size them as if they filled the view.
    for (Canvas* canvas : Enabled())
        if (RootOf(canvas->object()) == canvas) LayOutRoot(*canvas);
}

void Canvas::ForceLayout() {
    view.SetViewport(Camera::Viewport());
    Canvas* root = RootOf(object());
    LayOutRoot(root ? *root : *this);
}

int Canvas::DrawLayer() const {
    // Canvases clamped to the same layer keep their order, since DrawOrder compares the raw
    // sortOrder: -200 is drawn before -150, though both land on kInterfaceLayer - 99.
    return kInterfaceLayer + std::clamp(sortOrder, kLowestOrder, kHighestOrder);
}

void Canvas::DrawAll(Graphics& graphics) {
    const glm::mat3x2 canvasToScreen = view.CanvasToScreenMatrix();
    for (Canvas* canvas : DrawOrder()) {
        Object& root = canvas->object();
        // Starts at the parent, because DrawTree applies the canvas's own group; including it here
        // would count its alpha twice.
        const InheritedUi above = root.parent() ? InheritedAt(*root.parent()) : InheritedUi{};
        const DrawState state{graphics, *canvas, canvasToScreen, canvas->DrawLayer()};
        DrawTree(state, root, above.alpha, Color::White(), true);
    }
}

void Canvas::OnEnable() {
    InstallSystems();
    Enabled().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

Canvas::~Canvas() {
    // Finds nothing when OnDisable has already run; without it, a canvas freed while enabled would
    // leave a dangling pointer in the list.
    std::erase(Enabled(), this);
}

}  // namespace engine
