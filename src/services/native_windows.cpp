/*
 * Asks a yes/no question through the registered platform dialog and runs the matching callback.
 * Between Show and the answer the object owns itself through subscribed_.
 */
#include "services/native_windows.h"

#include "engine/core/log.h"

namespace Vantiro::Native {

Windows::Windows(std::string title, std::string message, std::string yes, std::string no)
    : r_title(std::move(title)), r_message(std::move(message)), r_yes(std::move(yes)), r_no(std::move(no)) {}

void Windows::Show(std::function<void()> onYes, std::function<void()> onNo) {
    _onYes = std::move(onYes);
    _onNo = std::move(onNo);
    if (!platformDialog) {
        engine::Log::Warning("No dialog to ask \"{}\"", r_message);
        return;
    }
    // The object must already be owned by a shared_ptr, or shared_from_this throws.
    subscribed_ = shared_from_this();
    // The dialog's callback holds a weak pointer, so a dialog that outlives the answer does not
    // keep this object alive.
    std::weak_ptr<Windows> self = subscribed_;
    platformDialog(NativeDialog{r_title, r_message, r_yes, r_no, {}}, [self](Completion completion) {
        if (const auto windows = self.lock()) windows->OnCompletion(completion);
    });
}

void Windows::OnCompletion(Completion completion) {
    // The subscription stays, so a later yes or no is still accepted.
    if (completion == Completion::Dismissed) return;
    // Unsubscribing lets this object go once the answer has run.
    const std::shared_ptr<Windows> keep = std::move(subscribed_);
    if (completion == Completion::No) OnNo();
    else OnYes();
}

void Windows::OnYes() {
    if (_onYes) _onYes();
    engine::Log::Info("Yes button pressed");
}

void Windows::OnNo() {
    if (_onNo) _onNo();
    engine::Log::Info("No button pressed");
}

}  // namespace Vantiro::Native
