/*
 * Drives a chain of coroutines from one loop, keeping their handles on an explicit stack instead
 * of letting the engine nest them. Each pass resumes the innermost frame, then reads its promise
 * to decide between unwinding, popping, pushing a deeper routine or yielding the same wait
 * outward. The stack owns the frames, so they are freed on a normal end, on an exception and when
 * the guard itself is destroyed while suspended.
 */
#include "selftest/CatchingRoutine.h"

#include <utility>
#include <vector>

namespace kel::testing {
namespace {

// The coroutine frames of a guarded chain, innermost last; destroys what is left when the
// guarding routine ends or is stopped.
class FrameStack {
public:
    explicit FrameStack(platform::Routine::Handle a_outer) {
        if (a_outer) {
            m_frames.push_back(a_outer);
        }
    }
    FrameStack(const FrameStack&) = delete;
    FrameStack& operator=(const FrameStack&) = delete;
    ~FrameStack() { Clear(); }

    [[nodiscard]] bool Empty() const noexcept { return m_frames.empty(); }
    [[nodiscard]] platform::Routine::Handle Top() const noexcept { return m_frames.back(); }
    void Push(platform::Routine::Handle a_frame) { m_frames.push_back(a_frame); }
    void Pop() noexcept {
        m_frames.back().destroy();
        m_frames.pop_back();
    }
    void Clear() noexcept {
        while (!m_frames.empty()) {
            // A routine yielded for waiting but not yet pushed is still held by the promise; it
            // has to go before the frame that holds it.
            if (auto inner = std::exchange(m_frames.back().promise().inner, nullptr)) {
                inner.destroy();
            }
            Pop();
        }
    }

private:
    std::vector<platform::Routine::Handle> m_frames;
};

}  // namespace

platform::Routine CatchingRoutine(platform::Routine a_routine,
                                  std::function<void(std::exception_ptr)> a_onException) {
    using Wait = platform::Routine::Wait;
    FrameStack frames(a_routine.Release());
    while (!frames.Empty()) {
        const platform::Routine::Handle top = frames.Top();
        auto& promise = top.promise();
        promise.wait = Wait::None;
        top.resume();
        // Tested before done(): popping a frame that threw would lose the exception and resume its
        // waiter as if all had gone well.
        if (promise.exception) {
            // Taken out first, because Clear destroys the frame that promise refers to.
            std::exception_ptr thrown = std::exchange(promise.exception, nullptr);
            frames.Clear();
            if (a_onException) {
                a_onException(thrown);
            }
            co_return;
        }
        if (top.done()) {
            frames.Pop();
            continue;  // the waiting routine resumes at once
        }
        switch (promise.wait) {
            case Wait::Routine:
                // With no inner routine nothing is pushed or yielded, and the same frame resumes
                // at once.
                if (auto inner = std::exchange(promise.inner, nullptr)) {
                    frames.Push(inner);  // its first step runs at once
                }
                break;
            case Wait::FixedStep:
                co_yield platform::WaitForFixedStep{};
                break;
            case Wait::EndOfFrame:
                co_yield platform::WaitForEndOfFrame{};
                break;
            case Wait::Seconds:
                co_yield platform::WaitForSeconds{promise.seconds};
                break;
            case Wait::NextFrame:
            case Wait::None:
                co_yield platform::NextFrame{};
                break;
        }
    }
}

}  // namespace kel::testing
