#pragma once
// Database: the queued form of IKELDatabase. Read, ReadMultiple, Insert and Update wrap
// their arguments into a job, queue it and return the job's result at once; one worker
// thread runs the jobs in queue order and completes each result with what the operation
// gave (or fails it with the error that ended the operation, which GetResult raises).
// Continuations stored with OnCompleted run on the worker thread, after the result is
// complete; they must not destroy the database. Nothing in the system creates one.
//
// A derived class runs the jobs in the handlers below and must call drain() first thing in
// its destructor, so that no job is running while its parts are destroyed.

#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>

#include "data/db/IKELDatabase.h"
#include "data/db/basic/DatabaseJob.h"
#include "data/db/basic/DatabaseScheduler.h"

namespace kel::db::basic {

class Database : public IKELDatabase {
public:
    ~Database() override;

    // The state of the worker's connection after the last open or close job.
    [[nodiscard]] ConnectionState State() const override { return m_state.load(); }
    bool Open() override = 0;
    bool Close() override = 0;
    // Registers the text under the id; false, keeping the first text, when the id has one.
    bool PrepareQuery(const structure::Key& a_id, std::string a_query) override;

    // Queued; an unregistered id warns and gives a result that is never completed.
    [[nodiscard]] std::shared_ptr<IKELDatabaseReadResult> Read(
        const structure::Key& a_queryId, const PropertyList& a_params,
        const PropertyList& a_expected) override;
    // Queued; an unregistered id warns and gives a result that is never completed.
    [[nodiscard]] std::shared_ptr<IKELDatabaseReadResults> ReadMultiple(
        const structure::Key& a_queryId, const PropertyList& a_params,
        const PropertyList& a_expected) override;
    // Queued; an unregistered id gives a result that is never completed.
    [[nodiscard]] std::shared_ptr<IKELDatabaseInsertResult> Insert(
        const structure::Key& a_queryId, const PropertyList& a_params) override;
    // Queued; an unregistered id gives a result that is never completed.
    [[nodiscard]] std::shared_ptr<IKELDatabaseBoolResult> Update(
        const structure::Key& a_queryId, const PropertyList& a_params) override;

protected:
    Database();

    // The worker's body: runs queued jobs until the queue is empty.
    void work();
    // Job handlers, called on the worker thread; they complete the job's result.
    virtual void read(DatabaseReadJob& a_job) = 0;
    virtual void readMultiple(DatabaseReadMultipleJob& a_job) = 0;
    virtual void insert(DatabaseInsertJob& a_job) = 0;
    virtual void update(DatabaseUpdateJob& a_job) = 0;
    virtual void connection(DatabaseConnectionJob& a_job) = 0;

    // Runs an open or close job in queue order and gives its outcome (at once on the worker).
    bool runConnectionJob(DatabaseConnectionJob::Operation a_operation);
    // Waits until every queued job has run.
    void drain() { m_scheduler.Drain(); }
    void setState(ConnectionState a_state) { m_state.store(a_state); }

private:
    // The registered text; false when the id has none.
    bool queryText(const structure::Key& a_queryId, std::string& a_text) const;

    DatabaseScheduler m_scheduler;
    mutable std::mutex m_queriesLock;
    std::unordered_map<structure::Key, std::string, structure::KeyHasher> m_queries;
    std::atomic<ConnectionState> m_state{ConnectionState::Closed};
};

}  // namespace kel::db::basic
