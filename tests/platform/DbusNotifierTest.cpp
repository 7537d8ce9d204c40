#include "engine/core/Log.h"
#include "platform/desktop/DbusNotifier.h"
#include "support/TempDir.h"

#include <dbus/dbus.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace {

using platform::Notification;
using platform::desktop::DbusNotifier;

// Points the session bus somewhere else for one test.
class SessionBus {
public:
    // Changes the environment of the whole process, so it has to be in place before the notifier
    // connects, and two of them must be destroyed in reverse order.
    explicit SessionBus(const std::string& address) {
        // Copies the old value, since setenv may invalidate the pointer from getenv. The optional
        // keeps "was not set" apart from "was set to an empty text", so the destructor can restore
        // either.
        if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) saved = old;
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    }
    ~SessionBus() {
        if (saved) {
            ::setenv("DBUS_SESSION_BUS_ADDRESS", saved->c_str(), 1);
        } else {
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
    }

private:
    std::optional<std::string> saved;
};

// A private bus daemon for the test, gone when the test ends.
class BusDaemon {
public:
    // Starts the daemon with its standard output on a pipe and reads the address it prints there.
    // Any failure leaves pid at -1 or the address empty, which Running reports, so the constructor
    // never throws for a missing program.
    BusDaemon() {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // File descriptor 1 in the child becomes the pipe's write end, matching --print-address=1
        // below.
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
        // argv needs writable char pointers, so the arguments live in named strings that last
        // until the spawn is done. The socket goes into the test's own temporary folder.
        std::string program = "dbus-daemon", config = "--session", fork = "--nofork",
                    print = "--print-address=1",
                    listen = "--address=unix:tmpdir=" + dir.Path().string();
        char* argv[] = {program.data(), config.data(), fork.data(),
                        print.data(),   listen.data(), nullptr};
        // posix_spawnp returns an error number instead of setting errno, and pid is unspecified
        // after a failure, hence the reset.
        if (::posix_spawnp(&pid, "dbus-daemon", &actions, nullptr, argv, environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[1]);
        char buffer[512];
        ssize_t n = 0;
        // The address may arrive in pieces, so reading goes on until a newline. Our own copy of
        // the write end is closed by now; were it still open, read would block for ever if the
        // daemon died without printing anything.
        while (pid > 0 && address.find('\n') == std::string::npos &&
               (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) {
            address.append(buffer, static_cast<size_t>(n));
        }
        ::close(pipeFds[0]);
        if (const size_t end = address.find('\n'); end != std::string::npos) address.resize(end);
    }
    // Waits after the signal so that no dead child remains. This body runs before the members are
    // destroyed, so the daemon has ended before its folder is removed.
    ~BusDaemon() {
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, nullptr, 0);
        }
    }
    bool Running() const { return pid > 0 && !address.empty(); }

    testsupport::TempDir dir;
    pid_t pid = -1;
    std::string address;
};

// Stands in for the desktop's notification service on the test's bus.
struct NotificationService {
    explicit NotificationService(const std::string& address) {
        // A private connection is not shared with other users of the library in this process, so
        // it can be closed here. It is not registered by itself, and the bus accepts no other
        // calls before the registration.
        connection = dbus_connection_open_private(address.c_str(), nullptr);
        if (!connection || !dbus_bus_register(connection, nullptr)) return;
        // Without queueing, the request fails at once if someone else owns the name, and named
        // stays false instead of the test waiting for messages that go elsewhere.
        named = dbus_bus_request_name(connection, "org.freedesktop.Notifications",
                                      DBUS_NAME_FLAG_DO_NOT_QUEUE,
                                      nullptr) == DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
    }
    ~NotificationService() {
        if (!connection) return;
        // libdbus wants a private connection closed before its last reference is dropped.
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }

    struct Received {
        std::string app, icon, summary, body;
        std::map<std::string, std::string> hints;
    };

