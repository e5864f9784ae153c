// Times a piece of work on the engine's clock for the developer test scenes and logs it as
// "<what>: 1.234 ms".
#pragma once

#include <string_view>

namespace test_timing {

class Stopwatch {
public:
    Stopwatch();
    // Milliseconds since it was made.
    double Milliseconds() const;
    // Logs the milliseconds since it was made.
    void Log(std::string_view what) const;

private:
    double start_;
};

}  // namespace test_timing
