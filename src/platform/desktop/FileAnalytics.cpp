/*
 * Writes analytics events, attribution events and the ad-quality start as JSON records, each kind
 * to its own rotating file in the data folder. Analytics is gated by a flag in memory, attribution
 * by IsTracking, which also looks for a mark on disk; the ad-quality record has no gate. The user
 * id is copied into a record when it is logged, so setting it later does not change earlier lines.
 */
#include "platform/desktop/FileAnalytics.h"

#include "engine/core/Log.h"
#include "platform/desktop/ReplaceFile.h"

#include <system_error>

namespace platform::desktop {

using Json = nlohmann::ordered_json;

FileAnalytics::FileAnalytics(Mailbox& mailbox, const std::filesystem::path& dataFolder,
                             std::size_t rotateBytes)
    : mailbox(mailbox), lines(dataFolder / "analytics.jsonl", rotateBytes) {}

Call FileAnalytics::CheckAvailable(Checked done) {
    auto [call, reply] = mailbox.Open();
    // The answer is posted with the reply half, while the caller keeps the call half. That half is
    // a structured binding, which a return statement does not move by itself, hence the explicit
    // move.
    mailbox.Post(reply, [done = std::move(done)] {
        if (done) done(true, "Available");
    });
    return std::move(call);
}

void FileAnalytics::LogEvent(const std::string& name,
                             const std::optional<EventParameter>& parameter) {
    // Events logged while collection is off are dropped, not kept for later.
    if (!collecting) return;
    Json record;
    record["user"] = userId;
    record["event"] = name;
    // Without a parameter the record has no "parameters" key at all. With one named "level" and
    // valued 3 it gains {"level": 3}.
    if (parameter) record["parameters"][parameter->name] = parameter->value;
    // The returned status is not needed here, as Append logs the first failure itself.
    lines.Append(std::move(record));
}

void FileAnalytics::LogLogin() {
    LogEvent("login", std::nullopt);
}

FileAttribution::FileAttribution(const std::filesystem::path& dataFolder, std::size_t rotateBytes)
    : lines(dataFolder / "attribution.jsonl", rotateBytes),
      stoppedMark(dataFolder / "attribution-stopped") {}

// Either sign is enough to stop tracking: the flag for this run or the mark on disk. The mark is
// looked up at each call, so nothing has to be loaded at the start.
bool FileAttribution::IsTracking() const {
    std::error_code error;
    return !stoppedThisRun && !std::filesystem::exists(stoppedMark, error);
}

void FileAttribution::LogEvent(const std::string& name,
                               const std::vector<EventParameter>& parameters) {
    if (!IsTracking()) return;
    Json record;
    record["user"] = userId;
    record["event"] = name;
    // Parameters are keyed by name, so of two with the same name the later value stays.
    for (const auto& parameter : parameters) record["parameters"][parameter.name] = parameter.value;
    lines.Append(std::move(record));
}

void FileAttribution::LogAdRevenue(const std::string& adPlatform, const std::string& currency,
                                   double revenue, const std::string& networkName) {
    if (!IsTracking()) return;
    Json record;
    record["user"] = userId;
    record["adRevenue"] = {{"platform", adPlatform},
                           {"currency", currency},
                           {"revenue", revenue},
                           {"network", networkName}};
    lines.Append(std::move(record));
}

// The mark is a file so that a player who turned tracking off is not tracked at the next start,
// before the game has had a chance to say so again.
void FileAttribution::StopTracking() {
    // The flag is set only when the mark cannot be written; otherwise the mark alone carries the
    // stop.
    if (const Status marked = ReplaceFile(stoppedMark, "stopped\n"); !marked) {
        engine::Log::Warning("tracking stops for this run only: {}", marked.Error());
        stoppedThisRun = true;
    }
}

void FileAttribution::ResumeTracking() {
    // Both signs are cleared. Removing a mark that is not there is no error; if removal fails the
    // mark still counts, and tracking stays off.
    stoppedThisRun = false;
    std::error_code error;
    std::filesystem::remove(stoppedMark, error);
    if (error) engine::Log::Warning("tracking stays stopped: {}", error.message());
}

FileAdQuality::FileAdQuality(const std::filesystem::path& dataFolder, std::size_t rotateBytes)
    : lines(dataFolder / "adquality.jsonl", rotateBytes) {}

void FileAdQuality::Initialise(const std::string& applicationKey, const std::string& userId) {
    // A braced list of pairs that start with a string becomes a JSON object, so this is one record
    // with two keys.
    lines.Append({{"initialised", applicationKey}, {"user", userId}});
}

}  // namespace platform::desktop
