/*
 * Judges recorded commands by comparing states instead of calling the game's own rules. Check
 * first tests the state after the command, then lets Judge build the state expected had the
 * command been refused; if that matches, nothing more is asked. Otherwise the command counts as
 * accepted, and both its preconditions and its full effect must hold. Damage may land later than
 * the attack that caused it, so the oracle carries the pending hits from one Check to the next,
 * which makes its verdicts depend on the order in which records are given.
 */
#include "mechanics/support/RulesOracle.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace matchtest {

using kel::match::FactionState;
using kel::match::UnitState;

const char* CommandName(Command a_command) {
    // The enum value is the index into this table, so a command added or moved in the enum needs
    // the same change here.
    static const char* const names[] = {
        "Activate",       "Deactivate", "ResetActions", "JumpToNode",     "SelectNextNode",
        "SelectNextUnit", "BuildHero",  "BuildUnit",    "PerformAbility", "GenerateRad",
        "Attack",         "Move",       "MoveAll",      "LevelUpUnit",    "SkipAction"};
    return names[static_cast<int>(a_command)];
}

// Slots play no part: two slots of one node are not neighbours, as their node difference is 0.
// Between lanes only a listed connection counts, read in both directions, so {0, 2, 1, 2} joins
// node 2 of lane 0 with node 2 of lane 1 either way round.
bool OracleMap::Neighbours(const Place& a_a, const Place& a_b) const {
    if (a_a.lane == a_b.lane) {
        return std::abs(a_a.node - a_b.node) == 1 && a_a.node >= 0 && a_b.node >= 0 &&
               a_a.node < nodes && a_b.node < nodes;
    }
    return std::any_of(connections.begin(), connections.end(), [&](const auto& a_c) {
        return (a_c[0] == a_a.lane && a_c[1] == a_a.node && a_c[2] == a_b.lane &&
                a_c[3] == a_b.node) ||
               (a_c[2] == a_a.lane && a_c[3] == a_a.node && a_c[0] == a_b.lane &&
                a_c[1] == a_b.node);
    });
}

// Within a lane this is the difference of the node numbers. Between lanes it is the difference of
// the lanes, given only for equal node numbers: lane 0 node 3 to lane 2 node 3 is 2, while lane 0
// node 2 to lane 1 node 3 is -1. Callers must treat -1 as unreachable and not as a small distance.
int OracleMap::ConnectedDistance(const Place& a_a, const Place& a_b) {
    if (a_a.IsNone() || a_b.IsNone()) {
        return -1;
    }
    if (a_a.lane == a_b.lane) {
        return std::abs(a_a.node - a_b.node);
    }
    return a_a.node == a_b.node ? std::abs(a_a.lane - a_b.lane) : -1;
}

namespace {

// These commands are reported when they take effect while their player is not the active one. Turn
// changes, selection and building the hero are exempt from that check.
bool IsCosted(Command a_command) {
    switch (a_command) {
        case Command::BuildUnit:
        case Command::PerformAbility:
        case Command::GenerateRad:
        case Command::Attack:
        case Command::Move:
        case Command::MoveAll:
        case Command::LevelUpUnit:
        case Command::SkipAction:
            return true;
        default:
            return false;
    }
}

// What an accepted (or, with nothing expected, a refused) command may leave behind.
struct Expectation {
    std::map<std::string, UnitState> units;   // every unit expected to stay, as expected
    std::map<std::string, std::int32_t> rad;  // every side's expected Rad
    std::set<std::string> incomeSides;        // may have gained any Rad on top
    std::set<std::string> mayBeHit;           // armour may drop, or the unit may be gone
    std::set<std::string> mayMoveOneNode;     // may stand on a neighbouring node's slot
    std::set<std::string> anyArmour;          // armour may change either way (abilities)
    int newUnits = 0;                         // units of the player expected to appear
    bool newUnitIsHero = false;
};

// Works on a single record. It keeps references only, so the map, the record and the pending hits
// must outlive it.
class Judge {
public:
    Judge(const OracleMap& a_map, const CommandRecord& a_record,
          const std::map<std::string, std::string>& a_pending)
        : m_map(a_map), m_record(a_record), m_pending(a_pending) {}

