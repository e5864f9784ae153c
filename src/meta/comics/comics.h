// The opening comic, a scene of its own: why the driver sets out across the desert. Its play
// button marks the comic seen and leads into the lesson race while that is pending, else the garage.
#pragma once

#include "meta/comics/comic_reader.h"

class Comics : public ComicReader {
public:
    static constexpr const char* kSceneName = "Comics";

    engine::Button* _playBtn = nullptr;
    // The panel being drawn; -1 before the first.
    int index = -1;

    void Start() override;

protected:
    void OnEnd() override;

private:
    engine::Routine Read();
};
