/*
 * Plays the part of an online game service with files in the cloud folder: saved games, best
 * scores and achievement progress. Saved games are looked up on disk at each call, since a sync
 * may add copies at any time, while scores are loaded once and rewritten whole after each report.
 * SignIn has to come first, or the saved-game and report calls answer NotSignedIn. Those calls do
 * their work at once and hand the outcome to Answer, which posts it to the mailbox.
 */
#include "platform/desktop/LocalGameServices.h"

#include "engine/core/Log.h"
#include "platform/desktop/Base64.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <system_error>

namespace platform::desktop {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kCopySuffix = ".json";

// A saved game's name becomes a file name, so it must not reach outside the cloud folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

// Catches the game's own file and the renamed copies a sync may leave: for "save", both
// "save.json" and "save (1).json". It also lets "save2.json" through, which ParseCopy then turns
// down by the name stored inside. The length check keeps name and suffix from overlapping: the
// file "a.json" is not a copy of a game named "a.json".
bool IsCopyOf(const std::string& fileName, const std::string& name) {
    const std::string suffix = kCopySuffix;
    return fileName.size() >= name.size() + suffix.size() && fileName.starts_with(name) &&
           fileName.ends_with(suffix);
}

// Nothing for a file that is not a whole saved game of that name.
std::optional<StoredSavedGame> ParseCopy(const std::string& text, const std::string& name) {
    // With exceptions off, broken text gives a discarded value, which is not an object and so
    // fails the next check.
    const Json copy = Json::parse(text, nullptr, false);
    if (!copy.is_object()) return std::nullopt;
    const auto storedName = copy.find("name");
    const auto playTime = copy.find("playTime");
    const auto data = copy.find("data");
    if (storedName == copy.end() || playTime == copy.end() || data == copy.end())
        return std::nullopt;
    if (!storedName->is_string() || *storedName != name || !playTime->is_number() ||
        !data->is_string()) {
        return std::nullopt;
    }
    auto bytes = Base64Decode(data->get_ref<const std::string&>());
    if (!bytes) return std::nullopt;
    return StoredSavedGame{playTime->get<double>(), std::move(*bytes)};
}

// The members of one object of the scores file, or an empty object.
const Json& Section(const Json& scores, const char* key) {
    // Static, because a reference to it is returned. Otherwise the result points into `scores`,
    // which must outlive it.
    static const Json empty = Json::object();
    const auto section = scores.find(key);
    return section != scores.end() && section->is_object() ? *section : empty;
}

}  // namespace

LocalGameServices::LocalGameServices(Mailbox& mailbox, std::shared_ptr<Files> files,
                                     std::filesystem::path cloudFolder, std::string playerName)
    : mailbox(mailbox),
      files(std::move(files)),
      cloudFolder(std::move(cloudFolder)),
      playerName(std::move(playerName)) {
    // Last, as it needs both the file store and the cloud folder.
    LoadScores();
}

// The shared ending of the calls that take a callback. The outcome is captured by value in
// `answer`, so nothing in it depends on the caller's variables.
Call LocalGameServices::Answer(std::function<void()> answer) {
    auto [call, reply] = mailbox.Open();
    mailbox.Post(reply, std::move(answer));
    return std::move(call);
}

Call LocalGameServices::SignIn(SignedIn done) {
    signedIn = true;
    return Answer([done = std::move(done)] {
        if (done) done(true);
    });
}

std::filesystem::path LocalGameServices::SavedGameFile(const std::string& name) const {
    // The name goes into the path as given, so IsPlainName has to be checked before anything is
    // written here.
    return cloudFolder / (name + kCopySuffix);
}

