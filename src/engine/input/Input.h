#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    glm::vec2 position{0, 0};  // screen pixels of the drawable, from the top left
    glm::vec2 delta{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

enum class Key { Backspace, Enter, Escape, Left, Right, Count };

/// Everything `Input` knows, as of the current frame.
struct InputState {
    glm::vec2 mouse{-1, -1};
    bool mouseSeen = false;
    bool held[3] = {}, down[3] = {}, up[3] = {};
    glm::vec2 scroll{0, 0};
    std::vector<Touch> touches;
    std::string text;
    bool keysDown[static_cast<int>(Key::Count)] = {};
};

/// What the player's hands did this frame: mouse position and buttons, the wheel, touches and
/// typed text. The event pump (or playtest) feeds it between frames; the game reads it during
/// the frame. Positions are in drawable pixels, like everything on screen.
class Input {
public:
    static glm::vec2 mousePosition() { return state.mouse; }
    static bool mousePresent() { return state.mouseSeen; }
    /// Held down now (0 left, 1 right, 2 middle).
    static bool GetMouseButton(int button);
    /// Went down this frame.
    static bool GetMouseButtonDown(int button);
    /// Came up this frame.
    static bool GetMouseButtonUp(int button);
    /// Wheel movement this frame; positive y scrolls up (away from the player).
    static glm::vec2 mouseScrollDelta() { return state.scroll; }
    static int touchCount() { return static_cast<int>(state.touches.size()); }
    static const Touch& GetTouch(int index) { return state.touches.at(index); }
    /// Text typed this frame, in UTF-8.
    static const std::string& inputString() { return state.text; }
    static bool GetKeyDown(Key key) { return state.keysDown[static_cast<int>(key)]; }

    // Feeding, between frames.
    /// Starts a new frame of input: clears what held for one frame only, ages touches.
    static void BeginFrame();
    static void MouseMoved(glm::vec2 position);
    static void MouseButton(int button, bool down);
    static void Scrolled(glm::vec2 delta);
    static void TouchChanged(int id, glm::vec2 position, TouchPhase phase);
    static void Typed(std::string_view text);
    static void KeyPressed(Key key);
    static void Reset();

private:
    static inline InputState state;
};

}  // namespace engine
