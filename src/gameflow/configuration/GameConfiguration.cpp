/*
 * Keeps the list of players of one game and gives each a color and a start position from limited
 * supplies. The constructor fills the list from the mission's players, and AddPlayer serves both
 * them and later callers. Adding takes a color from the front of the queue and the next free
 * position from the map; removing gives the color back and deals the positions out again. The
 * order of the list therefore matters: it decides who gets which position after a removal, and
 * SortPlayers can change it. The color queue and the map are held by shared pointers, so other
 * holders see what is taken here.
 */
#include "gameflow/configuration/GameConfiguration.h"

#include <algorithm>
#include <string>

#include "core/basic/Format.h"
#include "core/debug/Logger.h"

namespace vandrel::configuration {

using kel::structure::Key;

namespace {

// Absent keys and the "Null" key both mean that nothing is given.
bool Given(const Key& a_key) {
    return a_key && !(a_key == Key::Null());
}

}  // namespace

GameConfiguration::GameConfiguration(
    Key a_id, std::shared_ptr<kel::game::map::MapConfiguration> a_mapConfiguration,
    missionsystem::AbstractMissionPtr a_mission,
    std::shared_ptr<const kel::game::configuration::DeckConfigurationDB> a_deckDB,
    std::vector<herosystem::HeroPtr> a_heroes, std::shared_ptr<ColorQueue> a_freeColors)
    : StatSet(std::move(a_id)),
      m_mapConfiguration(std::move(a_mapConfiguration)),
      m_mission(std::move(a_mission)),
      m_deckDB(std::move(a_deckDB)),
      m_heroes(std::move(a_heroes)),
      m_freeColors(a_freeColors != nullptr ? std::move(a_freeColors)
                                           : std::make_shared<ColorQueue>()) {
    // Has to come last, as adding players uses the map, the decks, the heroes and the colors set
    // above. Without a queue from the caller an empty one stands in, and AddPlayer then refuses
    // everyone.
    addMissionPlayers();
}

void GameConfiguration::addMissionPlayers() {
    if (m_mission == nullptr) {
        return;
    }
    const auto& players = m_mission->Players();
    const std::size_t positions =
        m_mapConfiguration != nullptr ? m_mapConfiguration->StartPositions().size() : 0;
    // Checked for the whole mission beforehand so that its players are added together or not at
    // all: three players on a map with two positions add none. A missing map counts as zero
    // positions.
    if (positions < players.size() || m_freeColors->size() < players.size()) {
        kel::debug::Logger::Error(
            Id().FullPath(),
            kel::Format(
                "Not enough start positions or colors for mission {0} on map configuration {1}",
                Id(),
                m_mapConfiguration != nullptr ? m_mapConfiguration->LevelScene() : Key::Null()));
        return;
    }
    for (const auto& player : players) {
        (void)AddPlayer(player.PlayerType, player.FactionType, player.DeckConfigurationId, Key());
    }
}

PlayerConfigurationPtr GameConfiguration::AddPlayer(const Key& a_playerType,
                                                    const Key& a_factionType,
                                                    const Key& a_deckConfigurationId,
                                                    const Key& a_uniqueIdOverwrite) {
    // Without an id of its own a player gets its type's path followed by the present number of
    // players, so the third one added ends in "2".
    const Key id = Given(a_uniqueIdOverwrite)
                       ? a_uniqueIdOverwrite
                       : Key(a_playerType.FullPath() + std::to_string(m_players.size()));
    // Everything that can run out is tested before anything is taken, so a refusal leaves colors
    // and positions untouched. The front() and the dereferenced start position below rely on this
    // test.
    if (m_mapConfiguration == nullptr || !m_mapConfiguration->StartPositionAvailable() ||
        m_freeColors->empty()) {
        kel::debug::Logger::Error(
            Id().FullPath(),
            kel::Format("Cant add player {0} to GameConfiguration {1}; no start position or color "
                        "is left",
                        id, Id()));
        return nullptr;
    }
    // The deck and the hero are optional. An unknown deck id, or a hero missing from the list,
    // leaves a null pointer and the player is added all the same; without a deck no hero is looked
    // up.
    kel::game::configuration::DeckConfigurationPtr deck;
    if (Given(a_deckConfigurationId) && m_deckDB != nullptr) {
        for (const auto& candidate : m_deckDB->DeckConfigurations()) {
            if (candidate != nullptr && candidate->ConfigId() == a_deckConfigurationId) {
                deck = candidate;
                break;
            }
        }
    }
    herosystem::HeroPtr hero;
    if (deck != nullptr) {
        const auto found =
            std::find_if(m_heroes.begin(), m_heroes.end(), [&](const herosystem::HeroPtr& a_hero) {
                return a_hero != nullptr && a_hero->Id() == deck->Hero();
            });
        hero = found != m_heroes.end() ? *found : nullptr;
    }
    const Key color = m_freeColors->front();
    m_freeColors->pop_front();
    const auto start = m_mapConfiguration->NextFreeStartPosition();
    auto player = std::make_shared<PlayerConfiguration>(id, a_playerType, a_factionType, color,
                                                        *start, std::move(deck), std::move(hero));
    m_players.push_back(player);
    return player;
}

bool GameConfiguration::RemovePlayer(const Key& a_playerId) {
    const auto found = std::find_if(
        m_players.begin(), m_players.end(),
        [&](const PlayerConfigurationPtr& a_player) { return a_player->PlayerId() == a_playerId; });
    if (found == m_players.end()) {
        return false;
    }
    // Read before the erase, while the player is still in the list. Going to the front, the color
    // is the first one handed out to the next player added.
    m_freeColors->push_front((*found)->Color());
    m_players.erase(found);
    if (m_mapConfiguration != nullptr) {
        // All positions are freed and dealt out again in list order, which closes the gap. Players
        // who stay can therefore change their start position: when the first of three leaves, the
        // second gets the first position dealt.
        m_mapConfiguration->ResetStartPositions();
        for (const PlayerConfigurationPtr& player : m_players) {
            if (const auto start = m_mapConfiguration->NextFreeStartPosition()) {
                player->SetStartPosition(*start);
            }
        }
    }
    return true;
}

PlayerConfigurationPtr GameConfiguration::FindPlayer(const Key& a_playerId) const {
    const auto found = std::find_if(
        m_players.begin(), m_players.end(),
        [&](const PlayerConfigurationPtr& a_player) { return a_player->PlayerId() == a_playerId; });
    return found != m_players.end() ? *found : nullptr;
}

std::shared_ptr<const kel::game::map::IPlayerConfiguration> GameConfiguration::Player(
    const Key& a_playerId) const {
    return FindPlayer(a_playerId);
}

// Players are matched by pointer, not by id, so a copy with the same id is turned down, as is a
// null entry. All entries are checked before the list is replaced, so a refusal keeps the old
// order. Colors and start positions stay with their players here; the new order affects positions
// only at the next removal.
void GameConfiguration::SortPlayers(const std::vector<PlayerConfigurationPtr>& a_players) {
    for (const auto& player : a_players) {
        if (std::find(m_players.begin(), m_players.end(), player) == m_players.end()) {
            kel::debug::Logger::Error(
                Id().FullPath(),
                kel::Format("Cant find player {0} in GameConfiguration; it cant be sorted!",
                            player != nullptr ? player->PlayerId() : Key::Null()));
            return;
        }
    }
    m_players = a_players;
}

}  // namespace vandrel::configuration
