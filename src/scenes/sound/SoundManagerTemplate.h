#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes {

/// The sound manager with its sources: interface, buildings, towers and zombies for effects, and
/// the calm and battle tunes, both looping from the start with the battle tune muted. Every clip
/// field is filled from the sound files named after it. Meant for the loading screen; a copy in
/// another scene removes itself once the first exists.
engine::Object& BuildSoundManager(engine::Scene& scene, engine::Object* parent = nullptr);

}  // namespace scenes
