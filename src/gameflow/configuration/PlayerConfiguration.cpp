/*
 * Builds the faction record and rewrites it whole whenever one of its values changes. The setters
 * gather the current values, put in the new one and hand them to assign, which derives the hero
 * unit type and forward direction again, so those two cannot drift from the faction and start
 * position. The hero is kept outside that record and changes on its own or together with the deck.
 */
#include "gameflow/configuration/PlayerConfiguration.h"

#include "battlefield/game/map/Keys.h"
#include "content/unit/Keys.h"

namespace vandrel::configuration {

using kel::game::map::Position;
using kel::structure::Key;

// The faction type is used twice, as itself and through FactionHeroType, so it is copied:
// arguments have no fixed order of evaluation, and a move could empty it first.
PlayerConfiguration::PlayerConfiguration(Key a_playerId, Key a_playerType, Key a_factionType,
                                         Key a_color, Position a_startPosition,
                                         kel::game::configuration::DeckConfigurationPtr a_deck,
                                         herosystem::HeroPtr a_hero)
    : FactionConfiguration(std::move(a_playerId), std::move(a_playerType), a_factionType,
                           unit::Keys::TypeKeys::FactionHeroType(a_factionType), std::move(a_color),
                           a_startPosition, forwardDirection(a_startPosition), std::move(a_deck)),
      m_hero(std::move(a_hero)) {}

Key PlayerConfiguration::forwardDirection(const Position& a_position) {
    const auto& directions = kel::game::map::Keys::Direction();
    return a_position.NodeIndex == 0 ? directions.Forward : directions.Backward;
}

void PlayerConfiguration::assign(Key a_playerId, Key a_factionType, Position a_startPosition,
                                 kel::game::configuration::DeckConfigurationPtr a_deck) {
    // The player type and colour are read back from the old record before it is replaced, so they
    // survive the setters.
    FactionConfiguration::operator=(FactionConfiguration(
        std::move(a_playerId), PlayerType(), a_factionType,
        unit::Keys::TypeKeys::FactionHeroType(a_factionType), Color(), a_startPosition,
        forwardDirection(a_startPosition), std::move(a_deck)));
}

void PlayerConfiguration::SetDeck(kel::game::configuration::DeckConfigurationPtr a_deck,
                                  herosystem::HeroPtr a_hero) {
    assign(PlayerId(), FactionType(), StartPosition(), std::move(a_deck));
    m_hero = std::move(a_hero);
}

void PlayerConfiguration::SetPlayerId(Key a_playerId) {
    assign(std::move(a_playerId), FactionType(), StartPosition(), Deck());
}

void PlayerConfiguration::SetStartPosition(Position a_position) {
    assign(PlayerId(), FactionType(), a_position, Deck());
}

void PlayerConfiguration::SetFaction(Key a_factionType) {
    assign(PlayerId(), std::move(a_factionType), StartPosition(), Deck());
}

}  // namespace vandrel::configuration
