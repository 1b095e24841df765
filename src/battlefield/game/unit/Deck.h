#pragma once
// Deck: a deck as the headquarters shows and builds it: its configuration, its hero, the
// template units of its unit configurations, its stock (how many built copies the player
// holds) and its costs: the build cost is the Rad cost of its templates (at level 1), buying
// it at once costs ten times that, and building it takes one second per Rad of build cost.
// A plain object; the templates are the unit loader's.

#include <cstdint>
#include <memory>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/unit/IUnitLoader.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "data/progresssystem/DateTime.h"
#include "data/progresssystem/Stock.h"

namespace kel::game::unit {

class Actor;

class Deck {
public:
    // The deck of the configuration (its id is the configuration's), with the game's hero
    // object, the deck's stock and the loader of its templates; any of them may be none.
    Deck(configuration::DeckConfigurationPtr a_configuration, stats::StatSetPtr a_hero,
         progresssystem::StockPtr a_stock, IUnitLoaderPtr a_unitLoader);

    [[nodiscard]] const structure::Key& Id() const noexcept { return m_id; }
    [[nodiscard]] const stats::StatSetPtr& Hero() const noexcept { return m_hero; }
    // The template units listed so far, in deck order.
    [[nodiscard]] const std::vector<std::shared_ptr<Actor>>& Units() const noexcept {
        return m_units;
    }
    [[nodiscard]] const progresssystem::StockPtr& Stock() const noexcept { return m_stock; }
    [[nodiscard]] const configuration::DeckConfigurationPtr& Configuration() const noexcept {
        return m_configuration;
    }

    // Appends the loader's template of each unit configuration, in deck order, to the units
    // (the list is not cleared first); a configuration without template is logged and left
    // out.
    void LoadTemplate();
    // The sum of the listed templates' Rad costs (held to the integer range); 0 before
    // LoadTemplate.
    [[nodiscard]] std::int32_t RadBuildCost() const;
    // Ten times the build cost (held to the integer range): the price of the deck at once.
    [[nodiscard]] std::int32_t RadBuyCost() const;
    // One second per Rad of build cost.
    [[nodiscard]] progresssystem::TimeSpan BuildDuration() const;

private:
    structure::Key m_id;
    stats::StatSetPtr m_hero;
    std::vector<std::shared_ptr<Actor>> m_units;
    progresssystem::StockPtr m_stock;
    configuration::DeckConfigurationPtr m_configuration;
    IUnitLoaderPtr m_unitLoader;
};

using DeckPtr = std::shared_ptr<Deck>;

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::Deck, "KEL.Lib.Game.Unit.Deck")
