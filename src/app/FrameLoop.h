#pragma once

namespace app {

class GameHost;

/// Runs the game in its window until the player closes it (or SIGINT / SIGTERM): events, one
/// frame, drawing, then a sleep to hold the target frame rate. While minimised it sleeps until
/// the desktop wakes it, so it costs no processor.
void RunWindow(GameHost& host);

}  // namespace app
