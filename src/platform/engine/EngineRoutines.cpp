// Routines: starting, stepping and stopping the coroutines that behaviours own.

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"

namespace platform {

RoutineHandle Engine::StartRoutine(Behavior& a_owner, Routine a_routine) {
    // From here on the handle is this function's to end: it is destroyed on refusal or kept in the
    // record's stack.
    Routine::Handle handle = a_routine.Release();
    if (!handle) {
        return {};
    }
    const SceneObject& object = a_owner.Object();
    if (a_owner.IsDestroyed() || !object.m_activeInHierarchy || object.m_destroying) {
        LogWarning("Routine couldn't be started because the scene object '" + object.Name() +
                   "' is inactive!");
        handle.destroy();
        return {};
    }
    auto made = std::make_unique<RoutineRecord>();
    made->id = m_nextRoutineId++;
    made->owner = &a_owner;
    made->stack.push_back(handle);
    // The record lives on the heap, so this reference holds even when the first step starts other
    // routines and m_routines grows.
    RoutineRecord& record = *made;
    m_routines.push_back(std::move(made));
    a_owner.m_routines.push_back(&record);
    Advance(record);
    return RoutineHandle{record.id};
}

// Runs the innermost coroutine, the back of the stack, until one waits for a later point in time.
// If A waits for B, the stack becomes [A, B] and B runs at once; when B is done it is destroyed
// and A goes on in the same call. A wait leaves by the return; an empty stack, an exception or a
// stop request ends in Stop.
void Engine::Advance(RoutineRecord& a_record) {
    while (!a_record.stack.empty() && !a_record.stopRequested) {
        const Routine::Handle top = a_record.stack.back();
        Routine::promise_type& promise = top.promise();
        // Cleared so that the previous wait can't be read again; a step that suspends with None
        // falls to the default case and is marked with the frame count.
        promise.wait = Routine::Wait::None;
        // While this is set, Stop only records the request, since destroying a coroutine in the
        // middle of its execution is undefined.
        a_record.running = true;
        ++m_callbackDepth;
        top.resume();
        --m_callbackDepth;
        a_record.running = false;
        if (promise.exception) {
            LogException(std::exchange(promise.exception, nullptr), a_record.owner);
            // An exception from an inner routine ends the outer ones too; they aren't resumed to
            // catch it.
            a_record.stopRequested = true;
            break;
        }
        if (a_record.stopRequested) {
            break;
        }
        if (top.done()) {
            top.destroy();
            a_record.stack.pop_back();
            continue;  // the outer routine resumes at once
        }
        if (promise.wait == Routine::Wait::Routine) {
            if (Routine::Handle inner = std::exchange(promise.inner, nullptr)) {
                a_record.stack.push_back(inner);  // its first step runs at once
            }
            continue;
        }
        a_record.wait = promise.wait;
        switch (promise.wait) {
            case Routine::Wait::FixedStep:
                a_record.waitMark = m_time.m_fixedStepCount;
                break;
            case Routine::Wait::EndOfFrame:
                a_record.waitMark = m_endOfFramePasses;
                break;
            case Routine::Wait::Seconds:
                a_record.waitMark = m_time.m_frameCount;
                // Counted in scaled time: a wait of 2.5 seconds begun at 10.0 is due at 12.5.
                a_record.resumeAt = m_time.m_time + promise.seconds;
                break;
            default:
                a_record.waitMark = m_time.m_frameCount;
                break;
        }
        return;
    }
    Stop(a_record);
}

void Engine::Stop(RoutineRecord& a_record) {
    if (a_record.finished) {
        return;
    }
    if (a_record.running) {
        a_record.stopRequested = true;  // ends once its current step has returned
        return;
    }
    DestroyRoutineFrames(a_record);
    a_record.finished = true;
    // Only the owner's list drops the record here; it stays in m_routines, marked as finished.
    std::erase(a_record.owner->m_routines, &a_record);
}

void Engine::DestroyRoutineFrames(RoutineRecord& a_record) noexcept {
    for (auto it = a_record.stack.rbegin(); it != a_record.stack.rend(); ++it) {
        // When a step both hands over an inner routine and is asked to stop, Advance breaks off
        // before pushing it, so it is found in the promise and not on the stack.
        if (Routine::Handle inner = std::exchange(it->promise().inner, nullptr)) {
            inner.destroy();
        }
        it->destroy();
    }
    a_record.stack.clear();
}

void Engine::StopRoutine(Behavior& a_owner, const RoutineHandle& a_handle) {
    if (!a_handle.IsValid()) {
        return;
    }
    for (std::size_t i = 0; i < m_routines.size(); ++i) {
        RoutineRecord& record = *m_routines[i];
        if (record.id == a_handle.id) {
            if (record.owner == &a_owner) {
                Stop(record);
            }
            return;
        }
    }
}

void Engine::StopAllRoutines(Behavior& a_owner) {
    // The owner's own list, so that stopping costs its routines only. A stopped routine
    // leaves the list; a running one only ends after its step and stays until then; one
    // started meanwhile is stopped too.
    std::vector<RoutineRecord*>& owned = a_owner.m_routines;
    for (std::size_t i = 0; i < owned.size();) {
        RoutineRecord* record = owned[i];
        Stop(*record);
        // With [A, B] and i at 0, stopping A moves B to index 0, so i stays; if A is in its own
        // step it remains in the list, and i moves on to 1.
        if (i < owned.size() && owned[i] == record) {
            ++i;
        }
    }
}

bool Engine::IsRoutineRunning(const Behavior& a_owner, const RoutineHandle& a_handle) const {
    if (!a_handle.IsValid()) {
        return false;
    }
    for (const auto& record : m_routines) {
        if (record->id == a_handle.id) {
            // A routine stopped during its own step reads as not running at once, although its
            // frames last until the step returns.
            return record->owner == &a_owner && !record->finished && !record->stopRequested;
        }
    }
    return false;
}

}  // namespace platform
