/*
 * Opens the coins-and-fuel window, the dialog and the fortune wheel, each as a scene loaded on top
 * of the current ones. An opener reuses its window while that is alive; otherwise StartLoading
 * starts the Load routine and queues the scene, and Load waits for the build, finds the new root
 * and shows what was asked for last. `loading_` keeps a second request from loading a second copy.
 * The coins and dialog openers also own a model, which counts only while its canvas exists.
 */
#include "garage/windows/window_openers.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "garage/windows/dialog_window_view.h"
#include "garage/windows/get_coins_and_fuel_model.h"
#include "garage/windows/get_coins_and_fuel_view.h"
#include "garage/windows/i_fortune_view.h"

#include <string_view>

namespace {

bool IsLoading(engine::RoutineId id) { return id && engine::Engine::Get().routines().IsRunning(id); }

// The frame after the opening, once the scene queued then is built.
engine::WaitUntil SceneBuilt() {
    return engine::WaitUntil{[] { return !engine::Engine::Get().scenes().HasPendingLoads(); }};
}

// Starts the one-frame wait on `host` and queues the scene on top; false (with an error line) when
// either cannot be.
bool StartLoading(engine::Component& host, std::string_view scene, engine::Routine routine, engine::RoutineId& id) {
    engine::SceneManager& scenes = engine::Engine::Get().scenes();
    if (!scenes.HasScene(scene)) {
        engine::Log::Error("no scene \"{}\" to open on top", scene);
        return false;
    }
    // The routine starts before the scene is queued: an inactive host then fails here, and no
    // scene is loaded that nobody would pick up.
    id = host.StartRoutine(std::move(routine));
    if (!IsLoading(id)) {
        engine::Log::Error("\"{}\" cannot open: its opener's host \"{}\" is not active", scene, host.gameObject().name());
        return false;
    }
    scenes.LoadScene(scene, engine::LoadSceneMode::Additive);
    return true;
}

// The root `root` carrying a `View` of the latest loaded copy of `scene`, the one just loaded.
template <typename View>
engine::GameObject* FindNewestRoot(std::string_view scene, std::string_view root) {
    const engine::SceneManager& scenes = engine::Engine::Get().scenes();
    // Counts down from the newest scene: with three loaded it visits 2, 1 and 0, and with none the
    // body never runs.
    for (std::size_t i = scenes.loadedCount(); i-- > 0;) {
        const engine::Scene* loaded = scenes.loaded(i);
        if (loaded->name() != scene) continue;
        for (std::size_t r = 0; r < loaded->rootCount(); ++r) {
            engine::GameObject* object = loaded->root(r);
            // A canvas on its way to destruction can still be listed, so it is passed over for a
            // live one.
            if (object->name() != root || object->isDestroyPending()) continue;
            if (object->GetComponent<View>()) return object;
        }
    }
    engine::Log::Error("the scene \"{}\" has no \"{}\" with its view", scene, root);
    return nullptr;
}

template <typename View>
View* FindNewestView(std::string_view scene, std::string_view root) {
    engine::GameObject* object = FindNewestRoot<View>(scene, root);
    return object ? object->GetComponent<View>() : nullptr;
}

}  // namespace

CoinsAndFuelOpener::CoinsAndFuelOpener() = default;
CoinsAndFuelOpener::~CoinsAndFuelOpener() = default;

// The canvas can go with its scene while `model_` is still held; testing it first keeps callers
// from a model whose view is gone.
GetCoinsAndFuelModel* CoinsAndFuelOpener::model() const { return canvas_ ? model_.get() : nullptr; }

// On an open window, true switches to the coins side and false leaves the side as it is.
void CoinsAndFuelOpener::Open(engine::Component& host, bool isShowCurrency) {
    if (GetCoinsAndFuelModel* open = model()) {
        if (isShowCurrency) open->ShowCurrency();
        return;
    }
    // While the scene loads the latest opening decides the side.
    showCurrency_ = isShowCurrency;
    if (IsLoading(loading_)) return;
    // A model left from a canvas that has gone is dropped before a new one is loaded.
    model_.reset();
    StartLoading(host, kSceneName, Load(), loading_);
}

