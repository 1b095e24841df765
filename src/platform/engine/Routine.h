#pragma once
// Routines: resumable operations (C++20 coroutines) that the engine steps.
//
// A function returning Routine is a routine. Calling it only makes it; nothing runs
// until a behaviour starts it (Behavior::StartRoutine), whose call runs the first
// step at once. At each `co_yield` the routine hands back what it waits for:
//
//   co_yield platform::NextFrame{};          // the routines phase of the next frame
//   co_yield platform::WaitForFixedStep{};   // after the next fixed step's FixedUpdate
//   co_yield platform::WaitForSeconds{0.5};  // scaled time; under time scale 0 it waits on
//   co_yield platform::WaitForEndOfFrame{};  // the end-of-frame phase (this frame's if still to
//   come) co_yield OtherRoutine();                 // starts at once; resumes this one when it ends
//
// `co_return` (or falling off the end) ends it. A routine runs once and cannot be
// restarted. Prefer member functions or free functions with parameters over capturing
// lambdas: a lambda's captures die with the lambda, not with the routine.

#include <coroutine>
#include <exception>
#include <utility>

namespace platform {

struct NextFrame {};
struct WaitForFixedStep {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
    double seconds = 0.0;
};

class Routine {
public:
    enum class Wait { None, NextFrame, FixedStep, EndOfFrame, Seconds, Routine };

    struct promise_type {
        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        std::suspend_always yield_value(NextFrame) noexcept { return Hand(Wait::NextFrame); }
        std::suspend_always yield_value(WaitForFixedStep) noexcept { return Hand(Wait::FixedStep); }
        std::suspend_always yield_value(WaitForEndOfFrame) noexcept {
            return Hand(Wait::EndOfFrame);
        }
        std::suspend_always yield_value(WaitForSeconds a_wait) noexcept {
            seconds = a_wait.seconds;
            return Hand(Wait::Seconds);
        }
        std::suspend_always yield_value(Routine&& a_inner) noexcept {
            inner = a_inner.Release();
            return Hand(Wait::Routine);
        }

        Wait wait = Wait::None;
        double seconds = 0.0;
        std::coroutine_handle<promise_type> inner;
        std::exception_ptr exception;

    private:
        std::suspend_always Hand(Wait a_wait) noexcept {
            wait = a_wait;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& a_other) noexcept : m_handle(a_other.Release()) {}
    Routine& operator=(Routine&& a_other) noexcept {
        if (this != &a_other) {
            Reset();
            m_handle = a_other.Release();
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // True while this object still holds a routine that nobody has started.
    [[nodiscard]] bool IsValid() const noexcept { return static_cast<bool>(m_handle); }

    // Gives the coroutine up to the caller (the engine); this object becomes empty.
    [[nodiscard]] Handle Release() noexcept { return std::exchange(m_handle, nullptr); }

private:
    explicit Routine(Handle a_handle) noexcept : m_handle(a_handle) {}
    void Reset() noexcept {
        if (m_handle) {
            m_handle.destroy();
            m_handle = nullptr;
        }
    }

    Handle m_handle;
};

// Names one started routine, for stopping it; the default handle names none.
struct RoutineHandle {
    unsigned long long id = 0;

    [[nodiscard]] bool IsValid() const noexcept { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

}  // namespace platform
