// pace: plays the game from new saves on several seeds, as the autoplay player does, and prints
// how it went: how long the first game takes, how often waves are lost, what each wave brings
// that is new, whether the coins keep something in reach, how long waves last, how soon a player
// who stops buying loses, and how far across the map the player gets.
//
//   pace [--seeds 1,2,3,4,5] [--waves 40] [--jobs 3] [--detail]
//
// Each run is a child process of its own (the game keeps its state in singletons), so runs go
// side by side, never drawing, as fast as the machine steps them.

#include "Autoplay.h"
#include "Driver.h"
#include "app/GameHost.h"
#include "app/Options.h"
#include "game/data/DataManager.h"

#include "RunGuarded.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;

// Counted in waves won since the new save, across levels, as News() numbers them; not the wave
// number within a level.
constexpr int kReportedWaves = 30;  // what is new is listed up to this wave
// Play() uses this as the frugal run's target of wins in place of --waves. A run that wins them
// without a loss is reported as "never".
constexpr int kFrugalWaves = 60;    // the player who stops buying plays at most this far

// PlayAndReport() fills this by position, as {seed, frugal}, so the order of the fields matters.
struct Run {
    std::uint64_t seed = 0;
    bool frugal = false;  // buys nothing after the lessons
};

// What every wave plan of the configuration asks, and the theme of each wave, by level.
Json Plans() {
    // Keyed by the level number as text, with waves keyed the same way, since JSON object keys are
    // strings. "backgrounds" sits beside the levels, so code that walks the levels has to skip
    // that key.
    Json plans = Json::object();
    const game::DataManager* data = game::DataManager::Instance.get();
    if (!data || !data->gm()) return plans;
    const game::GameData& config = *data->gm();
    for (const game::Level& level : config.levelsData) {
        Json waves = Json::object();
        // A level without a plan of its own falls back to the shared one.
        const auto& plan = level.wavesPlan.empty() ? config.wavePlan : level.wavesPlan;
        for (const auto& [number, entries] : plan) {
            Json kinds = Json::array();
            // Entries with an amount of zero bring no zombies and are left out. A kind may appear
            // twice in a wave; News() keeps only its first sighting.
            for (const game::WaveData& entry : entries)
                if (entry.amount > 0) kinds.push_back(entry.enemyType);
            waves[std::to_string(number)] = kinds;
        }
        // "planned" is the number of waves in the plan. Report() compares it with the wins on that
        // level to decide whether the level is completed.
        plans[std::to_string(level.level)] = {
            {"endless", level.endless}, {"waves", waves}, {"planned", plan.size()}};
    }
    plans["backgrounds"] = config.settings.backgrounds;
    return plans;
}

// The HUD controls in reach between waves: the features the player has.
Json Features(playtest::Driver& driver) {
    // The set drops repeated names and sorts them, so the list doesn't depend on the order of the
    // UI items.
    std::set<std::string> found;
    const Json ui = driver.Ui();
    for (const Json& item : ui["items"]) {
        const std::string path = item["path"];
        // The first prefix has no closing slash, so it also takes in paths such as
        // "Canvas/LeftMenu/...".
        if (!path.starts_with("Canvas/Left") && !path.starts_with("Canvas/Footer/PowerupsIdle"))
            continue;
        // Keeps the last part of the path: "Canvas/LeftMenu/ButtonUpgradeWall" becomes
        // "ButtonUpgradeWall". Both prefixes contain a slash, so rfind() finds one.
        found.insert(path.substr(path.rfind('/') + 1));
    }
    return Json(std::vector<std::string>(found.begin(), found.end()));
}