engine::Routine CoinsAndFuelOpener::Load() {
    co_await SceneBuilt();
    GetCoinsAndFuelView* view = FindNewestView<GetCoinsAndFuelView>(kSceneName, GetCoinsAndFuelView::kObjectName);
    if (!view) co_return;
    canvas_ = &view->gameObject();
    model_ = std::make_unique<GetCoinsAndFuelModel>(*view, [this] { Close(); });
    if (showCurrency_) model_->ShowCurrency();
}

void CoinsAndFuelOpener::Close() {
    if (engine::GameObject* canvas = canvas_.Get()) {
        // The emptied scene goes too, when it is the one the name finds.
        engine::SceneManager& scenes = engine::Engine::Get().scenes();
        if (scenes.FindLoaded(kSceneName) == canvas->scene()) scenes.UnloadScene(kSceneName);
        engine::Destroy(canvas);
    }
    canvas_.Reset();
    model_.reset();
}

DialogOpener::DialogOpener() = default;
DialogOpener::~DialogOpener() = default;

DialogWindowModel* DialogOpener::model() const { return canvas_ ? model_.get() : nullptr; }

// Stricter than model(): the dialog can be loaded with its view showing nothing, which does not
// count as open.
bool DialogOpener::isOpen() const {
    const engine::GameObject* canvas = canvas_.Get();
    const DialogWindowView* view = canvas ? canvas->GetComponent<DialogWindowView>() : nullptr;
    return view && view->IsShowing();
}

void DialogOpener::Open(engine::Component& host, DialogWindowModel::DialogType type, std::function<void()> closeCallback,
                        std::optional<bool> connected) {
    Queue(host, Request{type, std::move(closeCallback), connected, std::nullopt});
}

void DialogOpener::Ask(engine::Component& host, DialogWindowModel::Question question) {
    Queue(host, Request{DialogWindowModel::DialogType::Question, {}, std::nullopt, std::move(question)});
}

// A live dialog shows the request at once. While the scene loads, requests share one place, so the
// latest replaces the one before it.
void DialogOpener::Queue(engine::Component& host, Request request) {
    if (model()) {
        Show(std::move(request));
        return;
    }
    pending_ = std::move(request);
    if (IsLoading(loading_)) return;
    model_.reset();
    StartLoading(host, kSceneName, Load(), loading_);
}

engine::Routine DialogOpener::Load() {
    co_await SceneBuilt();
    DialogWindowView* view = FindNewestView<DialogWindowView>(kSceneName, DialogWindowView::kObjectName);
    if (!view || !pending_) co_return;
    canvas_ = &view->gameObject();
    model_ = std::make_unique<DialogWindowModel>(*view, nullptr);
    // Moved out and cleared before showing, so nothing of this request is left for a later load.
    Request request = std::move(*pending_);
    pending_.reset();
    Show(std::move(request));
}

// Needs `model_` to be set. A question carries its own callbacks and takes neither the close
// callback nor a panel type. The connect panel is touched only when the opener was given a state
// for it.
void DialogOpener::Show(Request request) {
    if (request.question) {
        model_->Ask(std::move(*request.question));
        return;
    }
    model_->SetCloseCallback(std::move(request.closeCallback));
    model_->SetPanel(request.type, true);
    if (request.connected) model_->SetConnectPanel(*request.connected);
}

IFortuneView* FortuneOpener::view() const {
    const engine::GameObject* screen = screen_.Get();
    return screen ? screen->GetComponent<IFortuneView>() : nullptr;
}

// The callback is stored first, so one passed while the screen is loading replaces the earlier one
// and is what Load hands over.
void FortuneOpener::Open(engine::Component& host, std::function<void()> callbackClose) {
    callbackClose_ = std::move(callbackClose);
    if (IFortuneView* shown = view()) {
        shown->Show(callbackClose_);
        return;
    }
    if (IsLoading(loading_)) return;
    StartLoading(host, kSceneName, Load(), loading_);
}

engine::Routine FortuneOpener::Load() {
    co_await SceneBuilt();
    // A failed search leaves `screen_` empty; view() then gives null, nothing is shown and the
    // next Open loads the scene again.
    screen_ = FindNewestRoot<IFortuneView>(kSceneName, kObjectName);
    if (IFortuneView* shown = view()) shown->Show(callbackClose_);
}
