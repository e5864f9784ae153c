// The windows other screens open on top of themselves (the garage, the race HUD, the dialog
// window): the window's scene is loaded the first time, its model is made one frame later on the
// scene's view and kept while the window lives. An opener belongs to the component that hosts its
// loading (a member of it), so that the loading never outlives the opener.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "garage/windows/dialog_window_model.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class GetCoinsAndFuelModel;
class IFortuneView;

class CoinsAndFuelOpener {
public:
    static constexpr const char* kSceneName = "GetCoinsAndFuel";

    CoinsAndFuelOpener();
    ~CoinsAndFuelOpener();
    CoinsAndFuelOpener(const CoinsAndFuelOpener&) = delete;
    CoinsAndFuelOpener& operator=(const CoinsAndFuelOpener&) = delete;

    // `host` runs the one-frame wait. With `isShowCurrency` the window opens on its coins side.
    void Open(engine::Component& host, bool isShowCurrency);
    GetCoinsAndFuelModel* model() const;
    // From the opening until the window is closed.
    bool isOpen() const { return model() != nullptr; }

private:
    engine::Routine Load();
    // The window's close action: its canvas goes, and the next opening loads it again.
    void Close();

    std::unique_ptr<GetCoinsAndFuelModel> model_;
    engine::Ref<engine::GameObject> canvas_;
    engine::RoutineId loading_;
    bool showCurrency_ = false;
};

class DialogOpener {
public:
    static constexpr const char* kSceneName = "DialogCanvas";

    DialogOpener();
    ~DialogOpener();
    DialogOpener(const DialogOpener&) = delete;
    DialogOpener& operator=(const DialogOpener&) = delete;

    // `closeCallback` runs when the messages panel closes; `connected` also sets the connection
    // panel's content.
    void Open(engine::Component& host, DialogWindowModel::DialogType type, std::function<void()> closeCallback = {},
              std::optional<bool> connected = std::nullopt);
    // The question panel; the latest question asked while the scene loads is the one shown.
    void Ask(engine::Component& host, DialogWindowModel::Question question);
    DialogWindowModel* model() const;
    // Some panel of the dialog, or the coins-and-fuel window it opened, is up.
    bool isOpen() const;

private:
    struct Request {
        DialogWindowModel::DialogType type;
        std::function<void()> closeCallback;
        std::optional<bool> connected;
        std::optional<DialogWindowModel::Question> question;
    };
    engine::Routine Load();
    void Queue(engine::Component& host, Request request);
    void Show(Request request);

    std::unique_ptr<DialogWindowModel> model_;
    engine::Ref<engine::GameObject> canvas_;
    engine::RoutineId loading_;
    // What the latest opening asked for while the scene was loading.
    std::optional<Request> pending_;
};

// The fortune wheel: its scene is loaded once and stays, hidden, when the wheel closes; later
// openings show the same screen again.
class FortuneOpener {
public:
    static constexpr const char* kSceneName = "Fortune";
    // The object of the wheel's scene that carries its view.
    static constexpr const char* kObjectName = "FortuneCanvas";

    FortuneOpener() = default;
    FortuneOpener(const FortuneOpener&) = delete;
    FortuneOpener& operator=(const FortuneOpener&) = delete;

    // `callbackClose` runs each time the wheel closes; `host` runs the one-frame wait.
    void Open(engine::Component& host, std::function<void()> callbackClose);
    // Null until the scene is loaded, and once it has gone.
    IFortuneView* view() const;

private:
    engine::Routine Load();

    engine::Ref<engine::GameObject> screen_;
    engine::RoutineId loading_;
    std::function<void()> callbackClose_;
};
