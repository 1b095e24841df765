#pragma once
// A plain unit loader for the faction and deck tests, and builders of unit designs and player
// configurations. The loader makes templates and units as bare actors of the design's unit
// type whose Rad cost is the one the test set for the design ("RadCost.Level1"); a design
// without a cost has no template. Units are pooled by the design's id joined with the
// category, handed out oldest first under the id asked for; Return puts a unit back after its
// reset, as the game does at the end of a match. A unit has no armour, so any damage kills it.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/map/Keys.h"
#include "battlefield/game/map/Position.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/IUnitLoader.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/support/UnitFixture.h"
#include "core/basic/KObject.h"
#include "core/structure/Key.h"
#include "data/db/generic/OrderedKeyMap.h"

namespace battlefieldtest {

using kel::game::configuration::UnitConfigurationPtr;

class TestUnitLoader : public kel::game::unit::IUnitLoader {
public:
    // The Rad cost of the design's template and, unless given apart, of its units.
    void SetCost(const kel::structure::Key& a_configId, std::int32_t a_templateCost) {
        SetCost(a_configId, a_templateCost, a_templateCost);
    }
    void SetCost(const kel::structure::Key& a_configId, std::int32_t a_templateCost,
                 std::int32_t a_unitCost) {
        m_costs.Set(a_configId, {a_templateCost, a_unitCost});
    }
    // While set, CreateOrRetrieve gives none.
    void FailUnits(bool a_fail) { m_failUnits = a_fail; }

    kel::game::unit::ActorPtr Template(const UnitConfigurationPtr& a_configuration,
                                       const kel::structure::Key& /*a_ownerCategory*/) override {
        ++m_templateCalls;
        if (const auto* held = m_templates.Find(a_configuration->ConfigId())) {
            return *held;
        }
        const Costs* costs = m_costs.Find(a_configuration->ConfigId());
        if (costs == nullptr) {
            return nullptr;
        }
        auto made = make(a_configuration->ConfigId(), *a_configuration, costs->templateCost);
        (void)m_templates.TryAdd(a_configuration->ConfigId(), made);
        return made;
    }

    kel::game::unit::ActorPtr CreateOrRetrieve(
        const kel::structure::Key& a_uniqueId, const UnitConfigurationPtr& a_configuration,
        const kel::structure::Key& a_uniqueCategory) override {
        if (m_failUnits) {
            return nullptr;
        }
        const kel::structure::Key pool = a_configuration->ConfigId() + a_uniqueCategory;
        std::deque<kel::game::unit::ActorPtr>& waiting = m_pools.FindOrAdd(pool);
        if (!waiting.empty()) {
            kel::game::unit::ActorPtr unit = waiting.front();
            waiting.pop_front();
            unit->Reidentify(a_uniqueId);
            m_poolOf.Set(a_uniqueId, pool);
            return unit;
        }
        const Costs* costs = m_costs.Find(a_configuration->ConfigId());
        auto unit = make(a_uniqueId, *a_configuration, costs != nullptr ? costs->unitCost : 0);
        unit->SetUnitConfiguration(a_configuration);
        m_poolOf.Set(a_uniqueId, pool);
        m_newIds.push_back(a_uniqueId.FullPath());
        return unit;
    }

    // Resets the unit and queues it in its pool.
    void Return(const kel::game::unit::ActorPtr& a_unit) {
        a_unit->Reset();
        m_pools.FindOrAdd(*m_poolOf.Find(a_unit->Id())).push_back(a_unit);
    }

    // The number of Template calls so far.
    [[nodiscard]] int TemplateCalls() const noexcept { return m_templateCalls; }
    // The ids of the units made new, in order.
    [[nodiscard]] const std::vector<std::string>& NewIds() const noexcept { return m_newIds; }

private:
    struct Costs {
        std::int32_t templateCost;
        std::int32_t unitCost;
    };

    static kel::game::unit::ActorPtr make(
        const kel::structure::Key& a_id,
        const kel::game::configuration::UnitConfiguration& a_design, std::int32_t a_cost) {
        auto unit = kel::basic::KObject::Make<kel::game::unit::Actor>(
            a_id, a_design.UnitTypeId(), std::vector<kel::game::crafting::SlotIdPtr>{}, nullptr);
        EXPECT_TRUE(unit->AddStatSet(IntStatSet("Costs", {{"RadCost.Level1", a_cost}})));
        return unit;
    }

    kel::db::generic::OrderedKeyMap<Costs> m_costs;
    kel::db::generic::OrderedKeyMap<kel::game::unit::ActorPtr> m_templates;
    kel::db::generic::OrderedKeyMap<std::deque<kel::game::unit::ActorPtr>> m_pools;
    kel::db::generic::OrderedKeyMap<kel::structure::Key> m_poolOf;
    std::vector<std::string> m_newIds;
    int m_templateCalls = 0;
    bool m_failUnits = false;
};

// A design of the unit type with no equipment and no ability; its id is named by the name.
inline UnitConfigurationPtr Design(const char* a_name, const char* a_unitType) {
    return std::make_shared<kel::game::configuration::UnitConfiguration>(
        kel::structure::Key(a_name), a_name, kel::structure::Key(a_unitType),
        kel::game::configuration::UnitConfiguration::EquipmentIds(),
        std::vector<kel::structure::Key>{}, nullptr,
        kel::game::configuration::UnitConfiguration::EquipmentTableIdMap(),
        std::vector<kel::mvc::TableIdPtr>{});
}

// A deck of the designs in order.
inline kel::game::configuration::DeckConfigurationPtr DeckOf(
    std::vector<UnitConfigurationPtr> a_designs) {
    return std::make_shared<kel::game::configuration::DeckConfiguration>(
        kel::structure::Key("Deck"), "Deck", kel::structure::Key("Hero.Gladius"),
        std::move(a_designs));
}

// A human player of the faction "Council" whose hero is a "Council.Gladius", facing Forward
// from (1, 0, 0), with a deck of the designs.
inline kel::game::unit::FactionConfigurationPtr PlayerOf(
    const kel::structure::Key& a_playerId, std::vector<UnitConfigurationPtr> a_designs) {
    return std::make_shared<kel::game::unit::FactionConfiguration>(
        a_playerId, kel::game::unit::Keys::Player().HumanPlayerType, kel::structure::Key("Council"),
        kel::structure::Key("Council.Gladius"), kel::structure::Key("Blue"),
        kel::game::map::Position(1, 0, 0), kel::game::map::Keys::Direction().Forward,
        DeckOf(std::move(a_designs)));
}

}  // namespace battlefieldtest