    // The baseline: nothing of the command, only what may change in any command.
    [[nodiscard]] Expectation Baseline() const {
        Expectation e;
        for (const UnitState& unit : m_record.before.units) {
            e.units.emplace(unit.id, unit);
        }
        for (const FactionState& side : m_record.before.factions) {
            e.rad.emplace(side.id, side.rad);
        }
        // A hit from an earlier attack may land during any later command, even one of the other
        // side, so its target is tolerated here whatever the command is.
        for (const auto& [target, attacker] : m_pending) {
            e.mayBeHit.insert(target);
        }
        // When the turn passes to another side within the command, that side's units are expected
        // at full points and its Rad may have grown by an unknown income. An empty active side
        // starts no turn.
        if (m_record.after.active != m_record.before.active && !m_record.after.active.empty()) {
            e.incomeSides.insert(m_record.after.active);
            for (auto& [id, unit] : e.units) {
                if (unit.owner == m_record.after.active) {
                    unit.points = unit.maxPoints;
                }
            }
        }
        return e;
    }

    // The differences between the expectation and the state after; empty when it matches.
    [[nodiscard]] std::vector<std::string> Compare(Expectation a_e) const {
        std::vector<std::string> out;
        const MatchState& after = m_record.after;
        // Units hit by pending damage: their loss, and the bounty of a kill.
        for (const std::string& id : a_e.mayBeHit) {
            const auto expected = a_e.units.find(id);
            if (expected == a_e.units.end()) {
                continue;
            }
            const UnitState* now = after.Unit(id);
            if (now == nullptr) {
                const auto attacker = m_pending.find(id);
                // The bounty goes to whoever made the pending attack, which need not be the player
                // of this command. With no pending entry, the kill belongs to the present command.
                // A killer at 5 Rad whose victim costs 3 is then expected at 8.
                const std::string killer =
                    attacker != m_pending.end() ? attacker->second : m_record.player;
                if (a_e.rad.contains(killer)) {
                    a_e.rad[killer] += expected->second.radCost;
                }
                // Once removed from the expectation, the killed unit is not reported as gone by
                // the next loop.
                a_e.units.erase(expected);
            } else if (now->armour < expected->second.armour) {
                // Only a loss is adopted, whatever its size. Armour that rose still shows up as a
                // difference unless anyArmour allows it.
                expected->second.armour = now->armour;
            }
        }
        for (const auto& [id, unit] : a_e.units) {
            const UnitState* now = after.Unit(id);
            if (now == nullptr) {
                out.push_back("unit " + id + " is gone");
                continue;
            }
            UnitState want = unit;
            if (a_e.anyArmour.contains(id)) {
                want.armour = now->armour;
            }
            // The move is permitted, not demanded: a unit that stayed passes too, and one that
            // went further than a neighbouring node is reported.
            if (a_e.mayMoveOneNode.contains(id) && now->place != unit.place &&
                m_map.Neighbours(now->place, unit.place)) {
                want.place = now->place;
            }
            if (!(want == *now)) {
                out.push_back(
                    "unit " + id + " changed unexpectedly: armour " + std::to_string(now->armour) +
                    " for " + std::to_string(want.armour) + ", points " +
                    std::to_string(now->points) + " for " + std::to_string(want.points) +
                    ", node " + std::to_string(now->place.lane) + "/" +
                    std::to_string(now->place.node) + " for " + std::to_string(want.place.lane) +
                    "/" + std::to_string(want.place.node));
            }
        }
        int appeared = 0;
        for (const UnitState& unit : after.units) {
            // A unit is new when its id is missing from the state before. Each gets at most one
            // message from the chain below, and the total is checked separately, so a unit
            // appearing without any build is still caught by the count.
            if (m_record.before.Unit(unit.id) != nullptr) {
                continue;
            }
            ++appeared;
            if (unit.owner != m_record.player || unit.hero != a_e.newUnitIsHero) {
                out.push_back("unit " + unit.id + " appeared");
            } else if (!a_e.newUnitIsHero && unit.points != 0) {
                out.push_back("new unit " + unit.id + " has points");
            } else if (!a_e.newUnitIsHero && !onHeroNode(unit.place)) {
                // A newly built hero is exempt from this check and the one on points, since there
                // may be no earlier hero to stand beside.
                out.push_back("new unit " + unit.id + " is not on the hero's node");
            }
        }
        if (appeared != a_e.newUnits) {
            out.push_back(std::to_string(appeared) + " units appeared, " +
                          std::to_string(a_e.newUnits) + " expected");
        }
        for (const FactionState& side : after.factions) {
            const auto want = a_e.rad.find(side.id);
            if (want == a_e.rad.end()) {
                continue;
            }
            const bool income = a_e.incomeSides.contains(side.id);
            // Income turns the exact amount into a lower bound: with 5 expected, 7 passes and 4
            // fails for a side whose turn began, while any other side must have exactly 5.
            if (income ? side.rad < want->second : side.rad != want->second) {
                out.push_back("side " + side.id + " has Rad " + std::to_string(side.rad) +
                              ", expected " + std::to_string(want->second));
            }
        }
        return out;
    }

