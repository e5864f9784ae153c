#include "services/android_toast_notification.h"

#include "engine/core/log.h"

namespace {

std::string& LastMessage() {
    static std::string message;
    return message;
}

}  // namespace

void AndroidToastNotification::ShowToast(std::string_view message, ToastLength) {
    LastMessage() = std::string(message);
    engine::Log::Info("toast: {}", message);
}

const std::string& AndroidToastNotification::lastMessage() { return LastMessage(); }
