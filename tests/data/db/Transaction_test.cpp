// Transaction: changes that land together or not at all.

#include "data/db/Transaction.h"

#include "data/db/OpenScope.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/DbFixture.h"
#include "data/db/sqlite/SqliteDatabase.h"

using kel::db::OpenScope;
using kel::db::Transaction;
using kel::db::sqlite::SqliteDatabase;
using kel::structure::Key;

namespace {

// Gives each test a table T whose primary key makes a repeated id fail, which is how a test
// provokes an error inside a transaction.
class TransactionTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order: m_path before m_db, which needs it, and
    // m_insert before this body uses it.
    TransactionTest() : m_path(datatest::DataPath("transaction.db")), m_db(m_path) {
        datatest::RunSql(m_path, "CREATE TABLE T ( Id INTEGER PRIMARY KEY );");
        (void)m_db.PrepareQuery(m_insert, "INSERT INTO T ( Id ) VALUES ( @Id );");
    }
    void Insert(std::int64_t a_id) {
        (void)m_db.Update(m_insert, {kel::db::MakeProperty<std::int64_t>(Key("Id"), a_id)});
    }
    // Counts through the path rather than through m_db, so the result tells what reached the file.
    [[nodiscard]] std::int64_t Rows() const {
        return datatest::QueryInt(m_path, "SELECT COUNT(*) FROM T");
    }

    std::string m_path;
    SqliteDatabase m_db;
    const Key m_insert{"T.Insert"};
};

}  // namespace

TEST_F(TransactionTest, CommittedChangesLandAndTheDatabaseClosesAfterwards) {
    {
        // Declared before the transaction and so destroyed after it: the transaction ends while
        // the database is still open.
        const OpenScope scope(m_db);
        Transaction transaction(m_db);
        Insert(1);
        Insert(2);
        transaction.Commit();
    }
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(m_db.OpenCount(), 0U);
}

TEST_F(TransactionTest, AScopeLeftWithoutCommitRollsEveryChangeBack) {
    EXPECT_THROW(
        {
            const OpenScope scope(m_db);
            Transaction transaction(m_db);
            Insert(1);
            Insert(1);  // the primary key refuses the second row
            transaction.Commit();
        },
        std::runtime_error);
    // Not 1: the second insert throws before Commit, and unwinding takes the first one back.
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(m_db.OpenCount(), 0U);
}

TEST_F(TransactionTest, AnInnerCommitLandsOnlyWithTheOuterTransaction) {
    {
        const OpenScope scope(m_db);
        Transaction outer(m_db);
        Insert(1);
        {
            Transaction inner(m_db);
            Insert(2);
            inner.Commit();
        }
    }
    EXPECT_EQ(Rows(), 0);
    {
        const OpenScope scope(m_db);
        Transaction outer(m_db);
        {
            Transaction inner(m_db);
            Insert(3);
        }
        Insert(4);
        outer.Commit();
    }
    // Just 4 is left: the inner block undid 3 without spoiling the outer transaction.
    EXPECT_EQ(Rows(), 1);
}
