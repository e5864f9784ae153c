// Tells the player, once, that the progress file was damaged and recovered, or that progress
// cannot be saved (a folder or disk that cannot be written).
#pragma once

namespace store_notice {

// Shows the message window on the current screen when the store has something to tell.
void ShowOnce();

}  // namespace store_notice
