// The rules oracle against hand-made states: every rule it holds is shown once accepted and
// once broken, so a referee that passes a match has really looked.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "mechanics/support/RulesOracle.h"

namespace {

using kel::match::MatchState;
using kel::match::Place;
using kel::match::UnitState;
using matchtest::Command;
using matchtest::CommandRecord;
using matchtest::OracleMap;
using matchtest::RulesOracle;

// Player0's hero "H0" (2 of 2 points) at lane 1 node 1, its trooper "T0" (2 points) at node 2;
// Player1's hero "H1" at node 3 (armour 4, cost 6); both sides 10 Rad; Player0 active.
MatchState Board() {
    MatchState state;
    state.factions = {{"Player0", 10}, {"Player1", 10}};
    // The initialisers are positional: after the place come the armour, the points left and the
    // points of a full turn, and the cost stands last. H1 must stay the last unit, because the
    // killing case removes it with pop_back.
    state.units = {{"H0", "Player0", true, {1, 1, 0}, 5, 2, 2, 1, 6},
                   {"T0", "Player0", false, {1, 2, 0}, 2, 2, 2, 1, 3},
                   {"H1", "Player1", true, {1, 3, 0}, 4, 2, 2, 1, 6}};
    state.active = "Player0";
    // The slot list states the same occupancy as the units a second time, so it is derived from
    // them rather than written by hand.
    for (const UnitState& unit : state.units) {
        state.slots.push_back({unit.place, unit.id});
    }
    return state;
}

// The reference points into the units vector, so a later push_back may invalidate it; callers use
// it within one statement. An unknown id throws, so a misspelt name cannot pass unnoticed.
UnitState& UnitOf(MatchState& a_state, const std::string& a_id) {
    for (UnitState& unit : a_state.units) {
        if (unit.id == a_id) {
            return unit;
        }
    }
    throw std::out_of_range(a_id);
}

// Needed after every change to a place or to the set of units; otherwise the slots would still
// describe the old board and contradict the units.
void Relist(MatchState& a_state) {
    a_state.slots.clear();
    for (const UnitState& unit : a_state.units) {
        a_state.slots.push_back({unit.place, unit.id});
    }
}

// H0 builds for the cost: one point spent, the Rad paid, the new unit "N0" (no points) at the
// place.
void Build(CommandRecord& a_r, std::int32_t a_cost, Place a_place) {
    a_r.command = Command::BuildUnit;
    a_r.amount = a_cost;
    UnitOf(a_r.after, "H0").points = 1;
    // Nothing is clamped here: a cost of 12 against 10 Rad leaves -2, which is how the
    // overspending case is made.
    a_r.after.factions[0].rad -= a_cost;
    a_r.after.units.push_back({"N0", "Player0", false, a_place, 2, 0, 2, 1, a_cost});
    Relist(a_r.after);
}

// H0 walks one step to the place, for one point.
void Step(CommandRecord& a_r, Place a_to) {
    a_r.command = Command::Move;
    // The path names the start as well as the destination. The start is read from the state
    // before, so moving H0 in the state after cannot disturb it.
    a_r.path = {UnitOf(a_r.before, "H0").place, a_to};
    UnitOf(a_r.after, "H0").points = 1;
    UnitOf(a_r.after, "H0").place = a_to;
    Relist(a_r.after);
}

// T0 attacks H1 with a weapon of range 1, for one point.
void TrooperAttacks(CommandRecord& a_r) {
    a_r.command = Command::Attack;
    a_r.selected = "T0";
    a_r.target = "H1";
    a_r.range = 1;
    // H1 is left untouched here; each case adds the outcome it wants, a hit or a kill.
    UnitOf(a_r.after, "T0").points = 1;
}

// Each setUp receives a fresh record of H0 generating Rad with equal states before and after, and
// edits only what its case needs.
struct Case {
    const char* name;
    std::function<void(CommandRecord&)> setUp;  // the command, with the state after
    bool lawful;
};

// Both states start as the same board, so an unedited record reads as a refused command.
CommandRecord Record(Command a_command, const char* a_selected) {
    CommandRecord record;
    record.command = a_command;
    record.player = "Player0";
    record.selected = a_selected;
    record.before = Board();
    record.after = Board();
    return record;
}

OracleMap Map() {
    // Three lanes of five nodes with three slots each. The links join lanes 0 and 1 at node 2, and
    // lanes 1 and 2 at node 3, so a sidestep from node 1 has none.
    return OracleMap{3, 5, 3, {{0, 2, 1, 2}, {1, 3, 2, 3}}};
}

}  // namespace

