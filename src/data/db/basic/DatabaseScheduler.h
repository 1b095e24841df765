#pragma once
// DatabaseScheduler: the job queue of the queued database and its one worker thread.
// Every enqueue, dequeue and count happens under one lock. A worker is started by the
// first Schedule that finds none running and runs until it finds the queue empty; the
// check for an empty queue and the end of the worker happen under the same lock, so a job
// queued while a worker is finishing starts a new worker and is always run.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "data/db/basic/DatabaseJob.h"

namespace kel::db::basic {

class DatabaseScheduler {
public:
    // `a_work` is the worker's body; it takes jobs with NextOrFinish until that gives none.
    explicit DatabaseScheduler(std::function<void()> a_work);
    // Waits for the worker to finish the queue.
    ~DatabaseScheduler();
    DatabaseScheduler(const DatabaseScheduler&) = delete;
    DatabaseScheduler& operator=(const DatabaseScheduler&) = delete;

    // Queues the job and starts a worker when none is running; gives the job's result.
    std::shared_ptr<DatabaseResult> Schedule(std::shared_ptr<DatabaseJob> a_job);
    // Removes and gives the oldest job; none when the queue is empty.
    std::shared_ptr<DatabaseJob> Next();
    // The number of queued jobs.
    [[nodiscard]] std::size_t Count() const;

    // For the worker: the oldest job, or none, in which case the worker has ended.
    std::shared_ptr<DatabaseJob> NextOrFinish();
    // Blocks until no worker is running and the queue is empty.
    void Drain();
    // True on the worker thread.
    [[nodiscard]] bool IsWorkerThread() const;

private:
    std::function<void()> m_work;
    std::deque<std::shared_ptr<DatabaseJob>> m_jobs;
    mutable std::mutex m_lock;
    std::condition_variable m_finished;
    bool m_running = false;
    std::thread::id m_workerId;
    std::thread m_thread;
};

}  // namespace kel::db::basic
