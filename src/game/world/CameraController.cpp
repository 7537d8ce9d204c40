/*
 * Turns mouse and touch input into panning and zooming of the battle camera, and keeps the view
 * inside the ground's rectangle. Update picks one input path a frame, both paths feed the same
 * swipe, click and pinch handlers, and these notify listeners before they touch the camera.
 * LateUpdate then clamps size and position, so a handler may overshoot the bounds for the rest of
 * its frame. The clamp depends on limits measured from the background and on the stored screen
 * height, so both have to be current before it runs. The default zoom comes from the camera or
 * from saved data, and the automatic zoom-out writes it back.
 */
#include "game/world/CameraController.h"

#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Selectable.h"
#include "game/data/DataManager.h"
#include "game/world/GameManager.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Below this squared length a pointer has not moved.
constexpr float kMinSwipe = 1e-10f;
// The per-frame growth of the first wave's zoom-out, at 60 and at fewer frames a second.
constexpr float kAutoZoomStepFast = 0.05f;
// The steps are per frame, not per second: 60 frames of 0.05 and 30 frames of 0.1 both widen the
// view by 3 units a second.
constexpr float kAutoZoomStepSlow = 0.1f;
constexpr int kHighFrameRate = 60;

glm::vec2 World(const engine::Camera& camera, glm::vec2 screen) {
    const glm::vec3 point = camera.ScreenToWorldPoint(screen);
    return {point.x, point.y};
}

// Depth is carried over untouched, so panning and zooming change x and y alone.
void MoveCamera(engine::Camera& camera, glm::vec2 by) {
    const glm::vec3 p = camera.object().position();
    camera.object().SetPosition({p.x + by.x, p.y + by.y, p.z});
}

}  // namespace

void PanAndZoom::OnCreate() {
    height = engine::Camera::Viewport().y;
    // A provisional default that is not saved; Start lets a saved value replace it.
    if (cam) SetDefaultOrthographicSize(cam->orthographicSize, false);
}

// The desktop always has a mouse; fingers on a touch screen come as touches beside it, and while
// any are down (or a gesture of theirs is still ending) they take the touch path.
void PanAndZoom::Start() {
    canUseMouse = true;
    if (!cam)
        if (GameManager* game = GameManager::Instance.get()) cam = game->mainCamera;
    // The camera's own size is the fallback, so it is taken before the saved size, which overrides
    // it when there is one.
    if (defaultOrthographicSize <= 0 && cam)
        SetDefaultOrthographicSize(cam->orthographicSize, false);
    LoadSavedDefaultOrthographicSize();
    FindLimits();
}

// A missing manager or a saved size of zero or less leaves the current default as it is.
void PanAndZoom::LoadSavedDefaultOrthographicSize() {
    const DataManager* data = DataManager::Instance.get();
    if (data && data->data.defaultCameraOrthographicSize > 0)
        defaultOrthographicSize = data->data.defaultCameraOrthographicSize;
}

void PanAndZoom::SetDefaultOrthographicSize(float size, bool save) {
    // Written as a negation so that NaN is rejected together with zero and negative sizes.
    if (!(size > 0)) return;
    defaultOrthographicSize = size;
    if (!save) return;
    if (DataManager* data = DataManager::Instance.get()) {
        data->data.defaultCameraOrthographicSize = size;
        (void)data->Save();
    }
}

void PanAndZoom::ResetZoom() {
    if (!cam)
        if (GameManager* game = GameManager::Instance.get()) cam = game->mainCamera;
    LoadSavedDefaultOrthographicSize();
    if (cam && defaultOrthographicSize > 0) {
        // A running automatic zoom would go on widening the view from the restored size, so it is
        // stopped first.
        StopRoutine(autoZoomRoutine);
        cam->orthographicSize = defaultOrthographicSize;
    }
}

void PanAndZoom::RecalculateBounds() {
    FindLimits();
    CameraInBounds();
}

// The size is half the view's height in world units, so the width limit is converted through the
// screen's aspect. On a ground 40 wide and 30 high with a 1920 by 1080 screen, the vertical limit
// is 15 - 0.5 = 14.5 and the horizontal one 1080 * 40 / 3840 - 0.5 = 10.75, so 10.75 is returned.
float PanAndZoom::GetMaxOrthographicSize() const {
    const float width = engine::Camera::Viewport().x;
    const float vertical = (boundMaxY - boundMinY) / 2 - boundsPadding;
    const float horizontal = height * (boundMaxX - boundMinX) / (2 * width) - boundsPadding;
    return std::min(vertical, horizontal);
}

