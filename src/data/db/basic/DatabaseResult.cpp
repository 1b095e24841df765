/*
 * Passes an outcome from the completing thread to whoever waits, polls or has left a continuation.
 * Every form of completion goes through completeWith, which stores the value and sets the flag
 * under one lock, so a thread that sees the flag also sees the value. Wait only blocks; an error
 * comes out through GetResult.
 */
#include "data/db/basic/DatabaseResult.h"

#include <utility>

namespace kel::db::basic {

bool DatabaseResult::IsCompleted() const {
    std::lock_guard guard(m_lock);
    return m_completed;
}

// The error is copied and stays stored, so each call raises it again.
void DatabaseResult::GetResult() {
    std::exception_ptr error;
    {
        std::lock_guard guard(m_lock);
        error = m_error;
    }
    if (error) {
        std::rethrow_exception(error);
    }
}

void DatabaseResult::OnCompleted(std::function<void()> a_continuation) {
    {
        std::lock_guard guard(m_lock);
        if (!m_completed) {
            // Checking the flag and storing happen under one lock, so a completion cannot slip
            // between them and miss the continuation.
            m_waitingAction = std::move(a_continuation);
            return;
        }
    }
    if (a_continuation) {
        a_continuation();
    }
}

void DatabaseResult::completeWith(const std::function<void()>& a_store) {
    std::function<void()> continuation;
    {
        std::lock_guard guard(m_lock);
        if (a_store) {
            a_store();
        }
        m_completed = true;
        // Taking the continuation out means that a second completion does not run it again.
        continuation = std::exchange(m_waitingAction, nullptr);
    }
    m_completedChanged.notify_all();
    if (continuation) {
        // Called after the lock is released, because a continuation that reads IsCompleted or
        // Result takes the same non-recursive mutex.
        continuation();
    }
}

void DatabaseResult::Complete() {
    completeWith(nullptr);
}

void DatabaseResult::Fail(std::exception_ptr a_error) {
    completeWith([this, &a_error] { m_error = std::move(a_error); });
}

void DatabaseResult::Wait() const {
    std::unique_lock guard(m_lock);
    m_completedChanged.wait(guard, [this] { return m_completed; });
}

bool DatabaseBoolResult::Result() const {
    std::lock_guard guard(m_lock);
    return m_result;
}

void DatabaseBoolResult::Complete(bool a_result) {
    completeWith([this, a_result] { m_result = a_result; });
}

std::int64_t DatabaseInsertResult::InsertId() const {
    std::lock_guard guard(m_lock);
    return m_insertId;
}

bool DatabaseInsertResult::Result() const {
    std::lock_guard guard(m_lock);
    return m_result;
}

void DatabaseInsertResult::Complete(bool a_result, std::int64_t a_insertId) {
    completeWith([this, a_result, a_insertId] {
        m_result = a_result;
        m_insertId = a_insertId;
    });
}

void DatabaseReadResult::Complete(PropertyList a_result) {
    completeWith([this, &a_result] { m_result = std::move(a_result); });
}

void DatabaseReadResults::Complete(std::vector<PropertyList> a_results) {
    completeWith([this, &a_results] { m_results = std::move(a_results); });
}

}  // namespace kel::db::basic