// One whole run in this process; the answer is one JSON document.
Json Play(const Run& run, int waves) {
    // Must be a writable array: mkdtemp() replaces the X's in place with a unique suffix.
    char folder[] = "/tmp/pace-XXXXXX";
    if (!mkdtemp(folder)) return {{"ok", false}, {"error", "no temporary folder"}};
    app::Options options;
    // A fresh folder per run makes the game start from a new save and keeps runs that go side by
    // side out of each other's data.
    options.dataDir = folder;
    options.seed = run.seed;
    Json answer;
    {
        // The inner block ends the driver's life before the folder is removed below. Whatever
        // needs the running game has to be read inside it.
        playtest::Driver driver(options);
        playtest::AutoplayPlan plan;
        plan.wins = run.frugal ? kFrugalWaves : waves;
        plan.buysAfterTutorial = !run.frugal;
        // The frugal run exists to find the first loss, so it ends there. The other run plays on
        // through losses until it has its wins or Autoplay() gives up.
        plan.stopAtFirstLoss = run.frugal;
        // Autoplay() calls this after a wave has ended, won or lost, and before it stores the
        // attempt, so the features become part of that attempt's record.
        plan.onBreak = [&](Json& attempt) { attempt["features"] = Features(driver); };
        answer = playtest::Autoplay(driver, plan);
        answer["plans"] = Plans();
        const Json state = driver.State();
        // A save that lacks the field counts as being on level 1.
        answer["unlockedMapLevel"] = state["save"].value("unlockedMapLevel", 1);
        answer["currentMapLevel"] = state["save"].value("currentMapLevel", 1);
        driver.Run("quit");
    }
    std::filesystem::remove_all(folder);
    return answer;
}

// Runs every run in its own child, `jobs` at a time; the answers in the order of the runs.
std::vector<Json> PlayAll(const std::vector<Run>& runs, int waves, int jobs) {
    struct Child {
        pid_t pid;
        std::size_t run;
        std::string file;
    };
    // Sized up front so that an answer goes into the slot of its run, whichever child finishes
    // first.
    std::vector<Json> answers(runs.size());
    std::vector<Child> running;
    std::size_t next = 0;
    // Blocks until some child ends, then takes over its answer and frees its place.
    const auto reap = [&] {
        int status = 0;
        const pid_t done = wait(&status);
        const auto child = std::find_if(running.begin(), running.end(),
                                        [&](const Child& c) { return c.pid == done; });
        if (child == running.end()) return;
        std::ifstream in(child->file);
        std::stringstream text;
        text << in.rdbuf();
        // A child that died early leaves a missing, empty or cut-off file. Parsing that throws,
        // and the run gets an error answer while the others go on.
        try {
            answers[child->run] = Json::parse(text.str());
        } catch (const Json::exception&) {
            answers[child->run] = {{"ok", false}, {"error", "the run ended without an answer"}};
        }
        std::filesystem::remove(child->file);
        // Comes last because erasing invalidates `child`, which the lines above still use.
        running.erase(child);
    };
    // Starts children while there is room and otherwise waits for one to end. With 10 runs and 3
    // jobs, three start at once, then each one that ends lets the next begin; the loop goes on
    // until the last is collected.
    while (next < runs.size() || !running.empty()) {
        if (next < runs.size() && static_cast<int>(running.size()) < jobs) {
            // Named before the fork so that parent and child agree on it. The parent's pid keeps
            // two pace processes apart, and the index keeps their runs apart.
            const std::string file = fmt::format("/tmp/pace-run-{}-{}.json", getpid(), next);
            // The parent never plays a game itself, so a child starts with the game's singletons
            // untouched.
            const pid_t pid = fork();
            if (pid == 0) {
                const Json answer = Play(runs[next], waves);
                // The stream is a temporary, so it is flushed and closed at the end of this
                // statement. That has to happen before _Exit(), which runs no destructors for it.
                std::ofstream(file) << answer.dump();
                // Ends the child here, so it never goes back into the loop to fork runs of its
                // own. _Exit() also skips exit handlers, static destructors and the flushing of
                // stdio buffers copied from the parent.
                std::_Exit(0);
            }
            running.push_back({pid, next, file});
            ++next;
        } else {
            reap();
        }
    }
    return answers;
}

// Takes a copy because it sorts. An even count averages the two middle values: 3, 5, 9, 11 gives
// 7, while 3, 5, 9 gives 5.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

const char* YesNo(bool value) {
    return value ? "yes" : "no";
}

