#pragma once
// PlayerConfiguration: one player of a match as the lobby configures it: the faction record of
// the battlefield (id, kind, faction, hero unit type, colour, start position, forward
// direction, deck) with the hero of the deck. The hero unit type always follows the faction
// ("Council.Gladius" for "Council", else "Vuzu.Armatus") and the forward direction the start
// position ("Forward" on node 0, else "Backward").

#include <memory>

#include "battlefield/game/configuration/DeckConfiguration.h"
#include "battlefield/game/map/Position.h"
#include "battlefield/game/unit/FactionConfiguration.h"
#include "content/herosystem/Hero.h"
#include "core/basic/TypeName.h"
#include "core/structure/Key.h"

namespace vandrel::configuration {

class PlayerConfiguration : public kel::game::unit::FactionConfiguration {
public:
    PlayerConfiguration(kel::structure::Key a_playerId, kel::structure::Key a_playerType,
                        kel::structure::Key a_factionType, kel::structure::Key a_color,
                        kel::game::map::Position a_startPosition,
                        kel::game::configuration::DeckConfigurationPtr a_deck,
                        herosystem::HeroPtr a_hero);

    // "Forward" for node index 0, "Backward" for any other (Map.Keys directions).
    [[nodiscard]] static kel::structure::Key forwardDirection(
        const kel::game::map::Position& a_position);

    void SetDeck(kel::game::configuration::DeckConfigurationPtr a_deck, herosystem::HeroPtr a_hero);
    void SetPlayerId(kel::structure::Key a_playerId);
    // Also sets the forward direction.
    void SetStartPosition(kel::game::map::Position a_position);
    // Also sets the hero unit type.
    void SetFaction(kel::structure::Key a_factionType);

    [[nodiscard]] const herosystem::HeroPtr& Hero() const noexcept { return m_hero; }
    void SetHero(herosystem::HeroPtr a_hero) { m_hero = std::move(a_hero); }

private:
    // Replaces the faction record by one of these values.
    void assign(kel::structure::Key a_playerId, kel::structure::Key a_factionType,
                kel::game::map::Position a_startPosition,
                kel::game::configuration::DeckConfigurationPtr a_deck);

    herosystem::HeroPtr m_hero;
};

using PlayerConfigurationPtr = std::shared_ptr<PlayerConfiguration>;

}  // namespace vandrel::configuration

KEL_TYPE_NAME(vandrel::configuration::PlayerConfiguration,
              "KEL.Game.Vandrel.Configuration.PlayerConfiguration")
