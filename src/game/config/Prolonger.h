#pragma once

namespace game {

/// One gift of the prolonger: the gems it holds and how long the player waits for it.
struct Prolonger {
    int countdown = 0;  // seconds
    int gems = 0;
};

}  // namespace game
