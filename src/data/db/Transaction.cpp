/*
 * Runs savepoint statements through the database's registered queries, with m_done deciding
 * whether the destructor still has to roll back.
 */
#include "data/db/Transaction.h"

#include "core/structure/Singleton.h"

namespace kel::db {
namespace {

struct TransactionKeys {
    structure::Key Begin{"TransactionBegin"};
    structure::Key Commit{"TransactionCommit"};
    structure::Key Rollback{"TransactionRollback"};
};

const TransactionKeys& Ids() {
    return structure::Singleton<TransactionKeys>::Instance();
}

}  // namespace

// Every transaction registers the same three ids; later registrations return false and keep the
// first text, so those results are ignored.
Transaction::Transaction(IKELDatabase& a_db) : m_db(a_db) {
    const auto& ids = Ids();
    (void)m_db.PrepareQuery(ids.Begin, "SAVEPOINT kel_transaction;");
    (void)m_db.PrepareQuery(ids.Commit, "RELEASE kel_transaction;");
    (void)m_db.PrepareQuery(ids.Rollback, "ROLLBACK TO kel_transaction; RELEASE kel_transaction;");
    (void)m_db.Update(ids.Begin, {});
}

Transaction::~Transaction() {
    if (m_done) {
        return;
    }
    try {
        (void)m_db.Update(Ids().Rollback, {});
    } catch (...) {  // the error is logged by the database; a destructor never throws
    }
}

void Transaction::Commit() {
    (void)m_db.Update(Ids().Commit, {});
    // Set only after the update returns, so a throwing commit leaves the rollback to the
    // destructor.
    m_done = true;
}

}  // namespace kel::db