// What is new at each wave of one run, counted across levels: zombie kinds, HUD features, the
// wave's theme, a new map level.
std::map<int, std::vector<std::string>> News(const Json& answer,
                                             std::map<std::string, int>& kinds) {
    // Keyed by the count of won waves. `kinds` is filled along the way with the count at which
    // each zombie kind first came.
    std::map<int, std::vector<std::string>> news;
    std::set<std::string> features, themes;
    std::set<int> levels;
    const Json& plans = answer["plans"];
    const Json backgrounds = plans.value("backgrounds", Json::array());
    const char* themeNames[] = {"default", "snow", "mud"};
    int played = 0;
    for (const Json& attempt : answer["waves"]) {
        // Lost attempts don't advance the count, so a kind first met in a lost wave is dated to
        // the win that follows.
        if (!attempt["won"].get<bool>()) continue;
        ++played;
        const int level = attempt["level"], wave = attempt["wave"];
        auto& here = news[played];
        // The insert runs first, so the starting level is remembered but not reported. Themes and
        // features follow the same rule; zombie kinds are listed from the first wave on.
        if (levels.insert(level).second && played > 1)
            here.push_back(fmt::format("level {}", level));
        // The defaults make a level or wave absent from the plan bring no kinds.
        const Json levelPlan = plans.value(std::to_string(level), Json::object());
        for (const Json& kind :
             levelPlan.value("waves", Json::object()).value(std::to_string(wave), Json::array()))
            if (kinds.emplace(kind.get<std::string>(), played).second)
                here.push_back(kind.get<std::string>());
        if (!backgrounds.empty()) {
            // Waves past the end of the list keep its last background: with 10 entries, wave 12
            // uses index 9. Autoplay() numbers waves from 1, so the index starts at 0.
            const int theme =
                backgrounds[std::min<std::size_t>(wave - 1, backgrounds.size() - 1)].get<int>();
            const std::string name =
                theme >= 0 && theme < 3 ? themeNames[theme] : fmt::format("theme {}", theme);
            if (themes.insert(name).second && played > 1) here.push_back("theme " + name);
        }
        for (const Json& feature : attempt.value("features", Json::array()))
            if (features.insert(feature.get<std::string>()).second && played > 1)
                here.push_back(feature.get<std::string>());
    }
    return news;
}

