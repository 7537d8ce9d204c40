/*
 * Carries SDL's event queue into `Input` once a frame and hands window changes back to the caller
 * as flags. `PumpEvents` opens a new input frame, then polls until the queue is empty, turning
 * mouse and finger positions into drawable pixels on the way. Several flags can be set by one
 * call, for instance when the window was minimised and restored between two frames.
 */
#include "engine/input/Events.h"

#include "engine/input/Input.h"
#include "engine/render/Display.h"

#include <SDL.h>

namespace engine {
namespace {

// SDL numbers the buttons left 1, middle 2, right 3; `Input` wants left 0, right 1, middle 2.
// Other buttons give -1, which `Input::MouseButton` drops.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

WindowEvents PumpEvents(const Display& display) {
    WindowEvents events;
    // Has to run before the polling: it clears the one-frame state and would wipe presses fed
    // earlier.
    Input::BeginFrame();
    const float density = display.PixelDensity();
    const glm::vec2 drawable = display.DrawableSize();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                events.quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) events.minimized = true;
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) events.restored = true;
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) events.resized = true;
                break;
            case SDL_MOUSEMOTION:
                // SDL also makes mouse events out of touches; without this test a finger would
                // count as a mouse too.
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                // With a density of 2, the window position (100, 50) becomes the drawable pixel
                // (200, 100).
                Input::MouseMoved(glm::vec2(event.motion.x, event.motion.y) * density);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.which == SDL_TOUCH_MOUSEID) break;
                Input::MouseMoved(glm::vec2(event.button.x, event.button.y) * density);
                Input::MouseButton(ButtonIndex(event.button.button),
                                   event.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEWHEEL:
                Input::Scrolled({event.wheel.preciseX, event.wheel.preciseY});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                         : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                      : TouchPhase::Moved;
                // SDL gives finger positions as shares of the window: 0.5 across a drawable 1920
                // pixels wide is 960.
                Input::TouchChanged(static_cast<int>(event.tfinger.fingerId),
                                    {event.tfinger.x * drawable.x, event.tfinger.y * drawable.y},
                                    phase);
                break;
            }
            case SDL_TEXTINPUT:
                Input::Typed(event.text.text);
                break;
            case SDL_KEYDOWN:
                // Key repeats are not filtered out, so a held Backspace keeps arriving.
                switch (event.key.keysym.sym) {
                    case SDLK_BACKSPACE:
                        Input::KeyPressed(Key::Backspace);
                        break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER:
                        Input::KeyPressed(Key::Enter);
                        break;
                    case SDLK_ESCAPE:
                        Input::KeyPressed(Key::Escape);
                        break;
                    case SDLK_LEFT:
                        Input::KeyPressed(Key::Left);
                        break;
                    case SDLK_RIGHT:
                        Input::KeyPressed(Key::Right);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    return events;
}

void WaitForEvents(int timeoutMs) {
    // With a null event SDL leaves what woke it in the queue, for the next `PumpEvents` to take.
    SDL_WaitEventTimeout(nullptr, timeoutMs);
}

void SetTextInput(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace engine
