/*
 * Checks the database whose queries are queued as jobs and whose results are completed later,
 * through awaiters. A test registers its texts, opens, queues jobs and then either waits on an
 * awaiter or closes, which lets the jobs queued before it finish. Errors of a job travel in its
 * result and surface when GetResult is called. The last test takes the result type alone, since
 * the others depend on how it stores a continuation.
 */
#include "data/db/sqlite/SqliteAsyncDatabase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "data/DbFixture.h"
#include "data/db/basic/DatabaseResult.h"
#include "data/db/sqlite/SqliteException.h"

using datatest::Prop;
using datatest::ValueAt;
using kel::db::ConnectionState;
using kel::db::IKELDatabaseResultAwaiter;
using kel::db::basic::DatabaseResult;
using kel::db::sqlite::SqliteAsyncDatabase;
using kel::db::sqlite::SqliteException;
using kel::structure::Key;

namespace {

// Waits (boundedly) until the awaiter reports completion.
bool AwaitCompletion(IKELDatabaseResultAwaiter& a_awaiter) {
    // The continuation fulfils the promise, whether it is called later by the job or at once
    // because the result is already complete. A result holds one continuation, so waiting here
    // replaces one stored earlier.
    std::promise<void> done;
    auto future = done.get_future();
    a_awaiter.OnCompleted([&done] { done.set_value(); });
    return future.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
}

class SqliteAsyncDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        datatest::RunSql(m_path,
                         "CREATE TABLE ParameterInt ( Key INTEGER PRIMARY KEY, Value INTEGER );"
                         "INSERT INTO ParameterInt VALUES (1, 2), (4, 5);");
        testsupport::ClearEngineLog();
    }
    std::string m_path = datatest::DataPath("async_db");
};

}  // namespace

TEST_F(SqliteAsyncDatabaseTest, JobsRunInQueueOrderAndCompleteTheirResults) {
    SqliteAsyncDatabase db(m_path);
    const Key read("Read"), readAll("ReadAll"), insert("Insert"), update("Update");
    ASSERT_TRUE(db.PrepareQuery(read, "SELECT Value FROM ParameterInt WHERE Key = @Key"));
    ASSERT_TRUE(db.PrepareQuery(readAll, "SELECT Key FROM ParameterInt ORDER BY Key"));
    ASSERT_TRUE(db.PrepareQuery(insert, "INSERT INTO ParameterInt VALUES ( @Key, @Value )"));
    ASSERT_TRUE(db.PrepareQuery(update, "UPDATE ParameterInt SET Value = @Value WHERE Key = 1"));
    // An id that is taken is refused, and the first text stays in force for the read below.
    EXPECT_FALSE(db.PrepareQuery(read, "SELECT 1"));

    EXPECT_TRUE(db.Open());
    EXPECT_EQ(db.State(), ConnectionState::Open);
    auto value = Prop<std::int64_t>("Value", 0);
    // The order of these calls matters: the read of key 9 finds a row only if the insert before it
    // has run.
    const auto inserted =
        db.Insert(insert, {Prop<std::int64_t>("Key", 9), Prop<std::int64_t>("Value", 10)});
    const auto updated = db.Update(update, {Prop<std::int64_t>("Value", 3)});
    const auto one = db.Read(read, {Prop<std::int64_t>("Key", 9)}, {value});
    const auto all = db.ReadMultiple(readAll, {}, {Prop<std::int64_t>("Key", 0)});
    EXPECT_TRUE(db.Close());  // queued behind the four jobs
    ASSERT_TRUE(AwaitCompletion(all->GetAwaiter()));
    EXPECT_EQ(db.State(), ConnectionState::Closed);

    // The list read was queued last, so its completion implies that of the three jobs before it.
    for (IKELDatabaseResultAwaiter* awaiter :
         {&inserted->GetAwaiter(), &updated->GetAwaiter(), &one->GetAwaiter()}) {
        EXPECT_TRUE(awaiter->IsCompleted());
        EXPECT_NO_THROW(awaiter->GetResult());
    }
    EXPECT_TRUE(inserted->Result());
    EXPECT_EQ(inserted->InsertId(), 9);
    EXPECT_TRUE(updated->Result());
    // The read filled the very property passed in: 10 is the value inserted under key 9, not the
    // initial 0.
    EXPECT_EQ(value->Value(), 10);
    // Keys 1 and 4 come from SetUp and 9 from the insert, so the sorted list has 9 at index 2.
    ASSERT_EQ(all->Results().size(), 3u);
    EXPECT_EQ(ValueAt<std::int64_t>(all->Results()[2], 0), 9);
}

