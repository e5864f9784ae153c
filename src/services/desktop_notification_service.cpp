#include "services/desktop_notification_service.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "services/reminder_toasts.h"

#include <algorithm>
#include <chrono>
#include <charconv>
#include <sstream>
#include <string_view>

namespace {

// One reminder a line, its fields split by tabs, which a text never holds once written.
std::string OneLine(std::string_view text) {
    std::string line(text);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return line;
}

long long Seconds(engine::DateTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

std::optional<long long> Number(std::string_view text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Write(const DeliveredNotification& entry) {
    const LocalNotification& n = entry.notification;
    return std::to_string(entry.id) + '\t' + std::to_string(Seconds(n.fireTime)) + '\t' +
           std::to_string(n.requestedId) + '\t' + OneLine(n.channel) + '\t' + OneLine(n.title) + '\t' +
           OneLine(n.text);
}

std::optional<DeliveredNotification> Read(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    if (fields.size() != 6) return std::nullopt;
    const auto id = Number(fields[0]);
    const auto fire = Number(fields[1]);
    const auto requested = Number(fields[2]);
    if (!id || !fire || !requested) return std::nullopt;
    DeliveredNotification entry;
    entry.id = static_cast<int>(*id);
    entry.notification.fireTime = engine::DateTime{std::chrono::seconds{*fire}};
    entry.notification.requestedId = static_cast<int>(*requested);
    entry.notification.channel = fields[3];
    entry.notification.title = fields[4];
    entry.notification.text = fields[5];
    return entry;
}

std::vector<DeliveredNotification> ReadList(const char* key) {
    std::vector<DeliveredNotification> list;
    std::istringstream lines(engine::Preferences().GetString(key, ""));
    for (std::string line; std::getline(lines, line);) {
        if (auto entry = Read(line))
            list.push_back(std::move(*entry));
        else
            engine::Log::Warning("Local notifications: a stored reminder cannot be read and is dropped: {}", line);
    }
    return list;
}

void WriteList(const char* key, const std::vector<DeliveredNotification>& list) {
    std::string text;
    for (const DeliveredNotification& n : list) text += Write(n) + '\n';
    engine::Preferences().SetString(key, text);
}

}  // namespace

DesktopNotificationService::DesktopNotificationService(std::string busAddress) : busAddress_(std::move(busAddress)) {}

void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel) {
    schedule_.RegisterChannel(channel);
}

int DesktopNotificationService::Schedule(const LocalNotification& notification) {
    Load();
    engine::PreferenceStore& store = engine::Preferences();
    const int id = static_cast<int>(store.GetInt(kLastIdKey, 0)) + 1;
    store.SetInt(kLastIdKey, id);
    schedule_.pending.push_back({id, notification});
    Save();
    return id;
}

void DesktopNotificationService::Cancel(int id) {
    Load();
    if (schedule_.Cancel(id)) Save();
}

void DesktopNotificationService::CancelAll() {
    Load();
    schedule_.pending.clear();
    Save();
}

void DesktopNotificationService::Start() {
    Load();
    if (!bus_ && !busMissing_) bus_ = std::make_unique<DesktopBusNotifier>(busAddress_);
    for (DeliveredNotification& missed : schedule_.TakeDue(engine::Engine::Get().clock().Now()))
        unshown_.push_back(std::move(missed));
    Save();
}

void DesktopNotificationService::Tick(engine::DateTime now) {
    if (nextDue_ && *nextDue_ <= now) {
        std::vector<DeliveredNotification> due = schedule_.TakeDue(now);
        unshown_.insert(unshown_.end(), due.begin(), due.end());
        Save();
        for (const DeliveredNotification& n : due)
            if (onReceived) onReceived(n);
    }
    if (bus_ && !bus_->answered()) return;
    if (bus_ && !bus_->available()) {
        engine::Log::Info("No notification service on the session bus: reminders show in the game");
        bus_.reset();
        busMissing_ = true;
    }
    if (unshown_.empty()) return;
    std::vector<DeliveredNotification> shown;
    shown.swap(unshown_);
    Save();
    for (const DeliveredNotification& n : shown) Present(n.notification);
}

const std::vector<DeliveredNotification>& DesktopNotificationService::pending() {
    Load();
    return schedule_.pending;
}

void DesktopNotificationService::Load() {
    if (loaded_) return;
    loaded_ = true;
    schedule_.pending = ReadList(kScheduleKey);
    unshown_ = ReadList(kUnshownKey);
    FindNextDue();
}

void DesktopNotificationService::FindNextDue() {
    nextDue_.reset();
    for (const DeliveredNotification& n : schedule_.pending)
        if (!nextDue_ || n.notification.fireTime < *nextDue_) nextDue_ = n.notification.fireTime;
}

void DesktopNotificationService::Save() {
    FindNextDue();
    WriteList(kScheduleKey, schedule_.pending);
    WriteList(kUnshownKey, unshown_);
}

void DesktopNotificationService::Present(const LocalNotification& notification) {
    if (bus_ && bus_->Notify(notification.title, notification.text)) {
        engine::Log::Info("Reminder on the desktop: {}", notification.text);
        return;
    }
    engine::Log::Info("Reminder in the game: {}", notification.text);
    ReminderToasts::requested().Raise(notification.title, notification.text);
}
