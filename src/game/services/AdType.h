#pragma once

namespace game {

/// The kinds of rewarded ad; each kind pays its reward to one receiver.
enum class AdType {
    Basic = 0,
    Boost = 1,
    AutoMerge = 2,
    Bonus = 3,
    GameOver = 4,
    Shop = 5,
    Daily = 6
};

/// The ad network's reports that the ad manager acts on.
enum class AdState {
    None = 0,
    Loaded = 1,
    Watched = 2,
    Closed = 3,
    FailedToLoad = 4,
    FailedToShow = 5
};

}  // namespace game
