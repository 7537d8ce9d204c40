#pragma once

namespace platform {
class Services;
}

namespace game {

/// The outside services of this run (files, network, game services, ads, analytics), set by the
/// app before the first scene loads and by tests with fakes.
class Platform {
public:
    static platform::Services& Get();
    static bool Available() { return current != nullptr; }
    static void Set(platform::Services* services) { current = services; }

private:
    static inline platform::Services* current = nullptr;
};

}  // namespace game
