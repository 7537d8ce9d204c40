/*
 * Loads a rig through the engine's controller and replaces part names with indices. LoadRig adds
 * the parts one by one, links the tracks to them, and reads the JSON a second time only to learn
 * the order of the clips.
 */
#include "Rig.h"

#include "engine/core/Assets.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace artsheet {

namespace {

// Returns the first match, or -1. While LoadRig is still adding parts, only the earlier ones can
// be found.
int FindPart(const Rig& rig, const std::string& name) {
    for (size_t i = 0; i < rig.parts.size(); ++i) {
        if (rig.parts[i].part.name == name) return static_cast<int>(i);
    }
    return -1;
}

// The clips in the order the file lists them, which is the order an animator reads them in.
std::vector<std::string> ClipOrder(const std::string& rigName) {
    std::vector<std::string> order;
    const auto text = engine::Assets::ReadText("animations/" + rigName + ".rig.json");
    if (!text) return order;
    // ordered_json keeps the order of the keys in the file. With exceptions off, bad JSON gives a
    // discarded value and so an empty order.
    const auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.contains("clips")) return order;
    for (const auto& [name, clip] : json.at("clips").items()) order.push_back(name);
    return order;
}

}  // namespace

std::optional<Rig> LoadRig(const std::filesystem::path& file) {
    Rig rig;
    rig.name = file.filename().string();
    rig.name = rig.name.substr(0, rig.name.find(".rig.json"));
    rig.controller = engine::Controller::Load(rig.name);
    if (!rig.controller) return std::nullopt;
    rig.scale = rig.controller->scale;
    for (const engine::RigPart& part : rig.controller->parts) {
        RigPart placed{part, -1};
        if (!part.parent.empty()) {
            placed.parentIndex = FindPart(rig, part.parent);
            if (placed.parentIndex < 0) {
                std::cerr << rig.name << ": part " << part.name << " comes before its parent\n";
                return std::nullopt;
            }
        }
        rig.parts.push_back(std::move(placed));
    }
    for (const auto& [name, clip] : rig.controller->clips) {
        RigClip& posed = rig.clips[name];
        // This pointer and the track pointers below reach into the controller. The rig's
        // shared_ptr keeps it alive, so they stay valid when the rig is moved.
        posed.clip = &clip;
        for (const engine::Track& track : clip.tracks) {
            const int part = FindPart(rig, track.part);
            if (part < 0) continue;  // the animator's own object: nothing a sheet draws
            posed.tracks.push_back({part, &track});
        }
    }
    rig.clipOrder = ClipOrder(rig.name);
    // Names without a loaded clip are dropped, so callers can look up each remaining name with
    // at().
    std::erase_if(rig.clipOrder,
                  [&](const std::string& name) { return !rig.clips.contains(name); });
    return rig;
}

}  // namespace artsheet