// `detail` lists every attempt of each seed too.
void Report(const std::vector<Run>& runs, const std::vector<Json>& answers, int waves,
            bool detail) {
    std::printf("pace of the built-in game: %d waves from a new save, no ads\n\n", waves);
    std::printf("%-6s %10s %8s %6s %7s %8s %8s %9s %9s %9s %8s %10s %6s\n", "seed", "tut+w1 s",
                "lost<=8", "won", "losses", "longest", "afford", "all ever", "median s",
                "longest s", "frugal", "completed", "last");
    std::map<int, std::set<std::string>> allNews;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // Frugal runs get no row of their own; their result is looked up by seed further down.
        if (runs[i].frugal) continue;
        const Json& answer = answers[i];
        const Json& list = answer.value("waves", Json::array());
        // `run` is the current streak of losses and goes back to 0 on a win; `longestRun` keeps
        // its peak. Lost, lost, won, lost gives 2.
        int earlyLosses = 0, won = 0, losses = 0, run = 0, longestRun = 0, affordable = 0,
            breaks = 0;
        bool everAll = false;
        std::vector<double> lengths;
        for (const Json& attempt : list) {
            const bool win = attempt["won"];
            lengths.push_back(attempt["seconds"]);
            // Counts one break per attempt, lost ones included, as the base of the "afford"
            // percentage.
            ++breaks;
            affordable += attempt.value("affordable", false) ? 1 : 0;
            everAll = everAll || attempt.value("allAffordable", false);
            if (win) {
                ++won;
                run = 0;
            } else {
                ++losses;
                longestRun = std::max(longestRun, ++run);
                // Early means before the eighth win: a loss after 7 wins counts, one after 8
                // doesn't.
                if (won < 8) ++earlyLosses;
            }
        }
        // The first game lasts from the start to the first won wave, losses included.
        double firstGame = 0;
        for (const Json& attempt : list) {
            // Adds the time spent before the start button to the wave itself. A loss of 40 + 30
            // seconds and then a win of 10 + 50 make 130.
            firstGame += attempt.value("idle", 0.0) + attempt["seconds"].get<double>();
            if (attempt["won"].get<bool>()) break;
        }
        double longest = lengths.empty() ? 0 : *std::max_element(lengths.begin(), lengths.end());
        // The frugal run of the same seed.
        std::string frugal = "-";
        for (std::size_t j = 0; j < runs.size(); ++j) {
            if (!runs[j].frugal || runs[j].seed != runs[i].seed) continue;
            int wins = 0;
            // The verdict if no loss is found below: "never" when the run reached its target,
            // "stuck" when it ended with an error.
            frugal = answers[j].value("ok", false) ? "never" : "stuck";
            for (const Json& attempt : answers[j].value("waves", Json::array())) {
                if (!attempt["won"].get<bool>()) {
                    // Names the wave that was lost, counted across levels: four wins and then a
                    // loss give "wave 5".
                    frugal = fmt::format("wave {}", wins + 1);
                    break;
                }
                ++wins;
            }
        }
        // Levels: completed ones and whether the last was reached.
        const Json& plans = answer["plans"];
        int levels = 0, completed = 0, completable = 0;
        std::map<int, int> wonOn;
        for (const Json& attempt : list)
            if (attempt["won"].get<bool>()) ++wonOn[attempt["level"].get<int>()];
        for (const auto& [key, plan] : plans.items()) {
            if (key == "backgrounds") continue;
            // Endless levels count towards the number of levels but can't be completed, so they
            // stay out of `completable`.
            ++levels;
            if (plan["endless"].get<bool>()) continue;
            ++completable;
            // A level that was never played has no entry yet, and the lookup adds one with 0 wins.
            if (wonOn[std::stoi(key)] >= plan["planned"].get<int>()) ++completed;
        }
        // Compared with the number of levels for the "last" column, which relies on levels being
        // numbered from 1 without gaps.
        const int reached = answer.value("currentMapLevel", 1);
        std::map<std::string, int> kinds;
        for (const auto& [wave, items] : News(answer, kinds))
            if (wave <= kReportedWaves) allNews[wave].insert(items.begin(), items.end());
        // The percentage is cut off, not rounded: 2 of 3 breaks print as 66%. The text made for
        // the error lives until the end of this statement, long enough for printf() to read it.
        std::printf("%-6llu %10.0f %8d %3d/%-2d %7d %8d %7d%% %9s %9.0f %9.0f %8s %7d/%-2d %6s%s\n",
                    static_cast<unsigned long long>(runs[i].seed), firstGame, earlyLosses, won,
                    waves, losses, longestRun, breaks ? 100 * affordable / breaks : 0,
                    YesNo(everAll), Median(lengths), longest, frugal.c_str(), completed,
                    completable, YesNo(reached >= levels),
                    answer.value("ok", false)
                        ? ""
                        : fmt::format("  ({})", answer.value("error", "")).c_str());
        std::string rich;
        int attemptNumber = 0;
        for (const Json& attempt : list) {
            ++attemptNumber;
            if (attempt.value("allAffordable", false))
                rich +=
                    fmt::format(" {}:{}", attempt["level"].get<int>(), attempt["wave"].get<int>());
        }
        if (!rich.empty())
            std::printf("       every purchase affordable before (level:wave):%s\n", rich.c_str());
        std::string firsts;
        for (const auto& [kind, wave] : kinds) firsts += fmt::format(" {}@{}", kind, wave);
        std::printf("       first wave of each kind (%zu of 9):%s\n", kinds.size(), firsts.c_str());
        std::string lost;
        for (const Json& attempt : list)
            if (!attempt["won"].get<bool>())
                lost +=
                    fmt::format(" {}:{}", attempt["level"].get<int>(), attempt["wave"].get<int>());
        if (!lost.empty()) std::printf("       lost (level:wave):%s\n", lost.c_str());
        // Pointers into `list`, so the sort moves no JSON and `list` keeps its playing order for
        // the detail lines below.
        std::vector<const Json*> slowest;
        for (const Json& attempt : list) slowest.push_back(&attempt);
        // Longest first; a stable sort leaves attempts of equal length in the order they were
        // played.
        std::stable_sort(slowest.begin(), slowest.end(), [](const Json* a, const Json* b) {
            return (*a)["seconds"].get<double>() > (*b)["seconds"].get<double>();
        });
        std::string slow;
        for (std::size_t k = 0; k < std::min<std::size_t>(3, slowest.size()); ++k)
            slow += fmt::format(" {}:{} {:.0f}s", (*slowest[k])["level"].get<int>(),
                                (*slowest[k])["wave"].get<int>(),
                                (*slowest[k])["seconds"].get<double>());
        std::printf("       longest waves (level:wave):%s\n", slow.c_str());
        if (detail)
            for (const Json& attempt : list)
                std::printf("         %d:%-3d %-4s %4.0fs  coins %8.0f  dearest %8.0f\n",
                            attempt["level"].get<int>(), attempt["wave"].get<int>(),
                            attempt["won"].get<bool>() ? "won" : "lost",
                            attempt["seconds"].get<double>(), attempt.value("purse", 0.0),
                            attempt.value("dearest", 0.0));
    }
    std::printf("\nnew by wave, any seed (kind, feature, theme, level):\n");
    int sinceNew = 0, longestGap = 0;
    // Goes through every number up to the limit, so waves that no seed reached print "-" and
    // lengthen the stretch too.
    for (int wave = 1; wave <= kReportedWaves; ++wave) {
        std::string items;
        for (const std::string& item : allNews[wave]) items += (items.empty() ? "" : ", ") + item;
        std::printf("  %2d  %s\n", wave, items.empty() ? "-" : items.c_str());
        // Counts the waves since the last news. With news at waves 1, 2 and 5, the stretch between
        // them is 2.
        sinceNew = items.empty() ? sinceNew + 1 : 0;
        longestGap = std::max(longestGap, sinceNew);
    }
    std::printf("longest stretch without anything new: %d waves\n", longestGap);
}

