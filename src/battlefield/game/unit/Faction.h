#pragma once
// Faction: one player's side in a match: its Rad (the signalizing int property "Rad", which
// pays for units, abilities and level-ups), the unit configurations of its deck, the units it
// built that have not died (in build order) and its hero. It is the only place where units
// are built during a match: BuildUnit checks the Rad against the unit's cost, names the unit,
// takes it from the unit loader's pool and deducts the cost.
//
// A unit's id is the player id's full path, directly followed by the unit type's full path,
// ".", and the faction's running counter (Player2Council.Gladius.0). The counter starts at 0
// and counts every build, so an id depends on the match's commands only: a unit that comes
// back from the loader's pool takes the id of its new build (two devices of a network match
// agree on it however long a death takes to play there).
//
// The faction holds its built units and its hero (which stays after its death); a unit only
// watches its faction. Failures are logged errors tagged with the faction id, with a none
// or -1 result; a failed build changes neither the Rad nor the counter.
//
// Make factions with KObject::Make<Faction>(configuration, start Rad, unit loader).

#include <cstdint>
#include <memory>
#include <utility>

#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "battlefield/game/unit/IUnitLoader.h"
#include "core/basic/BasicSignalParameter.h"
#include "core/basic/SignalizingProperty.h"
#include "core/basic/TypeName.h"
#include "core/mvc/KComponent.h"
#include "core/structure/Key.h"
#include "data/db/generic/OrderedKeyMap.h"

namespace kel::game::unit {

class Actor;

class Faction : public mvc::KComponent {
public:
    using BuildUnitMap = db::generic::OrderedKeyMap<std::shared_ptr<Actor>>;
    using UnitConfigurationMap = db::generic::OrderedKeyMap<configuration::UnitConfigurationPtr>;

    // The side of the player's configuration (its id is the player's id) with the start Rad.
    // Registers the deck's unit configurations by id in deck order (a repeated id is logged
    // and left out) and loads their templates, so costs can be read before anything is
    // built. The configuration and the loader may be none: a side that builds nothing.
    Faction(FactionConfigurationPtr a_configuration, std::int32_t a_startRad,
            IUnitLoaderPtr a_unitLoader);

    [[nodiscard]] const FactionConfigurationPtr& Configuration() const noexcept {
        return m_configuration;
    }
    // Replaces the configuration; the registered unit configurations stay.
    void SetConfiguration(FactionConfigurationPtr a_configuration) {
        m_configuration = std::move(a_configuration);
    }
    // The current Rad.
    [[nodiscard]] std::int32_t RAD() const { return m_rad->Value(); }
    [[nodiscard]] const IUnitLoaderPtr& UnitLoader() const noexcept { return m_unitLoader; }
    // The hero once built; it stays after its death.
    [[nodiscard]] const std::shared_ptr<Actor>& Hero() const noexcept { return m_hero; }
    // The built units that have not died, by unit id, in build order.
    [[nodiscard]] const BuildUnitMap& BuildUnits() const noexcept { return m_buildUnits; }

    // Pays the amount: false, changing nothing, when it exceeds the Rad.
    [[nodiscard]] bool UseRAD(std::int32_t a_amount);
    // Adds the amount without a check (held to the integer range).
    void GenerateRad(std::int32_t a_amount);

    // True when the unit's id is among the built units; false for none.
    [[nodiscard]] bool OwnsUnit(const Actor* a_actor) const;
    // True unless the other is this very faction: every other side is an enemy, none
    // included.
    [[nodiscard]] bool IsEnemyOf(const Faction* a_other) const noexcept { return a_other != this; }

    // Builds the first unit configuration of the deck whose unit type is the hero type, as
    // BuildUnit does, and keeps it as the hero. A hero built already is returned with an
    // error; a deck without a configuration of the hero type gives none with an error.
    std::shared_ptr<Actor> BuildHero();
    // Builds a unit of the deck's configuration: none, with an error, for a configuration
    // outside the deck, one without template, too little Rad for the template's cost, or
    // when the loader gives no unit. The unit built is owned by this faction, entered among
    // the built units until it dies, and its template's cost is deducted.
    std::shared_ptr<Actor> BuildUnit(const structure::Key& a_configId);
    // The template of the deck's configuration; none, with an error, for a configuration
    // outside the deck or one without template.
    [[nodiscard]] std::shared_ptr<Actor> UnitTemplate(const structure::Key& a_configId) const;
    // The template's Rad cost (at level 1); -1, with the errors of UnitTemplate.
    [[nodiscard]] std::int32_t UnitCost(const structure::Key& a_configId) const;

protected:
    // Enters the unit under its id; false (nothing changed) for none or an id entered already.
    bool addBuildUnit(const std::shared_ptr<Actor>& a_actor);
    // Removes the unit of the id; false when there is none (a repeated removal is harmless).
    bool removeBuildUnit(const structure::Key& a_actorId);

private:
    // The deck's configuration of the id; none, with the error, when it has none.
    [[nodiscard]] configuration::UnitConfigurationPtr configurationOf(
        const structure::Key& a_configId) const;
    // The configuration's template; none, with an error, when the loader gives none.
    [[nodiscard]] std::shared_ptr<Actor> templateOf(
        const configuration::UnitConfigurationPtr& a_configuration) const;
    // The id of a new unit of the configuration under the counter's present value.
    [[nodiscard]] structure::Key newUnitId(
        const configuration::UnitConfigurationPtr& a_configuration) const;
    void onUnitDiedSlot(const basic::BasicSignalParameterPtr& a_parameter);

    FactionConfigurationPtr m_configuration;
    std::shared_ptr<basic::SignalizingProperty<std::int32_t>> m_rad;
    UnitConfigurationMap m_unitConfiguration;
    std::int64_t m_unitIdCounter = 0;
    BuildUnitMap m_buildUnits;
    IUnitLoaderPtr m_unitLoader;
    std::shared_ptr<Actor> m_hero;
};

using FactionPtr = std::shared_ptr<Faction>;

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::Faction, "KEL.Lib.Game.Unit.Faction")
