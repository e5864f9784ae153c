#include "progress/progress_records.h"

#include <algorithm>

// Each operation works on `list`, rebuilt from the stored array, and stores it back if it changed.

namespace progress_records {

void Notifications::Add(int id, std::string name) {
    list = notifications;
    list.push_back({std::move(name), id});
    notifications = list;
}

void Notifications::Remove(int id) {
    list = notifications;
    if (std::erase_if(list, [id](const Notification& n) { return n.id == id; }) > 0) notifications = list;
}

void Notifications::Remove(std::string_view name) {
    list = notifications;
    if (std::erase_if(list, [name](const Notification& n) { return n.name == name; }) > 0) notifications = list;
}

int Notifications::GetNotificationId(std::string_view name) {
    list = notifications;
    auto it = std::find_if(list.begin(), list.end(), [name](const Notification& n) { return n.name == name; });
    return it == list.end() ? -1 : it->id;
}

}  // namespace progress_records
