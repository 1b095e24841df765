/*
 * Appends events to a journal on disk and drives a headquarters state with randomly drawn
 * operations, so that the file runs ahead of the state and a later run can pick up from it. Read
 * turns an old journal into the totals from which a new visit takes its operation number and its
 * seed. Next then draws one action per call, and each path ends in journaled, which brackets a
 * change of state between two lines, or in advance, which writes a clock step and moves the clock.
 * After a clock step the caller lets the game tick and calls Ticked, which compares the builds
 * noted by advance with those still running.
 */
#include "gameflow/autoplay/HeadquartersVisit.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <utility>

#include "core/basic/Keys.h"
#include "core/debug/Logger.h"
#include "headquarters/iapsytem/Keys.h"
#include "headquarters/researchsystem/Research.h"

namespace vandrel::autoplay {

using kel::structure::Key;

namespace {

constexpr const char* kTag = "Autoplay";
constexpr std::int32_t kRadCap = 100'000;  // no more Rad is bought above this balance
// This amount and the next only go into the journal as the expected change; the state does the
// crediting itself, so they have to agree with what the game really pays.
constexpr std::int32_t kIncome = 5;        // what a collection pays
constexpr std::int32_t kPurchase = 500;    // what the product "Rad500" adds

}  // namespace

// Adds up the clock steps and keeps the number after the last "B" line. For example "T 31", "B 0
// collect RadGain 5", "E 0", "T 10" gives 41 seconds, next operation 1 and 4 lines. An operation
// that began but never got its "E" still uses up its number. Other kinds of line only count as
// lines.
HeadquartersJournal::Reached HeadquartersJournal::Read(const std::filesystem::path& a_path) {
    Reached reached;
    std::ifstream in(a_path);
    std::string line;
    while (std::getline(in, line)) {
        ++reached.lines;
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "T") {
            double seconds = 0;
            if (fields >> seconds) {
                reached.seconds += seconds;
            }
        } else if (kind == "B") {
            std::int64_t number = 0;
            if (fields >> number) {
                reached.nextOperation = number + 1;
            }
        }
    }
    return reached;
}

// O_APPEND puts each write at the end of the file, so a restarted run adds to the old journal.
// When the open fails the descriptor stays negative, and every Line then returns false.
HeadquartersJournal::HeadquartersJournal(const std::filesystem::path& a_path)
    : m_fd(open(a_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644)) {}

HeadquartersJournal::~HeadquartersJournal() {
    if (m_fd >= 0) {
        close(m_fd);
    }
}

bool HeadquartersJournal::Line(std::string_view a_line) const {
    if (m_fd < 0) {
        return false;
    }
    // The newline joins the text first so that one write carries the whole line.
    std::string text(a_line);
    text += '\n';
    ssize_t written = -1;
    // Only a write interrupted before it wrote anything is tried again. A short write is not
    // continued but reported as a failure, and fsync runs only after a complete one.
    do {
        written = write(m_fd, text.data(), text.size());
    } while (written < 0 && errno == EINTR);
    return written == static_cast<ssize_t>(text.size()) && fsync(m_fd) == 0;
}

HeadquartersVisit::HeadquartersVisit(base::BaseStateManagerPtr a_state,
                                     const HeadquartersJournal& a_journal,
                                     platform::ManualClock& a_clock, std::uint32_t a_seed,
                                     const HeadquartersJournal::Reached& a_reached)
    : m_state(std::move(a_state)),
      m_journal(a_journal),
      m_clock(a_clock),
      m_next(a_reached.nextOperation) {
    // The line count goes into the seed because a visit that only moved the clock leaves the
    // operation number as it was but still adds lines. It is split in two since seed_seq keeps
    // just 32 bits of each value.
    const auto lines = static_cast<std::uint64_t>(a_reached.lines);
    std::seed_seq seed{a_seed, static_cast<std::uint32_t>(lines),
                       static_cast<std::uint32_t>(lines >> 32)};
    m_random.seed(seed);
}

