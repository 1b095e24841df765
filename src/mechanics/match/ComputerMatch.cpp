#include "mechanics/match/ComputerMatch.h"

#include <algorithm>
#include <random>
#include <utility>

#include "battlefield/game/map/NodeSlot.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Keys.h"
#include "core/basic/Format.h"
#include "core/basic/KObject.h"
#include "mechanics/input/AIInputSystemController.h"
#include "mechanics/input/AITurnQueue.h"
#include "mechanics/input/ActionInputSystemFactory.h"
#include "mechanics/input/RoundSystem.h"
#include "mechanics/match/MatchState.h"

namespace kel::match {

using game::unit::FactionPtr;
using structure::Key;

namespace {

// The turn time of the round system; no timer runs for computer players.
constexpr float kRoundTime = 30.0F;

}  // namespace

template <class Command>
void MatchGuard::run(const Command& a_command) {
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
    std::vector<const game::map::NodeSlot*>& seen = book.seenSlots;
    seen.clear();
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
            const bool seenBefore = std::find(seen.begin(), seen.end(), slot) != seen.end();
            if (!seenBefore) {
                seen.push_back(slot);
            }
            if (seenBefore || slot->Actor() != unit) {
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

std::vector<SideSetup> SeededSides(std::uint32_t a_seed) {
    std::mt19937 random(a_seed);
    std::vector<SideSetup> sides(2);
    for (SideSetup& side : sides) {
        side.designs = {"Gunner", "Guard", "Brute"};
        std::shuffle(side.designs.begin(), side.designs.end(), random);
        side.designs.resize(1 + random() % 3);
        side.startRad = static_cast<std::int32_t>(6 + random() % 30);
    }
    return sides;
}

ComputerMatchResult PlayComputerMatch(MatchScene& a_scene, const ComputerMatchSetup& a_setup) {
    const Key& aiType = game::unit::Keys::Player().AIPlayerType;
    game::map::Level& level = a_scene.Map().Level();
    auto book = std::make_shared<GuardBook>();
    book->level = &level;
    book->limit = a_setup.commandLimit;
    const std::vector<SideSetup> setups = SeededSides(a_setup.seed);
    std::vector<game::input::IInputSystemPtr> players;
    for (int player = 0; player < 2; ++player) {
        const SideSetup& setup = setups[static_cast<std::size_t>(player)];
        auto input = game::input::ActionInputSystemFactory::Create(
            a_scene.SideConfiguration(player, aiType, setup.designs), &level, a_scene.Loader(),
            setup.startRad);
        book->sides.push_back(input->Player());
        players.push_back(basic::KObject::Make<MatchGuard>(std::move(input), book));
    }
    const auto round = basic::KObject::Make<game::input::RoundSystem>(players, kRoundTime);
    const auto queue = basic::KObject::Make<game::input::AITurnQueue>(round);
    for (const auto& player : players) {
        (void)queue->Add(
            basic::KObject::Make<game::input::AIInputSystemController>(player, round, &level));
    }
    for (const auto& player : players) {
        player->BuildHero();
    }
    std::vector<std::shared_ptr<game::unit::Actor>> heroes;
    for (const FactionPtr& side : book->sides) {
        heroes.push_back(side->Hero());
    }
    const auto heroAlive = [&](std::size_t a_side) {
        return heroes[a_side] != nullptr && book->sides[a_side]->OwnsUnit(heroes[a_side].get());
    };
    ComputerMatchResult result;
    const std::string first = book->sides[0]->Id().FullPath();
    book->over = [&] {
        result.rounds = book->activations[first];
        return !heroAlive(0) || !heroAlive(1) || result.rounds > a_setup.roundCap;
    };
    queue->Start();

    const FactionPtr active = round->ActivePlayer();
    result.hash =
        Capture(level, book->sides, active != nullptr ? active->Id().FullPath() : "").Hash();
    result.commands = book->commands;
    result.violations = book->violations;
    if (heroAlive(0) != heroAlive(1)) {
        result.winner = book->sides[heroAlive(0) ? 0 : 1]->Id().FullPath();
    }
    a_scene.ReturnUnits(book->sides);
    return result;
}

}  // namespace kel::match
