#pragma once

#include "game/menus/UIPopup.h"

#include <string>
#include <vector>

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace game {

/// One zombie kind that the new-zombie notice can introduce, with its picture in the popup.
struct EnemyList {
    std::string id;  // the zombie id, "z2" … "z8" or "b1"
    std::string title;
    std::string descripion;
    engine::Object* enemyObject = nullptr;
};

/// The notice that introduces a zombie kind before the player meets it for the first time: its
/// picture, name and description. The wave flow queues the new kinds and shows them one by one.
class UIPopupNewEnemies final : public UIPopup {
public:
    engine::Text* textTitle = nullptr;
    engine::Text* textDesc = nullptr;
    std::vector<EnemyList> enemies;

    /// Shows the notice of one zombie id; the walker and an id without an entry show nothing.
    void Setup(const std::string& enemy);
    void SetupZ2() { Setup("z2"); }
    void SetupZ3() { Setup("z3"); }
    void SetupZ4() { Setup("z4"); }
    void SetupZ5() { Setup("z5"); }
    void SetupZ6() { Setup("z6"); }
    void SetupZ7() { Setup("z7"); }
    void SetupZ8() { Setup("z8"); }
    void SetupB1() { Setup("b1"); }
    /// The close button: the next queued notice follows a moment later.
    void CloseAndCheckForNewEnemies();
};

}  // namespace game
