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

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/EngineObject.h"
#include "platform/engine/Routine.h"

namespace platform {

class Engine;
class SceneObject;
namespace detail {
struct RoutineRecord;

// The number of a behaviour class (from 1), given when AddBehavior first makes one of it.
std::uint32_t BehaviorClassNumber(const std::type_info& a_class);
template <class T>
std::uint32_t BehaviorClassNumberOf() {
    static const std::uint32_t s_number = BehaviorClassNumber(typeid(T));
    return s_number;
}
// The class numbered so, or null for an unknown number.
const std::type_info* BehaviorClass(std::uint32_t a_number) noexcept;

// Where one type sits inside each behaviour class, by class number: the byte offset of that
// part from the behaviour's Behavior part, "not a part of that class", or not learnt yet.
// Constant per class, so it is learnt from the first behaviour of a class asked about.
class PartOffsets {
public:
    static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MAX;

    [[nodiscard]] std::ptrdiff_t Offset(std::uint32_t a_number) const noexcept {
        return a_number < m_size ? m_offsets[a_number] : kUnknown;
    }
    void Learn(std::uint32_t a_number, std::ptrdiff_t a_offset);

private:
    // Never freed: lookups may still run while static objects are destroyed.
    std::ptrdiff_t* m_offsets = nullptr;
    std::uint32_t m_size = 0;
};
}  // namespace detail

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
    std::uint32_t m_classNumber = 0;                 // of the class AddBehavior made
    template <class T>
    friend T* BehaviorCast(Behavior* a_behaviour);
};

// The behaviour as a T (a behaviour class, a base of one or an interface it implements), or
// null when it is none: what dynamic_cast<T*> gives, looked up by the behaviour's class
// number after the first behaviour of each class. Main thread only, as the engine.
template <class T>
[[nodiscard]] T* BehaviorCast(Behavior* a_behaviour) {
    if constexpr (std::is_base_of_v<std::remove_cv_t<T>, Behavior>) {
        return a_behaviour;
    } else {
        if (a_behaviour == nullptr) {
            return nullptr;
        }
        static constinit detail::PartOffsets s_offsets;
        const std::uint32_t number = a_behaviour->m_classNumber;
        const std::ptrdiff_t offset = s_offsets.Offset(number);
        if (offset == detail::PartOffsets::kNone) {
            return nullptr;
        }
        if (offset == detail::PartOffsets::kUnknown) {
            T* typed = dynamic_cast<T*>(a_behaviour);
            // Learnt only from a whole object of the numbered class (not one whose
            // construction or destruction is under way).
            const std::type_info* made = detail::BehaviorClass(number);
            if (made != nullptr && typeid(*a_behaviour) == *made) {
                s_offsets.Learn(number, typed == nullptr
                                            ? detail::PartOffsets::kNone
                                            : reinterpret_cast<const volatile char*>(typed) -
                                                  reinterpret_cast<const volatile char*>(a_behaviour));
            }
            return typed;
        }
        if constexpr (requires { static_cast<T*>(a_behaviour); }) {
            return static_cast<T*>(a_behaviour);  // Behavior is a plain base of T
        } else {
            return reinterpret_cast<T*>(reinterpret_cast<char*>(a_behaviour) + offset);
        }
    }
}
template <class T>
[[nodiscard]] const T* BehaviorCast(const Behavior* a_behaviour) {
    return BehaviorCast<T>(const_cast<Behavior*>(a_behaviour));
}

}  // namespace platform
