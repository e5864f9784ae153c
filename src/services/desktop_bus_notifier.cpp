#include "services/desktop_bus_notifier.h"

#include <dbus/dbus.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
// The bus is local; a service that takes longer than this is treated as missing.
constexpr int kAnswerMilliseconds = 1000;
constexpr std::int32_t kShownMilliseconds = 8000;

// A private connection that holds the service's answer, or null.
DBusConnection* Connect(const std::string& address) {
    if (address.empty()) return nullptr;
    DBusError error;
    dbus_error_init(&error);
    DBusConnection* connection = dbus_connection_open_private(address.c_str(), &error);
    if (!connection) {
        dbus_error_free(&error);
        return nullptr;
    }
    dbus_connection_set_exit_on_disconnect(connection, FALSE);
    bool ok = dbus_bus_register(connection, &error);
    if (ok) {
        // Starts the service if the desktop activates it on demand.
        DBusMessage* ask = dbus_message_new_method_call(kService, kPath, kService, "GetServerInformation");
        DBusMessage* reply = ask ? dbus_connection_send_with_reply_and_block(connection, ask, kAnswerMilliseconds, &error)
                                 : nullptr;
        ok = reply != nullptr;
        if (reply) dbus_message_unref(reply);
        if (ask) dbus_message_unref(ask);
    }
    dbus_error_free(&error);
    if (ok) return connection;
    dbus_connection_close(connection);
    dbus_connection_unref(connection);
    return nullptr;
}

bool AppendString(DBusMessageIter* args, const char* value) {
    return dbus_message_iter_append_basic(args, DBUS_TYPE_STRING, &value);
}

}  // namespace

DesktopBusNotifier::DesktopBusNotifier(std::string address) {
    dbus_threads_init_default();
    connecting_ = std::async(std::launch::async, [address = std::move(address)] { return Connect(address); });
}

DesktopBusNotifier::~DesktopBusNotifier() {
    if (connecting_.valid()) connection_ = connecting_.get();
    if (!connection_) return;
    dbus_connection_flush(connection_);
    dbus_connection_close(connection_);
    dbus_connection_unref(connection_);
}

bool DesktopBusNotifier::answered() {
    if (answered_) return true;
    if (connecting_.wait_for(std::chrono::seconds{0}) != std::future_status::ready) return false;
    connection_ = connecting_.get();
    answered_ = true;
    return true;
}

bool DesktopBusNotifier::Notify(std::string_view title, std::string_view text) {
    if (!connection_) return false;
    DBusMessage* message = dbus_message_new_method_call(kService, kPath, kService, "Notify");
    if (!message) return false;
    dbus_message_set_no_reply(message, TRUE);
    const std::string summary(title);
    const std::string body(text);
    const dbus_uint32_t replaces = 0;
    const std::int32_t timeout = kShownMilliseconds;
    DBusMessageIter args;
    DBusMessageIter list;
    dbus_message_iter_init_append(message, &args);
    bool ok = AppendString(&args, "Dustrun") &&
              dbus_message_iter_append_basic(&args, DBUS_TYPE_UINT32, &replaces) && AppendString(&args, "dustrun") &&
              AppendString(&args, summary.c_str()) && AppendString(&args, body.c_str());
    // No actions and no hints.
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "s", &list) &&
         dbus_message_iter_close_container(&args, &list);
    ok = ok && dbus_message_iter_open_container(&args, DBUS_TYPE_ARRAY, "{sv}", &list) &&
         dbus_message_iter_close_container(&args, &list);
    ok = ok && dbus_message_iter_append_basic(&args, DBUS_TYPE_INT32, &timeout);
    ok = ok && dbus_connection_send(connection_, message, nullptr);
    dbus_message_unref(message);
    // Writes what the socket takes now; the rest goes out with the next post or at the end.
    if (ok) dbus_connection_read_write(connection_, 0);
    return ok;
}

std::string DesktopBusNotifier::SessionBusAddress() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    return address ? address : "";
}
