#include "services/android_toast_notification.h"

#include "engine/core/log.h"
#include "engine/core/singleton.h"

namespace {

struct ShownToast {
    std::string message;
};

std::string& LastMessage() { return engine::OwnedSingleton<ShownToast>().message; }

}  // namespace

void AndroidToastNotification::ShowToast(std::string_view message, ToastLength) {
    LastMessage() = std::string(message);
    engine::Log::Info("toast: {}", message);
}

const std::string& AndroidToastNotification::lastMessage() { return LastMessage(); }
