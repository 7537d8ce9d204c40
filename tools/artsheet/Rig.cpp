#include "Rig.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

namespace artsheet {

namespace {

using Json = nlohmann::ordered_json;

int FindPart(const Rig& rig, const std::string& name) {
    for (size_t i = 0; i < rig.parts.size(); ++i) {
        if (rig.parts[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

RigClip ReadClip(const Rig& rig, const Json& json, const std::string& clipName) {
    RigClip clip;
    clip.length = json.value("length", 1.0f);
    clip.loop = json.value("loop", false);
    for (const auto& t : json.value("tracks", Json::array())) {
        RigTrack track;
        track.part = FindPart(rig, t.value("part", ""));
        if (track.part < 0) {
            std::cerr << rig.name << "/" << clipName << ": track of unknown part "
                      << t.value("part", "") << "\n";
            continue;
        }
        track.property = t.value("property", "");
        track.step =
            t.value("step", false) || track.property == "sprite" || track.property == "active";
        for (const auto& k : t.value("keys", Json::array())) {
            RigKey key;
            key.time = k.at(0).get<float>();
            if (k.at(1).is_string()) {
                key.text = k.at(1).get<std::string>();
            } else {
                key.value = k.at(1).get<float>();
            }
            track.keys.push_back(key);
        }
        clip.tracks.push_back(std::move(track));
    }
    for (const auto& e : json.value("events", Json::array())) {
        clip.events.emplace_back(e.at(0).get<float>(), e.at(1).get<std::string>());
    }
    return clip;
}

}  // namespace

std::optional<Rig> LoadRig(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        std::cerr << file << ": cannot open\n";
        return std::nullopt;
    }
    Json json;
    try {
        json = Json::parse(in);
    } catch (const Json::exception& e) {
        std::cerr << file << ": " << e.what() << "\n";
        return std::nullopt;
    }
    Rig rig;
    rig.name = file.filename().string();
    rig.name = rig.name.substr(0, rig.name.find(".rig.json"));
    rig.scale = json.value("scale", 1.0f);
    for (const auto& p : json.value("parts", Json::array())) {
        RigPart part;
        part.name = p.value("name", "");
        part.parent = p.value("parent", "");
        part.sprite = p.value("sprite", "");
        part.x = p.value("x", 0.0f);
        part.y = p.value("y", 0.0f);
        const auto pivot = p.value("pivot", Json::array({0, 0}));
        part.pivotX = pivot.at(0).get<float>();
        part.pivotY = pivot.at(1).get<float>();
        part.z = p.value("z", 0.0f);
        part.tint = p.value("tint", "");
        for (const auto& v : p.value("variants", Json::array())) {
            part.variants.push_back(v.get<std::string>());
        }
        if (!part.parent.empty()) {
            part.parentIndex = FindPart(rig, part.parent);
            if (part.parentIndex < 0) {
                std::cerr << file << ": part " << part.name << " comes before its parent\n";
                return std::nullopt;
            }
        }
        rig.parts.push_back(std::move(part));
    }
    const Json clips = json.value("clips", Json::object());
    for (const auto& [name, clip] : clips.items()) {
        rig.clips[name] = ReadClip(rig, clip, name);
        rig.clipOrder.push_back(name);
    }
    rig.defaultState = json.value("default", "");
    return rig;
}

}  // namespace artsheet
