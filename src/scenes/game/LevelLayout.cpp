/*
 * Turns level files into LevelLayout values, on demand or ahead of time on a background thread.
 * ReadAhead starts one job that parses a list of files into a map; Load looks there first and
 * otherwise reads the file itself. Both ways go through FromText, so a broken file gives the same
 * error text. The state they share is the one slot behind Ahead, which has no lock, so Load and
 * ReadAhead belong on one thread.
 */
#include "scenes/game/LevelLayout.h"

#include "engine/core/Assets.h"
#include "engine/core/BackgroundJob.h"
#include "engine/core/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

namespace scenes {

namespace {

glm::vec2 Point(const nlohmann::json& at) {
    return {at.at("x").get<float>(), at.at("y").get<float>()};
}

// Takes the first two elements; a shorter array throws, which FromText turns into an error.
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
    // Anything other than exactly "Right" faces left, a lower-case "right" included.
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

// Ground, crafter, wall and slots are required; the other lists may be absent and then read as
// empty. One bad field throws and discards the whole layout.
LevelLayout Parse(const nlohmann::json& json) {
    LevelLayout layout;
    // The member's own default serves as the fallback, so defaults are kept in the struct alone.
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

std::string PathOf(const std::string& name) {
    return "levels/" + name + ".json";
}

// A layout read from its text: the layout, or why it cannot be read.
struct ReadLayout {
    std::optional<LevelLayout> layout;
    // Empty exactly when the layout is set.
    std::string error;
};

// Returns the error rather than logging it, because this also runs on the background thread.
ReadLayout FromText(const std::string& name, const std::string& text) {
    try {
        return {Parse(nlohmann::json::parse(text)), ""};
    } catch (const nlohmann::json::exception& error) {
        return {std::nullopt,
                fmt::format("the level layout {} cannot be read: {}", PathOf(name), error.what())};
    }
}

using ReadLayouts = std::map<std::string, ReadLayout>;

struct ReadingAhead {
    std::filesystem::path root;  // the assets the layouts were read from
    engine::BackgroundJob<ReadLayouts> job;
    std::optional<ReadLayouts> layouts;  // once the job is in
};

std::optional<ReadingAhead>& Ahead() {
    static std::optional<ReadingAhead> ahead;
    return ahead;
}

// Runs on a thread of its own and logs nothing: a file it cannot open is left to its load.
ReadLayouts ReadFiles(const std::filesystem::path& root, const std::vector<std::string>& names) {
    ReadLayouts layouts;
    for (const std::string& name : names) {
        std::ifstream in(root / PathOf(name), std::ios::binary);
        // A skipped name is not in the map, so its Load tries the file again and logs if it is
        // missing.
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        layouts[name] = FromText(name, text.str());
    }
    return layouts;
}

// Nothing here means "read it yourself": no job, other assets, a job still running or a name it
// did not read.
std::optional<ReadLayout> ReadAheadCopy(const std::string& name) {
    std::optional<ReadingAhead>& ahead = Ahead();
    if (!ahead || ahead->root != engine::Assets::Root()) return std::nullopt;
    if (!ahead->layouts) {
        // Does not wait for the job, since reading one file directly is enough for the caller.
        if (!ahead->job.Ready()) return std::nullopt;
        ahead->layouts = ahead->job.Take();
    }
    // Kept: the wall loads its level's layout too.
    const auto found = ahead->layouts->find(name);
    if (found == ahead->layouts->end()) return std::nullopt;
    // Returns a copy, so the map's entry survives the move in Load.
    return found->second;
}

}  // namespace

std::optional<LevelLayout> LevelLayout::Load(const std::string& name) {
    std::optional<ReadLayout> read = ReadAheadCopy(name);
    if (!read) {
        const std::optional<std::string> text = engine::Assets::ReadText(PathOf(name));
        if (!text) {
            engine::Log::Error("the level layout {} is missing", PathOf(name));
            return std::nullopt;
        }
        read = FromText(name, *text);
    }
    if (!read->error.empty()) engine::Log::Error("{}", read->error);
    // The move is needed because a member of a local is copied on return otherwise.
    return std::move(read->layout);
}

void LevelLayout::ReadAhead(std::vector<std::string> names) {
    std::optional<ReadingAhead>& ahead = Ahead();
    const std::filesystem::path root = engine::Assets::Root();
    // For the same assets a later call does nothing, even with different names.
    if (ahead && ahead->root == root) return;
    // The job owns its root and names, so the thread uses nothing of the caller's.
    ahead.emplace(ReadingAhead{root, engine::BackgroundJob([root, names = std::move(names)] {
                                   return ReadFiles(root, names);
                               })});
}

}  // namespace scenes
