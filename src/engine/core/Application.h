#pragma once

#include <string>

namespace engine {

/// The running program as the game sees it: its frame-rate target, a request to quit, opening
/// links. The frame loop reads the target and the quit request.
class Application {
public:
    /// Frames a second that the loop aims at; it sleeps between frames to hold it.
    static void SetTargetFrameRate(int framesPerSecond);
    static int targetFrameRate() { return frameRate; }
    /// Asks the frame loop to end; a code other than 0 says the program failed.
    static void Quit(int code = 0) {
        quitRequested = true;
        if (code != 0) exitCode = code;
    }
    static bool QuitRequested() { return quitRequested; }
    static int ExitCode() { return exitCode; }
    static void Reset();
    /// Opens an http or https address in the desktop's browser; anything else is refused.
    static bool OpenUrl(const std::string& url);

private:
    static inline int frameRate = 60;
    static inline bool quitRequested = false;
    static inline int exitCode = 0;
};

}  // namespace engine
