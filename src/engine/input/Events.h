#pragma once

namespace engine {

class Display;

/// What the desktop told the window between two frames, besides input.
struct WindowEvents {
    bool quit = false;       // the window was closed, or SIGINT / SIGTERM arrived
    bool minimized = false;  // the window went to the task bar
    bool restored = false;   // and came back
    bool resized = false;
};

/// Takes the desktop's events since the last call and feeds them to `Input`, in drawable
/// pixels of the display.
WindowEvents PumpEvents(const Display& display);
/// Sleeps until the desktop has something for the window (used while minimised).
void WaitForEvents(int timeoutMs);
/// Typed text arrives only while a text field has the focus.
void SetTextInput(bool on);

}  // namespace engine
