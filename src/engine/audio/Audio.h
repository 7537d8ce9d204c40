#pragma once

#include <string>
#include <vector>

namespace engine {

class AudioClip;

/// The sound device and the clips it plays. The app opens it once at start-up and closes it at
/// the end. A machine without a sound device (or `SDL_AUDIODRIVER=dummy`) gets a silent device
/// instead: clips still load, have their lengths and "play", so the game behaves the same.
class Audio {
public:
    /// Opens the device; a second call does nothing. Never fails: without a device the game is
    /// silent, and one info line says so.
    static void Open();
    /// Stops every sound and frees the decoded clips. Clip pointers stay valid and play nothing
    /// until the device is opened again and the clip is loaded again.
    static void Close();
    static bool IsOpen();

    /// A sound effect, `assets/sounds/<name>.ogg`, decoded once and cached. A missing or broken
    /// file gives one warning naming it and null (also on later asks); so does a closed device,
    /// without the warning.
    static const AudioClip* LoadClip(const std::string& name);
    /// A music track, `assets/music/<name>.ogg`, with the same rules. It is not decoded ahead:
    /// each play reads the file as it sounds, so a few tracks can play at once, and tracks
    /// started in the same frame play in step.
    static const AudioClip* LoadMusic(const std::string& name);
    /// The numbered variants of a sound, `<name>_1`, `<name>_2`, ... up to the first number that
    /// has no file. No file at all for `<name>_1` is one warning and an empty list.
    static std::vector<const AudioClip*> LoadClipVariants(const std::string& name);
};

}  // namespace engine
