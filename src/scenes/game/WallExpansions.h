#pragma once

namespace engine {
class Object;
}

namespace scenes {

struct LevelLayout;

/// What a level's wall can grow by, as its layout gives it: each section bought with gems (its
/// chained-off stretch until then, then its own wall, colliders and slots, under the level's
/// "Wall") and each barricade, with the signs on the field that offer them. Call it once the
/// level's wall is built; it fills in the wall's extension on the level root. The earth that the
/// level's ground holds under each section, "SectionYard_<id>", shows while the section stands.
void BuildWallExpansions(engine::Object& levelRoot, const LevelLayout& layout);

}  // namespace scenes
