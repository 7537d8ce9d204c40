#pragma once

#include "game/menus/UIPopup.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace scenes {

/// One of the desktop's own game-services screens, which the HUD's buttons open: the local
/// profile's best scores, or its achievements with the ones still to come. A phone's platform
/// draws these itself. Each opening reads the profile afresh and names every entry as the
/// configuration lists it, in the player's language.
class GameServicesScreen final : public game::UIPopup {
public:
    enum class Kind { Leaderboards, Achievements };
    static constexpr float kRowHeight = 112;  // of one entry of the list

    Kind kind = Kind::Leaderboards;
    engine::Object* rows = nullptr;       // the list's column
    engine::Text* textSummary = nullptr;  // who is signed in, or how much is unlocked

    /// Fills the list, then opens.
    void Show() override;

    /// One entry as the list shows it.
    struct Entry {
        std::string icon;
        std::string title;
        std::string detail;
        std::string value;  // the best score; empty for an achievement
        bool done = false;  // the achievement is unlocked
    };
    /// What the list shows now, in the configuration's order.
    std::vector<Entry> Entries() const;

private:
    void ShowEntry(engine::Object& row, const Entry& entry) const;
    engine::Object& RowAt(std::size_t index);
};

}  // namespace scenes
