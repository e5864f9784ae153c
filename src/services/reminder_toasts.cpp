/*
 * Gives the whole program one toast event, wrapped in a type of its own as singleton key.
 */
#include "services/reminder_toasts.h"

#include "engine/core/singleton.h"

namespace {

struct ToastEvent {
    engine::Event<std::string_view, std::string_view> event;
};

}  // namespace

engine::Event<std::string_view, std::string_view>& ReminderToasts::requested() {
    return engine::OwnedSingleton<ToastEvent>().event;
}
