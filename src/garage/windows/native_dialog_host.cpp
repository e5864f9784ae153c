/*
 * Sends native yes/no questions to the shared dialog window. Register installs a function that
 * finds or creates the host and passes it the question; Ask maps the two buttons to
 * Completion::Yes and Completion::No.
 */
#include "garage/windows/native_dialog_host.h"

#include "engine/core/singleton.h"

using Completion = Vantiro::Native::Windows::Completion;

void NativeDialogHost::Register() {
    Vantiro::Native::Windows::platformDialog = [](const NativeDialog& dialog, std::function<void(Completion)> done) {
        engine::FindOrCreateSingleton<NativeDialogHost>(kObjectName, engine::SingletonLifetime::Process)
            .Ask(dialog, std::move(done));
    };
}

void NativeDialogHost::Ask(const NativeDialog& dialog, std::function<void(Completion)> done) {
    // The question panel has one text: the title heads the message.
    std::string text = dialog.title.empty() ? dialog.message : dialog.title + "\n" + dialog.message;
    // Each button's callback holds its own copy of `done`, so it stays valid after Ask returns.
    dialogs_.Ask(*this, {std::move(text), dialog.yesButton, dialog.noButton, [done] { done(Completion::Yes); },
                         [done] { done(Completion::No); }});
}
