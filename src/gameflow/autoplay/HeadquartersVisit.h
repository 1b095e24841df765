#pragma once
// The headquarters visit of `vandrel --autoplay headquarters`: seeded operations over the
// headquarters state, through the same services the screens use (BaseStateManager's
// StartBuild, InstantFinish, CollectRad, the Rad shop, the progress clients' cancel), with a
// journal written before and after each one, so that a process killed at any moment can be
// checked against what it had done and started again where it was.
//
// The journal is a text file, one line per event, each line one write(2) followed by fsync:
//   "B <n> <kind> <id> <rad>"  operation n is about to run; its Rad change as the game charges
//   "E <n>"                    operation n returned as expected
//   "R <n>"                    operation n was refused (the visit ends unfinished)
//   "T <seconds>"              the clock moves on by the seconds
//   "C <kind> <id>"            a build was seen completing on a tick ("deck", "research")
// Kinds: collect, buy, deck-start, deck-finish (the running build), deck-copy (a copy of a deck
// that is not building), deck-cancel, research-start, research-finish, research-cancel. The id
// of a deck or a research is its key's hash; of a collection "RadGain", of a purchase "Rad500".
//
// The visit's clock is a manual one: kJournalStartTicks plus every step of time the journal
// records, so a restarted visit goes on at the time the last one reached.

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/structure/Key.h"
#include "data/progresssystem/DateTime.h"
#include "headquarters/base/BaseStateManager.h"
#include "platform/Clock.h"

namespace vandrel::autoplay {

// Where the journal's clock starts (ticks of a fixed local date-time).
inline constexpr std::int64_t kJournalStartTicks = 638'000'000'000'000'000;

class HeadquartersJournal {
public:
    // What a journal holds so far: the seconds its clock moved on, the number of the next
    // operation and its lines. A missing file holds nothing.
    struct Reached {
        double seconds = 0;
        std::int64_t nextOperation = 0;
        std::int64_t lines = 0;
    };
    [[nodiscard]] static Reached Read(const std::filesystem::path& a_path);

    // Opens the file for appending (made when missing).
    explicit HeadquartersJournal(const std::filesystem::path& a_path);
    ~HeadquartersJournal();
    HeadquartersJournal(const HeadquartersJournal&) = delete;
    HeadquartersJournal& operator=(const HeadquartersJournal&) = delete;

    [[nodiscard]] bool Open() const noexcept { return m_fd >= 0; }
    // Appends the line and its end in one write and flushes it to the disk; false when either
    // failed or the file is not open.
    [[nodiscard]] bool Line(std::string_view a_line) const;

private:
    int m_fd = -1;
};

class HeadquartersVisit {
public:
    // A deck as the deck overview offers it.
    struct OfferedDeck {
        kel::structure::Key id;
        std::int32_t buildCost = 0;
        kel::progresssystem::TimeSpan duration{};
        std::int32_t buyCost = 0;
    };

    enum class Outcome {
        Ran,         // an operation ran and returned as expected
        ClockMoved,  // the clock moved on: let the progress controller tick, then call Ticked
        Refused,     // an operation was refused (Problem says which)
        Unwritten,   // the journal could not be written
    };

    // Operations are numbered on from the journal's next one; the choices come from a generator
    // seeded with the seed and what the journal holds, so a restarted visit does not repeat the
    // last one's (not even one cut before its first operation).
    HeadquartersVisit(base::BaseStateManagerPtr a_state, const HeadquartersJournal& a_journal,
                      platform::ManualClock& a_clock, std::uint32_t a_seed,
                      const HeadquartersJournal::Reached& a_reached);

    // The decks the deck operations choose from; until they are given, a deck operation chosen
    // moves the clock on instead.
    void OfferDecks(std::vector<OfferedDeck> a_decks) { m_decks = std::move(a_decks); }
    [[nodiscard]] bool HasDecks() const noexcept { return !m_decks.empty(); }

    // Runs one operation chosen among those the state allows now, or moves the clock on.
    Outcome Next();
    // Journals the builds that completed since the clock last moved; false when the journal
    // could not be written.
    [[nodiscard]] bool Ticked();

    // The operations this visit ran (clock steps not counted).
    [[nodiscard]] std::int64_t Operations() const noexcept { return m_operations; }
    [[nodiscard]] const std::string& Problem() const noexcept { return m_problem; }

private:
    Outcome buy();
    Outcome endResearch();
    Outcome advance(double a_seconds);
    template <class Body>
    Outcome journaled(const char* a_kind, const std::string& a_id, std::int32_t a_rad,
                      Body&& a_body);
    template <class Body>
    Outcome operation(const char* a_kind, const kel::structure::Key& a_id, std::int32_t a_rad,
                      Body&& a_body);

    base::BaseStateManagerPtr m_state;
    std::vector<OfferedDeck> m_decks;
    const HeadquartersJournal& m_journal;
    platform::ManualClock& m_clock;
    std::mt19937 m_random;
    std::int64_t m_next;
    std::int64_t m_operations = 0;
    kel::structure::Key m_deckBuilding = kel::structure::Key::Null();
    kel::structure::Key m_researching = kel::structure::Key::Null();
    std::string m_problem;
};

}  // namespace vandrel::autoplay
