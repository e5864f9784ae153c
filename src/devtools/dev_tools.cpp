/*
 * Connects the game to the debug panel: a request event opens it, and a scene load makes it, still
 * hidden, so that its keys work. Both listeners ask On() when their event comes, not when they are
 * plugged in.
 */
#include "devtools/dev_tools.h"

#include "devtools/debug_facade.h"
#include "devtools/dustrun_cheats.h"
#include "engine/core/engine.h"
#include "engine/core/singleton.h"
#include "game/flow/debug_console_request.h"
#include "game/flow/run_options.h"

namespace dev_tools {
namespace {

struct Listener {
    engine::Subscription request;
    engine::Subscription sceneLoaded;
};

// Sets the cheats as the custom action on each call, replacing any other action set since.
DebugFacade& Panel() {
    DebugFacade& panel = DebugFacade::Init();
    panel.keysOn = true;
    DebugFacade::CustomAction(DustrunCheats::CreateCheats);
    return panel;
}

}  // namespace

bool On() { return RunOptions::current().dev; }

void Plug() {
    Listener& listener = engine::OwnedSingleton<Listener>();
    // Repeated calls change nothing while the first subscription is active.
    if (listener.request.active()) return;
    listener.request = DebugConsoleRequest::OnRequested.Subscribe([] {
        if (On()) Open();
    });
    // The keys work from the first screen on, before anyone asked for the panel.
    listener.sceneLoaded = engine::Engine::Get().scenes().sceneLoaded.Subscribe([](engine::Scene&, engine::LoadSceneMode) {
        if (On() && !DebugFacade::instance()) Panel();
    });
}

void Open() { Panel().Show(); }

}  // namespace dev_tools
