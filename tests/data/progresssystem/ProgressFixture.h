#pragma once
// The fixture of the progress system tests: a standing clock and a frame loop (EngineTest), a
// player base database with the progress, stock and completed tables, and clients that
// record what they are told.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/basic/KObject.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"
#include "core/structure/Key.h"
#include "data/DbFixture.h"
#include "data/db/sqlite/SqliteDatabase.h"
#include "data/progresssystem/ProgressClientManager.h"
#include "data/progresssystem/ProgressDB.h"
#include "data/progresssystem/ProgressDBController.h"
#include "data/progresssystem/ProgressStockManager.h"
#include "support/EngineTest.h"

namespace progresstest {

using kel::progresssystem::DateTime;
using kel::progresssystem::ProgressPtr;
using kel::progresssystem::TimeSpan;
using kel::structure::Key;

inline TimeSpan Seconds(std::int64_t a_seconds) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::seconds(a_seconds));
}

// A subscriber for the slots of a test.
class Listener : public kel::basic::KObject {
public:
    [[nodiscard]] kel::basic::MetaType Type() const override {
        return kel::basic::MetaType(Key("Listener"));
    }
};

// What a client was told: one entry per finished progress, with its id and success.
struct Finish {
    Key id;
    bool success;
};

// A plain client that settles the progress found at start-up, as a game client does.
class SettlingClient : public kel::progresssystem::ProgressClientManager {
public:
    SettlingClient(kel::progresssystem::ProgressDBControllerPtr a_controller, Key a_type)
        : ProgressClientManager(std::move(a_controller), std::move(a_type)) {}

    std::vector<Finish> finishes;

protected:
    void PostConstruct() override { finishStartProgresses(); }
    void onProgressFinished(const ProgressPtr& a_progress) override {
        finishes.push_back({a_progress->Id(), a_progress->Success()});
        ProgressClientManager::onProgressFinished(a_progress);
    }
};

// A stock client such as the game's deck stock: progress type "Deck", table "DeckStock".
class DeckStock : public kel::progresssystem::ProgressStockManager {
public:
    DeckStock(std::shared_ptr<kel::db::sqlite::SqliteDatabase> a_db,
              kel::progresssystem::ProgressDBControllerPtr a_controller)
        : ProgressStockManager(std::move(a_db), std::move(a_controller), Key("Deck"),
                               Key("DeckStock"), Key("Deck")) {}

    std::vector<Finish> finishes;

protected:
    void onProgressFinished(const ProgressPtr& a_progress) override {
        finishes.push_back({a_progress->Id(), a_progress->Success()});
        ProgressStockManager::onProgressFinished(a_progress);
    }
};

class ProgressTest : public testsupport::EngineTest {
protected:
    ProgressTest() : m_path(datatest::DataPath("CouncilUserBase.db")) {
        datatest::RunSql(m_path,
                         "CREATE TABLE Progress ( ProgressID INTEGER PRIMARY KEY, StartTime "
                         "INTEGER, EndTime INTEGER, ProgressTypeKey INTEGER );"
                         "CREATE TABLE DeckStock ( AquiredID INTEGER PRIMARY KEY, AquiredAmount "
                         "INTEGER );"
                         "CREATE TABLE ResearchCompleted ( ResearchKey INTEGER );");
        OpenDatabase();
    }

    // A new database object on the fixture file (the old one is dropped).
    void OpenDatabase() { m_db = std::make_shared<kel::db::sqlite::SqliteDatabase>(m_path); }
    [[nodiscard]] const std::shared_ptr<kel::db::sqlite::SqliteDatabase>& Db() const {
        return m_db;
    }
    [[nodiscard]] const std::string& Path() const { return m_path; }

    // The store of the game's progress types on the fixture table "Progress".
    [[nodiscard]] std::shared_ptr<kel::progresssystem::ProgressDB> MakeStore() const {
        return std::make_shared<kel::progresssystem::ProgressDB>(
            m_db, Key("Progress"), std::vector<Key>{Key("Deck"), Key("RadGain"), Key("Research")});
    }
    [[nodiscard]] kel::progresssystem::ProgressDBControllerPtr MakeController() const {
        return kel::basic::KObject::Make<kel::progresssystem::ProgressDBController>(MakeStore());
    }

    // The current local time.
    [[nodiscard]] DateTime Now() { return kel::progresssystem::FromTicks(Clock().NowTicks()); }
    // Lets the seconds pass on the wall clock and in frames of a quarter second.
    void Pass(double a_seconds) {
        for (double left = a_seconds; left > 1e-9; left -= 0.25) {
            Clock().AdvanceSeconds(0.25);
            Engine().Step(0.25);
        }
    }
    // Writes a progress row directly.
    void WriteRow(const Key& a_id, const Key& a_type, DateTime a_start, DateTime a_end) const {
        std::ostringstream sql;
        sql << "INSERT OR REPLACE INTO Progress VALUES ( " << a_id.Hash() << ", "
            << kel::progresssystem::ToTicks(a_start) << ", " << kel::progresssystem::ToTicks(a_end)
            << ", " << a_type.Hash() << " );";
        datatest::RunSql(m_path, sql.str());
    }
    [[nodiscard]] std::int64_t Query(const std::string& a_query) const {
        return datatest::QueryInt(m_path, a_query);
    }
    [[nodiscard]] std::int64_t ProgressRows() const {
        return Query("SELECT COUNT(*) FROM Progress");
    }
    // The amount stored for the id; -1 without a row.
    [[nodiscard]] std::int64_t StoredAmount(const Key& a_id) const {
        return Query("SELECT AquiredAmount FROM DeckStock WHERE AquiredID = " +
                     std::to_string(a_id.Hash()));
    }

    // True when the log file has a line with the tag and the message.
    [[nodiscard]] static bool Logged(const std::string& a_tag, const std::string& a_message) {
        return LoggedCount(a_tag, a_message) > 0;
    }
    [[nodiscard]] static std::size_t LoggedCount(const std::string& a_tag,
                                                 const std::string& a_message) {
        kel::debug::Logger::Flush();
        std::ifstream in(kel::debug::Logger::LogFilePath());
        const std::string wanted = "] " + a_tag + " : " + a_message;
        std::size_t count = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.size() >= wanted.size() &&
                line.compare(line.size() - wanted.size(), wanted.size(), wanted) == 0) {
                ++count;
            }
        }
        return count;
    }

    // Calls the action on every emission of the signal under the key.
    void On(kel::basic::KObject& a_publisher, const Key& a_signal, std::function<void()> a_action) {
        a_publisher.Connect(
            m_listener.get(), a_signal,
            kel::basic::SlotDelegate(
                [a_action](const kel::basic::BasicSignalParameterPtr&) { a_action(); }));
    }

    std::shared_ptr<Listener> m_listener = kel::basic::KObject::Make<Listener>();
    const Key m_deck{"Deck"};
    const Key m_radGain{"RadGain"};
    const Key m_research{"Research"};

private:
    std::string m_path;
    std::shared_ptr<kel::db::sqlite::SqliteDatabase> m_db;
};

}  // namespace progresstest
