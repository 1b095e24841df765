#pragma once
// Behavior: the base of everything the engine calls on a scene object.
//
// Behaviors are made only by SceneObject::AddBehavior<T>(...), which owns them; the
// owner is known already inside T's constructor. The engine calls the protected
// virtual operations below by the rules written in docs/DESIGN.md ("The engine
// layer"): Awake once when the object is first active, OnEnable/OnDisable when the
// behaviour starts or stops taking part, Start once before its first FixedUpdate or
// Update, then FixedUpdate, Update and LateUpdate every step, and OnDestroy when it
// is destroyed (only when Awake ran). Every exception that escapes one of them is
// reported through the log hook's exception path; the frame goes on.

#include <vector>

#include "platform/engine/EngineObject.h"
#include "platform/engine/Routine.h"

namespace platform {

class Engine;
class SceneObject;
namespace detail {
struct RoutineRecord;
}

class Behavior : public EngineObject {
public:
    ~Behavior() override;

    // The scene object this behaviour sits on.
    [[nodiscard]] SceneObject& Object() const noexcept { return *m_object; }
    // The engine of that scene object.
    [[nodiscard]] Engine& GetEngine() const noexcept;

    // The behaviour's own switch (true when added).
    [[nodiscard]] bool Enabled() const noexcept { return m_enabled; }
    // Switches the behaviour; OnEnable/OnDisable follow at once when its object is active.
    void SetEnabled(bool a_enabled);
    // True while enabled on an object active in the hierarchy (OnEnable ran, OnDisable not since).
    [[nodiscard]] bool IsActiveAndEnabled() const noexcept { return m_enabledState; }
    // True once Awake ran (or was due: the engine marks it before calling).
    [[nodiscard]] bool IsAwake() const noexcept { return m_awake; }
    // True once Start ran.
    [[nodiscard]] bool HasStarted() const noexcept { return m_started; }

    // Starts a routine owned by this behaviour; its first step runs inside this call.
    // Refused on an object that is not active in the hierarchy (an engine warning):
    // the routine is dropped and the handle names none.
    RoutineHandle StartRoutine(Routine a_routine);
    // Stops one of this behaviour's routines (nested ones with it); unknown handles do nothing.
    void StopRoutine(const RoutineHandle& a_handle);
    // Stops every routine of this behaviour.
    void StopAllRoutines();
    // True while the routine has neither ended nor been stopped.
    [[nodiscard]] bool IsRoutineRunning(const RoutineHandle& a_handle) const;

protected:
    // Takes the owner that AddBehavior is constructing for; throws std::logic_error when a
    // behaviour is made any other way.
    Behavior();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Engine;
    friend class SceneObject;

    SceneObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_enabledState = false;  // OnEnable ran and OnDisable did not since
    bool m_started = false;
    bool m_startQueued = false;
    bool m_destroyCalled = false;
    std::vector<detail::RoutineRecord*> m_routines;  // its unfinished routines, in start order
};

}  // namespace platform