// Every copy of the saved game in the folder competes; the one with the most play time wins, and
// on a tie the game's own file beats a copy that a sync left beside it.
std::optional<StoredSavedGame> LocalGameServices::BestCopy(const std::string& name) const {
    std::optional<StoredSavedGame> best;
    std::error_code error;
    std::vector<std::filesystem::path> candidates;
    // The error code form throws nothing: a folder that is missing or cannot be listed ends the
    // loop, and the copies found until then are used.
    for (std::filesystem::directory_iterator entry(cloudFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error) && IsCopyOf(entry->path().filename().string(), name)) {
            candidates.push_back(entry->path());
        }
    }
    // Directory order is arbitrary. Putting the game's own file first and the rest by path makes
    // the choice the same on each run.
    std::sort(candidates.begin(), candidates.end(), [&](const auto& a, const auto& b) {
        const bool aOwn = a == SavedGameFile(name), bOwn = b == SavedGameFile(name);
        return aOwn != bOwn ? aOwn : a < b;
    });
    for (const auto& file : candidates) {
        std::string text;
        auto copy = files->Read(file, text) ? ParseCopy(text, name) : std::nullopt;
        if (!copy) {
            engine::Log::Warning("{} is not a whole saved game; it is left out", file.string());
            continue;
        }
        // Only strictly more play time replaces the best so far, which is how the sort order
        // settles ties. With 120 seconds in the own file, a copy with 120 loses and one with 121
        // wins.
        if (!best || copy->playTimeSeconds > best->playTimeSeconds) best = std::move(copy);
    }
    return best;
}

Call LocalGameServices::OpenSavedGame(const std::string& name, Opened done) {
    CloudStatus status = CloudStatus::Success;
    // A game that has no copy yet opens with Success and zero play time, not with a failure.
    SavedGame game{name, 0};
    if (!signedIn) {
        status = CloudStatus::NotSignedIn;
    } else if (!IsPlainName(name)) {
        status = CloudStatus::Failed;
    } else if (const auto best = BestCopy(name)) {
        game.playTimeSeconds = best->playTimeSeconds;
    }
    return Answer([done = std::move(done), status, game] {
        if (done) done(status, game);
    });
}

Call LocalGameServices::ReadSavedGame(const SavedGame& game, Read done) {
    // The best copy is chosen again here, so the bytes can be newer than what OpenSavedGame
    // reported. With no copy the answer is Success and empty bytes.
    CloudStatus status = CloudStatus::Success;
    std::string bytes;
    if (!signedIn) {
        status = CloudStatus::NotSignedIn;
    } else if (!IsPlainName(game.name)) {
        status = CloudStatus::Failed;
    } else if (auto best = BestCopy(game.name)) {
        bytes = std::move(best->bytes);
    }
    return Answer([done = std::move(done), status, bytes = std::move(bytes)] {
        if (done) done(status, bytes);
    });
}

Call LocalGameServices::CommitSavedGame(const SavedGame& game, const std::string& bytes,
                                        double playTimeSeconds, Done done) {
    CloudStatus status = CloudStatus::Success;
    if (!signedIn) {
        status = CloudStatus::NotSignedIn;
    } else if (!IsPlainName(game.name)) {
        status = CloudStatus::Failed;
    } else if (const auto best = BestCopy(game.name);
               best && best->playTimeSeconds > playTimeSeconds) {
        // Another machine has played further; its progress must not be lost to this one.
        status = CloudStatus::Conflict;
    } else {
        Json copy;
        copy["name"] = game.name;
        copy["playTime"] = playTimeSeconds;
        copy["data"] = Base64Encode(bytes);
        // The folder may have been removed since the start, so it is made again before each write.
        // Only the game's own file is written; copies beside it stay, and lose to it because none
        // has more play time.
        Status written = EnsureFolder();
        if (written) written = files->Write(SavedGameFile(game.name), copy.dump());
        if (!written) {
            engine::Log::Warning("the saved game was not stored: {}", written.Error());
            status = CloudStatus::Failed;
        }
    }
    return Answer([done = std::move(done), status] {
        if (done) done(status);
    });
}

Status LocalGameServices::EnsureFolder() {
    std::error_code error;
    std::filesystem::create_directories(cloudFolder, error);
    if (error)
        return Status::Failed("cannot make " + cloudFolder.string() + ": " + error.message());
    return Status::Done();
}

