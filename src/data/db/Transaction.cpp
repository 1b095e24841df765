#include "data/db/Transaction.h"

#include "core/structure/Key.h"

namespace kel::db {
namespace {

struct TransactionKeys {
    structure::Key Begin{"Transaction.Begin"};
    structure::Key Commit{"Transaction.Commit"};
    structure::Key Rollback{"Transaction.Rollback"};
};

const TransactionKeys& Ids() {
    static const auto* s_keys = new TransactionKeys();
    return *s_keys;
}

void Register(sqlite::SqliteDatabase& a_db) {
    const TransactionKeys& ids = Ids();
    if (a_db.IsQueryPrepared(ids.Begin)) {
        return;
    }
    (void)a_db.PrepareQuery(ids.Begin, "SAVEPOINT kel_transaction;");
    (void)a_db.PrepareQuery(ids.Commit, "RELEASE kel_transaction;");
    (void)a_db.PrepareQuery(ids.Rollback, "ROLLBACK TO kel_transaction; RELEASE kel_transaction;");
}

}  // namespace

Transaction::Transaction(sqlite::SqliteDatabase& a_db) : m_db(a_db), m_scope(a_db) {
    if (!m_scope.Opened()) {
        return;
    }
    Register(m_db);
    (void)m_db.Update(Ids().Begin, {});
    m_open = true;
}

Transaction::~Transaction() {
    if (!m_open) {
        return;
    }
    try {
        (void)m_db.Update(Ids().Rollback, {});
    } catch (...) {  // the error is logged by the database; a destructor never throws
    }
}

void Transaction::Commit() {
    if (!m_open) {
        return;
    }
    (void)m_db.Update(Ids().Commit, {});
    m_open = false;
}

}  // namespace kel::db
