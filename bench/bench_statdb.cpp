// Reading 10,000 stat rows (1,000 owners with 10 stats each) through StatDB.ReadAll, side by
// side with a bare sqlite3 loop that runs the same statement over the same file and only
// reads the columns. Two files: integer values only, and a mix like the content databases
// (70% integers, 10% texts, 10% serialized truth values, 10% serialized key arrays).
//
// "Cold" runs open the file and prepare the statement in every iteration, as ReadAll does when
// nothing else holds the database open; "Open" runs keep the connection and the prepared
// statement across iterations.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/basic/Box.h"
#include "core/serialization/ObjectSerialization.h"
#include "core/structure/Key.h"
#include "data/db/OpenScope.h"
#include "data/db/generic/StatDB.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "platform/Paths.h"

using kel::Box;
using kel::db::OpenScope;
using kel::db::generic::StatDB;
using kel::db::sqlite::SqliteDatabase;
using kel::serialization::Bytes;
using kel::serialization::KeyArray;
using kel::serialization::ObjectSerialization;
using kel::structure::Key;

namespace {

// The mixed dataset's split into 7, 1, 1 and 1 stats in File is written for ten stats per owner.
// With another count here the shares change, and the stat names, built from the same counter,
// change in number too.
constexpr int kOwners = 1000;
constexpr int kStatsPerOwner = 10;
// ReadBare fetches the columns by position: 0 is the hash, 1 the name, 2 the value and 3 the
// owner's key. A change to the order of this list has to be made there as well.
constexpr const char* kReadAll =
    "SELECT StatKey.Hash AS 'StatKey.Hash', StatKey.Name AS 'StatKey.Name', Stat.Value AS "
    "'Stat.Value', Stat.IdKey AS 'Stat.IdKey' FROM Stat, StatKey WHERE StatKey.Hash = "
    "Stat.StatKey;";

// The bare loops open the file as SqliteDatabase does.
constexpr int kBareFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;

// The underlying type is the one the library uses for benchmark arguments, so a dataset goes in
// through Arg and comes back from range(0) with a plain cast.
enum Dataset : std::int64_t { kIntegers = 0, kMixed = 1 };

// SQLITE_DONE and SQLITE_ROW count as success so that the result of sqlite3_step can be passed
// straight in. The message comes from the connection's last error, so call this before using the
// connection again. With no connection, the text is looked up from the code alone.
void Check(int a_code, sqlite3* a_db) {
    if (a_code != SQLITE_OK && a_code != SQLITE_DONE && a_code != SQLITE_ROW) {
        throw std::runtime_error(a_db != nullptr ? sqlite3_errmsg(a_db) : sqlite3_errstr(a_code));
    }
}

// The static is initialized by the first call, so the folder is made once and every later caller
// gets the same path. If the lambda throws, nothing is stored and the next call tries again.
std::filesystem::path Folder() {
    static const std::filesystem::path s_folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vandrel-bench-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, which is why it gets the string's own
        // writable buffer. From here on, pattern holds the real folder name.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        platform::SetPersistentDataPath(pattern);  // the log goes there, not to the player's
        return std::filesystem::path(pattern);
    }();
    return s_folder;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's buffer may change
// or go away before the statement is stepped. Parameter indexes start at 1.
void Bind(sqlite3_stmt* a_statement, int a_index, const Bytes& a_bytes) {
    sqlite3_bind_blob64(a_statement, a_index, a_bytes.data(), a_bytes.size(), SQLITE_TRANSIENT);
}

// Builds the file of the dataset once and gives its path.
std::string File(Dataset a_dataset) {
    const std::string path =
        (Folder() / (a_dataset == kIntegers ? "integers.db" : "mixed.db")).string();
    // The file's presence is the only sign that the dataset has been built, so the benchmarks can
    // call this for the path without paying for the inserts again.
    if (std::filesystem::exists(path)) {
        return path;
    }
    sqlite3* db = nullptr;
    Check(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
          db);
    // Value has no declared type, so SQLite stores each value with the type it was bound with, and
    // the mixed file really holds integers, texts and blobs in one column. BEGIN puts all the
    // inserts that follow into one transaction, rather than a commit for each of the 10,010 rows.
    Check(sqlite3_exec(db,
                       "CREATE TABLE StatKey ( Hash INTEGER PRIMARY KEY, Name TEXT );"
                       "CREATE TABLE Stat ( IdKey INTEGER, StatKey INTEGER REFERENCES "
                       "StatKey(Hash), Value, PRIMARY KEY ( IdKey, StatKey ) );"
                       "BEGIN;",
                       nullptr, nullptr, nullptr),
          db);
    sqlite3_stmt* key = nullptr;
    Check(sqlite3_prepare_v2(db, "INSERT INTO StatKey VALUES ( ?, ? )", -1, &key, nullptr), db);
    for (int s = 0; s < kStatsPerOwner; ++s) {
        const std::string name = "Stat" + std::to_string(s);
        // The hash of "Stat0" to "Stat9" is what the query joins on. The same names are built
        // again for the Stat rows below; a row whose hash had no partner here would drop out of
        // the result.
        sqlite3_bind_int64(key, 1, Key(name).Hash());
        sqlite3_bind_text(key, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        Check(sqlite3_step(key), db);
        // A stepped statement has to be reset before new values can be bound to it.
        sqlite3_reset(key);
    }
    sqlite3_finalize(key);

    const Bytes truth = *ObjectSerialization::SerializeToByteArray(Box(true));
    const Bytes keys =
        *ObjectSerialization::SerializeToByteArray(Box(KeyArray{Key("Armor"), Key("Weapon")}));
    sqlite3_stmt* stat = nullptr;
    Check(sqlite3_prepare_v2(db, "INSERT INTO Stat VALUES ( ?, ?, ? )", -1, &stat, nullptr), db);
    for (int o = 0; o < kOwners; ++o) {
        const Key owner("Owner" + std::to_string(o));
        for (int s = 0; s < kStatsPerOwner; ++s) {
            sqlite3_bind_int64(stat, 1, owner.Hash());
            sqlite3_bind_int64(stat, 2, Key("Stat" + std::to_string(s)).Hash());
            // In the mixed file, stats 0 to 6 are integers, 7 is a text, 8 the truth value and 9
            // the key array: 7,000, 1,000, 1,000 and 1,000 rows. The integers are distinct: owner
            // 12 and stat 3 give 123.
            if (a_dataset == kIntegers || s < 7) {
                sqlite3_bind_int64(stat, 3, o * 10 + s);
            } else if (s == 7) {
                // Only four different texts occur; owner 6, for example, gets "Faction2".
                const std::string text = "Faction" + std::to_string(o % 4);
                sqlite3_bind_text(stat, 3, text.c_str(), -1, SQLITE_TRANSIENT);
            } else {
                Bind(stat, 3, s == 8 ? truth : keys);
            }
            Check(sqlite3_step(stat), db);
            sqlite3_reset(stat);
        }
    }
    sqlite3_finalize(stat);
    // Closing the connection with the transaction still open would roll the inserts back and leave
    // empty tables behind.
    Check(sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
    return path;
}

const char* Label(Dataset a_dataset) {
    return a_dataset == kIntegers ? "integers" : "mixed";
}

void BM_StatDBReadAllCold(benchmark::State& a_state) {
    const auto dataset = static_cast<Dataset>(a_state.range(0));
    const StatDB stats(std::make_shared<SqliteDatabase>(File(dataset)), Key("Stat"));
    std::size_t rows = 0;
    for (auto _ : a_state) {
        // The map lives inside the loop body, so the time of each iteration includes destroying it
        // as well as filling it.
        const StatDB::StatMap all = stats.ReadAll();
        rows = 0;
        for (const auto& [owner, list] : all) {
            rows += list.size();
        }
        benchmark::DoNotOptimize(rows);
    }
    // rows is set back to 0 in every iteration and so holds the count of a single read. Multiplied
    // by the iterations it gives the total: 50 iterations of 10,000 rows report 500,000 items.
    a_state.SetItemsProcessed(static_cast<std::int64_t>(a_state.iterations() * rows));
    a_state.SetLabel(Label(dataset));
}
BENCHMARK(BM_StatDBReadAllCold)->Arg(kIntegers)->Arg(kMixed)->Unit(benchmark::kMillisecond);

void BM_StatDBReadAllOpen(benchmark::State& a_state) {
    const auto dataset = static_cast<Dataset>(a_state.range(0));
    const auto db = std::make_shared<SqliteDatabase>(File(dataset));
    const StatDB stats(db, Key("Stat"));
    // The scope is opened on the same SqliteDatabase object that the StatDB shares, and it
    // outlives the loop. Being declared last, it ends before the StatDB and the database are
    // released.
    const OpenScope scope(*db);
    std::size_t rows = 0;
    for (auto _ : a_state) {
        const StatDB::StatMap all = stats.ReadAll();
        rows = 0;
        for (const auto& [owner, list] : all) {
            rows += list.size();
        }
        benchmark::DoNotOptimize(rows);
    }
    a_state.SetItemsProcessed(static_cast<std::int64_t>(a_state.iterations() * rows));
    a_state.SetLabel(Label(dataset));
}
BENCHMARK(BM_StatDBReadAllOpen)->Arg(kIntegers)->Arg(kMixed)->Unit(benchmark::kMillisecond);

// Steps through every row and reads each column by its stored type; nothing is copied.
std::size_t ReadBare(sqlite3* a_db, sqlite3_stmt* a_statement) {
    std::size_t rows = 0;
    std::int64_t sum = 0;
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(a_statement)) == SQLITE_ROW) {
        sum += sqlite3_column_int64(a_statement, 0);
        sum += sqlite3_column_bytes(a_statement, 1);
        switch (sqlite3_column_type(a_statement, 2)) {
            case SQLITE_INTEGER:
                sum += sqlite3_column_int64(a_statement, 2);
                break;
            case SQLITE_TEXT:
                // Adding the pointer itself makes the fetch count towards the sum without reading
                // the characters.
                sum += reinterpret_cast<std::intptr_t>(sqlite3_column_text(a_statement, 2));
                break;
            case SQLITE_BLOB:
                sum += reinterpret_cast<std::intptr_t>(sqlite3_column_blob(a_statement, 2));
                sum += sqlite3_column_bytes(a_statement, 2);
                break;
            default:
                break;
        }
        sum += sqlite3_column_int64(a_statement, 3);
        ++rows;
    }
    // The loop ends on any code other than a row. SQLITE_DONE passes, while a real error throws
    // instead of reporting a short read as a fast one.
    Check(code, a_db);
    // Puts the statement back at its start, so the Open benchmark can run it again without
    // preparing it anew.
    sqlite3_reset(a_statement);
    // Without a use of the sum, the compiler could discard work done on the column values.
    benchmark::DoNotOptimize(sum);
    return rows;
}

void BM_BareSqliteLoopCold(benchmark::State& a_state) {
    const auto dataset = static_cast<Dataset>(a_state.range(0));
    const std::string path = File(dataset);
    std::size_t rows = 0;
    for (auto _ : a_state) {
        sqlite3* db = nullptr;
        Check(sqlite3_open_v2(path.c_str(), &db, kBareFlags, nullptr), db);
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(db, kReadAll, -1, &statement, nullptr), db);
        rows = ReadBare(db, statement);
        // The statement goes before the connection, because sqlite3_close refuses to close while a
        // prepared statement remains. Both calls are part of the measured time.
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }
    a_state.SetItemsProcessed(static_cast<std::int64_t>(a_state.iterations() * rows));
    a_state.SetLabel(Label(dataset));
}
BENCHMARK(BM_BareSqliteLoopCold)->Arg(kIntegers)->Arg(kMixed)->Unit(benchmark::kMillisecond);

