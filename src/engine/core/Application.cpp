/*
 * Bounds the frame-rate target, restores the start-up state and passes web links to SDL, logging a
 * warning for each link refused or not opened.
 */
#include "engine/core/Application.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

void Application::SetTargetFrameRate(int framesPerSecond) {
    // 0 gives 10 and 1000 gives 240.
    frameRate = std::clamp(framesPerSecond, 10, 240);
}

void Application::Reset() {
    frameRate = 60;
    quitRequested = false;
    exitCode = 0;
}

bool Application::OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("refused to open a link that is not http or https: {}", url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
