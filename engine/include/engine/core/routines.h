// The scheduler that steps every running routine in frame order.
#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

#include <cstdint>
#include <vector>

namespace engine {

struct Time;

class Routines {
public:
    explicit Routines(const Time& time) : time_(time) {}
    ~Routines();

    RoutineId Start(Component* host, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* host);
    bool IsRunning(RoutineId id) const;
    std::size_t Count() const;

    // After Update: resumes every routine whose wait is over.
    void StepFrame();
    // At the end of the frame: resumes the routines waiting for it.
    void StepEndOfFrame();
    void Clear();

private:
    struct Entry {
        RoutineId id;
        Routine::Handle handle;
        Component* host;
        ObjectHandle hostHandle;
        bool stopRequested = false;
        bool done = false;
    };
    bool Ready(const RoutineWait& wait) const;
    void Resume(std::size_t index);
    void Compact();
    Entry* FindEntry(RoutineId id);
    const Entry* FindEntry(RoutineId id) const;

    const Time& time_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    RoutineId running_;
    int stepping_ = 0;
};

}  // namespace engine
