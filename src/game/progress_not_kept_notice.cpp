#include "game/progress_not_kept_notice.h"

#include "engine/core/engine.h"
#include "game/flow/string_extensions.h"
#include "ui/pop_up_window.h"

ProgressNotKeptNotice::ProgressNotKeptNotice(const std::filesystem::path& triedFolder) : triedFolder_(triedFolder) {
    sceneLoaded_ = engine::Engine::Get().scenes().sceneLoaded.Subscribe(
        [this](engine::Scene& scene, engine::LoadSceneMode mode) {
            // The start-up scenes pass in a moment and would take the window with them.
            if (shown_ || mode != engine::LoadSceneMode::Single || scene.name() == "Splash" ||
                scene.name() == "Preloader")
                return;
            shown_ = true;
            PopUpWindow::Show(Text(triedFolder_), kSeconds);
        });
}

std::string ProgressNotKeptNotice::Text(const std::filesystem::path& triedFolder) {
    return StringExtensions::Localize("Progress will not be kept: this folder cannot be written") + "\n" +
           triedFolder.string();
}
