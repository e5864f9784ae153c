// The two comic scenes, "Comics" and "FinalComics".
#pragma once

void RegisterComicScenes();
