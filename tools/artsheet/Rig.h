// A rig as the game loads it, with its parts resolved to indices so that a sheet can pose it
// without looking names up: the parts, and each clip's tracks on those parts.
#pragma once

#include "engine/animation/Clip.h"
#include "engine/animation/Controller.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace artsheet {

struct RigPart {
    engine::RigPart part;
    int parentIndex = -1;
};

struct RigTrack {
    int part = -1;
    const engine::Track* track = nullptr;
};

struct RigClip {
    const engine::Clip* clip = nullptr;
    std::vector<RigTrack> tracks;
};

struct Rig {
    std::string name;
    std::shared_ptr<const engine::Controller> controller;
    float scale = 1;
    std::vector<RigPart> parts;
    std::map<std::string, RigClip> clips;
    std::vector<std::string> clipOrder;  // as the file lists them
};

// The rig `<name>.rig.json` read by the game's own loader; nothing (and the game's log line) when
// the file is unusable.
std::optional<Rig> LoadRig(const std::filesystem::path& file);

}  // namespace artsheet