void BM_BareSqliteLoopOpen(benchmark::State& a_state) {
    const auto dataset = static_cast<Dataset>(a_state.range(0));
    sqlite3* db = nullptr;
    Check(sqlite3_open_v2(File(dataset).c_str(), &db, kBareFlags, nullptr), db);
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(db, kReadAll, -1, &statement, nullptr), db);
    std::size_t rows = 0;
    for (auto _ : a_state) {
        rows = ReadBare(db, statement);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    a_state.SetItemsProcessed(static_cast<std::int64_t>(a_state.iterations() * rows));
    a_state.SetLabel(Label(dataset));
}
BENCHMARK(BM_BareSqliteLoopOpen)->Arg(kIntegers)->Arg(kMixed)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int a_argc, char** a_argv) {
    benchmark::Initialize(&a_argc, a_argv);
    // Initialize has already removed the flags it knows from the arguments. Whatever is left is
    // reported as a mistake, and the program stops before it builds any file.
    if (benchmark::ReportUnrecognizedArguments(a_argc, a_argv)) {
        return 1;
    }
    (void)File(kIntegers);  // the files are built before anything is measured
    (void)File(kMixed);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    // The overload with an error code does not throw, so a failed cleanup cannot spoil a finished
    // run.
    std::filesystem::remove_all(Folder(), ignored);
    return 0;
}
