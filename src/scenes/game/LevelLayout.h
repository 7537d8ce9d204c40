#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

namespace scenes {

/// One map level's layout as its file under assets/levels gives it.
struct LevelLayout {
    struct Slot {
        glm::vec2 at{0, 0};
        bool facesRight = false;
        int index = 0;
    };
    struct Piece {
        std::string sprite;  // a name under the theme's scenery
        glm::vec2 at{0, 0};
    };
    struct Link {
        glm::vec2 start{0, 0};
        glm::vec2 end{0, 0};
        bool oneWay = false;
    };
    struct Oval {
        glm::vec2 centre{0, 0};
        glm::vec2 radii{0, 0};
    };
    /// A stretch of wall bought with gems: its outline from the wall and back, the slots it
    /// closes in and where its sign stands until it is bought.
    struct Expansion {
        int id = 0;
        glm::vec2 sign{0, 0};
        std::vector<glm::vec2> outline;
        std::vector<Slot> slots;
    };
    /// A barricade bought with gems, where it stands.
    struct Barricade {
        int id = 0;
        glm::vec2 at{0, 0};
    };

    std::string theme = "default";
    glm::vec2 ground{64, 84};
    glm::vec2 crafter{0, 0};
    Oval wall;
    int wallSections = 16;
    std::vector<Slot> slots;
    std::vector<Oval> outposts;  // yards outside the wall, reached by links
    std::vector<Piece> scenery;
    std::vector<Link> links;
    std::vector<Expansion> expansions;
    std::vector<Barricade> barricades;

    /// The layout "levels/<name>.json"; nothing (and one logged error) when it is missing or
    /// broken.
    static std::optional<LevelLayout> Load(const std::string& name);
    /// Reads and parses the layouts on a thread of its own, so that their loads find them read;
    /// a layout loaded before they are in is read as usual. Once a run for the same assets.
    static void ReadAhead(std::vector<std::string> names);
};

}  // namespace scenes
