/*
 * Plays a computer-controlled turn by giving commands to another input system. The hero acts
 * first: it defends when an enemy is near, then builds units and turns spare action points into
 * Rad; after that each built unit attacks or moves forward. Commands can be refused or cost units
 * their lives, so the loops measure progress by the acting unit's action points and check again
 * that units are still in battle. Moves start from the controlled system's current slot, so a
 * unit's slot is selected with JumpToNode before it acts.
 */
#include "mechanics/input/AIInputSystemController.h"

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/StatHelper.h"
#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/map/MapHelper.h"
#include "battlefield/game/map/Path.h"
#include "battlefield/game/unit/Faction.h"

namespace kel::game::input {

using map::MapHelper;
using map::Node;

namespace {

// A unit still in the battle: its side drops it from the built units when it dies (and a
// pooled unit is reset, so its armour says nothing).
bool inBattle(const unit::ActorPtr& a_actor) {
    if (a_actor == nullptr || a_actor->IsDead() || a_actor->CurrentSlot() == nullptr) {
        return false;
    }
    const unit::FactionPtr side = a_actor->Faction();
    return side != nullptr && side->OwnsUnit(a_actor.get());
}

// The built units in build order, taken before a loop that may change them.
std::vector<unit::ActorPtr> builtUnits(const unit::Faction& a_side) {
    // The copied pointers also keep units alive that die and leave the side during the loop.
    std::vector<unit::ActorPtr> units;
    for (const auto& entry : a_side.BuildUnits().Entries()) {
        units.push_back(entry.second);
    }
    return units;
}

}  // namespace

AIInputSystemController::AIInputSystemController(IInputSystemPtr a_controlled,
                                                 RoundSystemPtr a_roundSystem, map::Level* a_level)
    : m_controlled(std::move(a_controlled)),
      m_roundSystem(std::move(a_roundSystem)),
      m_level(a_level) {}

unit::ActorPtr AIInputSystemController::hero() const {
    const unit::FactionPtr side = m_controlled->Player();
    return side != nullptr ? side->Hero() : nullptr;
}

structure::Key AIInputSystemController::forwardDirection() const {
    const unit::FactionPtr side = m_controlled->Player();
    return side != nullptr && side->Configuration() != nullptr
               ? side->Configuration()->ForwardDirection()
               : structure::Key::Null();
}

void AIInputSystemController::PerformTurn() {
    // The mode is decided anew each turn, and Defend is set only when an enemy is in range.
    m_mode = Mode::Attack;
    // The hero's steps need the hero on the map: a dead hero has no node.
    const unit::ActorPtr leader = hero();
    if (inBattle(leader)) {
        const std::int32_t distance =
            MapHelper::ClosestEnemyDistance(leader->CurrentNode(), m_controlled->Player().get());
        // A distance below 1 does not count as a near enemy.
        if (distance >= 1 && distance <= m_defendRange) {
            m_mode = Mode::Defend;
            defend(*leader);
        }
        // Defending may have cost the hero its life, and fill needs its slot and node.
        if (inBattle(leader)) {
            fill(*leader);
        }
    }
    advance();
    // The turn is ended only while the controlled system is still the active input; without a
    // round system it is left active.
    if (m_roundSystem != nullptr && m_roundSystem->ActivePlayerInput() == m_controlled) {
        m_controlled->Deactivate();
    }
}

bool AIInputSystemController::spend(const unit::Actor& a_unit,
                                    const std::function<void()>& a_command) {
    // Success is judged by the points, not by the command's answer. If a command leaves 2 points
    // at 2, an action is skipped; a drop to 1 then counts as spent. False means that even skipping
    // changed nothing, and callers must leave their loop or it would never end.
    const std::int32_t before = a_unit.CurrentAction();
    a_command();
    if (a_unit.CurrentAction() < before) {
        return true;
    }
    m_controlled->SkipAction();
    return a_unit.CurrentAction() < before;
}

void AIInputSystemController::moveOneNode(const structure::Key& a_direction) {
    map::NodeSlot* start = m_controlled->CurrentNodeSlot();
    Node* current = m_controlled->CurrentNode();
    Node* target = current != nullptr ? current->NodeInDirection(a_direction) : nullptr;
    // Without a start slot, a neighbouring node or a free place there, nothing happens and no
    // point is used; callers have to deal with that.
    if (start == nullptr || target == nullptr || !target->OneFree()) {
        return;
    }
    const std::optional<map::Path> path = map::Path::Make(start, target);
    if (!path) {
        return;
    }
    m_controlled->Move(*path);
    // The selection follows the move, so that the next step starts from the new node.
    m_controlled->JumpToNode(path->Target());
}

void AIInputSystemController::defend(unit::Actor& a_hero) {
    m_controlled->JumpToNode(a_hero.CurrentSlot());
    // A hero below the armour limit only tries to get away; it does not attack in this phase.
    if (a_hero.Armor() < m_heroEscapeArmorLimit) {
        escape(a_hero);
        return;
    }
    // The largest float stands for no candidate yet. Enemy, weapon and ratio are carried from one
    // search to the next, so they are also reset together.
    float ratio = std::numeric_limits<float>::max();
    unit::ActorPtr enemy;
    crafting::WeaponPtr weapon;
    while (a_hero.CurrentAction() > 0) {
        // A kept enemy that died is no target: search anew.
        if (enemy != nullptr && !inBattle(enemy)) {
            ratio = std::numeric_limits<float>::max();
            enemy = nullptr;
            weapon = nullptr;
        }
        if (!MapHelper::SearchOptimalEnemy(a_hero, enemy, weapon, ratio)) {
            break;
        }
        if (!spend(a_hero, [&] { m_controlled->Attack(weapon, enemy); })) {
            break;
        }
    }
}

void AIInputSystemController::escape(unit::Actor& a_hero) {
    const unit::Faction* side = m_controlled->Player().get();
    const std::int32_t range = m_defendRange;
    structure::Key direction;
    std::int32_t steps = 0;
    const bool found = MapHelper::SelectLeftOrRightDirection(
        a_hero.CurrentNode(), [](Node* a_node) { return a_node->OneFree(); },
        [side, range](Node* a_node) {
            // This is the opposite of the upper limit in PerformTurn: with a range of 3, a node 4
            // away from the closest enemy will do, one 3 away will not.
            return MapHelper::ClosestEnemyDistance(a_node, side) > range;
        },
        direction, steps);
    if (!found) {
        return;
    }
    // The steps found, whether or not each move is accepted.
    for (; steps > 0 && a_hero.CurrentAction() > 0; --steps) {
        moveOneNode(direction);
    }
}

void AIInputSystemController::fill(unit::Actor& a_hero) {
    m_controlled->JumpToNode(a_hero.CurrentSlot());
    // Every stop of the build loop goes on to turn the hero's left-over points into Rad.
    while (a_hero.CurrentAction() > 0) {
        // The points at the start of the pass are compared at its end to see whether walking or
        // building used any.
        const std::int32_t before = a_hero.CurrentAction();
        if (!(unitMapDensity() < m_minimalUnitMapDensity)) {
            break;
        }
        // Make room: step aside towards a node with two free slots (one for the hero, one for
        // the unit).
        if (!a_hero.CurrentNode()->OneFree()) {
            structure::Key direction;
            std::int32_t steps = 0;
            if (!MapHelper::SelectLeftOrRightDirection(
                    a_hero.CurrentNode(), [](Node* a_node) { return a_node->FreeCount() >= 1; },
                    [](Node* a_node) { return a_node->FreeCount() >= 2; }, direction, steps)) {
                // With no room to be reached, building ends, but the points left still go into Rad
                // below.
                break;
            }
            for (; steps > 0 && a_hero.CurrentAction() > 0; --steps) {
                moveOneNode(direction);
            }
            if (a_hero.CurrentAction() <= 0) {
                break;
            }
        }
        // Checked again because the walk may have been refused or cut short, leaving the hero on a
        // full node.
        if (a_hero.CurrentNode()->OneFree()) {
            const configuration::UnitConfigurationPtr chosen = chooseUnit();
            if (chosen == nullptr) {
                break;
            }
            m_controlled->BuildUnit(chosen->ConfigId());
        }
        // A pass that used no points skips one action; if that changes nothing either, the loop
        // ends instead of repeating forever.
        if (a_hero.CurrentAction() >= before) {
            m_controlled->SkipAction();
            if (a_hero.CurrentAction() >= before) {
                break;
            }
        }
    }
    const auto radGain = crafting::StatHelper::IntProperty(a_hero, crafting::Keys::Stat().RadGain);
    // Without the stat the gain is 0, but the remaining points are still spent.
    const std::int32_t rad = radGain != nullptr ? radGain->Value() : 0;
    while (a_hero.CurrentAction() > 0) {
        if (!spend(a_hero, [&] { m_controlled->GenerateRad(rad); })) {
            break;
        }
    }
}

void AIInputSystemController::advance() {
    const unit::FactionPtr side = m_controlled->Player();
    if (side == nullptr) {
        return;
    }
    const structure::Key forward = forwardDirection();
    for (const unit::ActorPtr& unit : builtUnits(*side)) {
        // An earlier unit's actions may have removed this one since the list was copied.
        if (!inBattle(unit)) {
            continue;
        }
        m_controlled->JumpToNode(unit->CurrentSlot());
        while (unit->CurrentAction() > 0 && inBattle(unit)) {
            // Unlike in defend, each action searches from scratch and keeps no earlier enemy.
            float ratio = std::numeric_limits<float>::max();
            unit::ActorPtr enemy;
            crafting::WeaponPtr weapon;
            // True means that a target was found; the attack itself follows inside the command.
            const bool attacked = MapHelper::SearchOptimalEnemy(*unit, enemy, weapon, ratio);
            const bool spent = spend(*unit, [&] {
                if (attacked) {
                    m_controlled->Attack(weapon, enemy);
                    return;
                }
                Node* current = m_controlled->CurrentNode();
                Node* ahead = current != nullptr ? current->NodeInDirection(forward) : nullptr;
                // At the end of the lane the unit uses up its point by skipping, which spend
                // counts as progress.
                if (ahead == nullptr) {
                    m_controlled->SkipAction();
                    return;
                }
                if (!ahead->Free()) {
                    const map::NodeSlot* first = ahead->FirstOccupied();
                    const unit::ActorPtr occupant = first != nullptr ? first->Actor() : nullptr;
                    const unit::FactionPtr owner =
                        occupant != nullptr ? occupant->Faction() : nullptr;
                    // A partly occupied node is entered only if it has a free place and its first
                    // occupant is not an enemy; an occupant without a faction does not block.
                    if (!ahead->OneFree() || (owner != nullptr && side->IsEnemyOf(owner.get()))) {
                        m_controlled->SkipAction();
                        return;
                    }
                }
                // If the step cannot be made, no point is used and spend skips the action instead.
                moveOneNode(forward);
            });
            if (!spent) {
                break;
            }
        }
    }
}

float AIInputSystemController::unitMapDensity() const {
    const unit::FactionPtr side = m_controlled->Player();
    map::Level* level = m_level.Get();
    const std::vector<map::Lane*> lanes =
        level != nullptr ? level->Lanes() : std::vector<map::Lane*>{};
    // The first lane's length is taken for every lane.
    const std::size_t nodes =
        lanes.empty() || lanes.front() == nullptr ? 0 : lanes.front()->Nodes().size();
    if (side == nullptr || nodes * lanes.size() == 0) {
        // The largest value is never below the minimal density, so fill builds nothing.
        return std::numeric_limits<float>::max();  // no map to fill
    }
    std::int64_t cost = 0;
    for (const auto& entry : side->BuildUnits().Entries()) {
        cost += entry.second->RadCost();
    }
    // Units costing 3, 4 and 5 on two lanes of six nodes give 12 / 12 = 1.0. The measure is cost
    // per node, so one expensive unit weighs as much as several cheap ones.
    return static_cast<float>(cost) / static_cast<float>(nodes * lanes.size());
}

configuration::UnitConfigurationPtr AIInputSystemController::chooseUnit() const {
    const unit::FactionPtr side = m_controlled->Player();
    if (side == nullptr || side->Configuration() == nullptr) {
        return nullptr;
    }
    const structure::Key& heroType = side->Configuration()->HeroUnitType();
    configuration::UnitConfigurationPtr chosen;
    std::int32_t chosenCost = 0;
    for (const configuration::UnitConfigurationPtr& config :
         side->Configuration()->UnitConfigurations()) {
        if (config == nullptr || config->UnitTypeId() == heroType) {
            continue;
        }
        const unit::ActorPtr unitTemplate = side->UnitTemplate(config->ConfigId());
        if (unitTemplate == nullptr) {
            continue;
        }
        const std::int32_t cost = unitTemplate->RadCost();
        // The cost has to be strictly below the side's RAD: with 5 RAD, a unit costing 5 is passed
        // over.
        if (!(cost < side->RAD())) {
            continue;
        }
        // The most expensive affordable unit wins, and the later one on a tie: with 5 RAD and
        // costs 2, 4, 4 and 6, the second 4 is chosen.
        if (chosen == nullptr || !(chosenCost > cost)) {
            chosen = config;
            chosenCost = cost;
        }
    }
    return chosen;
}

}  // namespace kel::game::input