// Draws one of ten cases and checks whether the state allows it. A case that is not possible now
// becomes a clock step, so each call writes to the journal and time goes on even when nothing can
// be afforded. The balance is read once at the start, before any operation changes it.
HeadquartersVisit::Outcome HeadquartersVisit::Next() {
    base::BaseStateManager& state = *m_state;
    const std::int32_t rad = state.RadManager()->Rad();
    auto& decks = *state.DeckStockManager();
    auto& research = *state.ResearchProgressManager();
    switch (m_random() % 10) {
        case 0:
            if (state.RadGenerate().Progress() != nullptr &&
                state.RadGenerate().Progress()->Completed()) {
                return journaled("collect", "RadGain", kIncome, [&] { return state.CollectRad(); });
            }
            // No finished income is waiting, so time moves on towards it.
            return advance(31);
        case 1:
            return rad > kRadCap ? advance(1) : buy();
        case 2:
        case 3: {
            if (m_decks.empty()) {
                return advance(1);
            }
            const OfferedDeck& deck = m_decks[m_random() % m_decks.size()];
            // A running build or too little Rad would have the start refused, and a refusal ends
            // the visit, so both are ruled out beforehand.
            if (decks.IsProgressing() || rad < deck.buildCost) {
                return advance(10);
            }
            return operation("deck-start", deck.id, -deck.buildCost, [&] {
                return state.StartBuild(decks, deck.id, deck.duration, deck.buildCost) != nullptr;
            });
        }
        case 4: {
            // With a build running this case finishes that build; without one it buys a copy of a
            // drawn deck outright. Both charge the deck's buyCost and go through InstantFinish,
            // and only the journal's kind tells them apart.
            if (decks.IsProgressing()) {
                const Key id = decks.CurrentProgress()->Id();
                for (const OfferedDeck& deck : m_decks) {
                    if (deck.id == id) {
                        if (rad < deck.buyCost) {
                            return advance(1);
                        }
                        return operation("deck-finish", id, -deck.buyCost, [&] {
                            return state.InstantFinish(decks, id, deck.buyCost);
                        });
                    }
                }
                return advance(1);  // a build of a deck the overview does not offer (yet)
            }
            if (m_decks.empty()) {
                return advance(1);
            }
            const OfferedDeck& deck = m_decks[m_random() % m_decks.size()];
            if (rad < deck.buyCost) {
                return advance(1);
            }
            return operation("deck-copy", deck.id, -deck.buyCost,
                             [&] { return state.InstantFinish(decks, deck.id, deck.buyCost); });
        }
        case 5:
            if (!decks.IsProgressing()) {
                return advance(1);
            }
            // The change is journaled as 0. Success is judged by the client no longer progressing
            // after the cancel.
            return operation("deck-cancel", decks.CurrentProgress()->Id(), 0, [&] {
                decks.CancelCurrentProgress();
                return !decks.IsProgressing();
            });
        case 6:
        case 7: {
            if (research.IsProgressing()) {
                return endResearch();
            }
            // Takes the first research in the collection's order that the balance covers; the
            // generator has no part in this choice. The loop is left with the start itself, so it
            // never goes on over a collection the start may have changed.
            for (const auto& available : state.ResearchManager()->AvailableResearches()->Values()) {
                if (available->RadBuildCost() > rad) {
                    continue;
                }
                return operation("research-start", available->Id(), -available->RadBuildCost(),
                                 [&] {
                                     return state.StartBuild(research, available->Id(),
                                                             available->BuildDuration(),
                                                             available->RadBuildCost()) != nullptr;
                                 });
            }
            return advance(1);
        }
        case 8:
            // Together with the two cases above, a running research is ended in three draws of
            // ten.
            return research.IsProgressing() ? endResearch() : advance(1);
        default:
            // A whole number of seconds from 1 to 60: a draw of 125 leaves 5 and gives 6.
            return advance(static_cast<double>(1 + m_random() % 60));
    }
}

// Call this after the frames that follow a clock step and before the next operation. A build noted
// by advance that no longer runs is taken as completed, which holds only while nothing else, such
// as a cancel, has come between.
bool HeadquartersVisit::Ticked() {
    const auto& decks = *m_state->DeckStockManager();
    const auto& research = *m_state->ResearchProgressManager();
    bool written = true;
    if (m_deckBuilding != Key::Null() && !decks.IsProgressing()) {
        written = m_journal.Line("C deck " + std::to_string(m_deckBuilding.Hash()));
    }
    if (m_researching != Key::Null() && !research.IsProgressing()) {
        // The write stands before "&& written" so that the research line is still tried when the
        // deck line failed.
        written = m_journal.Line("C research " + std::to_string(m_researching.Hash())) && written;
    }
    // Forgetting both builds keeps a second call from journaling the same completion again.
    m_deckBuilding = m_researching = Key::Null();
    if (!written) {
        m_problem = "the journal cannot be written";
    }
    return written;
}

