/*
 * Collects template units through the loader and derives the deck's costs from them. The sum is
 * made anew on each call, and the buying price and build duration both start from it, so the three
 * figures stay consistent with the current list.
 */
#include "battlefield/game/unit/Deck.h"

#include <chrono>
#include <utility>

#include "battlefield/game/unit/Actor.h"
#include "battlefield/game/unit/SaturatedSum.h"
#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace kel::game::unit {

using structure::Key;

namespace {

constexpr const char* kTag = "Deck";

}  // namespace

// Members are initialised in the order of their declaration, so m_id must stay declared before
// m_configuration: it still reads a_configuration, which is moved from afterwards.
Deck::Deck(configuration::DeckConfigurationPtr a_configuration, stats::StatSetPtr a_hero,
           progresssystem::StockPtr a_stock, IUnitLoaderPtr a_unitLoader)
    : m_id(a_configuration != nullptr ? a_configuration->ConfigId() : Key()),
      m_hero(std::move(a_hero)),
      m_stock(std::move(a_stock)),
      m_configuration(std::move(a_configuration)),
      m_unitLoader(std::move(a_unitLoader)) {}

void Deck::LoadTemplate() {
    if (m_configuration == nullptr) {
        return;
    }
    for (const configuration::UnitConfigurationPtr& unit : m_configuration->UnitConfigurations()) {
        std::shared_ptr<Actor> unitTemplate =
            m_unitLoader != nullptr ? m_unitLoader->Template(unit, Key()) : nullptr;
        if (unitTemplate == nullptr) {
            debug::Logger::Error(kTag, Format("Deck {0} has no template for UnitConfiguration {1}; "
                                              "it is left out",
                                              m_id, unit->ConfigId()));
            continue;
        }
        m_units.push_back(std::move(unitTemplate));
    }
}

std::int32_t Deck::RadBuildCost() const {
    std::int32_t cost = 0;
    for (const std::shared_ptr<Actor>& unit : m_units) {
        cost = detail::SaturatedSum(cost, unit->RadCost());
    }
    return cost;
}

std::int32_t Deck::RadBuyCost() const {
    // Widened before the multiplication: a build cost of 300,000,000 gives 3,000,000,000, too much
    // for 32 bits, and is held to 2,147,483,647.
    return detail::SaturatedSum(std::int64_t{RadBuildCost()} * 10, 0);
}

progresssystem::TimeSpan Deck::BuildDuration() const {
    return std::chrono::seconds(RadBuildCost());
}

}  // namespace kel::game::unit
