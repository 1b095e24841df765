/*
 * Each command here takes the same path: begin notes the player and the selected unit, the method
 * adds the costs or targets that only exist before the command runs, and run brackets the call to
 * the inner system with two readings of the match state. The book is shared, so commands that one
 * referee starts while another's is under way land in the same list with their depth. The inner
 * system's "Completed" comes back through onInnerCompleted, which compares it with the activations
 * counted in Activate. The book's state reader has to be set before the first command.
 */
#include "mechanics/support/Referee.h"

#include <utility>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/unit/Actor.h"

namespace matchtest {

using kel::match::PlaceOf;

Referee::Referee(kel::game::input::IInputSystemPtr a_inner, std::shared_ptr<RefereeBook> a_book)
    : ForwardingInputSystem(std::move(a_inner)), m_book(std::move(a_book)) {}

void Referee::onInnerCompleted() {
    const kel::game::unit::FactionPtr side = Inner()->Player();
    const std::string player = side != nullptr ? side->Id().FullPath() : "";
    // The count is kept in a local because the emission below may run the player's next
    // activation, which sets the stored count back to 0.
    const int count = ++m_book->completed[player];
    const auto activations = [this] {
        int sum = 0;
        for (const auto& [id, times] : m_book->activations) {
            sum += times;
        }
        return sum;
    };
    // The sum over all players tells whether a new turn began inside the emission: if it has
    // grown, an active player proves nothing, so the check below applies only when it is
    // unchanged.
    const int before = activations();
    emitCompleted();
    if (count > 1) {
        m_book->turnFaults.push_back(player + " completed its turn " + std::to_string(count) +
                                     " times");
    }
    // Against the computer, the other side's whole turn runs inside the emission and the player
    // may be active again, in its next turn.
    if (activations() == before && m_book->state && m_book->state().active == player) {
        m_book->turnFaults.push_back(player + " is still active after \"Completed\"");
    }
}

CommandRecord Referee::begin(Command a_command) const {
    CommandRecord record;
    record.command = a_command;
    const kel::game::unit::FactionPtr side = Inner()->Player();
    record.player = side != nullptr ? side->Id().FullPath() : "";
    const kel::game::unit::ActorPtr selected = Inner()->CurrentActor();
    record.selected = selected != nullptr ? selected->Id().FullPath() : "";
    return record;
}

void Referee::run(CommandRecord a_record, const std::function<void()>& a_command) {
    RefereeBook& book = *m_book;
    if (book.finished) {
        return;
    }
    // A limit of 0 means no limit. With a limit of 3, the fourth command finds three records, is
    // refused and closes the book for all referees sharing it.
    if (book.limit > 0 && book.records.size() >= book.limit) {
        book.limitBreached = true;
        book.finished = true;
        return;
    }
    a_record.depth = book.depth;
    a_record.before = book.state();
    // Only the innermost command under way is marked. Its own parent was already marked when that
    // one began.
    if (!book.open.empty()) {
        book.records[book.open.back()].hasNested = true;
    }
    // The record is found again by index after the command, since nested commands append to the
    // vector and may reallocate it, which would leave a reference dangling.
    const std::size_t index = book.records.size();
    book.records.push_back(std::move(a_record));
    ++book.commands;
    book.open.push_back(index);
    ++book.depth;
    a_command();
    --book.depth;
    book.open.pop_back();
    book.records[index].after = book.state();
    if (book.over && book.over()) {
        book.finished = true;
    }
}

void Referee::Activate() {
    CommandRecord record = begin(Command::Activate);
    // Both counters change before the command runs, so a "Completed" emitted during the activation
    // counts for the new turn. Once the match is over they stay as they are.
    if (!m_book->finished) {
        ++m_book->activations[record.player];
        m_book->completed[record.player] = 0;
    }
    run(std::move(record), [this] { Inner()->Activate(); });
}
void Referee::Deactivate() {
    run(begin(Command::Deactivate), [this] { Inner()->Deactivate(); });
}
void Referee::ResetActions() {
    run(begin(Command::ResetActions), [this] { Inner()->ResetActions(); });
}
void Referee::JumpToNode(kel::game::map::NodeSlot* a_nodeSlot) {
    run(begin(Command::JumpToNode), [this, a_nodeSlot] { Inner()->JumpToNode(a_nodeSlot); });
}
void Referee::SelectNextNode(const kel::structure::Key& a_direction) {
    run(begin(Command::SelectNextNode), [&] { Inner()->SelectNextNode(a_direction); });
}
void Referee::SelectNextUnit(const kel::structure::Key& a_direction) {
    run(begin(Command::SelectNextUnit), [&] { Inner()->SelectNextUnit(a_direction); });
}
void Referee::BuildHero() {
    run(begin(Command::BuildHero), [this] { Inner()->BuildHero(); });
}
void Referee::BuildUnit(const kel::structure::Key& a_unitType) {
    CommandRecord record = begin(Command::BuildUnit);
    if (const kel::game::unit::FactionPtr side = Inner()->Player()) {
        // The price is read before the build and kept in the record, where the oracle takes it as
        // the Rad the side must lose.
        record.amount = side->UnitCost(a_unitType);
    }
    run(std::move(record), [&] { Inner()->BuildUnit(a_unitType); });
}
void Referee::PerformAbility(const kel::game::capability::AbilityPtr& a_ability) {
    CommandRecord record = begin(Command::PerformAbility);
    if (a_ability != nullptr) {
        record.amount = a_ability->RadCost();
        record.actionCost = a_ability->ActionCost();
    }
    run(std::move(record), [&] { Inner()->PerformAbility(a_ability); });
}
void Referee::GenerateRad(std::int32_t a_rad) {
    CommandRecord record = begin(Command::GenerateRad);
    record.amount = a_rad;
    run(std::move(record), [&] { Inner()->GenerateRad(a_rad); });
}
void Referee::Attack(const kel::game::crafting::WeaponPtr& a_weapon,
                     const kel::game::unit::ActorPtr& a_targetActor) {
    CommandRecord record = begin(Command::Attack);
    record.target = a_targetActor != nullptr ? a_targetActor->Id().FullPath() : "";
    // Without a weapon the range is -1, so no distance passes the oracle's range check.
    record.range = a_weapon != nullptr ? a_weapon->Range() : -1;
    run(std::move(record), [&] { Inner()->Attack(a_weapon, a_targetActor); });
}
void Referee::Move(const kel::game::map::Path& a_path) {
    CommandRecord record = begin(Command::Move);
    for (const auto& slot : a_path.NodeSlots()) {
        // One place is recorded per slot even without a level, so the path keeps its length, from
        // which the oracle derives the points to spend.
        record.path.push_back(m_book->level != nullptr ? PlaceOf(*m_book->level, slot.Get())
                                                       : kel::match::Place{});
    }
    run(std::move(record), [&] { Inner()->Move(a_path); });
}
void Referee::MoveAll() {
    run(begin(Command::MoveAll), [this] { Inner()->MoveAll(); });
}
void Referee::LevelUpUnit() {
    CommandRecord record = begin(Command::LevelUpUnit);
    if (const kel::game::unit::ActorPtr unit = Inner()->CurrentActor()) {
        // The price is that of the level to be reached: a unit at level 1 is charged its level 2
        // value. It must be read now, because the command changes the level.
        record.amount =
            unit->StatValueInLevel(kel::game::crafting::Keys::Stat().RadCost, unit->Level() + 1);
    }
    run(std::move(record), [this] { Inner()->LevelUpUnit(); });
}
void Referee::SkipAction() {
    run(begin(Command::SkipAction), [this] { Inner()->SkipAction(); });
}

}  // namespace matchtest