    // The command's preconditions and effect on top of the baseline; a failed precondition is
    // a violation of an accepted command.
    [[nodiscard]] Expectation Accepted(std::vector<std::string>& a_out) const {
        Expectation e = Baseline();
        const MatchState& before = m_record.before;
        const UnitState* selected = before.Unit(m_record.selected);
        // Preconditions are tested against the state before, but the cost is taken from the
        // expectation even after a failed test. So the comparison that follows still measures the
        // full effect, and one illegal command may yield several messages.
        const auto spend = [&](std::int32_t a_points) {
            if (selected == nullptr) {
                a_out.push_back("accepted without a selected unit");
                return;
            }
            if (selected->owner != m_record.player) {
                a_out.push_back("accepted for a unit of another side");
            }
            if (selected->points < a_points) {
                a_out.push_back("accepted with too few points");
            }
            e.units[selected->id].points -= a_points;
        };
        const auto pay = [&](std::int32_t a_rad) {
            const FactionState* side = before.Faction(m_record.player);
            if (side == nullptr || side->rad < a_rad) {
                a_out.push_back("accepted without the Rad");
            }
            e.rad[m_record.player] -= a_rad;
        };
        switch (m_record.command) {
            // All the player's units refill here even if the active side did not change, a case
            // the baseline leaves alone.
            case Command::Activate:
                for (auto& [id, unit] : e.units) {
                    if (unit.owner == m_record.player) {
                        unit.points = unit.maxPoints;
                    }
                }
                break;
            case Command::BuildHero:
                // The hero is built like any unit: its side pays its Rad cost.
                for (const UnitState& unit : m_record.after.units) {
                    // The cost has to come from the state after, as the hero is not in the state
                    // before. If no hero appeared, nothing is paid and the count of new units
                    // reports it.
                    if (unit.hero && unit.owner == m_record.player &&
                        before.Unit(unit.id) == nullptr) {
                        pay(unit.radCost);
                    }
                }
                e.newUnits = 1;
                e.newUnitIsHero = true;
                break;
            case Command::BuildUnit: {
                if (!heroNodeHasFreeSlot()) {
                    a_out.push_back("built without a free slot on the hero's node");
                }
                // The side pays the price the referee noted beforehand, and the selected unit
                // gives one point for the work.
                pay(m_record.amount);
                spend(1);
                e.newUnits = 1;
                break;
            }
            case Command::GenerateRad:
                spend(1);
                // One point is traded for the recorded amount: with an amount of 2, a side at 3
                // Rad must end at 5.
                e.rad[m_record.player] += m_record.amount;
                break;
            case Command::SkipAction:
                spend(1);
                break;
            case Command::Attack: {
                const UnitState* target = before.Unit(m_record.target);
                if (target == nullptr || target->owner == m_record.player) {
                    a_out.push_back("attack on " + m_record.target + ", no living enemy");
                } else if (selected != nullptr) {
                    // A target at distance 1 is within a range of 1; one four nodes along the lane
                    // is not. The -1 for unconnected places needs its own test, as it would pass
                    // the comparison with the range.
                    const int d = OracleMap::ConnectedDistance(selected->place, target->place);
                    if (d < 0 || d > m_record.range) {
                        a_out.push_back("attack out of range");
                    }
                }
                spend(1);
                // The hit is allowed but not required in this record, because the damage may land
                // during a later command. Check then notes it as pending.
                e.mayBeHit.insert(m_record.target);
                break;
            }
            case Command::Move: {
                const auto& path = m_record.path;
                // The path includes the starting slot, so a real move has at least two places and
                // the first must be the unit's own slot, not merely its node.
                if (path.size() < 2 || selected == nullptr || path.front() != selected->place) {
                    a_out.push_back("move along a path not from the selected unit");
                } else {
                    for (std::size_t i = 1; i < path.size(); ++i) {
                        if (!m_map.Neighbours(path[i - 1], path[i])) {
                            a_out.push_back("move between nodes that are no neighbours");
                        }
                    }
                    // Only the last slot has to be free; units standing along the way do not block
                    // the path.
                    for (const auto& slot : before.slots) {
                        if (slot.place == path.back()) {
                            a_out.push_back("move onto an occupied slot");
                        }
                    }
                    e.units[selected->id].place = path.back();
                }
                // Three places are two steps and cost two points.
                spend(static_cast<std::int32_t>(path.size()) - 1);
                break;
            }
            case Command::MoveAll: {
                const UnitState* hero = heroOf(before);
                // The price is the hero's maximum, taken from the selected unit: with a maximum of
                // 2, that unit needs both points unspent to pass.
                spend(hero != nullptr ? hero->maxPoints : 0);
                for (const auto& [id, unit] : e.units) {
                    // The player's other units may each shift by one node or stay. The hero is
                    // left out, so it must keep its place.
                    if (unit.owner == m_record.player && !unit.hero) {
                        e.mayMoveOneNode.insert(id);
                    }
                }
                break;
            }
            case Command::LevelUpUnit:
                if (selected != nullptr) {
                    e.units[selected->id].level += 1;
                    if (const UnitState* now = m_record.after.Unit(selected->id)) {
                        // The new cost is copied from the state after and so is not judged here;
                        // the price paid for the level is, through the recorded amount.
                        e.units[selected->id].radCost = now->radCost;
                    }
                }
                pay(m_record.amount);
                spend(1);
                break;
            case Command::PerformAbility:
                pay(m_record.amount);
                // An ability takes at least one point, even if its own action cost is 0.
                spend(std::max<std::int32_t>(1, m_record.actionCost));
                // What an ability does to units is not modelled, so any unit may change armour or
                // be gone. Places, levels and points are still compared.
                for (const auto& [id, unit] : e.units) {
                    e.anyArmour.insert(id);
                    e.mayBeHit.insert(id);
                }
                break;
            // The remaining commands add nothing to the baseline, so whatever made the record
            // differ from it is reported.
            default:
                break;
        }
        return e;
    }

private:
    // The pointer leads into the given state and is valid only as long as that state. It is null
    // while the player has no hero.
    [[nodiscard]] const UnitState* heroOf(const MatchState& a_state) const {
        for (const UnitState& unit : a_state.units) {
            if (unit.owner == m_record.player && unit.hero) {
                return &unit;
            }
        }
        return nullptr;
    }
    [[nodiscard]] bool onHeroNode(const Place& a_place) const {
        const UnitState* hero = heroOf(m_record.before);
        return hero != nullptr && hero->place.lane == a_place.lane &&
               hero->place.node == a_place.node;
    }
    [[nodiscard]] bool heroNodeHasFreeSlot() const {
        const UnitState* hero = heroOf(m_record.before);
        if (hero == nullptr) {
            return false;
        }
        int occupied = 0;
        // The state's slot list holds occupied slots, and units of either side count. On a map of
        // 3 slots a node, two entries leave room and three do not.
        for (const auto& slot : m_record.before.slots) {
            if (slot.place.lane == hero->place.lane && slot.place.node == hero->place.node) {
                ++occupied;
            }
        }
        return occupied < m_map.slots;
    }