int PlayAndReport(int argc, char** argv) {
    CLI::App cli{"Plays the game on several seeds and prints its pace."};
    std::vector<std::uint64_t> seeds{1, 2, 3, 4, 5};
    int waves = 40, jobs = 3;
    bool detail = false;
    cli.add_option("--seeds", seeds, "Seeds to play")->delimiter(',');
    cli.add_option("--waves", waves, "Waves to win on each seed")->check(CLI::PositiveNumber);
    // Must be at least 1: with 0 no child would ever start, and PlayAll() would wait without end.
    cli.add_option("--jobs", jobs, "Runs side by side")->check(CLI::PositiveNumber);
    cli.add_flag("--detail", detail,
                 "List every attempt: its length, the coins and the dearest buy");
    // This macro returns from the function by itself after --help or a bad argument, before a run
    // starts.
    CLI11_PARSE(cli, argc, argv);
    std::vector<Run> runs;
    runs.reserve(2 * seeds.size());
    // The buying runs are queued before the frugal ones. Report() pairs the two by seed, but it
    // needs `answers` in the same order as `runs`.
    for (const std::uint64_t seed : seeds) runs.push_back({seed, false});
    for (const std::uint64_t seed : seeds) runs.push_back({seed, true});
    // fork() copies unwritten stdio text into the child, where it could come out a second time, so
    // the buffer is emptied first.
    std::fflush(stdout);
    const std::vector<Json> answers = PlayAll(runs, waves, jobs);
    Report(runs, answers, waves, detail);
    // A run that failed doesn't change the exit code; its error is printed at the end of its row.
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return RunGuarded("pace", [&] { return PlayAndReport(argc, argv); });
}
