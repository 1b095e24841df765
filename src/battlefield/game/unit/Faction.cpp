/*
 * Spends a player's Rad on units and keeps a register of those built and still alive. The
 * constructor files the unit configurations by id; BuildUnit looks one up, compares its template's
 * cost with the Rad at hand, obtains a unit from the loader, registers it and then pays. A unit
 * leaves the register when its "Died" signal reaches onUnitDiedSlot. A build that fails returns
 * null, logs an error and costs nothing.
 */
#include "battlefield/game/unit/Faction.h"

#include <string>
#include <utility>

#include "battlefield/game/crafting/Keys.h"
#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/Keys.h"
#include "battlefield/game/unit/SaturatedSum.h"
#include "core/basic/Format.h"
#include "core/basic/SlotDelegate.h"
#include "core/debug/Logger.h"

namespace kel::game::unit {

using configuration::UnitConfigurationPtr;
using structure::Key;

namespace {

// The base class needs the id before the constructor body could test the configuration for null,
// so the test is made here.
Key PlayerIdOf(const FactionConfigurationPtr& a_configuration) {
    return a_configuration != nullptr ? a_configuration->PlayerId() : Key();
}

}  // namespace

// Bases are initialised before members, so PlayerIdOf still sees the configuration that
// m_configuration then takes over by move.
Faction::Faction(FactionConfigurationPtr a_configuration, std::int32_t a_startRad,
                 IUnitLoaderPtr a_unitLoader)
    : KComponent(PlayerIdOf(a_configuration)),
      m_configuration(std::move(a_configuration)),
      m_rad(std::make_shared<basic::SignalizingProperty<std::int32_t>>(crafting::Keys::Stat().Rad,
                                                                       a_startRad, this)),
      m_unitLoader(std::move(a_unitLoader)) {
    AddProperty(m_rad);
    if (m_configuration == nullptr) {
        return;
    }
    const Key& id = m_configuration->PlayerId();
    for (const UnitConfigurationPtr& unit : m_configuration->UnitConfigurations()) {
        // The first configuration with an id wins; a repeat is logged and requests no template.
        if (!m_unitConfiguration.TryAdd(unit->ConfigId(), unit)) {
            debug::Logger::Error(
                id, Format("Same UnitConfiguration was loaded on {0} multiple times!", id));
            continue;
        }
        if (m_unitLoader != nullptr) {
            (void)m_unitLoader->Template(unit, id);
        }
    }
}

bool Faction::UseRAD(std::int32_t a_amount) {
    // The full amount may be spent: with 5 Rad, 5 leaves 0 and 6 is refused.
    if (a_amount > RAD()) {
        return false;
    }
    m_rad->SetValue(detail::SaturatedSum(RAD(), -std::int64_t{a_amount}));
    return true;
}

void Faction::GenerateRad(std::int32_t a_amount) {
    m_rad->SetValue(detail::SaturatedSum(RAD(), a_amount));
}

bool Faction::OwnsUnit(const Actor* a_actor) const {
    // Looks up the id, not the address, so a different object with a registered id counts as owned
    // too.
    return a_actor != nullptr && m_buildUnits.Contains(a_actor->Id());
}

std::shared_ptr<Actor> Faction::BuildHero() {
    // The death of the hero removes it from the register but leaves m_hero set, so a fallen hero
    // still counts as built.
    if (m_hero != nullptr) {
        debug::Logger::Error(Id(), Format("Hero on {0} already built!", Id()));
        return m_hero;
    }
    const Key heroType = m_configuration != nullptr ? m_configuration->HeroUnitType() : Key();
    for (const auto& [configId, unit] : m_unitConfiguration) {
        if (unit->UnitTypeId() == heroType) {
            // The hero costs Rad like other units. When the build fails, m_hero stays null and a
            // later call can try again.
            m_hero = BuildUnit(configId);
            return m_hero;
        }
    }
    debug::Logger::Error(Id(), Format("No UnitConfiguration of the hero type {1} on {0} found; no "
                                      "hero is built!",
                                      Id(), heroType));
    return nullptr;
}

std::shared_ptr<Actor> Faction::BuildUnit(const Key& a_configId) {
    const UnitConfigurationPtr configuration = configurationOf(a_configId);
    if (configuration == nullptr) {
        return nullptr;
    }
    const std::shared_ptr<Actor> unitTemplate = templateOf(configuration);
    if (unitTemplate == nullptr) {
        return nullptr;
    }
    // The cost checked is the one deducted: the template's, at its level 1.
    const std::int32_t cost = unitTemplate->RadCost();
    // Checked before the loader is asked for a unit, so a refusal uses up neither a unit nor an id
    // number.
    if (RAD() < cost) {
        debug::Logger::Error(
            Id(), Format("Not enoug RAD on {0} for {1}; available {2}", Id(), a_configId, RAD()));
        return nullptr;
    }
    const Key unitId = newUnitId(configuration);
    // The loader needs no null test here: without one, templateOf gives no template and the build
    // has ended above.
    const std::shared_ptr<Actor> unit = m_unitLoader->CreateOrRetrieve(unitId, configuration, Id());
    if (unit == nullptr) {
        debug::Logger::Error(
            Id(),
            Format("No unit of UnitConfiguration {1} could be loaded on {0}!", Id(), a_configId));
        return nullptr;
    }
    if (OwnsUnit(unit.get())) {
        debug::Logger::Error(Id(), Format("Unit {1} of UnitConfiguration {2} on {0} is built "
                                          "already!",
                                          Id(), unit->Id(), a_configId));
        return nullptr;
    }
    // Advanced only after the last refusal, so a failed attempt leaves its number to the next one.
    ++m_unitIdCounter;
    // A unit that comes back from the pool is still followed from its earlier build.
    const basic::SlotDelegate died(this, &Faction::onUnitDiedSlot);
    if (!SubscribingBookkeeper().ContainsConnection(unit.get(), Keys::States().Died, died)) {
        (void)unit->Connect(this, Keys::States().Died, died);
    }
    unit->Own(SelfAs<Faction>());
    (void)addBuildUnit(unit);
    // Reads RAD() again instead of reusing the value checked above, so a change made during the
    // build is not overwritten.
    m_rad->SetValue(detail::SaturatedSum(RAD(), -std::int64_t{cost}));
    return unit;
}

std::shared_ptr<Actor> Faction::UnitTemplate(const Key& a_configId) const {
    const UnitConfigurationPtr configuration = configurationOf(a_configId);
    return configuration != nullptr ? templateOf(configuration) : nullptr;
}

std::int32_t Faction::UnitCost(const Key& a_configId) const {
    const std::shared_ptr<Actor> unitTemplate = UnitTemplate(a_configId);
    // -1 marks a missing configuration or template, since 0 is a possible cost: a unit without the
    // stat has it.
    return unitTemplate != nullptr ? unitTemplate->RadCost() : -1;
}

bool Faction::addBuildUnit(const std::shared_ptr<Actor>& a_actor) {
    return a_actor != nullptr && m_buildUnits.TryAdd(a_actor->Id(), a_actor);
}

bool Faction::removeBuildUnit(const Key& a_actorId) {
    return m_buildUnits.Remove(a_actorId);
}

UnitConfigurationPtr Faction::configurationOf(const Key& a_configId) const {
    if (const UnitConfigurationPtr* found = m_unitConfiguration.Find(a_configId)) {
        return *found;
    }
    debug::Logger::Error(Id(),
                         Format("No UnitConfiguration on {0} for {1} found!", Id(), a_configId));
    return nullptr;
}

std::shared_ptr<Actor> Faction::templateOf(const UnitConfigurationPtr& a_configuration) const {
    std::shared_ptr<Actor> unitTemplate =
        m_unitLoader != nullptr ? m_unitLoader->Template(a_configuration, Id()) : nullptr;
    if (unitTemplate == nullptr) {
        debug::Logger::Error(Id(), Format("No template of UnitConfiguration {1} on {0} found!",
                                          Id(), a_configuration->ConfigId()));
    }
    return unitTemplate;
}

Key Faction::newUnitId(const UnitConfigurationPtr& a_configuration) const {
    // The two paths are joined as they are, with a dot only before the number: "P" and "T" with
    // counter 3 give "PT.3". One counter serves all unit types.
    return Key(Id().FullPath() + a_configuration->UnitTypeId().FullPath() + "." +
               std::to_string(m_unitIdCounter));
}

void Faction::onUnitDiedSlot(const basic::BasicSignalParameterPtr& a_parameter) {
    const auto* unit =
        a_parameter != nullptr ? dynamic_cast<const Actor*>(a_parameter->Sender()) : nullptr;
    // The entry is found by the id the unit has now, so a unit must keep its id while it is
    // registered.
    if (unit != nullptr) {
        (void)removeBuildUnit(unit->Id());
    }
}

}  // namespace kel::game::unit
