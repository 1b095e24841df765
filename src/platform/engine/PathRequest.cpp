/*
 * Holds one path query, its outcome and the handler to call with it. A request ends either through
 * Cancel, which discards the handler, or through Answer, which stores the path or the error and
 * then calls the handler at most once.
 */
#include "platform/engine/PathRequest.h"

#include <exception>
#include <utility>

#include "platform/Log.h"

namespace platform {

std::shared_ptr<PathRequest> PathRequest::Create(Vector3 a_start, Vector3 a_end,
                                                 Handler a_onCompleted, Behavior* a_owner) {
    return std::make_shared<PathRequest>(PassKey{}, a_start, a_end, std::move(a_onCompleted),
                                         a_owner);
}

PathRequest::PathRequest(PassKey, Vector3 a_start, Vector3 a_end, Handler a_onCompleted,
                         Behavior* a_owner)
    : m_start(a_start),
      m_end(a_end),
      m_onCompleted(std::move(a_onCompleted)),
      m_owner(a_owner),
      m_hasOwner(a_owner != nullptr) {}

bool PathRequest::Cancel() {
    if (IsDone()) {
        return false;
    }
    m_state = PathRequestState::Cancelled;
    // Releases whatever the handler captured now, rather than when the request itself is
    // destroyed.
    m_onCompleted = nullptr;
    return true;
}

void PathRequest::Answer(PlannedPath a_path, std::string a_error) {
    // The error text alone decides the outcome, and it is stored before the handler runs so that
    // the handler can read it from the request.
    if (a_error.empty()) {
        m_state = PathRequestState::Succeeded;
        m_path = std::move(a_path);
    } else {
        m_state = PathRequestState::Failed;
        m_error = std::move(a_error);
    }
    // Taken out first: the handler may drop the last other reference to what it holds.
    const Handler handler = std::move(m_onCompleted);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
    m_onCompleted = nullptr;
    if (!handler) {
        return;
    }
    try {
        handler(*this);
    } catch (...) {
        // An exception from the handler is logged with the owner and goes no further, so it does
        // not unwind into PathFinder::Finish.
        LogException(std::current_exception(), m_owner.Get());
    }
}

}  // namespace platform
