/*
 * Keeps jobs in arrival order and runs them on a thread that exists only while there is work.
 * Schedule, NextOrFinish and Drain agree through m_running, which changes only under the lock.
 */
#include "data/db/basic/DatabaseScheduler.h"

#include <utility>

namespace kel::db::basic {

DatabaseScheduler::DatabaseScheduler(std::function<void()> a_work) : m_work(std::move(a_work)) {}

DatabaseScheduler::~DatabaseScheduler() {
    Drain();
}

std::shared_ptr<DatabaseResult> DatabaseScheduler::Schedule(std::shared_ptr<DatabaseJob> a_job) {
    std::shared_ptr<DatabaseResult> result = a_job->JobResult();
    std::lock_guard guard(m_lock);
    m_jobs.push_back(std::move(a_job));
    if (!m_running) {
        m_running = true;
        if (m_thread.joinable()) {
            m_thread.join();  // the previous worker has ended; it takes the lock no more
        }
        // The new worker blocks in NextOrFinish until this lock is released, so m_workerId is set
        // before the first job runs.
        m_thread = std::thread([this] { m_work(); });
        m_workerId = m_thread.get_id();
    }
    return result;
}

// Leaves m_running as it is, so the worker's own loop has to use NextOrFinish.
std::shared_ptr<DatabaseJob> DatabaseScheduler::Next() {
    std::lock_guard guard(m_lock);
    if (m_jobs.empty()) {
        return nullptr;
    }
    auto job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return job;
}

std::size_t DatabaseScheduler::Count() const {
    std::lock_guard guard(m_lock);
    return m_jobs.size();
}

std::shared_ptr<DatabaseJob> DatabaseScheduler::NextOrFinish() {
    std::lock_guard guard(m_lock);
    if (m_jobs.empty()) {
        m_running = false;
        m_finished.notify_all();
        return nullptr;
    }
    auto job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return job;
}

void DatabaseScheduler::Drain() {
    std::unique_lock guard(m_lock);
    // Must not be called on the worker thread, which would wait for its own end. Once m_running is
    // false the worker needs the lock no more, so joining while holding it cannot block.
    m_finished.wait(guard, [this] { return !m_running; });
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

bool DatabaseScheduler::IsWorkerThread() const {
    std::lock_guard guard(m_lock);
    return m_running && std::this_thread::get_id() == m_workerId;
}

}  // namespace kel::db::basic
