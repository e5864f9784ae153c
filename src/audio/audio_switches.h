// The player's stored sound and music switches, put into effect.
#pragma once

// Sets the audio facade's switches from `Progress.settings`: called when the game starts,
// so a player who turned music off hears none of it, and again when the menu is built.
void ApplyStoredAudioSwitches();