TEST(RulesOracleTest, EachRuleHoldsForTheLawfulCommandAndCatchesTheBrokenOne) {
    const std::vector<Case> cases = {
        {"refused, nothing changed", [](CommandRecord&) {}, true},
        {"refused but the Rad changed", [](CommandRecord& r) { r.after.factions[0].rad = 11; },
         false},
        {"generate Rad: one point, the Rad",
         [](CommandRecord& r) {
             r.amount = 4;
             UnitOf(r.after, "H0").points = 1;
             r.after.factions[0].rad = 14;
         },
         true},
        {"generate Rad without a point spent",
         [](CommandRecord& r) {
             r.amount = 4;
             r.after.factions[0].rad = 14;
         },
         false},
        {"generate Rad with no selected unit",
         [](CommandRecord& r) {
             r.selected.clear();
             r.amount = 4;
             r.after.factions[0].rad = 14;
         },
         false},
        {"skip costs two points",
         [](CommandRecord& r) {
             r.command = Command::SkipAction;
             UnitOf(r.after, "H0").points = 0;
         },
         false},
        {"costed command of a player no longer active",
         [](CommandRecord& r) {
             r.command = Command::SkipAction;
             // Both states name Player1, so no turn passes within the command; the fault is that
             // Player0 acts at all.
             r.before.active = r.after.active = "Player1";
             UnitOf(r.after, "H0").points = 1;
         },
         false},
        {"build on the hero's node for its cost",
         [](CommandRecord& r) {
             Build(r, 3, {1, 1, 1});
         },
         true},
        {"build that costs more than the Rad",
         [](CommandRecord& r) {
             Build(r, 12, {1, 1, 1});
         },
         false},
        {"build elsewhere than the hero's node",
         [](CommandRecord& r) {
             // Slot 1 of node 2 is free and the cost is affordable, which leaves the wrong node as
             // the only fault.
             Build(r, 3, {1, 2, 1});
         },
         false},
        {"build on a full hero node",
         [](CommandRecord& r) {
             // H0 already holds slot 0, so units in slots 1 and 2 fill the node.
             for (int s = 1; s < 3; ++s) {
                 r.before.units.push_back(
                     {"F" + std::to_string(s), "Player0", false, {1, 1, s}, 2, 0, 2, 1, 3});
             }
             Relist(r.before);
             // The copy must follow the filling and precede Build; otherwise the two fillers would
             // differ between the states and blur what the case tests.
             r.after = r.before;
             Build(r, 3, {1, 1, 0});
         },
         false},
        {"move one node to a free slot",
         [](CommandRecord& r) {
             Step(r, {1, 0, 0});
         },
         true},
        {"move sideways where no connection is",
         [](CommandRecord& r) {
             Step(r, {0, 1, 0});
         },
         false},
        {"move onto an occupied slot",
         [](CommandRecord& r) {
             Step(r, {1, 2, 0});
         },
         false},
        {"attack in range, the damage lands",
         [](CommandRecord& r) {
             TrooperAttacks(r);
             UnitOf(r.after, "H1").armour = 3;
         },
         true},
        {"attack that kills pays the bounty",
         [](CommandRecord& r) {
             TrooperAttacks(r);
             r.after.units.pop_back();
             // The bounty is the cost of H1: 10 + 6 = 16.
             r.after.factions[0].rad = 16;
             Relist(r.after);
         },
         true},
        {"attack out of range",
         [](CommandRecord& r) {
             r.command = Command::Attack;
             r.target = "H1";
             // H0 at node 1 is two nodes from H1 at node 3, one more than the range.
             r.range = 1;
             UnitOf(r.after, "H0").points = 1;
         },
         false},
        {"attack on an own unit",
         [](CommandRecord& r) {
             r.command = Command::Attack;
             r.target = "T0";
             // The range easily covers T0 one node away, so only the ownership of the target is
             // wrong.
             r.range = 3;
             UnitOf(r.after, "H0").points = 1;
         },
         false},
        {"the last point passes the turn: the next side's points and income",
         [](CommandRecord& r) {
             r.command = Command::SkipAction;
             UnitOf(r.before, "H0").points = 1;
             // With T0 already spent, the skip takes Player0's last point, from 1 to 0. H1 starts
             // at 0 so that its refill to 2 is visible.
             UnitOf(r.before, "T0").points = 0;
             UnitOf(r.before, "H1").points = 0;
             r.after = r.before;
             UnitOf(r.after, "H0").points = 0;
             UnitOf(r.after, "H1").points = 2;
             r.after.factions[1].rad = 13;
             r.after.active = "Player1";
         },
         true},
        {"two units in one slot",
         [](CommandRecord& r) {
             UnitOf(r.after, "T0").place = {1, 1, 0};
             Relist(r.after);
         },
         false},
    };
    for (const Case& c : cases) {
        CommandRecord record = Record(Command::GenerateRad, "H0");
        c.setUp(record);
        // A new oracle for each case, since an oracle remembers pending damage from one check to
        // the next.
        RulesOracle oracle(Map());
        const std::vector<std::string> violations = oracle.Check(record);
        // Any violation satisfies a broken case, not just the one its name describes, so a new
        // case should depart from a lawful command in a single respect.
        EXPECT_EQ(violations.empty(), c.lawful)
            << c.name << (violations.empty() ? "" : ": " + violations.front());
    }
}

TEST(RulesOracleTest, DamageOfAnAttackMayLandInALaterCommandOnly) {
    // One oracle judges all three records, because the damage still owed is carried from check to
    // check.
    RulesOracle oracle(Map());
    CommandRecord attack = Record(Command::Attack, "T0");
    attack.target = "H1";
    attack.range = 1;
    // The point is spent but the armour of H1 stays at 4, so the hit remains owed.
    UnitOf(attack.after, "T0").points = 1;
    EXPECT_TRUE(oracle.Check(attack).empty());

    // The next command completes the pending damage first.
    CommandRecord skip = Record(Command::SkipAction, "T0");
    // Each record starts from the state the previous one ended in, as in a running match.
    skip.before = attack.after;
    skip.after = attack.after;
    // T0 falls to 0 points, yet the turn stays with Player0 because H0 still has 2.
    UnitOf(skip.after, "T0").points = 0;
    UnitOf(skip.after, "H1").armour = 3;
    EXPECT_TRUE(oracle.Check(skip).empty());

    // Once landed, no further damage is excused.
    CommandRecord again = Record(Command::JumpToNode, "T0");
    again.before = skip.after;
    again.after = skip.after;
    // The armour falling from 3 to 2 is the only change, so the violation can only come from
    // damage that no attack accounts for.
    UnitOf(again.after, "H1").armour = 2;
    EXPECT_FALSE(oracle.Check(again).empty());
}
