/*
 * Runs routines in step with the frames. Start runs a routine up to its first wait; after that
 * StepFrame resumes those whose wait is over, and StepEndOfFrame those waiting for the end of the
 * frame. During a pass, ended entries are only marked done, and Compact erases them afterwards, so
 * that the indexes in use stay valid.
 */
#include "engine/core/routines.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>

namespace engine {

Routines::~Routines() { Clear(); }

// Destroys suspended frames without resuming them, so it must not be called from inside a routine.
void Routines::Clear() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
    entries_.clear();
}

RoutineId Routines::Start(Component* host, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (host && !host->gameObject().activeInHierarchy()) {
        Log::Warning("routine not started: \"{}\" is inactive", host->gameObject().name());
        h.destroy();
        return {};
    }
    h.promise().scheduler = this;
    h.promise().host = host;
    RoutineId id{nextId_++};
    entries_.push_back({id, h, host, host ? host->handle() : ObjectHandle{}});
    // Runs before Start returns, so a short routine may already be done when the caller gets its
    // id.
    Resume(entries_.size() - 1);
    return id;
}

Routines::Entry* Routines::FindEntry(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

const Routines::Entry* Routines::FindEntry(RoutineId id) const {
    for (auto& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

void Routines::Stop(RoutineId id) {
    Entry* e = FindEntry(id);
    if (!e || e->done) return;
    // A coroutine's frame may only be destroyed while it is suspended, so Resume does it once
    // control is back.
    if (running_ == id) {
        // It is stopping itself: finish after it suspends.
        e->stopRequested = true;
        return;
    }
    e->handle.destroy();
    e->handle = {};
    e->done = true;
    if (stepping_ == 0) Compact();
}

void Routines::StopAll(const Component* host) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].host == host && !entries_[i].done) Stop(entries_[i].id);
}

bool Routines::IsRunning(RoutineId id) const {
    const Entry* e = FindEntry(id);
    return e && !e->done;
}

std::size_t Routines::Count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.done; }));
}

bool Routines::Ready(const RoutineWait& wait) const {
    switch (wait.kind) {
        case WaitKind::None: return true;
        case WaitKind::Frames: return time_.frameCount >= wait.frame;
        case WaitKind::Seconds: return time_.time >= wait.until;
        case WaitKind::RealSeconds: return time_.realtimeSinceStartup >= wait.until;
        // Without a predicate the wait never ends by itself.
        case WaitKind::Until: return wait.predicate && wait.predicate();
        // These are left to StepEndOfFrame.
        case WaitKind::EndOfFrame: return false;
        // An id no longer in the list counts as ended. An awaited child stands behind its parent
        // in the list, so when it ends during StepFrame, the parent goes on in the next one.
        case WaitKind::Routine: return !IsRunning(wait.routine);
    }
    return true;
}

void Routines::Resume(std::size_t index) {
    // Handle and id are copied, since the routine may start others and so move the entries.
    Routine::Handle h = entries_[index].handle;
    const RoutineId id = entries_[index].id;
    // A running routine can start another, which nests this call; the outer id is put back
    // afterwards.
    const RoutineId outer = running_;
    running_ = id;
    h.resume();
    running_ = outer;
    // The vector may have grown while the routine ran.
    Entry& e = entries_[index];
    if (h.done() || e.stopRequested) {
        h.destroy();
        e.handle = {};
        e.done = true;
    }
}

void Routines::StepFrame() {
    ++stepping_;
    // Routines started during the pass lie beyond this count. Start has already run them to their
    // first wait, so their next turn is in a later pass.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.done) continue;
        // The host pointer may be stale by now, so its handle is asked instead. The frame of a
        // vanished host is destroyed without running again.
        if (e.host && !Object::Resolve(e.hostHandle)) {
            e.handle.destroy();
            e.handle = {};
            e.done = true;
            continue;
        }
        const RoutineWait& wait = e.handle.promise().wait;
        if (wait.kind == WaitKind::EndOfFrame) continue;
        if (Ready(wait)) Resume(i);
    }
    --stepping_;
    Compact();
}

void Routines::StepEndOfFrame() {
    ++stepping_;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (e.done) continue;
        const RoutineWait& wait = e.handle.promise().wait;
        // A wait begun during this end-of-frame pass is for the next frame's end.
        if (wait.kind == WaitKind::EndOfFrame && wait.frame <= time_.frameCount) Resume(i);
    }
    --stepping_;
    Compact();
}

void Routines::Compact() {
    // Erasing shifts the entries, and a pass or a Resume further up the stack still holds an
    // index.
    if (stepping_ > 0 || running_) return;
    std::erase_if(entries_, [](const Entry& e) { return e.done; });
}

}  // namespace engine
