#include "game/new_logo_scripts.h"

#include "game/start_up_loader.h"

void NewLogoScripts::Next() {
    if (_startUpLoader) _startUpLoader->ShowMenu();
}
