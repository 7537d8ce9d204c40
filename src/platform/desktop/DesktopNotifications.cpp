/*
 * Keeps the scheduled notifications in a list and mirrors it in a JSON file, so that they outlast
 * a run of the game. The constructor loads the file; Schedule, CancelAll and Poll change the list
 * and write it out again. Poll takes out the entries that have come due while the game is in the
 * background and hands them to the show function.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform::desktop {
namespace {

using Json = nlohmann::ordered_json;
using std::chrono::system_clock;

// Times are stored in whole seconds, so one reloaded from the file can fire up to a second early.
// The keys must match those FromJson reads.
Json ToJson(const Notification& notification) {
    Json entry;
    entry["title"] = notification.title;
    entry["text"] = notification.text;
    entry["smallIcon"] = notification.smallIcon;
    if (notification.bigPicture) {
        entry["bigPicture"] = {{"path", notification.bigPicture->picturePath},
                               {"summary", notification.bigPicture->summary},
                               {"showWhenCollapsed", notification.bigPicture->showWhenCollapsed}};
    }
    entry["fireTime"] =
        std::chrono::duration_cast<std::chrono::seconds>(notification.fireTime.time_since_epoch())
            .count();
    entry["channel"] = notification.channelId;
    return entry;
}

// A missing key or a value of another type gives an empty string, so a damaged entry does not
// throw here.
std::string Text(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Only the fire time is required, as an entry without one could never come due; other fields fall
// back to empty or false.
std::optional<Notification> FromJson(const Json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto fireTime = entry.find("fireTime");
    if (fireTime == entry.end() || !fireTime->is_number_integer()) return std::nullopt;
    Notification notification;
    notification.title = Text(entry, "title");
    notification.text = Text(entry, "text");
    notification.smallIcon = Text(entry, "smallIcon");
    notification.channelId = Text(entry, "channel");
    notification.fireTime =
        system_clock::time_point(std::chrono::seconds(fireTime->get<std::int64_t>()));
    if (const auto picture = entry.find("bigPicture");
        picture != entry.end() && picture->is_object()) {
        const auto collapsed = picture->find("showWhenCollapsed");
        notification.bigPicture = BigPicture{
            Text(*picture, "path"), Text(*picture, "summary"),
            collapsed != picture->end() && collapsed->is_boolean() && collapsed->get<bool>()};
    }
    return notification;
}

}  // namespace

DesktopNotifications::DesktopNotifications(Mailbox& mailbox, std::shared_ptr<Files> files,
                                           std::filesystem::path scheduleFile, Show show,
                                           Clock clock)
    : mailbox(mailbox),
      files(std::move(files)),
      scheduleFile(std::move(scheduleFile)),
      show(std::move(show)),
      clock(std::move(clock)) {
    // Needs the files and the path, which are set by now.
    Load();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Registering an id again replaces the earlier channel.
    channels[channel.id] = channel;
}

void DesktopNotifications::Schedule(const Notification& notification) {
    // Only a warning: the notification is scheduled all the same.
    if (!channels.contains(notification.channelId)) {
        engine::Log::Warning("notification channel {} is not registered", notification.channelId);
    }
    scheduled.push_back(notification);
    Store();
}

void DesktopNotifications::CancelAll() {
    // An empty list does not prove an empty file, since Load may have passed over entries it could
    // not use; an existing file is therefore rewritten.
    if (scheduled.empty() && !files->Exists(scheduleFile)) return;
    scheduled.clear();
    Store();
}

// A desktop asks no permission for notifications.
Call DesktopNotifications::RequestPermission(Answered done) {
    auto [call, reply] = mailbox.Open();
    mailbox.Post(reply, [done = std::move(done)] {
        if (done) done(true);
    });
    // A structured binding is not moved on return by itself, hence the explicit move.
    return std::move(call);
}

void DesktopNotifications::Poll() {
    // What comes due while the game is in front stays in the list until a poll in the background.
    if (!inBackground || scheduled.empty()) return;
    const auto now = clock();
    // Moves the due ones to the tail, keeping the order within both parts. With now at 100, times
    // 90, 150, 100 become 150, then 90, 100; a time equal to now is due.
    const auto due = std::stable_partition(scheduled.begin(), scheduled.end(),
                                           [&](const Notification& n) { return n.fireTime > now; });
    if (due == scheduled.end()) return;
    // Shown at most once each: one that the desktop refused is not tried again every frame.
    std::vector<Notification> showing(due, scheduled.end());
    // Removed and stored before any is shown, so a run that ends in the middle does not leave them
    // in the file to be shown again.
    scheduled.erase(due, scheduled.end());
    Store();
    if (show) {
        for (const Notification& notification : showing) show(notification);
    }
}

void DesktopNotifications::Load() {
    if (!files->Exists(scheduleFile)) return;
    std::string text;
    // Parsing without exceptions gives a discarded value for broken text. That, a failed read and
    // a document of another shape are all no array, and share the warning below.
    const Json entries =
        files->Read(scheduleFile, text) ? Json::parse(text, nullptr, false) : Json();
    if (!entries.is_array()) {
        engine::Log::Warning("{} cannot be read; no notifications are scheduled",
                             scheduleFile.string());
        return;
    }
    for (const Json& entry : entries) {
        // An entry that does not parse is skipped and the others are kept.
        if (auto notification = FromJson(entry)) scheduled.push_back(std::move(*notification));
    }
}

// Writes the whole list each time. A failure is only logged: the list in memory still holds, and
// the next change tries the file again.
void DesktopNotifications::Store() {
    // Made an array from the start, because an empty list must be written as [] and not null,
    // which Load would reject.
    Json entries = Json::array();
    for (const Notification& notification : scheduled) entries.push_back(ToJson(notification));
    if (const Status written = files->Write(scheduleFile, entries.dump(2)); !written) {
        engine::Log::Warning("the notification schedule was not stored: {}", written.Error());
    }
}

}  // namespace platform::desktop