    const OracleMap& m_map;
    const CommandRecord& m_record;
    const std::map<std::string, std::string>& m_pending;
};

// Every state: no side below 0 Rad, no slot of two units, occupants where their slots are.
void CheckInvariants(const MatchState& a_state, std::vector<std::string>& a_out) {
    for (const FactionState& side : a_state.factions) {
        if (side.rad < 0) {
            a_out.push_back("side " + side.id + " has negative Rad");
        }
    }
    std::set<Place> places;
    for (const UnitState& unit : a_state.units) {
        // Units without a place are skipped, so several may be off the map at once without
        // counting as sharing a slot.
        if (!unit.place.IsNone() && !places.insert(unit.place).second) {
            a_out.push_back("two units stand in one slot, one is " + unit.id);
        }
    }
    std::set<Place> slots;
    for (const auto& slot : a_state.slots) {
        if (!slots.insert(slot.place).second) {
            a_out.push_back("a slot is listed twice");
        }
        const UnitState* unit = a_state.Unit(slot.unit);
        // This catches a slot and its unit disagreeing. A slot whose unit is not found in the
        // state passes this test.
        if (unit != nullptr && unit->place != slot.place) {
            a_out.push_back("unit " + slot.unit + " is not where its slot is");
        }
    }
}

}  // namespace