void PanAndZoom::CameraInBounds() {
    if (!controlCamera || !cam) return;
    // The size is limited before the half extents are measured, because they depend on it. This
    // limit has the last word over the minimum zoom of a pinch, since it runs later.
    cam->orthographicSize = std::min(cam->orthographicSize, GetMaxOrthographicSize());
    // Screen y grows downwards, world y upwards: the half height comes out negative.
    const glm::vec2 half =
        glm::abs(World(*cam, {engine::Camera::Viewport().x / 2, height / 2}) - World(*cam, {0, 0}));
    glm::vec3 p = cam->object().position();
    // The camera's centre has to stay half a view away from each edge: with a left bound of -20
    // and a half width of 8 it stops at x = -12.
    if (p.x < boundMinX + half.x) {
        p.x = boundMinX + half.x;
    } else if (p.x > boundMaxX - half.x) {
        p.x = boundMaxX - half.x;
    }
    if (p.y < boundMinY + half.y) {
        p.y = boundMinY + half.y;
    } else if (p.y > boundMaxY - half.y) {
        p.y = boundMaxY - half.y;
    }
    cam->object().SetPosition(p);
}

// --- input -------------------------------------------------------------------------------------

void PanAndZoom::Update() {
    const GameManager* game = GameManager::Instance.get();
    // While a node is dragged no gesture is read at all, but LateUpdate still clamps the camera.
    if ((game && game->draggingNode) || !dragEnabled) return;
    // After the last finger lifts, fingersDown is still set for one more frame, so TouchPath gets
    // to close the gesture before the mouse takes over.
    if (useMouse && canUseMouse && engine::Input::touchCount() == 0 && !fingersDown) {
        MousePath();
    } else {
        TouchPath();
    }
}

// After everything else moved the camera this frame; a resized window changes the view's height.
void PanAndZoom::LateUpdate() {
    height = engine::Camera::Viewport().y;
    CameraInBounds();
}

bool PanAndZoom::IsPointerOverUIObject() const {
    return engine::EventSystem::IsPointerOverWidget();
}

// Both limits are inclusive, and distance is measured from where the press began, not along the
// path. A pointer that wanders off and comes back within 0.4 seconds still counts as a tap.
bool PanAndZoom::IsTap(glm::vec2 position) const {
    return static_cast<float>(engine::Time::time()) - touch0StartTime <= maxDurationForTap &&
           glm::distance(position, touch0StartPosition) <= maxDistanceForTap;
}

void PanAndZoom::BeginTouch(glm::vec2 position) {
    // The last position starts equal to the first, so the first drag step does not jump from where
    // an earlier gesture ended.
    touch0StartPosition = touch0LastPosition = position;
    touch0StartTime = static_cast<float>(engine::Time::time());
    isTouching = true;
    engine::CallListeners(onStartTouch, position);
}

// Listeners run while isTouching is still true. Handing control back here is what ends a
// CancelCamera, which therefore lasts for one gesture.
void PanAndZoom::EndTouch(glm::vec2 position) {
    engine::CallListeners(onEndTouch, position);
    isTouching = false;
    cameraControlEnabled = true;
}

void PanAndZoom::MousePath() {
    const glm::vec2 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0) && (ignoreUI || !IsPointerOverUIObject()))
        BeginTouch(pointer);
    // A press that began over a widget never set isTouching, so its drag and release are ignored
    // too.
    if (engine::Input::GetMouseButton(0) && isTouching) {
        const glm::vec2 delta = pointer - touch0LastPosition;
        touch0LastPosition = pointer;
        if (glm::dot(delta, delta) >= kMinSwipe) OnSwipe(delta);
    }
    if (engine::Input::GetMouseButtonUp(0) && isTouching) {
        // The tap is judged and reported before EndTouch closes the gesture, so listeners get
        // onTap ahead of onEndTouch.
        if (IsTap(pointer)) OnClick(pointer);
        EndTouch(pointer);
    }
    const float scroll = engine::Input::mouseScrollDelta().y;
    // The sign of the wheel counts, not its amount. With a speed of 2, scrolling up is a pinch
    // from 1 to 2 and turns size 40 into 20; scrolling down is a pinch from 1 to 0.5 and turns 20
    // into 40.
    if (scroll > 0) {
        OnPinch(pointer, 1, mouseScrollSpeed);
    } else if (scroll < 0) {
        OnPinch(pointer, 1, 1 / mouseScrollSpeed);
    }
}

