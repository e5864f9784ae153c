// The platform dialog of the native yes/no question: the shared dialog window's question panel,
// opened from "_nativeDialog", which lives for the whole run.
#pragma once

#include "engine/core/component.h"
#include "garage/windows/window_openers.h"
#include "services/native_windows.h"

class NativeDialogHost : public engine::Component {
public:
    static constexpr const char* kObjectName = "_nativeDialog";

    // Makes the question panel the platform dialog of every native question.
    static void Register();

    void Ask(const NativeDialog& dialog, std::function<void(Vantiro::Native::Windows::Completion)> done);

private:
    DialogOpener dialogs_;
};
