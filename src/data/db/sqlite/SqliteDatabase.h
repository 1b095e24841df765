#pragma once
// SqliteDatabase: one SQLite file, reached through the sqlite3 library.
//
// The file is opened by its plain path on the first Open (created when missing, unless the
// database must exist already; never a URI, so no character of the path changes what is
// opened) and closed when the open count
// returns to 0. Statement texts are registered once under Key ids; each is prepared on its
// first use while the connection is open and kept until the connection closes. A text may
// hold several statements: every one of them runs, in order, with the parameters it names.
// Parameters are bound by sqlite3_bind_parameter_index under "@" + the property key's full
// path; list entries that the statement does not name are skipped. Every sqlite3 return
// code is checked: an error of SQLite is logged (tag "SQLite Database") and raised as a
// SqliteException, never reported as success.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "core/basic/IProperty.h"
#include "core/structure/Key.h"
#include "data/db/IKELDatabase.h"

namespace kel::db::basic {
class DatabaseBoolResult;
}

namespace kel::db::sqlite {

// Whether Open may create a missing file. A database that comes from a packaged image
// (FileHelper) must exist: a missing one is an error, never a new empty file that would
// later keep the image from being copied. ReadOnly opens an existing file for reading only
// (a packaged image read in place): every write is refused by SQLite.
enum class OpenMode {
    CreateWhenMissing,
    Existing,
    ReadOnly,
};

class SqliteDatabase : public IKELDatabase {
public:
    // Stores the path and the mode; nothing is opened.
    explicit SqliteDatabase(std::string a_fileName, OpenMode a_mode = OpenMode::CreateWhenMissing);
    // Closes the connection, whatever the open count.
    ~SqliteDatabase() override;

    [[nodiscard]] ConnectionState State() const override;
    // Opens the file on the first use, counts every successful call; false, with a logged
    // error and nothing counted, when SQLite cannot open the file (or, in the mode
    // Existing, when there is none).
    bool Open() override;
    // Counts one use down and closes the connection at 0 (true only then). A Close without
    // a matching Open warns, leaves the count at 0 and returns false.
    bool Close() override;
    // Registers the text under the id; false, keeping the first text, when the id has one.
    bool PrepareQuery(const structure::Key& a_id, std::string a_query) override;
    // True when the id has a registered text.
    [[nodiscard]] bool IsQueryPrepared(const structure::Key& a_id) const;

    // Fills the expected properties from the first row (a second row is warned about).
    // Unregistered id: a warning and a result that is not completed, with an empty list.
    [[nodiscard]] std::shared_ptr<IKELDatabaseReadResult> Read(
        const structure::Key& a_queryId, const PropertyList& a_params,
        const PropertyList& a_expected) override;
    // One new list per row, holding copies of the expected properties whose column holds a
    // value of their value type. Unregistered id: a warning and a result not completed.
    [[nodiscard]] std::shared_ptr<IKELDatabaseReadResults> ReadMultiple(
        const structure::Key& a_queryId, const PropertyList& a_params,
        const PropertyList& a_expected) override;
    // Calls a_row once per row, in row order, with the expected properties whose column holds
    // a value of their value type (copies of the expected ones, exactly of their kind), set
    // to that row's values. The view and its properties are reused from row to row and end
    // with the call: a reader that keeps a value copies it. False, with a warning and no
    // call, when the id has no registered text.
    using RowView = std::span<const kel::basic::IProperty* const>;
    using RowReader = std::function<void(RowView)>;
    bool ReadEach(const structure::Key& a_queryId, const PropertyList& a_params,
                  const PropertyList& a_expected, const RowReader& a_row);
    // Result: rows changed > 0; InsertId: the last insert row id, -1 when nothing was
    // inserted. Unregistered id: not completed, false, -1, nothing logged.
    [[nodiscard]] std::shared_ptr<IKELDatabaseInsertResult> Insert(
        const structure::Key& a_queryId, const PropertyList& a_params) override;
    // Result: rows changed > 0. Unregistered id: not completed, false, nothing logged.
    [[nodiscard]] std::shared_ptr<IKELDatabaseBoolResult> Update(
        const structure::Key& a_queryId, const PropertyList& a_params) override;
    // As Update, for deleting statements.
    [[nodiscard]] std::shared_ptr<IKELDatabaseBoolResult> Delete(const structure::Key& a_queryId,
                                                                 const PropertyList& a_params);
    // As Update, for statements that create tables (a plain CREATE changes no row, so its
    // Result is false; an error raises).
    [[nodiscard]] std::shared_ptr<IKELDatabaseBoolResult> Create(const structure::Key& a_queryId,
                                                                 const PropertyList& a_params);

    // The path given at construction.
    [[nodiscard]] const std::string& FileName() const noexcept { return m_fileName; }
    // The number of Open calls not yet matched by a Close.
    [[nodiscard]] std::uint32_t OpenCount() const noexcept { return m_openCount; }

private:
    class Connection;
    struct Statements;

    // The prepared statements of a registered text; none when the id has no text.
    Statements* statements(const structure::Key& a_queryId);
    // Runs every statement as a non-query; gives the number of changed rows.
    std::int64_t execute(const structure::Key& a_queryId, Statements& a_statements,
                         const PropertyList& a_params);
    std::shared_ptr<basic::DatabaseBoolResult> runChanging(const structure::Key& a_queryId,
                                                           const PropertyList& a_params);

    std::string m_fileName;
    OpenMode m_mode;
    std::unique_ptr<Connection> m_connection;
    std::unordered_map<structure::Key, std::string, structure::KeyHasher> m_queries;
    std::uint32_t m_openCount = 0;
};

}  // namespace kel::db::sqlite
