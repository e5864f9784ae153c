// Posts reminders to the desktop's notification service (org.freedesktop.Notifications on the
// session bus). Connecting and asking whether the service is there may wait on the bus, so it is
// done on a thread of its own; posting never waits for an answer.
#pragma once

#include <future>
#include <memory>
#include <string>
#include <string_view>

struct DBusConnection;

class DesktopBusNotifier {
public:
    // Starts connecting to the bus at `address` (empty: there is no session bus).
    explicit DesktopBusNotifier(std::string address);
    ~DesktopBusNotifier();
    DesktopBusNotifier(const DesktopBusNotifier&) = delete;
    DesktopBusNotifier& operator=(const DesktopBusNotifier&) = delete;

    // False while the bus has not answered yet; never waits.
    bool answered();
    // The service answered and takes notifications; valid once answered().
    bool available() const { return connection_ != nullptr; }
    // Posts one notification; false when the message could not be sent.
    bool Notify(std::string_view title, std::string_view text);

    // The session bus of this desktop, or empty.
    static std::string SessionBusAddress();

private:
    std::future<DBusConnection*> connecting_;
    DBusConnection* connection_ = nullptr;
    bool answered_ = false;
};
