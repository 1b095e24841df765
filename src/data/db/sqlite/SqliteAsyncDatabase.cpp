/*
 * Runs queued database jobs against the SqliteDatabase in m_db. The read, insert and update
 * handlers store the job's query text, run it by id and complete the job's result object with the
 * outcome. Open and Close go through the same queue as connection jobs, which end up in
 * connection().
 */
#include "data/db/sqlite/SqliteAsyncDatabase.h"

namespace kel::db::sqlite {

SqliteAsyncDatabase::SqliteAsyncDatabase(std::string a_fileName)
    : m_fileName(a_fileName), m_db(std::move(a_fileName)) {}

// The queue is drained here, while m_db and the handler overrides still exist; in the base
// destructor both would already be gone.
SqliteAsyncDatabase::~SqliteAsyncDatabase() {
    drain();
}

bool SqliteAsyncDatabase::Open() {
    return runConnectionJob(basic::DatabaseConnectionJob::Operation::Open);
}

bool SqliteAsyncDatabase::Close() {
    return runConnectionJob(basic::DatabaseConnectionJob::Operation::Close);
}

// PrepareQuery keeps the first text stored under an id, so repeated jobs with one id reuse the
// compiled statement.
void SqliteAsyncDatabase::read(basic::DatabaseReadJob& a_job) {
    (void)m_db.PrepareQuery(a_job.QueryId(), a_job.Query());
    const auto result = m_db.Read(a_job.QueryId(), a_job.Params, a_job.ExpectedResult);
    a_job.JobReadResult()->Complete(result->Result());
}

void SqliteAsyncDatabase::readMultiple(basic::DatabaseReadMultipleJob& a_job) {
    (void)m_db.PrepareQuery(a_job.QueryId(), a_job.Query());
    const auto result = m_db.ReadMultiple(a_job.QueryId(), a_job.Params, a_job.ExpectedResult);
    a_job.JobReadResult()->Complete(result->Results());
}

void SqliteAsyncDatabase::insert(basic::DatabaseInsertJob& a_job) {
    (void)m_db.PrepareQuery(a_job.QueryId(), a_job.Query());
    const auto result = m_db.Insert(a_job.QueryId(), a_job.Params);
    a_job.JobInsertResult()->Complete(result->Result(), result->InsertId());
}

void SqliteAsyncDatabase::update(basic::DatabaseUpdateJob& a_job) {
    (void)m_db.PrepareQuery(a_job.QueryId(), a_job.Query());
    const auto result = m_db.Update(a_job.QueryId(), a_job.Params);
    a_job.JobBoolResult()->Complete(result->Result());
}

void SqliteAsyncDatabase::connection(basic::DatabaseConnectionJob& a_job) {
    const bool outcome = a_job.ConnectionOperation == basic::DatabaseConnectionJob::Operation::Open
                             ? m_db.Open()
                             : m_db.Close();
    // The state is published before the job completes, so whoever waits for the outcome then finds
    // the matching state.
    setState(m_db.State());
    a_job.JobBoolResult()->Complete(outcome);
}

}  // namespace kel::db::sqlite
