// A rig as stored on disk: a tree of sprite parts, keyframed clips and the states that play them.
// The contact sheets only pose rigs, so the state machine is kept as plain records.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace artsheet {

struct RigPart {
    std::string name;
    std::string parent;
    std::string sprite;
    float x = 0;
    float y = 0;
    float pivotX = 0;
    float pivotY = 0;
    float z = 0;
    std::string tint;
    std::vector<std::string> variants;
    int parentIndex = -1;
};

struct RigKey {
    float time = 0;
    float value = 0;
    std::string text;
};

struct RigTrack {
    int part = -1;
    std::string property;
    bool step = false;
    std::vector<RigKey> keys;
};

struct RigClip {
    float length = 1;
    bool loop = false;
    std::vector<RigTrack> tracks;
    std::vector<std::pair<float, std::string>> events;
};

struct Rig {
    std::string name;
    float scale = 1;
    std::vector<RigPart> parts;
    std::map<std::string, RigClip> clips;
    std::vector<std::string> clipOrder;
    std::string defaultState;
};

// Reads `<name>.rig.json`; returns nothing (and says why on stderr) when the file is unusable.
std::optional<Rig> LoadRig(const std::filesystem::path& file);

}  // namespace artsheet
