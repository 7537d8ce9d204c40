#include "scenes/game/LevelLayout.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace scenes {

namespace {

glm::vec2 Point(const nlohmann::json& at) {
    return {at.at("x").get<float>(), at.at("y").get<float>()};
}

glm::vec2 Pair(const nlohmann::json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

LevelLayout::Oval OvalOf(const nlohmann::json& oval) {
    LevelLayout::Oval read;
    read.centre = {oval.value("x", 0.0f), oval.value("y", 0.0f)};
    read.radii = {oval.at("radiusX").get<float>(), oval.at("radiusY").get<float>()};
    return read;
}

LevelLayout::Slot SlotOf(const nlohmann::json& slot) {
    return {Point(slot), slot.value("direction", "Left") == "Right", slot.value("index", 0)};
}

LevelLayout::Expansion ExpansionOf(const nlohmann::json& expansion) {
    LevelLayout::Expansion read;
    read.id = expansion.at("id").get<int>();
    read.sign = Point(expansion.at("sign"));
    for (const auto& corner : expansion.at("outline")) read.outline.push_back(Pair(corner));
    for (const auto& slot : expansion.value("slots", nlohmann::json::array()))
        read.slots.push_back(SlotOf(slot));
    return read;
}

LevelLayout Parse(const nlohmann::json& json) {
    LevelLayout layout;
    layout.theme = json.value("theme", layout.theme);
    const auto& ground = json.at("ground");
    layout.ground = {ground.at("width").get<float>(), ground.at("height").get<float>()};
    layout.crafter = Point(json.at("crafter"));
    layout.wall = OvalOf(json.at("wall"));
    layout.wallSections = json.at("wall").value("sections", layout.wallSections);
    for (const auto& slot : json.at("slots")) layout.slots.push_back(SlotOf(slot));
    for (const auto& outpost : json.value("outposts", nlohmann::json::array()))
        layout.outposts.push_back(OvalOf(outpost));
    for (const auto& piece : json.value("scenery", nlohmann::json::array()))
        layout.scenery.push_back({piece.at("sprite").get<std::string>(), Point(piece)});
    for (const auto& link : json.value("links", nlohmann::json::array()))
        layout.links.push_back(
            {Pair(link.at("start")), Pair(link.at("end")), link.value("oneWay", false)});
    for (const auto& expansion : json.value("expansions", nlohmann::json::array()))
        layout.expansions.push_back(ExpansionOf(expansion));
    for (const auto& barricade : json.value("barricades", nlohmann::json::array()))
        layout.barricades.push_back({barricade.at("id").get<int>(), Point(barricade)});
    return layout;
}

}  // namespace

std::optional<LevelLayout> LevelLayout::Load(const std::string& name) {
    const std::string path = "levels/" + name + ".json";
    const std::optional<std::string> text = engine::Assets::ReadText(path);
    if (!text) {
        engine::Log::Error("the level layout {} is missing", path);
        return std::nullopt;
    }
    try {
        return Parse(nlohmann::json::parse(*text));
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error("the level layout {} cannot be read: {}", path, error.what());
        return std::nullopt;
    }
}

}  // namespace scenes
