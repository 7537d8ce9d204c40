#pragma once

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <functional>
#include <vector>

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace game {

/// The player's hold on the battle camera: one finger (or the mouse) drags the field, two fingers
/// (or the wheel) zoom, and the view never leaves the level's ground. The zoom the player ends up
/// with becomes the default for every level. On the very first wave it zooms out once by itself,
/// so that the player sees where the zombies come from.
class PanAndZoom final : public engine::Component {
public:
    using PointListeners = std::vector<std::function<void(glm::vec2)>>;

    // Nobody in the game listens; they are there for scene hooks.
    PointListeners onStartTouch, onEndTouch, onTap, onSwipe;
    std::vector<std::function<void(float, float)>> onPinch;  // old and new finger distance

    float maxDistanceForTap = 40;    // screen pixels
    float maxDurationForTap = 0.4f;  // seconds
    bool useMouse = true;
    float mouseScrollSpeed = 2;  // zoom factor of one wheel step
    bool controlCamera = true;
    engine::Camera* cam = nullptr;
    bool ignoreUI = false;
    float boundMinX = 0, boundMaxX = 0, boundMinY = 0, boundMaxY = 0;
    float height = 0;  // the screen's height in pixels, as the view computations use it
    bool dragEnabled = true;
    glm::vec2 touch0StartPosition{0, 0};
    glm::vec2 touch0LastPosition{0, 0};
    float touch0StartTime = 0;
    bool cameraControlEnabled = true;
    engine::RoutineHandle autoZoomRoutine;
    float defaultOrthographicSize = 0;
    bool canUseMouse = false;
    bool isTouching = false;
    engine::Object* background = nullptr;

    /// World units kept between the view and the edge of the ground.
    static constexpr float boundsPadding = 0.5f;
    /// The closest the player may zoom in.
    static constexpr float kMinOrthographicSize = 10;
    static constexpr float kAutoZoomDelay = 1.5f;
    static constexpr float kAutoZoomDuration = 3;

    void ResetZoom();
    void RecalculateBounds();
    void ShowZoomToUser();
    void SetDefaultOrthographicSize(float size, bool save);
    float GetMaxOrthographicSize() const;
    void CameraInBounds();
    void ClampCameraToBounds() { CameraInBounds(); }
    glm::vec2 touchPosition() const { return touch0LastPosition; }
    /// Stops the gestures moving the camera until the finger is lifted.
    void CancelCamera() { cameraControlEnabled = false; }

protected:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void LoadSavedDefaultOrthographicSize();
    void FindLimits();
    void MousePath();
    void TouchPath();
    void BeginTouch(glm::vec2 position);
    void EndTouch(glm::vec2 position);
    void OnSwipe(glm::vec2 delta);
    void OnClick(glm::vec2 position);
    void OnPinch(glm::vec2 centre, float oldDistance, float newDistance);
    bool IsPointerOverUIObject() const;
    bool IsTap(glm::vec2 position) const;
    engine::Routine AnimateAutoZoom();

    bool fingersDown = false;  // the touch path had fingers last frame
};

}  // namespace game
