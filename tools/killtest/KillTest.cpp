// killtest: plays the game headless in a run that saves all the time, kills it with SIGKILL at
// random moments and starts it again. After every kill the save in the data folder and the copy
// in the cloud folder must both decode, and neither may hold less play or fewer waves than it held
// after the kill before; the next start must then take up exactly what the data folder holds.
#include "game/data/Config.h"
#include "game/save/SaveFile.h"
#include "platform/desktop/Base64.h"

#include "RunGuarded.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Progress {
    float timeTotal = 0;
    float totalWaves = 0;
};

std::optional<std::string> ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

Progress Decode(const std::string& bytes) {
    const game::SaveData data =
        game::SaveFile::Decode({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    return {data.timeTotal, data.totalWaves};
}

// Nothing while the file has never been written; throws when it is there but no whole save.
std::optional<Progress> LocalSave(const fs::path& dataFolder) {
    const auto bytes = ReadWhole(dataFolder / game::Config::savedata_file);
    if (!bytes) return std::nullopt;
    return Decode(*bytes);
}

std::optional<Progress> CloudSave(const fs::path& dataFolder) {
    const fs::path file =
        dataFolder / "cloud" / (std::string(game::Config::savedata_file) + ".json");
    const auto text = ReadWhole(file);
    if (!text) return std::nullopt;
    const Json copy = Json::parse(*text, nullptr, false);
    if (!copy.is_object() || !copy.contains("data") || !copy["data"].is_string())
        throw std::runtime_error("the cloud copy is no whole saved game");
    const auto bytes = platform::desktop::Base64Decode(copy["data"].get<std::string>());
    if (!bytes) throw std::runtime_error("the cloud copy's data is not base64");
    return Decode(*bytes);
}

// The stored copy may stand still between two kills but never go back.
std::string Behind(const char* where, const std::optional<Progress>& before,
                   const std::optional<Progress>& now) {
    if (!before) return {};
    if (!now) return std::string(where) + " save disappeared";
    if (now->timeTotal < before->timeTotal || now->totalWaves < before->totalWaves) {
        char text[200];
        std::snprintf(text, sizeof text, "%s save went back from %.2f s, %g waves to %.2f s, %g",
                      where, before->timeTotal, before->totalWaves, now->timeTotal,
                      now->totalWaves);
        return text;
    }
    return {};
}

// The game under test, reading commands from a pipe and answering on another.
class Game {
public:
    Game(const std::string& program, const fs::path& dataFolder, std::uint64_t seed) {
        int commands[2], answers[2];
        if (::pipe2(commands, O_CLOEXEC) != 0 || ::pipe2(answers, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make pipes");
        const std::string data = dataFolder.string(), seedText = std::to_string(seed);
        const std::string log = (dataFolder.parent_path() / "game.log").string();
        pid = ::fork();
        if (pid < 0) throw std::runtime_error("cannot fork");
        if (pid == 0) {
            ::dup2(commands[0], STDIN_FILENO);
            ::dup2(answers[1], STDOUT_FILENO);
            const int logFd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (logFd >= 0) ::dup2(logFd, STDERR_FILENO);
            ::execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), "--seed",
                    seedText.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(commands[0]);
        ::close(answers[1]);
        in = commands[1];
        out = ::fdopen(answers[0], "r");
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() {
        Kill();
        if (in >= 0) ::close(in);
        if (out) std::fclose(out);
    }

    void Send(const std::string& line) {
        const std::string text = line + "\n";
        if (::write(in, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            throw std::runtime_error("the game stopped reading commands");
    }

    Json Answer() {
        std::string line;
        for (int c; (c = std::fgetc(out)) != EOF && c != '\n';)
            line.push_back(static_cast<char>(c));
        if (line.empty()) throw std::runtime_error("the game ended without an answer");
        return Json::parse(line);
    }

    void Kill() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
    }

private:
    pid_t pid = -1;
    int in = -1;
    FILE* out = nullptr;
};

int Run(int argc, char** argv) {
    CLI::App cli{"Kills the game at random moments of a run that saves all the time"};
    std::string program;
    std::string folder;
    int kills = 20;
    std::uint64_t seed = 1;
    int longestMs = 3000;
    cli.add_option("--playtest", program, "the headless game")->required();
    cli.add_option("--work", folder, "a folder to play in; its data folder is emptied first")
        ->required();
    cli.add_option("--kills", kills, "how many times to kill it");
    cli.add_option("--seed", seed, "chooses the moments");
    cli.add_option("--longest-ms", longestMs, "the longest life of one run");
    CLI11_PARSE(cli, argc, argv);

    const fs::path dataFolder = fs::path(folder) / "data";
    fs::remove_all(dataFolder);
    fs::remove(fs::path(folder) / "game.log");
    fs::create_directories(dataFolder);
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> lifeMs(50, longestMs);
    std::optional<Progress> local, cloud;
    int failures = 0, startsWithSave = 0;
    const auto fail = [&](int kill, const std::string& why) {
        std::fprintf(stderr, "kill %d: %s\n", kill, why.c_str());
        ++failures;
    };

    for (int kill = 1; kill <= kills && failures == 0; ++kill) {
        try {
            Game game(program, dataFolder, random());
            // A second of the loading screen: the save and the cloud copy are read by then.
            game.Send("wait 1");
            game.Answer();
            game.Send("state");
            const Json save = game.Answer()["save"];
            if (local && save.is_object()) {
                ++startsWithSave;
                // The better of the two stored copies is taken up, with nothing lost on the way.
                const Progress stored{std::max(local->timeTotal, cloud ? cloud->timeTotal : 0.0f),
                                      local->totalWaves};
                if (save.value("timeTotal", -1.0f) < stored.timeTotal ||
                    save.value("totalWaves", -1.0f) < stored.totalWaves)
                    fail(kill, "the start did not take up the stored save");
            }
            game.Send("autoplay 1000");
            std::this_thread::sleep_for(std::chrono::milliseconds(lifeMs(random)));
            game.Kill();
        } catch (const std::exception& error) {
            fail(kill, error.what());
            break;
        }
        try {
            const auto nowLocal = LocalSave(dataFolder);
            const auto nowCloud = CloudSave(dataFolder);
            for (const std::string& why :
                 {Behind("the local", local, nowLocal), Behind("the cloud", cloud, nowCloud)}) {
                if (!why.empty()) fail(kill, why);
            }
            local = nowLocal;
            cloud = nowCloud;
        } catch (const std::exception& error) {
            fail(kill, std::string("a stored save does not decode: ") + error.what());
        }
    }
    // A kill between writing a temporary and renaming it leaves the temporary behind, and each
    // start clears them away: only the last kill's may be left in each folder.
    int leftovers = 0;
    for (const fs::path& where : {dataFolder, dataFolder / "cloud"}) {
        int here = 0;
        for (const auto& entry : fs::directory_iterator(where))
            if (entry.path().filename().string().starts_with(".")) ++here;
        if (here > 1) fail(kills, std::to_string(here) + " temporaries left in " + where.string());
        leftovers += here;
    }
    std::printf(
        "{\"kills\": %d, \"starts_with_save\": %d, \"failures\": %d, "
        "\"time_total\": %.1f, \"waves\": %g, \"cloud_waves\": %g, \"leftovers\": %d}\n",
        kills, startsWithSave, failures, local ? local->timeTotal : 0.0f,
        local ? local->totalWaves : 0.0f, cloud ? cloud->totalWaves : 0.0f, leftovers);
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return RunGuarded("killtest", [&] { return Run(argc, argv); });
}
