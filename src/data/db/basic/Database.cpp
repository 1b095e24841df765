/*
 * Turns calls into jobs for one worker thread and hands the caller the result object before the
 * job has run. Read, ReadMultiple, Insert and Update look up the prepared text on the calling
 * thread, build a job around it and schedule it; work() then passes each job to the derived
 * class's handler by its dynamic type. Open and close requests go through runConnectionJob, which
 * waits for the outcome instead of returning early. The query map has its own lock because callers
 * may prepare and look up texts from several threads. A text must be prepared before the first
 * call that uses its id.
 */
#include "data/db/basic/Database.h"

#include "core/basic/Format.h"
#include "core/basic/TypeName.h"
#include "core/debug/Logger.h"

namespace kel::db::basic {
namespace {

constexpr std::string_view kTag = "SQLite Database";

void WarnUnprepared(const structure::Key& a_queryId) {
    debug::Logger::Warning(kTag,
                           Format("SQLite Database does not have perpared query {0}", a_queryId));
}

}  // namespace

// The scheduler keeps this callback but starts no thread until the first Schedule, so the worker
// cannot see the object before the members declared after m_scheduler are built.
Database::Database() : m_scheduler([this] { work(); }) {}

Database::~Database() {
    // The handlers are pure virtual at this level, so a job still running here would have no
    // override left to call. After a derived destructor has drained, this returns at once.
    m_scheduler.Drain();
}

bool Database::PrepareQuery(const structure::Key& a_id, std::string a_query) {
    std::lock_guard guard(m_queriesLock);
    // Preparing one id with "A" and then with "B" gives true and then false, and later jobs still
    // run "A".
    return m_queries.try_emplace(a_id, std::move(a_query)).second;
}

bool Database::queryText(const structure::Key& a_queryId, std::string& a_text) const {
    std::lock_guard guard(m_queriesLock);
    const auto found = m_queries.find(a_queryId);
    if (found == m_queries.end()) {
        return false;
    }
    // The text is copied while the lock is held, so the job owns its statement and the lock is
    // free again before anything is queued.
    a_text = found->second;
    return true;
}

std::shared_ptr<IKELDatabaseReadResult> Database::Read(const structure::Key& a_queryId,
                                                       const PropertyList& a_params,
                                                       const PropertyList& a_expected) {
    std::string text;
    if (!queryText(a_queryId, text)) {
        WarnUnprepared(a_queryId);
        return std::make_shared<DatabaseReadResult>(PropertyList(), false);
    }
    auto job = std::make_shared<DatabaseReadJob>(a_queryId, std::move(text), a_params, a_expected);
    // The result is fetched before the job is moved into the queue, because the local pointer is
    // empty afterwards and the worker may already be running the job.
    auto result = job->JobReadResult();
    m_scheduler.Schedule(std::move(job));
    return result;
}

std::shared_ptr<IKELDatabaseReadResults> Database::ReadMultiple(const structure::Key& a_queryId,
                                                                const PropertyList& a_params,
                                                                const PropertyList& a_expected) {
    std::string text;
    if (!queryText(a_queryId, text)) {
        WarnUnprepared(a_queryId);
        return std::make_shared<DatabaseReadResults>(std::vector<PropertyList>(), false);
    }
    auto job =
        std::make_shared<DatabaseReadMultipleJob>(a_queryId, std::move(text), a_params, a_expected);
    auto result = job->JobReadResult();
    m_scheduler.Schedule(std::move(job));
    return result;
}

std::shared_ptr<IKELDatabaseInsertResult> Database::Insert(const structure::Key& a_queryId,
                                                           const PropertyList& a_params) {
    std::string text;
    if (!queryText(a_queryId, text)) {
        return std::make_shared<DatabaseInsertResult>(false, -1, false);
    }
    auto job = std::make_shared<DatabaseInsertJob>(a_queryId, std::move(text), a_params);
    auto result = job->JobInsertResult();
    m_scheduler.Schedule(std::move(job));
    return result;
}

std::shared_ptr<IKELDatabaseBoolResult> Database::Update(const structure::Key& a_queryId,
                                                         const PropertyList& a_params) {
    std::string text;
    if (!queryText(a_queryId, text)) {
        return std::make_shared<DatabaseBoolResult>(false, false);
    }
    auto job = std::make_shared<DatabaseUpdateJob>(a_queryId, std::move(text), a_params);
    auto result = job->JobBoolResult();
    m_scheduler.Schedule(std::move(job));
    return result;
}

// Gives the handler's outcome as a plain bool. If a queued handler throws, work() fails the
// result, Wait returns and the initial false is given back; on the worker thread the exception
// goes straight to the caller instead.
bool Database::runConnectionJob(DatabaseConnectionJob::Operation a_operation) {
    auto job = std::make_shared<DatabaseConnectionJob>(a_operation);
    auto result = job->JobBoolResult();
    if (m_scheduler.IsWorkerThread()) {
        connection(*job);  // a continuation on the worker: waiting for the queue would block it
    } else {
        m_scheduler.Schedule(job);
        result->Wait();
    }
    return result->Result();
}

void Database::work() {
    // An empty pointer ends the loop and the worker together, since NextOrFinish has by then
    // marked the worker as finished. The local shared pointer keeps the job alive while its
    // handler and continuation run.
    while (const std::shared_ptr<DatabaseJob> job = m_scheduler.NextOrFinish()) {
        try {
            if (auto* read = dynamic_cast<DatabaseReadJob*>(job.get())) {
                // The local pointers hide the member functions of the same name inside these
                // branches, so the handlers have to be called through this. The job classes do not
                // derive from one another, so the order of the tests does not matter.
                this->read(*read);
            } else if (auto* readMultiple = dynamic_cast<DatabaseReadMultipleJob*>(job.get())) {
                this->readMultiple(*readMultiple);
            } else if (auto* insert = dynamic_cast<DatabaseInsertJob*>(job.get())) {
                this->insert(*insert);
            } else if (auto* update = dynamic_cast<DatabaseUpdateJob*>(job.get())) {
                this->update(*update);
            } else if (auto* connection = dynamic_cast<DatabaseConnectionJob*>(job.get())) {
                this->connection(*connection);
            } else {
                // Applying typeid to a reference to a polymorphic object gives the class of the
                // actual job, not DatabaseJob.
                const DatabaseJob& unknown = *job;
                const std::string type = TypeFullName(typeid(unknown));
                debug::Logger::Warning(
                    kTag, Format("SQLite Database does not support job type {0}", type));
                job->JobResult()->Fail(std::make_exception_ptr(
                    std::logic_error("SQLite Database does not support job type " + type)));
            }
        } catch (...) {
            // The inner database has logged the error; the awaiter raises it again.
            if (!job->JobResult()->IsCompleted()) {
                // A continuation runs inside the completing call, so its exception also arrives
                // here, but with the result already completed. The check keeps such an exception
                // from replacing an outcome that callers may have read.
                job->JobResult()->Fail(std::current_exception());
            }
        }
    }
}

}  // namespace kel::db::basic
