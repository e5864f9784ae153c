// The scene "Fortune": the wheel's screen, loaded on top of the garage and kept, hidden, between
// its openings.
#pragma once

void RegisterFortuneScene();
