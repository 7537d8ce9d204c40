/*
 * Turns pictures, panels, fills, lines, particles and text into quads in one draw list, then hands
 * the sorted batches to SDL. A frame runs BeginFrame, the draw calls, Finish and Submit, in that
 * order. A draw call first looks up an atlas region, because the region's page is the texture its
 * quads are filed under, and then writes vertices straight into the memory that AddQuads returns.
 * Solid shapes take the atlas's white region and so follow the same path as pictures.
 */
#include "engine/render/Graphics.h"

#include <SDL.h>

#include <glm/geometric.hpp>

#include <chrono>
#include <cmath>
#include <cstddef>

#include "engine/core/Numbers.h"
#include "engine/render/Display.h"
#include "engine/render/Matrices.h"

namespace engine {

// The vertex lists go to the driver as they stand.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
// Equal sizes alone would let two swapped members through; Submit casts the whole array, so each
// offset must match too.
static_assert(offsetof(Vertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {

// For upright text, whose corners are already worked out in screen pixels.
const glm::mat3x2 kIdentity({1, 0}, {0, 1}, {0, 0});
// What a frame spends on rasterising ahead; with the frame's own work it stays well inside one
// refresh.
constexpr std::chrono::microseconds kWarmUpPerFrame{4000};
// What a frame spends on packing pictures read on other threads.
constexpr std::chrono::microseconds kPackingPerFrame{2000};

}  // namespace

float ScaleOf(const glm::mat3x2& transform) {
    // The column lengths are the pixels covered by one unit along each axis, which a rotation
    // leaves unchanged. Columns (3, 4) and (0, 2) give lengths 5 and 2, so the result is 5.
    return std::max(glm::length(transform[0]), glm::length(transform[1]));
}

// Members are built in the order the class declares them: the atlas comes before the sprites and
// fonts that take it, and warmUp receives this object before list exists, so its constructor must
// not touch the list.
Graphics::Graphics(Display& display, const std::filesystem::path& artFolder)
    : display(display),
      artFolder(artFolder),
      atlas(display),
      sprites(atlas, artFolder),
      fonts(atlas),
      warmUp(*this) {
    // Fitted from the start, so that what is built before the first frame sees the real sizes.
    camera.SetViewport(display.DrawableSize());
    canvas.SetViewport(display.DrawableSize());
    // A window draws from its first frame on; an offscreen display (the tools, the tests) makes
    // the page only once it draws.
    if (!display.Offscreen()) atlas.MakeFirstPage();
}

void Graphics::BeginFrame() {
    // Read anew each frame, so a resized window is picked up here and needs no event of its own.
    const glm::vec2 size = display.DrawableSize();
    camera.SetViewport(size);
    canvas.SetViewport(size);
    atlas.BeginFrame();
    sprites.TakeQueued(kPackingPerFrame);
    // Last frame's quads stay in the list until this point, so Stats can still be read after
    // Submit.
    list.Clear();
    warmUp.Run(kWarmUpPerFrame);
}

const AtlasRegion& Graphics::RegionFor(SpriteId sprite, const glm::mat3x2& toScreen,
                                       glm::vec2 size) {
    const glm::vec2 own = sprites.Info(sprite).size;
    // A stretched picture needs the density of its most stretched side.
    const glm::vec2 stretch{own.x > 0 ? size.x / own.x : 1, own.y > 0 ? size.y / own.y : 1};
    // A 100 by 50 picture stretched to 200 by 50 under a scale of 1.5 has stretch (2, 1) and needs
    // max(3, 1.5) = 3 pixels per unit. A picture with no width or height of its own counts as
    // unstretched on that side, which avoids dividing by zero.
    const float pixels =
        std::max(glm::length(toScreen[0]) * stretch.x, glm::length(toScreen[1]) * stretch.y);
    // A picture drawn at no size shows nothing, and is not worth a copy (a popup scaling in
    // starts from nothing).
    if (pixels == 0) return atlas.White();
    return sprites.Region(sprite, pixels);
}

void Graphics::DrawSprite(SpriteId sprite, const glm::mat3x2& toScreen, Color tint, int layer,
                          float depth) {
    const glm::vec2 size = sprites.Info(sprite).size;
    DrawImage(sprite, {0, 0, size.x, size.y}, toScreen, tint, layer, depth);
}

void Graphics::DrawSprites(std::span<const SpriteQuad> quads) {
    for (const SpriteQuad& quad : quads) {
        // Unstretched, the density needed is that of the transform's longer axis (RegionFor's
        // stretch is exactly 1).
        const float pixels = ScaleOf(quad.toScreen);
        // The hint is dereferenced here, so a quad with a nonzero scale must carry one. quad.size
        // must be the sprite's own size, or the density chosen from the transform alone would be
        // wrong.
        const AtlasRegion& region =
            pixels == 0 ? atlas.White() : sprites.Region(quad.sprite, pixels, *quad.hint);
        WriteQuad(list.AddQuads(region.page, quad.layer, quad.depth, 1), quad.toScreen,
                  {0, 0, quad.size.x, quad.size.y}, atlas.Uv(region), quad.tint);
    }
}

void Graphics::DrawImage(SpriteId sprite, const Rect& rect, const glm::mat3x2& toScreen, Color tint,
                         int layer, float depth) {
    const AtlasRegion& region = RegionFor(sprite, toScreen, {rect.w, rect.h});
    WriteQuad(list.AddQuads(region.page, layer, depth, 1), toScreen, rect, atlas.Uv(region), tint);
}

void Graphics::DrawPanel(SpriteId sprite, const Rect& rect, const glm::mat3x2& toScreen, Color tint,
                         int layer, float depth) {
    const SpriteInfo& info = sprites.Info(sprite);
    // Borders keep their size, so the picture is rasterised as drawn unstretched.
    const AtlasRegion& region = RegionFor(sprite, toScreen, info.size);
    // Room for all nine pieces is taken first, because the count is known only after writing. The
    // pieces are packed from the front, so the unused tail can be cut off. With only a left
    // border, two pieces are written and seven trimmed. The trim must come before any other
    // AddQuads, as it works on the last quads added.
    Vertex* out = list.AddQuads(region.page, layer, depth, kMaxNineSliceQuads);
    const int written =
        WriteNineSlice(out, toScreen, rect, info.size, info.slice, atlas.Uv(region), tint);
    list.TrimLast(kMaxNineSliceQuads - written);
}

void Graphics::DrawFilled(SpriteId sprite, const Rect& rect, const Fill& fill,
                          const glm::mat3x2& toScreen, Color tint, int layer, float depth) {
    const AtlasRegion& region = RegionFor(sprite, toScreen, {rect.w, rect.h});
    // The same reserve and trim as in DrawPanel. A radial amount of 0.3 sweeps 108 degrees, which
    // takes three quads and trims five; an amount of 0 trims all eight.
    Vertex* out = list.AddQuads(region.page, layer, depth, kMaxFillQuads);
    const int written = WriteFill(out, toScreen, rect, fill, atlas.Uv(region), tint);
    list.TrimLast(kMaxFillQuads - written);
}

void Graphics::DrawLine(std::span<const glm::vec2> points, float width, bool closed,
                        const glm::mat3x2& toScreen, Color color, int layer, float depth) {
    const int count = PolylineQuadCount(points.size(), closed);
    if (count == 0) return;
    const AtlasRegion& white = atlas.White();
    const UvRect block = atlas.Uv(white);
    // Every vertex samples the middle of the white block, away from its edges and whatever lies
    // beside it on the page.
    const glm::vec2 uv{(block.u0 + block.u1) * 0.5f, (block.v0 + block.v1) * 0.5f};
    WritePolyline(list.AddQuads(white.page, layer, depth, count), toScreen, points, width, closed,
                  uv, color);
}

void Graphics::DrawRect(const Rect& rect, const glm::mat3x2& toScreen, Color color, int layer,
                        float depth) {
    const AtlasRegion& white = atlas.White();
    WriteQuad(list.AddQuads(white.page, layer, depth, 1), toScreen, rect, atlas.Uv(white), color);
}

void Graphics::DrawParticles(const ParticleEmitter& emitter, const glm::mat3x2& worldToScreen,
                             int layer, float depth) {
    const auto particles = emitter.Particles();
    if (particles.empty()) return;
    const ParticleSettings& settings = emitter.Settings();
    // One region serves the whole emitter, so it is chosen for the largest size a particle
    // reaches. At 100 pixels per world unit, a largest size of 0.64 and a picture 64 units wide,
    // the density is 100 * 0.64 / 64 = 1. The floor of 1 on the width keeps the division away from
    // zero.
    const float largest = std::max(settings.startSize, settings.endSize);
    const SpriteId sprite = settings.sprite;
    const AtlasRegion& region =
        sprite ? sprites.Region(sprite, ScaleOf(worldToScreen) * largest /
                                            std::max(sprites.Info(sprite).size.x, 1.0f))
               : atlas.White();
    // All particles are added in one call and share a layer and depth, so they are written in pool
    // order, with out moving on four vertices each time.
    Vertex* out = list.AddQuads(region.page, layer, depth, static_cast<int>(particles.size()));
    const UvRect uv = atlas.Uv(region);
    const glm::vec2 axisX = worldToScreen[0], axisY = worldToScreen[1];
    for (const Particle& particle : particles) {
        const float life = ParticleEmitter::LifeFraction(particle);
        // Half the side, as the corners are measured from the centre: going from size 2 to 0, a
        // particle at a quarter of its life has 0.5 * 1.5 = 0.75.
        const float half =
            0.5f * (settings.startSize + (settings.endSize - settings.startSize) * life);
        const Color color = Mix(settings.startColor, settings.endColor, life);
        const glm::vec2 centre = worldToScreen[0] * particle.position.x +
                                 worldToScreen[1] * particle.position.y + worldToScreen[2];
        // World y is up, so the picture's top is +y.
        const glm::vec2 right = axisX * half, up = axisY * half;
        // The corners run top left, top right, bottom left, bottom right, the order WriteQuad
        // uses.
        out[0] = {centre - right + up, color, {uv.u0, uv.v0}};
        out[1] = {centre + right + up, color, {uv.u1, uv.v0}};
        out[2] = {centre - right - up, color, {uv.u0, uv.v1}};
        out[3] = {centre + right - up, color, {uv.u1, uv.v1}};
        out += 4;
    }
}

void Graphics::DrawText(const TextLayout& text, const glm::mat3x2& toScreen, float time, int layer,
                        float depth, Color tint) {
    if (text.glyphs.empty()) return;
    // All outlines first, so that no outline covers a neighbour's fill.
    if (text.style.outline > 0) DrawGlyphs(text, toScreen, time, layer, depth, tint, true);
    // Both passes have the same layer and depth, so only the order of these two calls puts the
    // fill after the outlines.
    DrawGlyphs(text, toScreen, time, layer, depth, tint, false);
}

void Graphics::DrawGlyphs(const TextLayout& text, const glm::mat3x2& toScreen, float time,
                          int layer, float depth, Color tint, bool outlines) {
    const float scale = ScaleOf(toScreen);
    // An upright, unstretched text is snapped to whole pixels, which keeps small glyphs sharp.
    const bool upright = toScreen[0].y == 0 && toScreen[1].x == 0 && toScreen[0].x > 0 &&
                         toScreen[0].x == toScreen[1].y;
    // A thin outline keeps at least one pixel: 0.3 at scale 1 would round to 0, which is the value
    // that asks for a plain glyph.
    const int outline =
        outlines ? std::max(1, SaturatingCast<int>(std::round(text.style.outline * scale))) : 0;
    const Color outlineColor = text.style.outlineColor * tint;
    for (const PlacedGlyph& glyph : text.glyphs) {
        const int pixels = std::max(1, SaturatingCast<int>(std::round(glyph.size * scale)));
        const GlyphImage& image = fonts.Glyph(glyph.face, glyph.code, pixels, glyph.bold, outline);
        if (image.blank) continue;
        const glm::vec2 moved =
            glyph.pen + MotionOffset(glyph.motion, glyph.motionIndex, time) * glyph.size;
        // The outline ignores the glyph's own colour but follows its alpha, so a half transparent
        // letter (alpha 128) gets an outline faded to about 0.5.
        const Color color = outlines ? outlineColor.Faded(static_cast<float>(glyph.color.a) / 255)
                                     : glyph.color * tint;
        Vertex* quad = list.AddQuads(image.region.page, layer, depth, 1);
        // The image may have been rasterised at another size than asked for; a 48 pixel image
        // standing in for 96 is drawn at stretch 2.
        const float stretch = static_cast<float>(pixels) / static_cast<float>(image.pixelSize);
        if (upright) {
            const glm::vec2 pen = Transform(toScreen, moved);
            // Only the corner is rounded. At stretch 1 the size is already whole, so texels fall
            // exactly on pixels.
            const glm::vec2 corner{std::round(pen.x + image.left * stretch),
                                   std::round(pen.y + image.top * stretch)};
            const float w = static_cast<float>(image.region.width) * stretch;
            const float h = static_cast<float>(image.region.height) * stretch;
            WriteQuad(quad, kIdentity, {corner.x, corner.y, w, h}, atlas.Uv(image.region), color);
        } else {
            // Converts image pixels to layout units and leaves the scaling to toScreen: a glyph of
            // size 12 from a 48 pixel image has 0.25 units per pixel.
            const float unit = glyph.size / static_cast<float>(image.pixelSize);
            const Rect rect{moved.x + image.left * unit, moved.y + image.top * unit,
                            static_cast<float>(image.region.width) * unit,
                            static_cast<float>(image.region.height) * unit};
            WriteQuad(quad, toScreen, rect, atlas.Uv(image.region), color);
        }
    }
}

// Submit reads the batches made here, so this must follow the frame's last draw call.
void Graphics::Finish() {
    list.Finish();
}

void Graphics::Submit() {
    SDL_Renderer* renderer = display.NativeRenderer();
    const auto vertices = list.Vertices();
    const auto indices = list.Indices();
    const auto clips = list.Clips();
    const auto* sdlVertices = reinterpret_cast<const SDL_Vertex*>(vertices.data());
    // A negative clip means none. Starting below zero makes a first batch with clip 0 set its
    // rectangle.
    int clip = -2;
    for (const DrawBatch& batch : list.Batches()) {
        if (batch.clip != clip) {
            clip = batch.clip;
            if (clip < 0) {
                SDL_RenderSetClipRect(renderer, nullptr);
            } else {
                const ClipRect& c = clips[static_cast<std::size_t>(clip)];
                // The added half rounds the size to the nearest pixel, so 10.6 becomes 11 and
                // anything under 0.5 becomes 0, the case skipped below.
                const SDL_Rect rect{SaturatingCast<int>(c.x), SaturatingCast<int>(c.y),
                                    SaturatingCast<int>(c.w + 0.5f),
                                    SaturatingCast<int>(c.h + 0.5f)};
                SDL_RenderSetClipRect(renderer, &rect);
            }
        }
        // An empty clip hides the batch; SDL would take it for no clip at all.
        if (clip >= 0 && (clips[static_cast<std::size_t>(clip)].w < 0.5f ||
                          clips[static_cast<std::size_t>(clip)].h < 0.5f)) {
            // clip is already updated, so later batches with the same empty clip are skipped as
            // well.
            continue;
        }
        // Indices count from the start of the whole vertex list, so each batch passes all vertices
        // and only its own range of indices.
        SDL_RenderGeometry(renderer, atlas.Texture(batch.texture), sdlVertices,
                           static_cast<int>(vertices.size()), indices.data() + batch.firstIndex,
                           static_cast<int>(batch.indexCount));
    }
    // The renderer keeps its clip between calls; left set, it would cut whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace engine
