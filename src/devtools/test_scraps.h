// "TestScraps": the flying-debris pool on the race's ground with the camera travelling on, a burst
// of every scrap of the scrap settings thrown ahead of it at intervals. Each burst's time is
// logged; the read-out shows the pieces thrown, flying, free and made, so that their reuse shows.
#pragma once

#include "devtools/readout_line.h"
#include "engine/core/component.h"

#include <string>
#include <vector>

class TestScraps : public engine::Component {
public:
    static constexpr const char* kSceneName = "TestScraps";
    static constexpr float kInterval = 1;
    // Ahead of the camera's centre and above the ground.
    static constexpr float kAhead = 8;
    static constexpr float kHeight = 3;

    ReadoutLine readout;
    bool automatic = true;

    int thrown() const { return thrown_; }
    void Burst();

    void Start() override;
    void Update() override;

    static void Register();

private:
    std::vector<std::string> names_;
    float untilBurst_ = 0;
    int thrown_ = 0;
    std::string thrownWord_, flyingWord_, freeWord_, madeWord_;
};
