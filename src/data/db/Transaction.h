#pragma once
// Transaction: a scope in which several changing statements on one database land together
// or not at all. It opens the database for its whole life and marks a savepoint; Commit
// releases it, and a scope left without Commit (an exception on the way) rolls every change
// since the savepoint back. Savepoints nest, so a transaction inside another one commits
// into the outer one.

#include "data/db/OpenScope.h"
#include "data/db/sqlite/SqliteDatabase.h"

namespace kel::db {

class Transaction {
public:
    // Opens the database and begins the transaction; an error of SQLite raises.
    explicit Transaction(sqlite::SqliteDatabase& a_db);
    // Rolls back when Commit was not called.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Makes the changes of the scope durable (or part of the outer transaction); does nothing
    // after an earlier Commit or when the database could not be opened. An error raises.
    void Commit();

private:
    sqlite::SqliteDatabase& m_db;
    OpenScope m_scope;
    bool m_open = false;  // the savepoint is set and neither released nor rolled back
};

}  // namespace kel::db
