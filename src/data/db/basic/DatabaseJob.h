/*
 * Carries an operation from the calling thread to the worker and its outcome back. Each derived
 * constructor creates an uncompleted result of the matching type and gives it to the base, which
 * holds it as a plain DatabaseResult. The caller takes the typed pointer before the job is queued,
 * and the worker completes the same object through the job. The argument lists are const members,
 * so they stay fixed while the job waits in the queue.
 */
#pragma once
// The jobs of the queued database: one operation with its query id, the statement text it
// was registered with, its lists, and the result that the worker completes.

#include <memory>
#include <string>

#include "core/structure/Key.h"
#include "data/db/PropertyList.h"
#include "data/db/basic/DatabaseResult.h"

namespace kel::db::basic {

// Common part of the jobs, which the queue stores and the worker tells apart with dynamic_cast.
// Copying is disabled, so one job stands for one run of the operation.
class DatabaseJob {
public:
    // Being virtual, it also makes the class polymorphic, which the worker's dynamic_cast and
    // typeid need.
    virtual ~DatabaseJob() = default;
    DatabaseJob(const DatabaseJob&) = delete;
    DatabaseJob& operator=(const DatabaseJob&) = delete;

    [[nodiscard]] const structure::Key& QueryId() const noexcept { return m_queryId; }
    // The statement text registered under the query id when the job was made.
    [[nodiscard]] const std::string& Query() const noexcept { return m_query; }
    // The result that the worker completes.
    [[nodiscard]] const std::shared_ptr<DatabaseResult>& JobResult() const noexcept {
        return m_jobResult;
    }
    // Replaces the job's result.
    void Complete(std::shared_ptr<DatabaseResult> a_result) { m_jobResult = std::move(a_result); }

protected:
    // Protected, so a job can only be made through a derived class that picks the result type its
    // typed getter casts to.
    DatabaseJob(structure::Key a_queryId, std::string a_query,
                std::shared_ptr<DatabaseResult> a_result)
        : m_queryId(std::move(a_queryId)),
          m_query(std::move(a_query)),
          m_jobResult(std::move(a_result)) {}

private:
    structure::Key m_queryId;
    std::string m_query;
    // Shared with the caller, so the result outlives the job when the worker drops the job first.
    std::shared_ptr<DatabaseResult> m_jobResult;
};

class DatabaseReadJob : public DatabaseJob {
public:
    // The base is initialised before the members, so a_expected must be copied into the result
    // there and may be moved only afterwards into ExpectedResult. Until completion the result
    // therefore holds the expected list as it was passed in.
    DatabaseReadJob(structure::Key a_queryId, std::string a_query, PropertyList a_params,
                    PropertyList a_expected)
        : DatabaseJob(std::move(a_queryId), std::move(a_query),
                      std::make_shared<DatabaseReadResult>(a_expected, false)),
          Params(std::move(a_params)),
          ExpectedResult(std::move(a_expected)) {}
    // The result, typed.
    [[nodiscard]] std::shared_ptr<DatabaseReadResult> JobReadResult() const {
        // The cast is unchecked. It holds because the constructor made a DatabaseReadResult; a
        // result put in its place through Complete has to be of that type too.
        return std::static_pointer_cast<DatabaseReadResult>(JobResult());
    }
    const PropertyList Params;
    const PropertyList ExpectedResult;
};

class DatabaseReadMultipleJob : public DatabaseJob {
public:
    // Unlike the single read, the result starts with no rows, and the expected list is kept only
    // in the job. Completion supplies one PropertyList for each row.
    DatabaseReadMultipleJob(structure::Key a_queryId, std::string a_query, PropertyList a_params,
                            PropertyList a_expected)
        : DatabaseJob(std::move(a_queryId), std::move(a_query),
                      std::make_shared<DatabaseReadResults>(std::vector<PropertyList>(), false)),
          Params(std::move(a_params)),
          ExpectedResult(std::move(a_expected)) {}
    // The result, typed.
    [[nodiscard]] std::shared_ptr<DatabaseReadResults> JobReadResult() const {
        return std::static_pointer_cast<DatabaseReadResults>(JobResult());
    }
    const PropertyList Params;
    const PropertyList ExpectedResult;
};

class DatabaseInsertJob : public DatabaseJob {
public:
    // Until the worker completes it, the result reads as false with insert id -1.
    DatabaseInsertJob(structure::Key a_queryId, std::string a_query, PropertyList a_params)
        : DatabaseJob(std::move(a_queryId), std::move(a_query),
                      std::make_shared<DatabaseInsertResult>(false, -1, false)),
          Params(std::move(a_params)) {}
    // The result, typed.
    [[nodiscard]] std::shared_ptr<DatabaseInsertResult> JobInsertResult() const {
        return std::static_pointer_cast<DatabaseInsertResult>(JobResult());
    }
    const PropertyList Params;
};

class DatabaseUpdateJob : public DatabaseJob {
public:
    // The outcome starts as false, so an update that ends in an error never reads as successful.
    DatabaseUpdateJob(structure::Key a_queryId, std::string a_query, PropertyList a_params)
        : DatabaseJob(std::move(a_queryId), std::move(a_query),
                      std::make_shared<DatabaseBoolResult>(false, false)),
          Params(std::move(a_params)) {}
    // The result, typed.
    [[nodiscard]] std::shared_ptr<DatabaseBoolResult> JobBoolResult() const {
        return std::static_pointer_cast<DatabaseBoolResult>(JobResult());
    }
    const PropertyList Params;
};

// Opens or closes the worker's connection, in queue order with the other jobs.
class DatabaseConnectionJob : public DatabaseJob {
public:
    enum class Operation { Open, Close };
    // Runs no prepared statement, so the query id and the text stay empty; the handler goes by
    // ConnectionOperation alone.
    explicit DatabaseConnectionJob(Operation a_operation)
        : DatabaseJob(structure::Key(), std::string(),
                      std::make_shared<DatabaseBoolResult>(false, false)),
          ConnectionOperation(a_operation) {}
    // The result, typed.
    [[nodiscard]] std::shared_ptr<DatabaseBoolResult> JobBoolResult() const {
        return std::static_pointer_cast<DatabaseBoolResult>(JobResult());
    }
    const Operation ConnectionOperation;
};

}  // namespace kel::db::basic

KEL_TYPE_NAME(kel::db::basic::DatabaseJob, "KEL.Lib.DB.Basic.DatabaseJob")
