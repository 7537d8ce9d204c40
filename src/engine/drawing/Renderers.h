#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Color.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Component.h"

#include <glm/mat3x2.hpp>

#include <string>
#include <vector>

namespace engine {

class Graphics;
struct SpriteQuad;

/// Sorting layers of the field, back to front. The interface is drawn above all of them.
enum class FieldLayer { Ground = 0, Decals = 1, Shadows = 2, Bodies = 3, Effects = 4, Overlay = 5 };

/// Makes every renderer below its object sort by the object's own height on the field, so that a
/// zombie's parts stay together and in front of what stands behind it.
class SortGroup final : public Component {};

/// Base of whatever draws on the field: a layer, an order inside its sort group, and a place in
/// the list of renderers that the field draws each frame.
class FieldRenderer : public Component {
public:
    FieldLayer layer = FieldLayer::Bodies;
    int order = 0;  // higher is in front, inside one sort group

    /// Draws every enabled field renderer, in the order they were enabled.
    static void DrawAll(Graphics& graphics);
    /// Places on the list of enabled renderers, the holes left by disabled ones included: never
    /// much more than twice the number enabled, whether or not anything is drawn.
    static std::size_t ListLength();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Draw(Graphics& graphics, const glm::mat3x2& worldToScreen) = 0;
    /// The depth it sorts by: the height of its sort group, or its own.
    float Depth() const;

private:
    friend class SpriteRenderer;

    mutable const Object* group = nullptr;
    mutable bool groupFound = false;
    // A sprite renderer: drawn through the gathered path rather than Draw.
    bool gathered = false;
    int drawSlot = -1;  // place in the list of enabled renderers, -1 when not on it

    static void CloseHoles();
};

/// One picture on the field. Its pivot (in the picture's SVG units from the top left) sits on the
/// object's position; 100 SVG units are one world unit.
class SpriteRenderer final : public FieldRenderer, public Animatable {
public:
    SpriteRenderer() { gathered = true; }
    void SetSprite(const std::string& name);
    const std::string& sprite() const { return spriteName; }
    glm::vec2 pivot{-1, -1};  // negative: the picture's centre
    Color color = Color::White();
    float alpha = 1;
    bool flipX = false;

    void SetAnimatedAlpha(float value) override { alpha = value; }
    void SetAnimatedSprite(const std::string& name) override { SetSprite(name); }

protected:
    void Draw(Graphics& graphics, const glm::mat3x2& worldToScreen) override;

private:
    friend class FieldRenderer;

    /// What it draws this frame, if it shows: false when it is hidden, faded out or outside the
    /// screen. DrawAll gathers a crowd's pictures so and draws them together.
    bool Gather(Graphics& graphics, const glm::mat3x2& worldToScreen, SpriteQuad& out);

    // What drawing reads lies next to the fields above; the name is read only when it changes.
    SpriteId id = 0;
    glm::vec2 size{0, 0};  // the picture's, in SVG units, known once resolved
    bool resolved = false;
    bool named = false;  // the name is not empty
    RegionHint hint;
    std::string spriteName;
};

/// A polyline on the field (a range circle), in the object's local units.
class LineRenderer final : public FieldRenderer {
public:
    std::vector<glm::vec2> points;
    float width = 0.08f;
    bool loop = false;
    Color color = Color::White();

protected:
    void Draw(Graphics& graphics, const glm::mat3x2& worldToScreen) override;
};

/// A particle effect that follows its object: smoke, sparks, coin bursts.
class ParticleSystem final : public FieldRenderer {
public:
    explicit ParticleSystem(const ParticleSettings& settings = {});
    void SetSprite(const std::string& name) {
        spriteName = name;
        spriteResolved = false;
    }
    void Play() { emitter.emitting = true; }
    void Stop() { emitter.emitting = false; }
    void Burst(int count);
    bool useRealTime = false;

protected:
    void Update() override;
    void Draw(Graphics& graphics, const glm::mat3x2& worldToScreen) override;

private:
    ParticleEmitter emitter;
    std::string spriteName;
    bool spriteResolved = true;
};

}  // namespace engine
