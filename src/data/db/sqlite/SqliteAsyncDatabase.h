#pragma once
// SqliteAsyncDatabase: the queued database over one SQLite file. Its SqliteDatabase (and
// so the connection) is used by the worker thread only: Open and Close are queued like
// every other job, so they keep their order with the operations, and they wait for their
// own outcome. Nothing in the system creates one.

#include <string>

#include "data/db/basic/Database.h"
#include "data/db/sqlite/SqliteDatabase.h"

namespace kel::db::sqlite {

class SqliteAsyncDatabase : public basic::Database {
public:
    // Stores the path; nothing is opened.
    explicit SqliteAsyncDatabase(std::string a_fileName);
    // Waits until every queued job has run.
    ~SqliteAsyncDatabase() override;

    // Queues an open of the worker's database and waits for its outcome.
    bool Open() override;
    // Queues a close of the worker's database and waits for its outcome.
    bool Close() override;

protected:
    void read(basic::DatabaseReadJob& a_job) override;
    void readMultiple(basic::DatabaseReadMultipleJob& a_job) override;
    void insert(basic::DatabaseInsertJob& a_job) override;
    void update(basic::DatabaseUpdateJob& a_job) override;
    void connection(basic::DatabaseConnectionJob& a_job) override;

private:
    std::string m_fileName;
    SqliteDatabase m_db;
};

}  // namespace kel::db::sqlite