std::vector<std::string> RulesOracle::Check(const CommandRecord& a_record) {
    std::vector<std::string> out;
    CheckInvariants(a_record.after, out);
    // A command that had others inside it (a turn that ended inside it started the next) is
    // judged through them; its own state change is theirs too.
    const std::map<std::string, std::string> pending = m_pending;
    // Damage that was pending has landed once its target's armour dropped or it is gone.
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        const kel::match::UnitState* was = a_record.before.Unit(it->first);
        const kel::match::UnitState* now = a_record.after.Unit(it->first);
        // A target with 3 armour before and 2 after has been hit; one still at 3 stays pending.
        const bool landed = now == nullptr || (was != nullptr && now->armour < was->armour);
        it = landed ? m_pending.erase(it) : std::next(it);
    }
    if (!a_record.hasNested) {
        Judge judge(m_map, a_record, pending);
        const std::vector<std::string> refused = judge.Compare(judge.Baseline());
        // No difference means the command was refused or had no effect on the compared state, and
        // a refusal is legal whatever the preconditions. Only a difference makes the command
        // answer for them.
        if (!refused.empty()) {
            if (IsCosted(a_record.command) && a_record.before.active != a_record.player) {
                out.push_back("accepted while the player was not active");
            }
            std::vector<std::string> accepted;
            const Expectation expectation = judge.Accepted(accepted);
            for (std::string& difference : judge.Compare(expectation)) {
                accepted.push_back(std::move(difference));
            }
            out.insert(out.end(), accepted.begin(), accepted.end());
            // An attack whose damage has not landed yet leaves it pending.
            const kel::match::UnitState* target = a_record.after.Unit(a_record.target);
            const kel::match::UnitState* was = a_record.before.Unit(a_record.target);
            // The attack is remembered only if it was legal in every respect and its target still
            // stands with no armour lost. The entry names the attacker's side, so a kill landing
            // in the opponent's turn still pays the right player.
            if (a_record.command == Command::Attack && accepted.empty() && target != nullptr &&
                was != nullptr && target->armour >= was->armour) {
                m_pending[a_record.target] = a_record.player;
            }
        }
    }
    std::string prefix =
        std::string(CommandName(a_record.command)) + " of " + a_record.player + ": ";
    for (std::string& violation : out) {
        violation = prefix + violation;
        // The member gathers the violations of the whole match, while the returned list holds this
        // record's alone.
        m_violations.push_back(violation);
    }
    return out;
}

}  // namespace matchtest