TEST_F(SqliteAsyncDatabaseTest, AContinuationRunsOnceCompletedEvenWhenStoredLate) {
    SqliteAsyncDatabase db(m_path);
    const Key read("Read");
    ASSERT_TRUE(db.PrepareQuery(read, "SELECT Value FROM ParameterInt"));
    ASSERT_TRUE(db.Open());
    const auto rows = db.ReadMultiple(read, {}, {Prop<std::int64_t>("Value", 0)});
    // Waiting first makes sure the result is complete before the counting continuation is stored,
    // which is the late case meant here.
    ASSERT_TRUE(AwaitCompletion(rows->GetAwaiter()));
    std::atomic<int> calls = 0;
    rows->GetAwaiter().OnCompleted([&calls] { ++calls; });
    // No wait is needed: on a completed result the continuation runs before OnCompleted returns.
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(rows->Results().size(), 2u);
    (void)db.Close();
}

TEST_F(SqliteAsyncDatabaseTest, AnErrorOfSqliteCompletesTheResultAndIsRaisedByGetResult) {
    SqliteAsyncDatabase db(m_path);
    const Key read("Read");
    // Registration succeeds although the table does not exist; the text meets the schema when the
    // job runs.
    ASSERT_TRUE(db.PrepareQuery(read, "SELECT Value FROM Nope"));
    ASSERT_TRUE(db.Open());
    const auto result = db.Read(read, {}, {Prop<std::int64_t>("Value", 0)});
    ASSERT_TRUE(AwaitCompletion(result->GetAwaiter()));
    EXPECT_THROW(result->GetAwaiter().GetResult(), SqliteException);
    // A failed job does not stop the queue, so the Close after it still goes through.
    EXPECT_TRUE(db.Close());
    EXPECT_TRUE(testsupport::EngineLogContains("no such table: Nope"));
}

TEST_F(SqliteAsyncDatabaseTest, AnUnregisteredIdIsRefusedWithoutQueueing) {
    SqliteAsyncDatabase db(m_path);
    const auto read = db.Read(Key("Missing"), {}, {});
    const auto insert = db.Insert(Key("Missing"), {});
    // No job exists that could complete these results, so waiting on one would just use up the
    // time limit.
    EXPECT_FALSE(read->GetAwaiter().IsCompleted());
    EXPECT_FALSE(insert->GetAwaiter().IsCompleted());
    EXPECT_EQ(insert->InsertId(), -1);
    EXPECT_TRUE(
        testsupport::EngineLogContains("SQLite Database does not have perpared query Missing"));
}

TEST_F(SqliteAsyncDatabaseTest, JobsQueuedFromManyThreadsAndContinuationsAllRun) {
    SqliteAsyncDatabase db(m_path);
    const Key read("Read");
    ASSERT_TRUE(db.PrepareQuery(read, "SELECT Value FROM ParameterInt WHERE Key = 4"));
    ASSERT_TRUE(db.Open());
    std::atomic<int> completed = 0;
    const kel::db::PropertyList expected{Prop<std::int64_t>("Value", 0)};  // keys: main thread only
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Four threads with 50 reads each make the 200 continuations expected at the end.
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                // The local result is dropped after each pass, so the count is reached only if the
                // queued job keeps its result alive. The continuation may be stored before or
                // after completion, and both ways must count once.
                auto result = db.ReadMultiple(read, {}, expected);
                result->GetAwaiter().OnCompleted([&completed] { ++completed; });
                std::this_thread::yield();
            }
        });
    }
    for (auto& thread : threads) {
        // All threads have to be done queueing before Close is called, or reads could land behind
        // it.
        thread.join();
    }
    EXPECT_TRUE(db.Close());  // queued behind every read, so they have all run
    EXPECT_EQ(completed.load(), 200);
}

TEST(DatabaseResult, CompletingCallsTheLastStoredContinuationOnce) {
    DatabaseResult result;
    int first = 0, second = 0;
    // There is room for one continuation: the second replaces the first, which is then not called
    // at all.
    result.OnCompleted([&first] { ++first; });
    result.OnCompleted([&second] { ++second; });
    EXPECT_FALSE(result.IsCompleted());
    result.Complete();
    EXPECT_TRUE(result.IsCompleted());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The result is its own awaiter, so no separate object has to be kept alive.
    EXPECT_EQ(&result.GetAwaiter(), &result);
}
