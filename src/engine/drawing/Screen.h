#pragma once

namespace engine {

class Graphics;

/// The graphics of the running program, for the components that draw (the field's renderers,
/// the interface). Null while nothing is displayed, in which case nothing is drawn.
class Screen {
public:
    static Graphics* graphics() { return current; }
    static void Set(Graphics* graphics) { current = graphics; }

private:
    static inline Graphics* current = nullptr;
};

}  // namespace engine
