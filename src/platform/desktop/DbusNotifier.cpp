/*
 * Turns a notification into a Notify call on the session bus. The first Show opens the connection,
 * which is then kept until the notifier is destroyed; a failed attempt is remembered and not
 * repeated. Show appends the arguments one after another in the order the service's signature
 * fixes, passing text through BusSafe on the way, and sends the message without waiting for an
 * answer.
 */
#include "platform/desktop/DbusNotifier.h"

#include "engine/core/Log.h"

#include <dbus/dbus.h>

#include <cstdint>
#include <system_error>

namespace platform::desktop {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";

// The bus takes only valid UTF-8 and ends the process on anything else, so a text that is not
// keeps its ASCII characters only.
std::string BusSafe(const std::string& text) {
    if (dbus_validate_utf8(text.c_str(), nullptr)) return text;
    std::string ascii;
    for (char c : text) {
        if (c > 0) ascii += c;
    }
    return ascii;
}

void AppendString(DBusMessageIter& iter, const std::string& text) {
    const std::string safe = BusSafe(text);
    // libdbus takes the address of the pointer, not the pointer itself, and copies the characters
    // into the message, so the local string may go when this returns.
    const char* value = safe.c_str();
    dbus_message_iter_append_basic(&iter, DBUS_TYPE_STRING, &value);
}

// The hints dictionary: only the big picture, when there is one.
void AppendHints(DBusMessageIter& args, const Notification& notification) {
    // The array is opened and closed even when it stays empty, because the argument itself is
    // required. Each container must be closed before the one around it: variant, entry, then
    // array.
    DBusMessageIter hints;
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &hints);
    if (notification.bigPicture && !notification.bigPicture->picturePath.empty()) {
        DBusMessageIter entry, variant;
        dbus_message_iter_open_container(&hints, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
        AppendString(entry, "image-path");
        dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "s", &variant);
        AppendString(variant, "file://" + notification.bigPicture->picturePath);
        dbus_message_iter_close_container(&entry, &variant);
        dbus_message_iter_close_container(&hints, &entry);
    }
    dbus_message_iter_close_container(&args, &hints);
}

}  // namespace

DbusNotifier::DbusNotifier(std::filesystem::path iconFolder) : iconFolder(std::move(iconFolder)) {}

DbusNotifier::~DbusNotifier() {
    // Null when no connection was ever made. A private connection has to be closed before its last
    // reference is dropped.
    if (connection) {
        dbus_connection_close(connection);
        dbus_connection_unref(connection);
    }
}

bool DbusNotifier::Connect() {
    if (connection) return true;
    // One failure settles it for this object, which keeps the warning below to a single line in
    // the log.
    if (unavailable) return false;
    DBusError error;
    dbus_error_init(&error);
    // A private connection, so that closing it here cannot pull the bus from under a library
    // that shares the process.
    connection = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (!connection) {
        unavailable = true;
        engine::Log::Warning("desktop notifications are off: {}",
                             dbus_error_is_set(&error) ? error.message : "no session bus");
        dbus_error_free(&error);
        return false;
    }
    // By default libdbus ends the process when the bus connection is lost; the game must outlive
    // its bus.
    dbus_connection_set_exit_on_disconnect(connection, FALSE);
    return true;
}

// Tries PNG before SVG and returns a file address, or an empty string when neither exists, which
// is then sent as an empty icon. The error code keeps a failed lookup from throwing.
std::string DbusNotifier::IconFor(const std::string& name) const {
    if (name.empty()) return {};
    std::error_code error;
    for (const char* extension : {".png", ".svg"}) {
        const auto file = iconFolder / (name + extension);
        if (std::filesystem::is_regular_file(file, error)) return "file://" + file.string();
    }
    return {};
}

bool DbusNotifier::Show(const Notification& notification) {
    if (!Connect()) return false;
    DBusMessage* message = dbus_message_new_method_call(kService, kPath, kService, "Notify");
    if (!message) return false;
    DBusMessageIter args;
    dbus_message_iter_init_append(message, &args);
    AppendString(args, "Scrapwall");
    // Zero replaces no earlier notification, so each one appears on its own.
    const std::uint32_t replaces = 0;
    dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces);
    AppendString(args, IconFor(notification.smallIcon));
    AppendString(args, notification.title);
    AppendString(args, notification.text);
    // No buttons are offered, but the signature still needs the empty array.
    DBusMessageIter actions;
    dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &actions);
    dbus_message_iter_close_container(&args, &actions);
    AppendHints(args, notification);
    const std::int32_t expireDefault = -1;
    dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &expireDefault);

    // No reply is awaited: the frame must not wait on the desktop.
    dbus_message_set_no_reply(message, TRUE);
    // True means that the message was queued, not that the desktop showed it.
    const bool sent = dbus_connection_send(connection, message, nullptr);
    // Nothing here runs a dispatch loop for this connection, so the queued message is written out
    // now.
    dbus_connection_flush(connection);
    dbus_message_unref(message);
    return sent;
}

}  // namespace platform::desktop
