/*
 * Builds the wall sections and barricades that a level offers for sale, along with their signs. A
 * section gets two versions: a bought one with colliders and building slots, which starts
 * inactive, and a locked one of pictures alone, which starts active. BuildWallExpansions makes the
 * root objects and fills the lists of the level's WallExtend, through which the versions can be
 * switched. An id links a section to its list entry, its sign's button and the ground pictures
 * that SectionGround shows and hides with it.
 */
#include "scenes/game/WallExpansions.h"

#include "engine/drawing/Renderers.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/buildings/BuildingSlot.h"
#include "game/wall/WallExtend.h"
#include "game/wall/WallExtendButton.h"
#include "game/world/FieldLayers.h"
#include "game/world/ThemeMap.h"
#include "scenes/game/LevelLayout.h"
#include "scenes/templates/SlotTemplate.h"

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace scenes {
namespace {

constexpr float kWallThickness = 0.5f;
// Split between the two ends, so a box runs 0.1 past either corner and overlaps its neighbour's
// instead of leaving a gap there.
constexpr float kWallOverlap = 0.2f;
constexpr float kSignPressRadius = 0.9f;
constexpr float kBarricadeSignScale = 0.75f;
constexpr float kPostSpacing = 0.5f;        // posts stand shoulder to shoulder in a bought side
constexpr float kLockedPostSpacing = 1.2f;  // and stray in a locked one

// A picture standing on its feet, by its size in picture units.
struct Standing {
    const char* sprite;
    glm::vec2 size;
    float feet;  // picture units from the top down to where it meets the ground
};
constexpr Standing kBoughtStretch{"wall/section_bought", {300, 160}, 152};
// A bought stretch on the side that faces the viewer stands in front of the section's towers.
constexpr Standing kBoughtFront{"wall/section_front", {300, 104}, 96};
constexpr Standing kLockedStretch{"wall/section_locked", {300, 150}, 140};
constexpr Standing kPost{"wall/post", {50, 140}, 132};
constexpr Standing kSign{"wall/expand_button", {140, 150}, 146};
constexpr Standing kBarricade{"wall/barricade", {220, 140}, 128};
constexpr float kPictureUnits = 100;  // to a world unit

engine::Object& Place(engine::Object& parent, const std::string& name, const Standing& look,
                      glm::vec2 at, float scale = 1) {
    engine::Object& placed = parent.scene().CreateObject(name, &parent);
    placed.SetLocalPosition({at, 0});
    placed.SetLocalScale({scale, scale});
    auto& picture = placed.AddComponent<engine::SpriteRenderer>();
    picture.SetSprite(look.sprite);
    // The pivot is at the middle of the feet, so the object's position is the spot where the
    // picture meets the ground. For a post that is {25, 132}.
    picture.pivot = {look.size.x / 2, look.feet};
    return placed;
}

// A tie counts as flat, so a 45 degree edge is dressed with stretches.
bool Flat(glm::vec2 from, glm::vec2 to) {
    return std::abs(to.x - from.x) >= std::abs(to.y - from.y);
}

// A flat edge takes whole stretches of wall, shrunk to fit; a steep one a file of posts.
void DressEdge(engine::Object& parent, glm::vec2 from, glm::vec2 to, const Standing& stretch,
               float postSpacing) {
    const float length = glm::distance(from, to);
    if (Flat(from, to)) {
        const float width = stretch.size.x / kPictureUnits;
        // A stretch is 300 / 100 = 3 units wide. An edge of 5 rounds 1.67 to 2 pieces at a scale
        // of 5 / 2 / 3 = 0.83. An edge of 4 gives one piece, and its scale stays at 1 rather than
        // growing to 1.33.
        const int pieces = std::max(1, static_cast<int>(std::lround(length / width)));
        const float scale = std::min(1.0f, length / static_cast<float>(pieces) / width);
        for (int i = 0; i < pieces; ++i) {
            // The half step centres a piece in its share of the edge: two pieces stand at a
            // quarter and three quarters.
            const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(pieces);
            Place(parent, "Stretch", stretch, from + (to - from) * along, scale);
        }
        return;
    }
    // Rounding down widens the gaps: an edge of 1.8 at 0.5 gives 3 gaps of 0.6. The minimum of one
    // keeps the division below valid.
    const int posts = std::max(1, static_cast<int>(length / postSpacing));
    // Runs to posts inclusive, so both ends of the edge get one and 3 gaps take 4 posts.
    for (int i = 0; i <= posts; ++i)
        Place(parent, "Post", kPost,
              from + (to - from) * (static_cast<float>(i) / static_cast<float>(posts)));
}

// The same outline as the wall's own sections: a thin box along the edge, a little longer.
void WallCollider(engine::Object& parent, glm::vec2 from, glm::vec2 to) {
    engine::Object& edge = parent.scene().CreateObject("Collider", &parent);
    edge.layer = game::kObstacleLayer;
    // The object sits at the edge's midpoint, and the corners below are relative to it.
    edge.SetLocalPosition({(from + to) / 2.0f, 0});
    // The two points must differ, as an edge without length has no direction.
    const glm::vec2 along = glm::normalize(to - from);
    const glm::vec2 half = along * (glm::distance(from, to) + kWallOverlap) / 2.0f;
    const glm::vec2 side = glm::vec2{-along.y, along.x} * (kWallThickness / 2);
    // Listed in order around the box. An edge from {0, 0} to {4, 0} gives a half of {2.1, 0} and a
    // side of {0, 0.25}, so a box of 4.2 by 0.5.
    const std::array<glm::vec2, 4> corners{-half - side, half - side, half + side, -half + side};
    edge.AddComponent<engine::Collider2D>().SetPolygon(corners);
}

// The yard's earth under a section, which the level's ground holds for each look: it shows while
// the section stands.
class SectionGround final : public engine::Component {
public:
    // A plain pointer, so the section has to live as long as the ground that watches it. While it
    // is null the ground stays hidden.
    const engine::Object* section = nullptr;

protected:
    void LateUpdate() override {
        auto* picture = object().GetComponent<engine::SpriteRenderer>();
        const bool shown = section && section->activeInHierarchy();
        // Switches the renderer and not the object, which stays active to go on watching.
        // Comparing first avoids setting the same state every frame.
        if (picture && picture->enabled() != shown) picture->SetEnabled(shown);
    }
};

void FollowSection(engine::Object& levelRoot, int id, const engine::Object& section) {
    // Every look may hold its own ground for this section, so all themes are searched; those
    // without one are skipped.
    const auto* themes = levelRoot.GetComponent<game::ThemeMap>();
    if (!themes) return;
    for (const game::ThemeSettings& theme : themes->themeSettings)
        if (engine::Object* ground =
                theme.objects ? theme.objects->Find(fmt::format("Ground/SectionYard_{}", id))
                              : nullptr)
            ground->AddComponent<SectionGround>().section = &section;
}

// The slot is a child of the bought section and therefore appears with it. If the template cannot
// be instantiated, the section goes without this slot.
void AddSlot(engine::Object& parent, const LevelLayout::Slot& placed) {
    engine::Object* made = engine::World::Get().Instantiate(kSlotTemplate, &parent);
    if (!made) return;
    made->SetName(fmt::format("Slot_{}", placed.index));
    made->SetLocalPosition({placed.at, 0});
    auto* slot = made->GetComponent<game::BuildingSlot>();
    slot->index = placed.index;
    slot->direction = placed.facesRight ? game::Direction::Right : game::Direction::Left;
}

engine::Object& Sign(engine::Object& signs, const std::string& name, glm::vec2 at, float scale,
                     game::WallExtend& extend, game::WallExtendButton::Offer offer, int id) {
    engine::Object& sign = Place(signs, name, kSign, at, scale);
    sign.layer = game::kMouseEventsLayer;
    sign.GetComponent<engine::SpriteRenderer>()->layer = engine::FieldLayer::Overlay;
    // The press reaches the board, above the sign's feet.
    const float board = kSign.feet / kPictureUnits * 0.6f;
    sign.AddComponent<engine::Collider2D>().SetCircle(kSignPressRadius, {0, board});
    auto& button = sign.AddComponent<game::WallExtendButton>();
    button.wallExtend = &extend;
    button.offer = offer;
    button.id = id;
    sign.SetActive(false);
    return sign;
}

void BuildSection(engine::Object& levelRoot, engine::Object& sections, engine::Object& signs,
                  game::WallExtend& extend, const LevelLayout::Expansion& expansion) {
    engine::Scene& scene = sections.scene();
    engine::Object& bought =
        scene.CreateObject(fmt::format("Expansion_{}", expansion.id), &sections);
    engine::Object& locked = scene.CreateObject(fmt::format("Locked_{}", expansion.id), &sections);
    glm::vec2 middle{0, 0};
    for (const glm::vec2 corner : expansion.outline) middle += corner;
    // The average of the corners; the minimum of one avoids dividing by zero for an empty outline.
    middle /= static_cast<float>(std::max<std::size_t>(expansion.outline.size(), 1));
    // The outline is an open path from the wall and back, so four corners make three edges and the
    // last is not joined to the first. Writing i + 1 on the left also keeps an empty outline from
    // wrapping below zero.
    for (std::size_t i = 0; i + 1 < expansion.outline.size(); ++i) {
        const glm::vec2 from = expansion.outline[i];
        const glm::vec2 to = expansion.outline[i + 1];
        // An edge is in front when its midpoint lies below the average. With corners at y 0, -3,
        // -3 and 0 the average is -1.5, so the edge at -3 is in front.
        const bool front = (from.y + to.y) / 2 < middle.y;
        DressEdge(bought, from, to, front ? kBoughtFront : kBoughtStretch, kPostSpacing);
        WallCollider(bought, from, to);
        // The locked look gets no collider, so an unbought section adds nothing to the wall's
        // obstacles.
        DressEdge(locked, from, to, kLockedStretch, kLockedPostSpacing);
    }
    for (const LevelLayout::Slot& slot : expansion.slots) AddSlot(bought, slot);
    bought.SetActive(false);
    FollowSection(levelRoot, expansion.id, bought);
    engine::Object& sign = Sign(signs, fmt::format("SectionSign_{}", expansion.id), expansion.sign,
                                1, extend, game::WallExtendButton::Offer::Section, expansion.id);
    extend.expandSections.push_back({expansion.id, &sign, &bought, &locked});
}

void BuildBarricade(engine::Object& barricades, engine::Object& signs, game::WallExtend& extend,
                    const LevelLayout::Barricade& placed) {
    // The barricade and its sign share one spot, and the sign is drawn smaller, at 0.75.
    engine::Object& barricade =
        Place(barricades, fmt::format("Barricade_{}", placed.id), kBarricade, placed.at);
    barricade.SetActive(false);
    engine::Object& sign =
        Sign(signs, fmt::format("BarricadeSign_{}", placed.id), placed.at, kBarricadeSignScale,
             extend, game::WallExtendButton::Offer::Barricade, placed.id);
    extend.barricades.push_back({placed.id, &sign, &barricade});
}

}  // namespace

void BuildWallExpansions(engine::Object& levelRoot, const LevelLayout& layout) {
    auto* extend = levelRoot.GetComponent<game::WallExtend>();
    engine::Object* wall = levelRoot.FindChild("Wall");
    // Without a WallExtend, a "Wall" child or something to sell, not even the root objects are
    // made.
    if (!extend || !wall || (layout.expansions.empty() && layout.barricades.empty())) return;
    engine::Scene& scene = levelRoot.scene();
    // The sections stand with the wall, whose colliders they add to; the signs and barricades
    // stand apart from it, since a press or a piece of decoration is no part of the wall.
    engine::Object& sections = scene.CreateObject("Expansions", wall);
    engine::Object& signs = scene.CreateObject("ExpansionSigns", &levelRoot);
    engine::Object& barricades = scene.CreateObject("Barricades", &levelRoot);
    extend->sectionsRoot = &sections;
    extend->buttonsRoot = &signs;
    for (const LevelLayout::Expansion& expansion : layout.expansions)
        BuildSection(levelRoot, sections, signs, *extend, expansion);
    for (const LevelLayout::Barricade& barricade : layout.barricades)
        BuildBarricade(barricades, signs, *extend, barricade);
}

}  // namespace scenes
