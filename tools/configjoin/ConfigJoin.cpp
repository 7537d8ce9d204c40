// Joins the readable pieces of the built-in configuration into the one document the game reads:
// the root file gives the version, each table file adds its tables to the game data, and each
// language file becomes that language's texts. The order of keys inside the files is kept, since
// the game fills its menus in that order.
//
//   configjoin OUTPUT ROOT_FILE --tables TABLE_FILE... --translations LANGUAGE_FILE...

#include "RunGuarded.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

Json ReadObject(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << file.rdbuf();
    Json json;
    try {
        json = Json::parse(text.str());
    } catch (const Json::exception& error) {
        throw std::runtime_error(path.string() + ": " + error.what());
    }
    if (!json.is_object()) throw std::runtime_error(path.string() + ": not a JSON object");
    return json;
}

void AddTables(Json& gameData, const std::filesystem::path& path) {
    Json tables = ReadObject(path);
    for (auto& [key, value] : tables.items()) {
        if (gameData.contains(key)) {
            throw std::runtime_error(path.string() + ": table \"" + key + "\" is given twice");
        }
        gameData[key] = std::move(value);
    }
}

void AddLanguage(Json& translations, const std::filesystem::path& path) {
    const std::string code = path.stem().string();
    Json texts = ReadObject(path);
    for (const auto& [key, text] : texts.items()) {
        if (!text.is_string()) {
            throw std::runtime_error(path.string() + ": text \"" + key + "\" is not a string");
        }
    }
    translations[code] = std::move(texts);
}

void Join(const std::vector<std::string>& args) {
    if (args.size() < 2)
        throw std::runtime_error("usage: configjoin OUTPUT ROOT_FILE --tables ...");
    const std::filesystem::path output = args[0];
    Json document = ReadObject(args[1]);
    Json& gameData = document["game_data"] = Json::object();
    Json translations = Json::object();
    enum class Part { None, Tables, Translations } part = Part::None;
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--tables") {
            part = Part::Tables;
        } else if (args[i] == "--translations") {
            part = Part::Translations;
        } else if (part == Part::Tables) {
            AddTables(gameData, args[i]);
        } else if (part == Part::Translations) {
            AddLanguage(translations, args[i]);
        } else {
            throw std::runtime_error("unexpected argument " + args[i]);
        }
    }
    if (!translations.empty()) gameData["translations"] = std::move(translations);

    std::filesystem::create_directories(output.parent_path());
    const auto temporary = std::filesystem::path(output).concat(".part");
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << document.dump(1, '\t') << '\n';
        if (!file) throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, output);
}

}  // namespace

int main(int argc, char** argv) {
    return RunGuarded("configjoin", [&] {
        Join(std::vector<std::string>(argv + 1, argv + argc));
        return 0;
    });
}
