/*
 * Takes the engine's real time when constructed and reports the difference on demand, so one
 * stopwatch can be read several times.
 */
#include "devtools/test_timing.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace test_timing {

Stopwatch::Stopwatch() : start_(engine::Engine::Get().clock().RealTime()) {}

double Stopwatch::Milliseconds() const { return (engine::Engine::Get().clock().RealTime() - start_) * 1000.0; }

void Stopwatch::Log(std::string_view what) const { engine::Log::Info("{}: {:.3f} ms", what, Milliseconds()); }

}  // namespace test_timing
