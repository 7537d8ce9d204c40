#pragma once

#include <glm/mat3x2.hpp>
#include <glm/vec2.hpp>

#include <filesystem>
#include <span>

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/Geometry.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Views.h"
#include "engine/render/WarmUp.h"

namespace engine {

class Display;

/// What the last frame cost: batches sent to the driver and quads in them.
struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
};

/// One picture at its own size, as a crowd's drawers gather them for DrawSprites: the transform
/// maps its SVG units, the hint is the drawer's own, kept between frames.
struct SpriteQuad {
    glm::mat3x2 toScreen;
    glm::vec2 size;  // the picture's, in SVG units
    SpriteId sprite;
    Color tint;
    float depth;
    int layer;
    RegionHint* hint;
};

/// Everything the game draws goes through here: pictures, panels, bars, lines, particles and
/// text are written as quads into one draw list, each with a layer (the back first) and a depth
/// (within a layer, the highest y first), and sent to the display in few batches at the end of
/// the frame. Every call takes a transform from the primitive's own units to screen pixels:
/// camera.WorldToScreenMatrix() for the field, canvas.CanvasToScreenMatrix() for the interface,
/// each times the object's own transform.
class Graphics {
public:
    Graphics(Display& display, const std::filesystem::path& artFolder);

    OrthoCamera camera;
    UiCanvas canvas;

    SpriteLibrary& Sprites() { return sprites; }
    FontLibrary& Fonts() { return fonts; }
    Atlas& Pictures() { return atlas; }
    DrawList& List() { return list; }
    /// Rasterising queued ahead of first drawings; each frame does some of it.
    WarmUp& Prewarm() { return warmUp; }
    const std::filesystem::path& ArtFolder() const { return artFolder; }

    /// Starts a frame: fits the camera and canvas to the window, clears the draw list and spends
    /// a few milliseconds on the rasterising queued ahead.
    void BeginFrame();

    /// A picture at its own size: the transform maps its SVG units (top left origin, y down).
    void DrawSprite(SpriteId sprite, const glm::mat3x2& toScreen, Color tint, int layer,
                    float depth);
    /// Pictures at their own sizes, in order; each is drawn as DrawImage draws it over its whole
    /// size, without the general path's work for stretched pictures.
    void DrawSprites(std::span<const SpriteQuad> quads);
    /// A picture stretched over a rectangle.
    void DrawImage(SpriteId sprite, const Rect& rect, const glm::mat3x2& toScreen, Color tint,
                   int layer, float depth);
    /// A nine-slice panel over a rectangle; borders keep their size in the rect's units.
    void DrawPanel(SpriteId sprite, const Rect& rect, const glm::mat3x2& toScreen, Color tint,
                   int layer, float depth);
    /// The shown part of a filled image over a rectangle (bars, cooldown dials).
    void DrawFilled(SpriteId sprite, const Rect& rect, const Fill& fill,
                    const glm::mat3x2& toScreen, Color tint, int layer, float depth);
    /// A solid polyline of a width in the points' units.
    void DrawLine(std::span<const glm::vec2> points, float width, bool closed,
                  const glm::mat3x2& toScreen, Color color, int layer, float depth);
    /// A solid rectangle.
    void DrawRect(const Rect& rect, const glm::mat3x2& toScreen, Color color, int layer,
                  float depth);

    /// An emitter's particles; the transform maps world units.
    void DrawParticles(const ParticleEmitter& emitter, const glm::mat3x2& worldToScreen, int layer,
                       float depth);

    /// A laid-out text; the transform maps the units of the box it was laid out in. `time` drives
    /// the moving tags; `tint` multiplies every colour, for fading.
    void DrawText(const TextLayout& text, const glm::mat3x2& toScreen, float time, int layer,
                  float depth, Color tint = Color::White());

    /// Cuts what is drawn after it to a screen rectangle, inside any clip pushed before.
    void PushClip(const ClipRect& rect) { list.PushClip(rect); }
    void PopClip() { list.PopClip(); }

    /// Orders the frame's quads into batches; the frame's work ends here but for the driver.
    void Finish();
    /// Sends the finished batches to the display.
    void Submit();
    FrameStats Stats() const { return {list.DrawCallCount(), list.QuadCount()}; }

private:
    void DrawGlyphs(const TextLayout& text, const glm::mat3x2& toScreen, float time, int layer,
                    float depth, Color tint, bool outlines);
    const AtlasRegion& RegionFor(SpriteId sprite, const glm::mat3x2& toScreen, glm::vec2 size);

    Display& display;
    std::filesystem::path artFolder;
    Atlas atlas;
    SpriteLibrary sprites;
    FontLibrary fonts;
    WarmUp warmUp;
    DrawList list;
};

/// Screen pixels per unit of a transform, along its longer axis: what a picture must be
/// rasterised for to stay crisp.
float ScaleOf(const glm::mat3x2& transform);

}  // namespace engine
