#pragma once
// Builders for the unit tests: units (plain or squads, with the level-based converter the unit
// factory attaches), stat sets of int stats, weapons and other equipment whose stats come from
// one part, and modifiers.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "battlefield/game/crafting/Equipment.h"
#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/crafting/Modifier.h"
#include "battlefield/game/crafting/SlotId.h"
#include "battlefield/game/crafting/StatHelper.h"
#include "battlefield/game/crafting/Weapon.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/LevelBasedStatConverter.h"
#include "battlefield/support/CraftingFixture.h"
#include "battlefield/support/MapFixture.h"
#include "core/basic/KObject.h"
#include "core/stats/StatInt.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"

namespace battlefieldtest {

// A stat set of int stats.
inline kel::stats::StatSetPtr IntStatSet(const char* a_id, const IntStats& a_stats) {
    auto set = kel::basic::KObject::Make<kel::stats::StatSet>(kel::structure::Key(a_id));
    for (const auto& [key, value] : a_stats) {
        set->AddStat(std::make_shared<kel::stats::StatInt>(kel::structure::Key(key), value));
    }
    return set;
}

// A unit of kind T offering the slots, owned by the faction (none: no faction), with the
// unit factory's converter over "Armor", "Damage", "RadGain" and "RadCost" up to level 3 when
// asked for.
template <class T = kel::game::unit::Actor>
std::shared_ptr<T> MakeUnit(const char* a_id, std::vector<kel::game::crafting::SlotIdPtr> a_slots,
                            const kel::game::unit::FactionPtr& a_faction = nullptr,
                            bool a_withConverter = false) {
    auto unit = kel::basic::KObject::Make<T>(kel::structure::Key(a_id),
                                             kel::structure::Key("TestUnit"), a_slots, nullptr);
    unit->Own(a_faction);
    if (a_withConverter) {
        const auto& stat = kel::game::crafting::Keys::Stat();
        unit->AddStatSet(kel::basic::KObject::Make<kel::game::unit::LevelBasedStatConverter>(
            unit,
            std::vector<kel::structure::Key>{stat.Armor, stat.Damage, stat.RadGain, stat.RadCost},
            3, true));
    }
    return unit;
}

// Equipment of kind T offering the unit slots and "Core", whose part in "Core" holds the stats.
template <class T = kel::game::crafting::Weapon>
std::shared_ptr<T> MakeGear(const char* a_id, std::vector<kel::game::crafting::SlotIdPtr> a_slots,
                            const IntStats& a_stats = {}) {
    a_slots.push_back(Slot("Core"));
    auto gear = MakeEquipment<T>(a_id, std::move(a_slots), nullptr);
    EXPECT_TRUE(gear->Mount(MakePart("Part", {Slot("Core")}, a_stats), Slot("Core")));
    return gear;
}

// A modifier of the rounds with modifying int stats ("Damage.Modify", ...).
inline kel::game::crafting::ModifierPtr MakeModifier(const char* a_id, std::int32_t a_rounds,
                                                     const IntStats& a_stats) {
    auto modifier = kel::basic::KObject::Make<kel::game::crafting::Modifier>(
        kel::structure::Key(a_id), a_rounds);
    for (const auto& [key, value] : a_stats) {
        modifier->AddStat(std::make_shared<kel::stats::StatInt>(kel::structure::Key(key), value));
    }
    return modifier;
}

// A unit of the faction standing in the slot, with the action points, entered among the built
// units when the faction is a test faction.
inline kel::game::unit::ActorPtr PlaceUnit(const char* a_name,
                                           const kel::game::unit::FactionPtr& a_faction,
                                           kel::game::map::NodeSlot* a_slot,
                                           std::int32_t a_actions = 0) {
    kel::game::unit::ActorPtr unit = MakeActor(a_name, a_faction);
    EXPECT_TRUE(unit->AddStatSet(IntStatSet("Engine", {{"Action", a_actions}})));
    unit->ResetActions();
    EXPECT_TRUE(unit->Move(a_slot));
    return unit;
}

// The int stat's value of the holder; -1000 without it.
inline std::int32_t IntValue(const kel::basic::IPropertyAccess& a_holder, const char* a_key) {
    const auto property =
        kel::game::crafting::StatHelper::IntProperty(a_holder, kel::structure::Key(a_key));
    return property != nullptr ? property->Value() : -1000;
}

}  // namespace battlefieldtest
