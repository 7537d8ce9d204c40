#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace game {

/// The screen over everything that an ad network without a screen of its own plays its ad on.
/// While the ad is up the game stands still and nothing behind it takes a press; when it goes
/// the game runs on at the speed it had.
class AdsCardScreen final : public engine::Component {
public:
    engine::Object* card = nullptr;  // hidden while no ad is up
    engine::Text* textCountdown = nullptr;
    engine::Image* progress = nullptr;  // empties as the ad plays
    engine::Button* buttonClose = nullptr;
    engine::Button* buttonFinish = nullptr;

    /// Leaves the ad before its end, which pays nothing.
    void CloseEarly();
    /// Ends the ad once it has played, which pays its reward.
    void Finish();
    /// A press on the ad itself.
    void Click();

    int CreationOrder() const override { return -40; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Freeze(float secondsLeft);
    void Thaw();

    bool frozen = false;
    float speedBefore = 1;
    float adSeconds = 0;  // the whole countdown, as it stood when the ad came up
};

}  // namespace game
