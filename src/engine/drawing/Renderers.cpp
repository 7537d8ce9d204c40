#include "engine/drawing/Renderers.h"

#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Matrices.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<FieldRenderer*>& Enabled() {
    static std::vector<FieldRenderer*> renderers;
    return renderers;
}

// Inside one sort group, each step of `order` moves a part this far to the front; far less
// than any two bodies on the field differ in height.
constexpr float kOrderStep = 1e-4f;

glm::mat3x2 ToMatrix(const Affine& a) {
    return glm::mat3x2(a.x, a.y, a.t);
}

}  // namespace

void FieldRenderer::OnEnable() {
    Enabled().push_back(this);
}

void FieldRenderer::OnDisable() {
    std::erase(Enabled(), this);
}

float FieldRenderer::Depth() const {
    if (!groupFound) {
        for (const Object* o = &object(); o; o = o->parent())
            if (o->GetComponent<SortGroup>()) {
                group = o;
                break;
            }
        groupFound = true;
    }
    const float height = group ? group->position().y : object().position().y;
    return height - static_cast<float>(order) * kOrderStep;
}

void FieldRenderer::DrawAll(Graphics& graphics) {
    const Camera* camera = Camera::main();
    if (!camera) return;
    const OrthoCamera view = camera->View();
    graphics.camera = view;
    const glm::mat3x2 worldToScreen = view.WorldToScreenMatrix();
    for (FieldRenderer* renderer : Enabled()) renderer->Draw(graphics, worldToScreen);
}

// --- sprites ----------------------------------------------------------------------------------

void SpriteRenderer::SetSprite(const std::string& name) {
    if (name == spriteName) return;
    spriteName = name;
    resolved = false;
}

void SpriteRenderer::Draw(Graphics& graphics, const glm::mat3x2& worldToScreen) {
    if (spriteName.empty() || alpha <= 0) return;
    if (!resolved) {
        id = graphics.Sprites().Find(spriteName);
        resolved = true;
    }
    const SpriteInfo& info = graphics.Sprites().Info(id);
    const glm::vec2 p = pivot.x < 0 ? info.size * 0.5f : pivot;
    // SVG units grow down and are a hundredth of a world unit.
    const glm::mat3x2 svgToLocal =
        Compose(Scaling({flipX ? -0.01f : 0.01f, -0.01f}), Translation(-p));
    const glm::mat3x2 toScreen =
        Compose(worldToScreen, Compose(ToMatrix(object().WorldMatrix()), svgToLocal));
    graphics.DrawSprite(id, toScreen, color.Faded(alpha), static_cast<int>(layer), Depth());
}

// --- lines ------------------------------------------------------------------------------------

void LineRenderer::Draw(Graphics& graphics, const glm::mat3x2& worldToScreen) {
    if (points.size() < 2) return;
    const glm::mat3x2 toScreen = Compose(worldToScreen, ToMatrix(object().WorldMatrix()));
    graphics.DrawLine(points, width, loop, toScreen, color, static_cast<int>(layer), Depth());
}

// --- particles --------------------------------------------------------------------------------

ParticleSystem::ParticleSystem(const ParticleSettings& settings) : emitter(settings) {}

void ParticleSystem::Burst(int count) {
    const glm::vec3 p = object().position();
    emitter.position = {p.x, p.y};
    emitter.Burst(count);
}

void ParticleSystem::Update() {
    const glm::vec3 p = object().position();
    emitter.position = {p.x, p.y};
    emitter.Step(useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Draw(Graphics& graphics, const glm::mat3x2& worldToScreen) {
    if (!spriteResolved) {
        emitter.SetSprite(spriteName.empty() ? 0 : graphics.Sprites().Find(spriteName));
        spriteResolved = true;
    }
    if (emitter.Particles().empty()) return;
    graphics.DrawParticles(emitter, worldToScreen, static_cast<int>(layer), Depth());
}

}  // namespace engine