    // Returns the first Notify call that arrives within five seconds. Other messages, such as the
    // bus's own signals, are taken off the queue and dropped, while calls behind the first stay
    // queued for the next wait.
    std::optional<Received> WaitForNotify() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            // Blocks for at most 50 ms, so the deadline is looked at regularly even when nothing
            // arrives.
            dbus_connection_read_write(connection, 50);
            while (DBusMessage* message = dbus_connection_pop_message(connection)) {
                std::optional<Received> got;
                if (dbus_message_is_method_call(message, "org.freedesktop.Notifications",
                                                "Notify")) {
                    got = Read(message);
                }
                dbus_message_unref(message);
                if (got) return got;
            }
        }
        return std::nullopt;
    }

    // Walks the arguments strictly in the order of the Notify call: app name, replaced id, icon,
    // summary, body, actions, hints. The timeout that follows is not read.
    static Received Read(DBusMessage* message) {
        Received got;
        DBusMessageIter args;
        dbus_message_iter_init(message, &args);
        // Reads a string and steps on. An argument of another type gives an empty text but is
        // still stepped over, so the later ones stay aligned. The copy is needed because the
        // pointer belongs to the message, which is freed after Read.
        const auto text = [](DBusMessageIter& iter) {
            const char* value = "";
            if (dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_STRING) {
                dbus_message_iter_get_basic(&iter, &value);
            }
            dbus_message_iter_next(&iter);
            return std::string(value);
        };
        got.app = text(args);
        dbus_message_iter_next(&args);  // replaces id
        got.icon = text(args);
        got.summary = text(args);
        got.body = text(args);
        dbus_message_iter_next(&args);  // actions
        DBusMessageIter hints;
        dbus_message_iter_recurse(&args, &hints);
        // Each entry holds a key and a variant. Reading the key moves the iterator on to the
        // variant, which has to be opened in turn to get at the value.
        while (dbus_message_iter_get_arg_type(&hints) == DBUS_TYPE_DICT_ENTRY) {
            DBusMessageIter entry, variant;
            dbus_message_iter_recurse(&hints, &entry);
            const std::string key = text(entry);
            dbus_message_iter_recurse(&entry, &variant);
            // Hints that are not strings are kept with an empty text, so a test can still see that
            // the key was sent.
            got.hints[key] = text(variant);
            dbus_message_iter_next(&hints);
        }
        return got;
    }

    DBusConnection* connection = nullptr;
    bool named = false;
};

TEST(DbusNotifier, HandsTheNotificationToTheDesktopService) {
    BusDaemon daemon;
    // A machine without the daemon skips the test instead of failing it.
    if (!daemon.Running()) GTEST_SKIP() << "no dbus-daemon to test against";
    SessionBus bus(daemon.address);
    NotificationService service(daemon.address);
    ASSERT_TRUE(service.named);

    testsupport::TempDir icons;
    // The unnamed stream is closed at the end of this statement, so the icon is complete on disk
    // before Show looks for it.
    std::ofstream(icons / "icon_0.svg") << "<svg/>";
    DbusNotifier notifier(icons.Path());
    Notification notification;
    notification.title = "Zombies at the wall";
    notification.text = "Your towers need you \xE2\x80\x94 come back";
    notification.smallIcon = "icon_0";
    notification.bigPicture = platform::BigPicture{"/data/notif_tower_1.png", "", true};
    ASSERT_TRUE(notifier.Show(notification));

    const auto got = service.WaitForNotify();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->app, "Scrapwall");
    // The notification only names "icon_0"; the notifier has to find the file in its icon folder
    // and pass it on as a file URI.
    EXPECT_EQ(got->icon, "file://" + (icons / "icon_0.svg").string());
    EXPECT_EQ(got->summary, notification.title);
    EXPECT_EQ(got->body, notification.text);
    EXPECT_EQ(got->hints.at("image-path"), "file:///data/notif_tower_1.png");

    // A text that is not UTF-8 would end the process inside the bus library.
    notification.title = "broken \xFF text";
    ASSERT_TRUE(notifier.Show(notification));
    const auto sanitised = service.WaitForNotify();
    ASSERT_TRUE(sanitised);
    // Only the invalid byte is dropped. The spaces on either side of it stay, hence two in a row.
    // The dash in the first text shows that valid multi-byte characters pass unchanged.
    EXPECT_EQ(sanitised->summary, "broken  text");
}

TEST(DbusNotifier, WithoutABusItWarnsOnceAndShowsNothing) {
    testsupport::TempDir dir;
    // The path lies in a fresh, empty folder, so no socket can exist there and connecting fails.
    SessionBus bus("unix:path=" + (dir / "no-bus").string());
    int warnings = 0;
    // The sink refers to the local counter, so it has to be replaced below before the counter goes
    // out of scope.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view) {
        if (level == engine::LogLevel::Warning) ++warnings;
    });
    DbusNotifier notifier(dir.Path());
    EXPECT_FALSE(notifier.Show(Notification{}));
    // The second call must fail as quietly as it can: still false, but with no further warning, so
    // the count stays at one.
    EXPECT_FALSE(notifier.Show(Notification{}));
    engine::Log::SetSink({});
    EXPECT_EQ(warnings, 1);
}

}  // namespace
