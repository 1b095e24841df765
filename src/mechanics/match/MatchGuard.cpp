#include "mechanics/match/MatchGuard.h"

#include <set>

#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/unit/Actor.h"
#include "core/basic/Format.h"

namespace kel::match {

using game::unit::FactionPtr;
using structure::Key;

void MatchGuard::run(const std::function<void()>& a_command) {
    GuardBook& book = *m_book;
    if (book.finished) {
        return;
    }
    if (book.limit > 0 && book.commands >= book.limit) {
        book.violations.push_back(Format("the match did not end within {0} commands", book.limit));
        book.finished = true;
        return;
    }
    ++book.commands;
    a_command();
    check();
    if (!book.finished && book.over && book.over()) {
        book.finished = true;
    }
}

void MatchGuard::check() const {
    GuardBook& book = *m_book;
    std::set<const game::map::NodeSlot*> taken;
    for (const FactionPtr& side : book.sides) {
        if (side->RAD() < 0) {
            book.violations.push_back(
                Format("Rad of {0} is negative: {1}", side->Id(), side->RAD()));
        }
        for (const auto& [id, unit] : side->BuildUnits()) {
            const game::map::NodeSlot* slot = unit->CurrentSlot();
            if (slot == nullptr) {
                continue;
            }
            if (!taken.insert(slot).second || slot->Actor() != unit) {
                book.violations.push_back(Format("a slot holds two units; {0} is one of them", id));
            }
        }
    }
}

void MatchGuard::Activate() {
    const FactionPtr side = Player();
    if (side != nullptr && !m_book->finished) {
        ++m_book->activations[side->Id().FullPath()];
    }
    run([this] { Inner()->Activate(); });
}
void MatchGuard::Deactivate() {
    run([this] { Inner()->Deactivate(); });
}
void MatchGuard::ResetActions() {
    run([this] { Inner()->ResetActions(); });
}
void MatchGuard::JumpToNode(game::map::NodeSlot* a_nodeSlot) {
    run([&] { Inner()->JumpToNode(a_nodeSlot); });
}
void MatchGuard::SelectNextNode(const Key& a_direction) {
    run([&] { Inner()->SelectNextNode(a_direction); });
}
void MatchGuard::SelectNextUnit(const Key& a_direction) {
    run([&] { Inner()->SelectNextUnit(a_direction); });
}
void MatchGuard::BuildHero() {
    run([this] { Inner()->BuildHero(); });
}
void MatchGuard::BuildUnit(const Key& a_unitType) {
    run([&] { Inner()->BuildUnit(a_unitType); });
}
void MatchGuard::PerformAbility(const game::capability::AbilityPtr& a_ability) {
    run([&] { Inner()->PerformAbility(a_ability); });
}
void MatchGuard::GenerateRad(std::int32_t a_rad) {
    run([&] { Inner()->GenerateRad(a_rad); });
}
void MatchGuard::Attack(const game::crafting::WeaponPtr& a_weapon,
                        const game::unit::ActorPtr& a_targetActor) {
    run([&] { Inner()->Attack(a_weapon, a_targetActor); });
}
void MatchGuard::Move(const game::map::Path& a_path) {
    run([&] { Inner()->Move(a_path); });
}
void MatchGuard::MoveAll() {
    run([this] { Inner()->MoveAll(); });
}
void MatchGuard::LevelUpUnit() {
    run([this] { Inner()->LevelUpUnit(); });
}
void MatchGuard::SkipAction() {
    run([this] { Inner()->SkipAction(); });
}

}  // namespace kel::match
