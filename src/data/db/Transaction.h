#pragma once
// Transaction: a scope guard that makes the changes of several statements one change. It
// begins on construction and, unless Commit was called, rolls everything back on
// destruction, also when the bracketed code throws. It is a savepoint, so transactions
// nest. Use it inside an OpenScope: the connection must stay open for the whole scope.

#include "data/db/IKELDatabase.h"

namespace kel::db {

class Transaction {
public:
    // Begins; an error of the database raises (nothing has begun then).
    explicit Transaction(IKELDatabase& a_db);
    // Rolls back unless committed; never throws.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Keeps the changes; an error of the database raises and the destructor rolls back.
    void Commit();

private:
    IKELDatabase& m_db;
    bool m_done = false;
};

}  // namespace kel::db