void PanAndZoom::TouchPath() {
    const int count = engine::Input::touchCount();
    fingersDown = count > 0;
    if (count == 2) {
        const engine::Touch& a = engine::Input::GetTouch(0);
        const engine::Touch& b = engine::Input::GetTouch(1);
        // In the frame in which either finger lifts, the zoom is left alone.
        if (a.phase == engine::TouchPhase::Ended || b.phase == engine::TouchPhase::Ended) return;
        // Two fingers may land together without a BeginTouch. Marking the gesture here lets the
        // finger that stays down go on panning and lets the end be reported.
        isTouching = true;
        // Subtracting each finger's delta gives its place in the previous frame, so no distance
        // has to be remembered between frames.
        const float before = glm::distance(a.position - a.delta, b.position - b.delta);
        const float now = glm::distance(a.position, b.position);
        if (before != now) OnPinch((a.position + b.position) / 2.f, before, now);
        return;
    }
    if (count == 1) {
        const engine::Touch& touch = engine::Input::GetTouch(0);
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                if (ignoreUI || !IsPointerOverUIObject()) BeginTouch(touch.position);
                break;
            case engine::TouchPhase::Moved:
                touch0LastPosition = touch.position;
                if (glm::dot(touch.delta, touch.delta) >= kMinSwipe && isTouching)
                    OnSwipe(touch.delta);
                break;
            case engine::TouchPhase::Ended:
                if (IsTap(touch.position) && isTouching) OnClick(touch.position);
                EndTouch(touch.position);
                break;
            case engine::TouchPhase::Stationary:
            // A cancelled touch does nothing here; the code below the switch closes it once no
            // finger is reported.
            case engine::TouchPhase::Canceled:
                break;
        }
        return;
    }
    // Reached with no finger, and also with three or more. The last known position stands in for
    // the release point, and no tap is reported.
    if (isTouching) {
        engine::CallListeners(onEndTouch, touch0LastPosition);
        isTouching = false;
    }
    cameraControlEnabled = true;
}

// --- gestures ----------------------------------------------------------------------------------

void PanAndZoom::OnSwipe(glm::vec2 delta) {
    engine::CallListeners(onSwipe, delta);
    if (!controlCamera || !cameraControlEnabled || !cam) return;
    // Subtracting the world position of the screen's origin cancels the camera's own position and
    // leaves a pure distance. The camera moves against the finger so that the field follows it: if
    // the drag is worth 0.2 units to the right, the camera goes 0.2 to the left.
    MoveCamera(*cam, -(World(*cam, delta) - World(*cam, {0, 0})));
}

void PanAndZoom::OnClick(glm::vec2 position) {
    if (!onTap.empty() && (ignoreUI || !IsPointerOverUIObject()))
        engine::CallListeners(onTap, position);
}

// The point under the fingers stays where it is; the upper limit comes with the next clamp.
void PanAndZoom::OnPinch(glm::vec2 centre, float oldDistance, float newDistance) {
    engine::CallListeners(onPinch, oldDistance, newDistance);
    if (!controlCamera || !cameraControlEnabled || !cam) return;
    // The point has to be taken before the size changes. Afterwards the same screen point maps
    // elsewhere, and moving the camera back by that difference puts it under the fingers again.
    // For size 30, fingers going from 100 to 200 pixels apart give 15; for size 15 they would give
    // 7.5, which is raised to 10.
    const glm::vec2 before = World(*cam, centre);
    cam->orthographicSize =
        std::max(kMinOrthographicSize, cam->orthographicSize * oldDistance / newDistance);
    MoveCamera(*cam, -(World(*cam, centre) - before));
}

// --- the first wave's zoom-out ---------------------------------------------------------------

void PanAndZoom::ShowZoomToUser() {
    // Stopping the earlier run keeps two animations from adding their steps in the same frame.
    StopRoutine(autoZoomRoutine);
    autoZoomRoutine = StartRoutine(AnimateAutoZoom());
}

engine::Routine PanAndZoom::AnimateAutoZoom() {
    co_await engine::Seconds{kAutoZoomDelay};
    const DataManager* data = DataManager::Instance.get();
    const float step =
        data && data->data.performance == kHighFrameRate ? kAutoZoomStepFast : kAutoZoomStepSlow;
    // Read after the delay, so bounds set during the wait are taken into account.
    const float target = GetMaxOrthographicSize();
    float elapsed = 0;
    // Ends at the target, after three seconds or when the camera is gone, whichever comes first.
    // At 3 units a second the view grows by about 9 at most.
    while (cam && elapsed < kAutoZoomDuration && cam->orthographicSize < target) {
        cam->orthographicSize = std::min(cam->orthographicSize + step, target);
        CameraInBounds();
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The handle is cleared before the routine ends, so it does not go on naming a finished one.
    // Whatever size was reached then becomes the saved default, even if the target was not.
    autoZoomRoutine.Reset();
    if (cam) SetDefaultOrthographicSize(cam->orthographicSize, true);
}

}  // namespace game