// The purchase must have succeeded by the time Buy returns; any other state, even one still
// pending, counts as refused.
HeadquartersVisit::Outcome HeadquartersVisit::buy() {
    return journaled("buy", "Rad500", kPurchase, [&] {
        return m_state->RadStoreIAP().Buy(iapsytem::Keys::Rad().Rad500)->State() ==
               kel::basic::Keys::CompleteableState().Succeeded;
    });
}

// Cancels the running research, or finishes it at once, buying Rad first when it is short.
HeadquartersVisit::Outcome HeadquartersVisit::endResearch() {
    auto& research = *m_state->ResearchProgressManager();
    const Key id = research.CurrentProgress()->Id();
    // Stays -1 when the running research is not among the available ones. It then has no known
    // price, and the research is cancelled below.
    std::int32_t cost = -1;
    for (const auto& available : m_state->ResearchManager()->AvailableResearches()->Values()) {
        if (available->Id() == id) {
            cost = available->RadBuyCost();
        }
    }
    // The draw comes first, so it is used up whether or not the cost is known. One draw in three
    // cancels.
    if (m_random() % 3 == 0 || cost < 0) {
        return operation("research-cancel", id, 0, [&] {
            research.CancelCurrentProgress();
            return !research.IsProgressing();
        });
    }
    // This purchase does not look at kRadCap. Each adds 500, so a cost of 1200 with a balance of
    // 100 takes three before the finish is affordable.
    if (cost > m_state->RadManager()->Rad()) {
        return buy();  // the finish may come next
    }
    return operation("research-finish", id, -cost,
                     [&] { return m_state->InstantFinish(research, id, cost); });
}

// The running builds are noted before the clock moves, because Ticked needs the state from before
// the step. The line is on disk before the clock moves too, so a kill between the two leaves the
// journal ahead by one step, never behind; when the write fails the clock stays where it is.
HeadquartersVisit::Outcome HeadquartersVisit::advance(double a_seconds) {
    const auto& decks = *m_state->DeckStockManager();
    const auto& research = *m_state->ResearchProgressManager();
    m_deckBuilding = decks.IsProgressing() ? decks.CurrentProgress()->Id() : Key::Null();
    m_researching = research.IsProgressing() ? research.CurrentProgress()->Id() : Key::Null();
    std::ostringstream seconds;
    seconds << a_seconds;
    if (!m_journal.Line("T " + seconds.str())) {
        m_problem = "the journal cannot be written";
        return Outcome::Unwritten;
    }
    m_clock.AdvanceSeconds(a_seconds);
    return Outcome::ClockMoved;
}

template <class Body>
HeadquartersVisit::Outcome HeadquartersVisit::operation(const char* a_kind, const Key& a_id,
                                                        std::int32_t a_rad, Body&& a_body) {
    // The id becomes text before the body runs, so the journal and the problem do not depend on a
    // progress the body may end.
    return journaled(a_kind, std::to_string(a_id.Hash()), a_rad, std::forward<Body>(a_body));
}

// Journals the operation, runs it and journals how it returned.
template <class Body>
HeadquartersVisit::Outcome HeadquartersVisit::journaled(const char* a_kind, const std::string& a_id,
                                                        std::int32_t a_rad, Body&& a_body) {
    // The "B" line is flushed before the body starts, so a kill during the operation leaves a "B"
    // without "E" or "R" that shows which one was cut off. If that line cannot be written, the
    // body does not run at all.
    const std::int64_t number = m_next++;
    if (!m_journal.Line("B " + std::to_string(number) + " " + a_kind + " " + a_id + " " +
                        std::to_string(a_rad))) {
        m_problem = "the journal cannot be written";
        return Outcome::Unwritten;
    }
    const bool done = a_body();
    // Refused operations are counted as well, since the body did run.
    ++m_operations;
    if (!m_journal.Line((done ? "E " : "R ") + std::to_string(number))) {
        m_problem = "the journal cannot be written";
        return Outcome::Unwritten;
    }
    if (!done) {
        m_problem = std::string(a_kind) + " " + a_id + " was refused";
        kel::debug::Logger::Error(kTag, m_problem);
        return Outcome::Refused;
    }
    return Outcome::Ran;
}

}  // namespace vandrel::autoplay
