/*
 * Keeps one shared `InputState` that the feeding calls write and the game reads. `BeginFrame` has
 * to come before a frame's events; what it does not clear, such as held buttons and the mouse
 * position, lasts until an event changes it.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {
namespace {

// Guards the three-element button arrays; an unknown button reads as up and is ignored when fed.
bool Valid(int button) {
    return button >= 0 && button < 3;
}

}  // namespace

bool Input::GetMouseButton(int button) {
    return Valid(button) && state.held[button];
}
bool Input::GetMouseButtonDown(int button) {
    return Valid(button) && state.down[button];
}
bool Input::GetMouseButtonUp(int button) {
    return Valid(button) && state.up[button];
}

void Input::BeginFrame() {
    std::fill(std::begin(state.down), std::end(state.down), false);
    std::fill(std::begin(state.up), std::end(state.up), false);
    std::fill(std::begin(state.keysDown), std::end(state.keysDown), false);
    state.scroll = {0, 0};
    state.text.clear();
    // Ended touches go before the phases are reset; the other way round they would turn Stationary
    // and stay in the list.
    std::erase_if(state.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {0, 0};
    }
}

void Input::MouseMoved(glm::vec2 position) {
    state.mouse = position;
    state.mouseSeen = true;
}

void Input::MouseButton(int button, bool down) {
    if (!Valid(button)) return;
    // A press and release in one frame leave `down` and `up` both set and `held` false.
    state.held[button] = down;
    (down ? state.down : state.up)[button] = true;
}

void Input::Scrolled(glm::vec2 delta) {
    state.scroll += delta;
}

void Input::TouchChanged(int id, glm::vec2 position, TouchPhase phase) {
    auto found = std::find_if(state.touches.begin(), state.touches.end(),
                              [id](const Touch& t) { return t.id == id; });
    if (found == state.touches.end()) {
        // Moves and releases of a touch whose start was not seen are dropped.
        if (phase != TouchPhase::Began) return;
        state.touches.push_back({id, position, {0, 0}, TouchPhase::Began});
        return;
    }
    // Adds up over a frame: moves of 3 and then 4 pixels give a delta of 7.
    found->delta += position - found->position;
    found->position = position;
    // A touch that began this frame keeps saying so until the frame has seen it.
    if (found->phase != TouchPhase::Began || phase == TouchPhase::Ended ||
        phase == TouchPhase::Canceled)
        found->phase = phase;
}

void Input::Typed(std::string_view text) {
    state.text += text;
}

void Input::KeyPressed(Key key) {
    state.keysDown[static_cast<int>(key)] = true;
}

void Input::Reset() {
    state = InputState{};
}

}  // namespace engine
