// The review sheets: what each one shows and where it is written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace artsheet {

struct SheetPaths {
    std::filesystem::path art;         // assets/art
    std::filesystem::path animations;  // assets/animations
    std::filesystem::path out;         // where the PNG files go
};

// Every sprite of each top-level art folder, labelled, one sheet per folder.
int WriteSpriteSheets(const SheetPaths& paths);
// Each rig's clips as rows of frames across the clip, with the events of each clip.
int WriteRigSheets(const SheetPaths& paths);
// The zombie kinds in colour at their field size and as black silhouettes.
int WriteZombieLineup(const SheetPaths& paths);
// The thirty tower levels at 60 px, in colour and as silhouettes.
int WriteTowerStrip(const SheetPaths& paths);
// One rig's clip at the given times, side by side, at the field's scale times `zoom`.
int WriteStrip(const SheetPaths& paths, const std::string& rig, const std::string& clip,
               const std::vector<float>& times, float zoom);
// A whole fort at the default camera: ground, wall, slots, towers, crafter, workers, zombies.
int WriteField(const SheetPaths& paths);

}  // namespace artsheet
