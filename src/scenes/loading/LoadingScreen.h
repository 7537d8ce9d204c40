#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace scenes {

/// The first screen, shown while the data manager loads the save and the configuration: the logo
/// in the player's script, a bar that fills as the start-up goes, and a line for English players.
/// While it waits, it rasterises the pictures of the field, the interface and its popups and the
/// characters of the player's language, a few each frame, so that the battle scene shows without
/// a stall.
class LoadingScreen final : public engine::Component {
public:
    static inline engine::Handle<LoadingScreen> Instance;

    engine::Image* logo = nullptr;
    std::vector<std::string> logos;  // the default logo, then the Chinese one
    engine::Object* quote = nullptr;
    engine::Image* bar = nullptr;  // the loading bar's fill

    /// Picks the logo and the quote by the saved language.
    void UpdateLang();

    /// After the data manager, whose save it reads at its start.
    int CreationOrder() const override { return -900; }

private:
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void QueueWarmUp();

    bool warmUpQueued = false;
};

}  // namespace scenes
