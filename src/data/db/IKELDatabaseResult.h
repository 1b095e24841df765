#pragma once
// The results of database operations. A result is awaited through its awaiter: it tells
// whether the operation has run (IsCompleted), gives the outcome or raises the error that
// ended the operation (GetResult), and calls one continuation on completion (OnCompleted).
// A result that is not completed when returned by a synchronous database means that the
// operation was refused (for example an unregistered statement).

#include <cstdint>
#include <functional>
#include <vector>

#include "data/db/PropertyList.h"

namespace kel::db {

class IKELDatabaseResultAwaiter {
public:
    virtual ~IKELDatabaseResultAwaiter() = default;
    // True once the operation has run (successfully or with an error).
    [[nodiscard]] virtual bool IsCompleted() const = 0;
    // Raises the error that ended the operation, if any; otherwise does nothing.
    virtual void GetResult() = 0;
    // Stores the continuation to call on completion, replacing an earlier one; a result
    // that is already completed calls it at once.
    virtual void OnCompleted(std::function<void()> a_continuation) = 0;

protected:
    IKELDatabaseResultAwaiter() = default;
};

class IKELDatabaseResult {
public:
    virtual ~IKELDatabaseResult() = default;
    // The awaiter of this result.
    [[nodiscard]] virtual IKELDatabaseResultAwaiter& GetAwaiter() = 0;

protected:
    IKELDatabaseResult() = default;
};

class IKELDatabaseBoolResult : public virtual IKELDatabaseResult {
public:
    // True when the statement changed at least one row.
    [[nodiscard]] virtual bool Result() const = 0;
};

class IKELDatabaseInsertResult : public virtual IKELDatabaseBoolResult {
public:
    // The row id of the inserted row; -1 when nothing was inserted.
    [[nodiscard]] virtual std::int64_t InsertId() const = 0;
};

class IKELDatabaseReadResult : public virtual IKELDatabaseResult {
public:
    // The expected properties, filled from the first row (read it once completed).
    [[nodiscard]] virtual const PropertyList& Result() const = 0;
};

class IKELDatabaseReadResults : public virtual IKELDatabaseResult {
public:
    // One list of properties per row, in row order (read it once completed).
    [[nodiscard]] virtual const std::vector<PropertyList>& Results() const = 0;
};

}  // namespace kel::db