// Having no file is normal before the first report and gives no warning. After a file that cannot
// be read the maps stay empty, and the next report overwrites it.
void LocalGameServices::LoadScores() {
    if (!files->Exists(ScoresFile())) return;
    std::string text;
    // A failed read gives a null value, so it takes the same path as text that does not parse.
    const Json scores =
        files->Read(ScoresFile(), text) ? Json::parse(text, nullptr, false) : Json();
    if (!scores.is_object()) {
        engine::Log::Warning("{} cannot be read; scores start afresh", ScoresFile().string());
        return;
    }
    for (const auto& [id, best] : Section(scores, "leaderboards").items()) {
        // An entry of the wrong type is passed over by itself and the rest still load. StoreScores
        // writes from the maps, so such an entry is gone after the next report.
        if (best.is_number_integer()) bestScores[id] = best.get<std::int64_t>();
    }
    for (const auto& [id, percent] : Section(scores, "achievements").items()) {
        if (percent.is_number()) achievementPercents[id] = percent.get<double>();
    }
}

Status LocalGameServices::StoreScores() {
    Json scores;
    scores["player"] = playerName;
    // Set explicitly so that an empty map is still written as an empty object and the section is
    // present.
    scores["leaderboards"] = Json::object();
    for (const auto& [id, best] : bestScores) scores["leaderboards"][id] = best;
    scores["achievements"] = Json::object();
    for (const auto& [id, percent] : achievementPercents) scores["achievements"][id] = percent;
    Status written = EnsureFolder();
    if (written) written = files->Write(ScoresFile(), scores.dump(2));
    if (!written) engine::Log::Warning("scores were not stored: {}", written.Error());
    return written;
}

Call LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                    Done done) {
    CloudStatus status = CloudStatus::NotSignedIn;
    if (signedIn) {
        // try_emplace tells a first score from a later one. Starting from a default of 0 would
        // turn a first score of -5 into 0.
        auto [entry, added] = bestScores.try_emplace(leaderboardId, score);
        if (!added) entry->second = std::max(entry->second, score);
        // The map keeps the new best even when storing fails, so the next report that is stored
        // writes it too.
        status = StoreScores() ? CloudStatus::Success : CloudStatus::Failed;
    }
    return Answer([done = std::move(done), status] {
        if (done) done(status);
    });
}

Call LocalGameServices::ReportAchievement(const std::string& achievementId, double percent,
                                          Done done) {
    CloudStatus status = CloudStatus::NotSignedIn;
    if (signedIn) {
        // Clamped before it is compared, so 120 is kept as 100. Progress never goes back: a report
        // of 40 after 60 leaves 60.
        percent = std::clamp(percent, 0.0, 100.0);
        auto [entry, added] = achievementPercents.try_emplace(achievementId, percent);
        if (!added) entry->second = std::max(entry->second, percent);
        status = StoreScores() ? CloudStatus::Success : CloudStatus::Failed;
    }
    return Answer([done = std::move(done), status] {
        if (done) done(status);
    });
}

// Read from memory, so it needs no sign-in and includes scores whose storing failed.
std::vector<LeaderboardScore> LocalGameServices::Scores() const {
    std::vector<LeaderboardScore> scores;
    for (const auto& [id, best] : bestScores) scores.push_back({id, best});
    return scores;
}

std::vector<AchievementProgress> LocalGameServices::Achievements() const {
    std::vector<AchievementProgress> achievements;
    for (const auto& [id, percent] : achievementPercents) achievements.push_back({id, percent});
    return achievements;
}

// `openScreen` may be empty; calling an empty std::function would throw, so the request is then
// only logged.
void LocalGameServices::Open(Screen screen) {
    if (openScreen) {
        openScreen(screen);
    } else {
        engine::Log::Warning("the {} screen is not available",
                             screen == Screen::Leaderboards ? "leaderboards" : "achievements");
    }
}

}  // namespace platform::desktop
