/*
 * The camera enabled last becomes the main one, and each conversion builds a new view from its
 * object's current position and the shared viewport.
 */
#include "engine/drawing/Camera.h"

#include "engine/scene/Object.h"

namespace engine {

void Camera::OnEnable() {
    mainCamera = this;
}

void Camera::OnDisable() {
    // Another camera may have taken over since, and must stay. No earlier camera is put back.
    if (mainCamera == this) mainCamera = nullptr;
}

OrthoCamera Camera::View() const {
    OrthoCamera view;
    const glm::vec3 p = object().position();
    view.centre = {p.x, p.y};
    view.orthoSize = orthographicSize;
    view.SetViewport(viewport);
    return view;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec2 screen) const {
    const glm::vec2 world = View().ScreenToWorld(screen);
    return {world.x, world.y, 0};
}

glm::vec2 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return View().WorldToScreen({world.x, world.y});
}

}  // namespace engine
