// The scripted headquarters visit of the game itself (`vandrel --autoplay headquarters`: the
// campaign selection, the room, the deck overview, then income collected, Rad bought, deck and
// research builds started, finished at once, cancelled and completing on its clock): a first
// visit runs to its end, then the game is killed with SIGKILL at 200 seeded random moments,
// start-up included, and started again after each kill to go on where it was. After every kill
// each database of the data folder passes SQLite's integrity check, and the user base holds
// exactly what the run's journal accounts for: the Rad balance, each deck's copies and build,
// the research completed or building. The one operation the kill may have cut is there whole
// or not at all, and no build is credited twice.

#include <signal.h>
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/GameProcess.h"
#include "core/structure/Key.h"
#include "support/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;
using kel::structure::Key;

constexpr int kKills = 200;
// Where the kill moments fall: each window takes its share of the kills (of 20), at a moment
// drawn between its bounds, counted from the start, from the run's first journal line, or from
// the first operation it begins ("B" the journal's last line), so that some kills cut one.
// The start-up's window ends before a sanitized build reaches the room; the late one reaches
// the deck overview's decks, which the deck operations wait for.
enum class From { Start, FirstLine, Operation };
struct KillWindow {
    int share;
    From from;
    std::chrono::microseconds least;
    std::chrono::microseconds most;
};
constexpr KillWindow kWindows[] = {
    {12, From::Start, std::chrono::microseconds(0), std::chrono::microseconds(200'000)},
    {4, From::FirstLine, std::chrono::microseconds(0), std::chrono::microseconds(120'000)},
    {3, From::Operation, std::chrono::microseconds(0), std::chrono::microseconds(4'000)},
    {1, From::FirstLine, std::chrono::microseconds(400'000), std::chrono::microseconds(650'000)},
};
constexpr int kVisitShare = 8;
constexpr const char* kFirstOperations = "60";
constexpr const char* kOperations = "1000000";  // far more than a run reaches before its kill
constexpr const char* kJournal = "AutoplayHeadquarters.journal";

// What the user base holds, as the journal accounts for it.
struct Ledger {
    std::int64_t rad = 0;
    std::map<std::uint32_t, std::int64_t> decks;  // copies plus the deck's own running build
    std::set<std::uint32_t> research;             // completed or building
    std::uint32_t deckBuilding = 0;               // the deck that may be building (0: none)
    std::uint32_t researching = 0;                // the research that may be building
};

struct Operation {
    long number = -1;
    std::string kind;
    std::uint32_t id = 0;
    std::int64_t rad = 0;
};

void Apply(Ledger& a_ledger, const Operation& a_operation) {
    a_ledger.rad += a_operation.rad;
    const std::string& kind = a_operation.kind;
    if (kind == "deck-start") {
        ++a_ledger.decks[a_operation.id];
        a_ledger.deckBuilding = a_operation.id;
    } else if (kind == "deck-copy") {
        ++a_ledger.decks[a_operation.id];
    } else if (kind == "deck-cancel") {
        --a_ledger.decks[a_operation.id];
        a_ledger.deckBuilding = 0;
    } else if (kind == "deck-finish") {
        a_ledger.deckBuilding = 0;
    } else if (kind == "research-start") {
        a_ledger.research.insert(a_operation.id);
        a_ledger.researching = a_operation.id;
    } else if (kind == "research-cancel") {
        a_ledger.research.erase(a_operation.id);
        a_ledger.researching = 0;
    } else if (kind == "research-finish") {
        a_ledger.researching = 0;
    }
}

// The rows of one query, each as its integer columns; none when it cannot be read.
std::optional<std::vector<std::vector<std::int64_t>>> Rows(sqlite3* a_db, const std::string& a_query) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(a_db, a_query.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        return std::nullopt;
    }
    std::vector<std::vector<std::int64_t>> rows;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<std::int64_t>& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.push_back(sqlite3_column_int64(statement, column));
        }
    }
    sqlite3_finalize(statement);
    return step == SQLITE_DONE ? std::optional(std::move(rows)) : std::nullopt;
}

// The text of SQLite's integrity check of the file, through a read-write connection, so the
// journal of a cut transaction is rolled back first, as the game's next start does.
std::string IntegrityCheck(const fs::path& a_path) {
    sqlite3* db = nullptr;
    std::string result = "cannot be opened";
    if (sqlite3_open_v2(a_path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        result = "cannot be checked";
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
            result.clear();
            while (sqlite3_step(statement) == SQLITE_ROW) {
                result += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

// The user base's state: the balance, the copies, the builds, the completed research.
struct Stored {
    bool read = false;
    std::int64_t rad = -1;
    std::map<std::uint32_t, std::int64_t> stock;
    std::vector<std::uint32_t> completed;
    std::vector<std::uint32_t> deckBuilds;
    std::vector<std::uint32_t> researchBuilds;
    std::int64_t incomeCycles = 0;
};

std::string Hash(const char* a_key) {
    return std::to_string(Key(a_key).Hash());
}

Stored ReadStored(const fs::path& a_path) {
    Stored stored;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(a_path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return stored;
    }
    const auto progress = [](const char* a_type) {
        return "SELECT ProgressID FROM Progress WHERE ProgressTypeKey = " + Hash(a_type);
    };
    const auto rad = Rows(db, "SELECT Value FROM Stat WHERE IdKey = " + Hash("Base") +
                                  " AND StatKey = " + Hash("Rad"));
    const auto stock = Rows(db, "SELECT AquiredID, AquiredAmount FROM DeckStock");
    const auto completed = Rows(db, "SELECT ResearchKey FROM ResearchCompleted");
    const auto decks = Rows(db, progress("Deck"));
    const auto research = Rows(db, progress("Research"));
    const auto income = Rows(db, progress("RadGain"));
    sqlite3_close(db);
    if (!rad || rad->size() != 1 || !stock || !completed || !decks || !research || !income) {
        return stored;
    }
    stored.read = true;
    stored.rad = rad->front().front();
    for (const auto& row : *stock) {
        stored.stock[static_cast<std::uint32_t>(row[0])] = row[1];
    }
    for (const auto& row : *completed) {
        stored.completed.push_back(static_cast<std::uint32_t>(row[0]));
    }
    for (const auto& row : *decks) {
        stored.deckBuilds.push_back(static_cast<std::uint32_t>(row[0]));
    }
    for (const auto& row : *research) {
        stored.researchBuilds.push_back(static_cast<std::uint32_t>(row[0]));
    }
    stored.incomeCycles = static_cast<std::int64_t>(income->size());
    return stored;
}

// Where the stored state differs from the ledger; empty when it holds exactly what it accounts for.
std::string Differences(const Stored& a_stored, const Ledger& a_ledger) {
    std::ostringstream out;
    if (a_stored.rad != a_ledger.rad) {
        out << "Rad " << a_stored.rad << " where " << a_ledger.rad << " is accounted for; ";
    }
    if (a_stored.deckBuilds.size() > 1 || a_stored.researchBuilds.size() > 1 ||
        a_stored.incomeCycles > 1) {
        out << "more than one build of a type; ";
    }
    std::map<std::uint32_t, std::int64_t> decks = a_stored.stock;
    for (const std::uint32_t deck : a_stored.deckBuilds) {
        ++decks[deck];
        if (deck != a_ledger.deckBuilding) {
            out << "deck " << deck << " builds unstarted; ";
        }
    }
    for (const auto& [deck, copies] : a_ledger.decks) {
        if (decks[deck] != copies) {
            out << "deck " << deck << " has " << decks[deck] << " copies and builds where "
                << copies << " are accounted for; ";
        }
    }
    for (const auto& [deck, copies] : decks) {
        if (copies != 0 && !a_ledger.decks.contains(deck)) {
            out << "deck " << deck << " was never built; ";
        }
    }
    std::set<std::uint32_t> research(a_stored.completed.begin(), a_stored.completed.end());
    if (research.size() != a_stored.completed.size()) {
        out << "a research completed twice; ";
    }
    for (const std::uint32_t building : a_stored.researchBuilds) {
        if (!research.insert(building).second) {
            out << "research " << building << " completed and building; ";
        }
        if (building != a_ledger.researching) {
            out << "research " << building << " builds unstarted; ";
        }
    }
    if (research != a_ledger.research) {
        out << "the research completed or building is not the research started; ";
    }
    return out.str();
}

// Reads the journal as it grows: the operations that returned go into the ledger, the one
// the kill cut is pending.
class JournalReader {
public:
    explicit JournalReader(fs::path a_path) : m_path(std::move(a_path)) {}

    // Takes the lines written since the last call.
    void Read(Ledger& a_ledger) {
        std::ifstream in(m_path, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(m_offset));
        std::string line;
        while (std::getline(in, line) && !in.eof()) {  // a line without its end is not whole yet
            m_offset += line.size() + 1;
            std::istringstream fields(line);
            std::string kind;
            fields >> kind;
            if (kind == "B") {
                EXPECT_EQ(m_pending.number, -1) << "operation " << m_pending.number << " left open";
                std::string id;  // a key's hash, or the name of the income cycle or product
                fields >> m_pending.number >> m_pending.kind >> id >> m_pending.rad;
                EXPECT_FALSE(fields.fail()) << line;
                m_pending.id = static_cast<std::uint32_t>(std::strtoul(id.c_str(), nullptr, 10));
                ++begun[m_pending.kind];
            } else if (kind == "E" || kind == "R") {
                long number = -1;
                fields >> number;
                EXPECT_EQ(number, m_pending.number);
                EXPECT_EQ(kind, "E") << m_pending.kind << " " << m_pending.id << " was refused";
                if (kind == "E") {
                    Apply(a_ledger, m_pending);
                    ++done[m_pending.kind];
                }
                m_pending = {};
            } else if (kind == "C") {
                ++completions;
            }
        }
    }
    [[nodiscard]] const Operation& Pending() const { return m_pending; }
    // The journal's last lines, for the messages.
    [[nodiscard]] std::string Tail(std::size_t a_lines = 12) const {
        std::ifstream in(m_path, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        std::string tail = "\n...";
        for (std::size_t i = lines.size() > a_lines ? lines.size() - a_lines : 0; i < lines.size(); ++i) {
            tail += "\n" + lines[i];
        }
        return tail;
    }
    void Settle() { m_pending = {}; }

    std::map<std::string, int> begun;
    std::map<std::string, int> done;  // returned, or found whole after a kill
    int completions = 0;

private:
    fs::path m_path;
    std::size_t m_offset = 0;
    Operation m_pending;
};

class HeadquartersKill : public ::testing::Test {
protected:
    // Every database of the data folder passes the integrity check.
    void expectWholeDatabases(int a_kill) const {
        if (!fs::exists(m_data / "DB")) {
            return;
        }
        for (const auto& entry : fs::directory_iterator(m_data / "DB")) {
            if (entry.path().extension() == ".db") {
                EXPECT_EQ(IntegrityCheck(entry.path()), "ok")
                    << entry.path().filename() << " after kill " << a_kill;
            }
        }
    }

    // The user base as the ledger accounts for it, the cut operation whole or not at all.
    void expectAccounted(int a_kill) {
        m_journal.Read(m_ledger);
        const fs::path userBase = m_data / "DB" / "CouncilUserBase.db";
        Stored stored;
        if (fs::exists(userBase)) {
            stored = ReadStored(userBase);
            ASSERT_TRUE(stored.read) << "the user base cannot be read after kill " << a_kill;
        } else {
            stored.rad = m_ledger.rad;  // not copied yet: the image's state
        }
        const std::string without = Differences(stored, m_ledger);
        const Operation pending = m_journal.Pending();
        if (pending.number < 0) {
            EXPECT_EQ(without, "") << "after kill " << a_kill << m_journal.Tail();
            return;
        }
        ++m_cut[pending.kind];
        Ledger applied = m_ledger;
        Apply(applied, pending);
        const std::string with = Differences(stored, applied);
        EXPECT_TRUE(without.empty() || with.empty())
            << pending.kind << " " << pending.id << " cut by kill " << a_kill
            << "\nwithout it: " << without << "\nwith it: " << with << m_journal.Tail();
        if (with.empty()) {
            m_ledger = applied;
            ++m_journal.done[pending.kind];
        }
        m_journal.Settle();
    }

    [[nodiscard]] apptest::GameOptions run(const char* a_operations) const {
        apptest::GameOptions options{m_data, apptest::kBuildResources};
        options.arguments = {"--autoplay", "headquarters", "--seed",       "44",
                             "--operations", a_operations, "--step-timeout", "60"};
        return options;
    }

    // Waits (bounded) until the run has written its first journal line, or (a_begun) until the
    // journal's last line begins an operation of the run, or until the run has ended.
    void waitForVisit(pid_t a_child, std::uintmax_t a_journalBefore, bool a_begun) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < deadline && kill(a_child, 0) == 0) {
            const std::uintmax_t size = journalSize();
            if (size != a_journalBefore && (!a_begun || lastLineBegins(size))) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    // True when the journal's last whole line is a "B" line.
    [[nodiscard]] bool lastLineBegins(std::uintmax_t a_size) const {
        constexpr std::uintmax_t kTail = 64;
        std::ifstream in(m_journalPath, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(a_size > kTail ? a_size - kTail : 0));
        std::string tail(kTail, '\0');
        in.read(tail.data(), static_cast<std::streamsize>(kTail));
        tail.resize(static_cast<std::size_t>(in.gcount()));
        if (tail.empty() || tail.back() != '\n') {
            return false;
        }
        tail.pop_back();
        const std::size_t start = tail.rfind('\n');
        return tail.compare(start == std::string::npos ? 0 : start + 1, 2, "B ") == 0;
    }

    [[nodiscard]] std::uintmax_t journalSize() const {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(m_journalPath, error);
        return error ? 0 : size;
    }

    const fs::path m_data = testsupport::DataFolder() / "game";
    const fs::path m_journalPath = m_data / kJournal;
    JournalReader m_journal{m_journalPath};
    Ledger m_ledger;
    std::map<std::string, int> m_cut;  // operations a kill cut, by kind
};

}  // namespace

TEST_F(HeadquartersKill, AVisitKilledAtAnyMomentLeavesWholeDatabasesAndCreditsNothingTwice) {
    fs::create_directories(m_data);
    const fs::path image = apptest::kBuildResources / "DB" / "CouncilUserBase.db";
    const Stored start = ReadStored(image);
    ASSERT_TRUE(start.read) << image;
    m_ledger.rad = start.rad;

    // A first visit runs to its end: every kind of operation, builds completed on the clock
    // (the seed's choices, whatever the machine's speed), then the kills go on from its state.
    const apptest::GameRun first = apptest::RunGame(run(kFirstOperations), std::chrono::seconds(120));
    ASSERT_TRUE(first.exited && first.exitCode == 0) << first.out << first.err;
    expectWholeDatabases(-1);
    expectAccounted(-1);
    for (const char* kind : {"collect", "buy", "deck-start", "deck-finish", "deck-copy",
                             "deck-cancel", "research-start", "research-finish", "research-cancel"}) {
        EXPECT_GT(m_journal.done[kind], 0) << kind;
    }
    EXPECT_GT(m_journal.completions, 0);

    std::mt19937 moments(44);
    int killed = 0;
    int inStartUp = 0;  // kills before the run's first journal line
    for (int round = 0; round < kKills && !HasFailure(); ++round) {
        const std::uintmax_t journalBefore = journalSize();
        const pid_t child = apptest::StartGame(run(kOperations));
        ASSERT_GT(child, 0);
        const KillWindow* window = kWindows;
        for (int draw = static_cast<int>(moments() % 20); draw >= window->share; ++window) {
            draw -= window->share;
        }
        if (window->from != From::Start) {
            waitForVisit(child, journalBefore, window->from == From::Operation);
        }
        const auto span = static_cast<std::uint32_t>((window->most - window->least).count());
        std::this_thread::sleep_for(window->least + std::chrono::microseconds(moments() % span));
        kill(child, SIGKILL);
        const apptest::GameRun ended = apptest::WaitForGame(child, std::chrono::seconds(20));
        EXPECT_TRUE(ended.signal == SIGKILL || (ended.exited && ended.exitCode == 0))
            << "the run ended by itself with " << ended.exitCode;
        killed += ended.signal == SIGKILL ? 1 : 0;
        inStartUp += journalSize() == journalBefore ? 1 : 0;
        expectWholeDatabases(round);
        expectAccounted(round);
    }
    ASSERT_FALSE(HasFailure());
    EXPECT_GT(killed, kKills * 9 / 10);
    // The moments fall both into the start-up and into the visit.
    EXPECT_GT(inStartUp, kKills / 10);
    EXPECT_GT(kKills - inStartUp, kKills * kVisitShare / 20 - kKills / 20);

    // A last start settles what ended meanwhile and changes nothing else.
    const apptest::GameRun last = apptest::RunGame(run("0"), std::chrono::seconds(60));
    ASSERT_TRUE(last.exited && last.exitCode == 0) << last.out << last.err;
    EXPECT_NE(last.out.find("autoplay: headquarters, operations 0, Rad "), std::string::npos)
        << last.out;
    expectWholeDatabases(kKills);
    expectAccounted(kKills);
    // How many operations the kills cut depends on the machine (how long an operation's writes
    // take), so it is reported, not expected.
    std::ostringstream summary;
    summary << killed << " kills, " << inStartUp << " before the visit; operations done:";
    for (const auto& [kind, count] : m_journal.done) {
        summary << " " << kind << " " << count;
    }
    summary << "; cut:";
    for (const auto& [kind, count] : m_cut) {
        summary << " " << kind << " " << count;
    }
    summary << "; completions seen " << m_journal.completions;
    std::printf("%s\n", summary.str().c_str());
}
