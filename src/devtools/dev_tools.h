// Whether this run has developer tools (always in a debug build, else with --dev), and their ways
// in: the menu's hidden cheat button, and the debug settings' keys (the backquote key) on every
// screen. A release run without --dev has neither.
#pragma once

namespace dev_tools {

bool On();
// Listens for the ways in for the rest of the run.
void Plug();
// The debug panel, made if need be, shown, with the cheat panel as its custom action.
void Open();

}  // namespace dev_tools
