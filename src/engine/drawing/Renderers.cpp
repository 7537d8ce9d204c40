#include "engine/drawing/Renderers.h"

#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Matrices.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace engine {
namespace {

// Every enabled field renderer in the order it was enabled. One that is disabled leaves a hole,
// closed up before the next drawing, so that a crowd leaving the field costs no searching. A game
// that draws nothing for a while (minimised, or run headless) closes them as renderers come back,
// once they are most of the list: pooled zombies come and go every wave.
struct RendererList {
    std::vector<FieldRenderer*> renderers;
    std::size_t holes = 0;
    bool drawing = false;  // DrawAll walks the list by index, so it keeps its places meanwhile
    // The pictures of a run of sprite renderers, drawn together before the next renderer of
    // another kind so that the frame's order stays that of the list.
    std::vector<SpriteQuad> gathered;
};

RendererList& Enabled() {
    static RendererList list;
    return list;
}

// Fewer holes than this wait for the next drawing.
constexpr std::size_t kHolesKept = 64;

// Marks the list as walked by DrawAll for as long as it lives.
class Walk {
public:
    explicit Walk(RendererList& walked) : list(walked) { list.drawing = true; }
    ~Walk() { list.drawing = false; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

private:
    RendererList& list;
};

// Inside one sort group, each step of `order` moves a part this far to the front; far less
// than any two bodies on the field differ in height.
constexpr float kOrderStep = 1e-4f;

// How many renderers ahead of the one drawn its object is fetched (and twice as far, the
// renderer itself).
constexpr std::size_t kFetchAhead = 4;

glm::mat3x2 ToMatrix(const Affine& a) {
    return glm::mat3x2(a.x, a.y, a.t);
}

}  // namespace

void FieldRenderer::OnEnable() {
    if (drawSlot >= 0) return;
    RendererList& list = Enabled();
    if (!list.drawing && list.holes >= kHolesKept && list.holes * 2 > list.renderers.size())
        CloseHoles();
    drawSlot = static_cast<int>(list.renderers.size());
    list.renderers.push_back(this);
}

void FieldRenderer::OnDisable() {
    if (drawSlot < 0) return;
    RendererList& list = Enabled();
    list.renderers[static_cast<std::size_t>(drawSlot)] = nullptr;
    ++list.holes;
    drawSlot = -1;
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

void FieldRenderer::CloseHoles() {
    RendererList& list = Enabled();
    std::erase(list.renderers, nullptr);
    for (std::size_t i = 0; i < list.renderers.size(); ++i)
        list.renderers[i]->drawSlot = static_cast<int>(i);
    list.holes = 0;
}

std::size_t FieldRenderer::ListLength() {
    return Enabled().renderers.size();
}

void FieldRenderer::DrawAll(Graphics& graphics) {
    RendererList& list = Enabled();
    if (list.holes > 0) CloseHoles();
    const Camera* camera = Camera::main();
    if (!camera) return;
    const Walk walk(list);
    const OrthoCamera view = camera->View();
    graphics.camera = view;
    const glm::mat3x2 worldToScreen = view.WorldToScreenMatrix();
    // By index: a renderer drawn may disable another, which leaves a hole. Renderers and their
    // objects lie all over the heap, and a crowd's no longer fit the caches: each is fetched a
    // few renderers ahead of its drawing, so that the wait for memory overlaps the work.
    auto& renderers = list.renderers;
    auto& gathered = list.gathered;
    gathered.clear();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        if (i + kFetchAhead * 2 < renderers.size() && renderers[i + kFetchAhead * 2]) {
            // Drawing reads the first two cache lines of a sprite renderer.
            const auto* ahead = reinterpret_cast<const char*>(renderers[i + kFetchAhead * 2]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        if (i + kFetchAhead < renderers.size() && renderers[i + kFetchAhead])
            renderers[i + kFetchAhead]->object().FetchTransform();
        FieldRenderer* renderer = renderers[i];
        if (!renderer) continue;
        if (renderer->gathered) {
            auto& sprite = static_cast<SpriteRenderer&>(*renderer);
            if (!sprite.Gather(graphics, worldToScreen, gathered.emplace_back()))
                gathered.pop_back();
            continue;
        }
        graphics.DrawSprites(gathered);
        gathered.clear();
        renderer->Draw(graphics, worldToScreen);
    }
    graphics.DrawSprites(gathered);
    gathered.clear();
}

// --- sprites ----------------------------------------------------------------------------------

void SpriteRenderer::SetSprite(const std::string& name) {
    if (name == spriteName) return;
    spriteName = name;
    named = !name.empty();
    resolved = false;
}

void SpriteRenderer::Draw(Graphics& graphics, const glm::mat3x2& worldToScreen) {
    SpriteQuad quad;
    if (Gather(graphics, worldToScreen, quad)) graphics.DrawSprites({&quad, 1});
}

bool SpriteRenderer::Gather(Graphics& graphics, const glm::mat3x2& worldToScreen, SpriteQuad& out) {
    if (!named || alpha <= 0) return false;
    if (!resolved) {
        id = graphics.Sprites().Find(spriteName);
        size = graphics.Sprites().Info(id).size;
        hint = {};
        resolved = true;
    }
    const glm::vec2 p = pivot.x < 0 ? size * 0.5f : pivot;
    // SVG units grow down and are a hundredth of a world unit.
    const glm::mat3x2 svgToLocal =
        Compose(Scaling({flipX ? -0.01f : 0.01f, -0.01f}), Translation(-p));
    const glm::mat3x2 toScreen =
        Compose(worldToScreen, Compose(ToMatrix(object().WorldMatrix()), svgToLocal));
    if (!OnScreen(toScreen, {0, 0, size.x, size.y}, graphics.camera.Viewport())) return false;
    out = {toScreen, size, id, color.Faded(alpha), Depth(), static_cast<int>(layer), &hint};
    return true;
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
