#pragma once
// The result classes of database operations. A synchronous database returns them already
// completed (or, for a refused operation, not completed). The queued database completes
// them on its worker thread: Complete stores the outcome and then calls the continuation
// on the completing thread; Fail completes with the error, which GetResult raises again.
// Read the outcome (Result, InsertId, Results) only once IsCompleted is true.

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "data/db/IKELDatabaseResult.h"
#include "data/db/PropertyList.h"

namespace kel::db::basic {

class DatabaseResult : public virtual IKELDatabaseResult, public virtual IKELDatabaseResultAwaiter {
public:
    explicit DatabaseResult(bool a_completed = false) : m_completed(a_completed) {}
    ~DatabaseResult() override = default;
    DatabaseResult(const DatabaseResult&) = delete;
    DatabaseResult& operator=(const DatabaseResult&) = delete;

    // The result itself.
    [[nodiscard]] IKELDatabaseResultAwaiter& GetAwaiter() override { return *this; }
    [[nodiscard]] bool IsCompleted() const override;
    // Raises the error the result was failed with; otherwise does nothing.
    void GetResult() override;
    // Stores the continuation (replacing an earlier one); calls it at once when completed.
    void OnCompleted(std::function<void()> a_continuation) override;

    // Marks the result completed, then calls the stored continuation, if any.
    void Complete();
    // Completes the result with the error that ended the operation.
    void Fail(std::exception_ptr a_error);
    // Blocks until the result is completed.
    void Wait() const;

protected:
    // Runs `a_store` under the result's lock, then completes.
    void completeWith(const std::function<void()>& a_store);

    mutable std::mutex m_lock;

private:
    mutable std::condition_variable m_completedChanged;
    bool m_completed;
    std::exception_ptr m_error;
    std::function<void()> m_waitingAction;
};

class DatabaseBoolResult : public DatabaseResult, public virtual IKELDatabaseBoolResult {
public:
    DatabaseBoolResult(bool a_result, bool a_completed)
        : DatabaseResult(a_completed), m_result(a_result) {}
    [[nodiscard]] bool Result() const override;
    // Stores the outcome and completes.
    void Complete(bool a_result);
    using DatabaseResult::Complete;

private:
    bool m_result;
};

class DatabaseInsertResult : public DatabaseResult, public virtual IKELDatabaseInsertResult {
public:
    DatabaseInsertResult(bool a_result, std::int64_t a_insertId, bool a_completed)
        : DatabaseResult(a_completed), m_result(a_result), m_insertId(a_insertId) {}
    [[nodiscard]] std::int64_t InsertId() const override;
    [[nodiscard]] bool Result() const override;
    // Stores the outcome and completes.
    void Complete(bool a_result, std::int64_t a_insertId);
    using DatabaseResult::Complete;

private:
    bool m_result;
    std::int64_t m_insertId;
};

class DatabaseReadResult : public DatabaseResult, public virtual IKELDatabaseReadResult {
public:
    DatabaseReadResult(PropertyList a_result, bool a_completed)
        : DatabaseResult(a_completed), m_result(std::move(a_result)) {}
    [[nodiscard]] const PropertyList& Result() const override { return m_result; }
    // Stores the filled properties and completes.
    void Complete(PropertyList a_result);
    using DatabaseResult::Complete;

private:
    PropertyList m_result;
};

class DatabaseReadResults : public DatabaseResult, public virtual IKELDatabaseReadResults {
public:
    DatabaseReadResults(std::vector<PropertyList> a_results, bool a_completed)
        : DatabaseResult(a_completed), m_results(std::move(a_results)) {}
    [[nodiscard]] const std::vector<PropertyList>& Results() const override { return m_results; }
    // Stores the rows and completes.
    void Complete(std::vector<PropertyList> a_results);
    using DatabaseResult::Complete;

private:
    std::vector<PropertyList> m_results;
};

}  // namespace kel::db::basic
