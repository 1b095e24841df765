#pragma once
// FactionConfiguration: the record of one player before a match: id, kind, faction, hero
// type, colour, start position, forward direction and deck. A plain object; the game's
// player configuration derives from it, and the map reads it as the player's configuration
// (ForwardDirection).

#include <memory>
#include <utility>
#include <vector>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/configuration/UnitConfiguration.h"
#include "battlefield/game/map/IGameConfiguration.h"
#include "battlefield/game/map/Position.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace kel::game::unit {

class FactionConfiguration : public map::IPlayerConfiguration {
public:
    // The player's record; the deck may be none (a player without units).
    FactionConfiguration(structure::Key a_playerId, structure::Key a_playerType,
                         structure::Key a_factionType, structure::Key a_heroUnitType,
                         structure::Key a_color, map::Position a_startPosition,
                         structure::Key a_forwardDirection,
                         configuration::DeckConfigurationPtr a_deckConfig)
        : m_playerId(std::move(a_playerId)),
          m_factionType(std::move(a_factionType)),
          m_heroUnitType(std::move(a_heroUnitType)),
          m_playerType(std::move(a_playerType)),
          m_color(std::move(a_color)),
          m_startPosition(a_startPosition),
          m_forwardDirection(std::move(a_forwardDirection)),
          m_deckConfig(std::move(a_deckConfig)) {}

    // The player's id; it becomes the faction's id.
    [[nodiscard]] const structure::Key& PlayerId() const noexcept { return m_playerId; }
    // The faction ("Council" or "Vuzu" in the game).
    [[nodiscard]] const structure::Key& FactionType() const noexcept { return m_factionType; }
    // The unit type of the hero.
    [[nodiscard]] const structure::Key& HeroUnitType() const noexcept { return m_heroUnitType; }
    // The player kind, one of Game.Unit.Keys.Player's player types.
    [[nodiscard]] const structure::Key& PlayerType() const noexcept { return m_playerType; }
    [[nodiscard]] const structure::Key& Color() const noexcept { return m_color; }
    // Where the player's cursor starts.
    [[nodiscard]] const map::Position& StartPosition() const noexcept { return m_startPosition; }
    // The map direction that is forward for the player.
    [[nodiscard]] structure::Key ForwardDirection() const override { return m_forwardDirection; }
    // The deck the player plays with; none when the player has none.
    [[nodiscard]] const configuration::DeckConfigurationPtr& Deck() const noexcept {
        return m_deckConfig;
    }
    // The deck's unit configurations in deck order; empty without a deck.
    [[nodiscard]] std::vector<configuration::UnitConfigurationPtr> UnitConfigurations() const {
        return m_deckConfig != nullptr ? m_deckConfig->UnitConfigurations()
                                       : std::vector<configuration::UnitConfigurationPtr>{};
    }

private:
    structure::Key m_playerId;
    structure::Key m_factionType;
    structure::Key m_heroUnitType;
    structure::Key m_playerType;
    structure::Key m_color;
    map::Position m_startPosition;
    structure::Key m_forwardDirection;
    configuration::DeckConfigurationPtr m_deckConfig;
};

using FactionConfigurationPtr = std::shared_ptr<const FactionConfiguration>;

}  // namespace kel::game::unit

KEL_TYPE_NAME(kel::game::unit::FactionConfiguration, "KEL.Lib.Game.Unit.FactionConfiguration")
