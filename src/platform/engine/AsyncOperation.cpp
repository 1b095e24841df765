/*
 * Completes an operation once and runs its callbacks, so that one that throws does not keep the
 * later ones from running.
 */
#include "platform/engine/AsyncOperation.h"

#include <exception>
#include <utility>

#include "platform/Log.h"

namespace platform {

void AsyncOperation::OnCompleted(Callback a_callback) {
    if (!a_callback) {
        return;
    }
    if (m_done) {
        Run(a_callback);
        return;
    }
    m_callbacks.push_back(std::move(a_callback));
}

void AsyncOperation::Complete(bool a_succeeded) {
    if (m_done) {
        return;
    }
    m_done = true;
    m_succeeded = a_succeeded;
    // The operation is already marked done and the list is moved out first, so a callback that
    // registers another runs it at once instead of changing the list being walked.
    const std::vector<Callback> callbacks = std::move(m_callbacks);
    m_callbacks.clear();
    for (const Callback& callback : callbacks) {
        Run(callback);
    }
}

void AsyncOperation::Run(const Callback& a_callback) {
    try {
        a_callback(*this);
    } catch (...) {
        LogException(std::current_exception(), this);
    }
}

}  // namespace platform
