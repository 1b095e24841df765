#pragma once
// GameConfiguration: one match as the lobby describes it: the map, the mission it decides and
// the players in turn order. The mission's players are added at construction, as a group: when
// the map has fewer start positions or the colour queue fewer colours than the mission has
// players, none is added and "Not enough start positions or colors for mission {0} on map
// configuration {1}" is logged (tag the configuration's id). Further players come through
// AddPlayer, the network order through SortPlayers. The level reads it as its
// IGameConfiguration (the forward direction of each player).
//
// AddPlayer takes the next colour from the front of the caller's queue (consumed in place) and
// the map's next free start position. Without either it adds nobody: it logs "Cant add player
// {0} to GameConfiguration {1}; no start position or color is left" and gives none, and takes
// neither. The id is the one given, else the player type's full path followed by the number of
// players so far; the deck is the first of the deck store with that ConfigId (none without an
// id or such a deck), the hero the first of the heroes whose id is the deck's hero key.
//
// Make it with KObject::Make<GameConfiguration>(id, map, mission, decks, heroes, colours).

#include <deque>
#include <memory>
#include <vector>

#include "battlefield/game/configuration/DeckConfigurationDB.h"
#include "battlefield/game/map/IGameConfiguration.h"
#include "battlefield/game/map/MapConfiguration.h"
#include "content/herosystem/Hero.h"
#include "core/basic/TypeName.h"
#include "core/stats/StatSet.h"
#include "core/structure/Key.h"
#include "core/structure/StaticKey.h"
#include "gameflow/configuration/PlayerConfiguration.h"
#include "gameflow/missionsystem/AbstractMission.h"

namespace vandrel::configuration {

class GameConfiguration : public kel::stats::StatSet, public kel::game::map::IGameConfiguration {
public:
    using ColorQueue = std::deque<kel::structure::Key>;

    GameConfiguration(kel::structure::Key a_id,
                      std::shared_ptr<kel::game::map::MapConfiguration> a_mapConfiguration,
                      missionsystem::AbstractMissionPtr a_mission,
                      std::shared_ptr<const kel::game::configuration::DeckConfigurationDB> a_deckDB,
                      std::vector<herosystem::HeroPtr> a_heroes,
                      std::shared_ptr<ColorQueue> a_freeColors);

    // The key "GameConfiguration", under which the lobby stores the configuration.
    static const kel::structure::Key& kGameConfiguration() {
        return kel::structure::StaticKey<"GameConfiguration">();
    }
    // The key "NetworkMatch", under which the network lobby stores the network part of the
    // match controller (a kel::network::NetworkMatchPtr) beside the configuration.
    static const kel::structure::Key& kNetworkMatch() {
        return kel::structure::StaticKey<"NetworkMatch">();
    }

    // The new player, appended; none when no colour or start position is left (see above).
    PlayerConfigurationPtr AddPlayer(const kel::structure::Key& a_playerType,
                                     const kel::structure::Key& a_factionType,
                                     const kel::structure::Key& a_deckConfigurationId = {},
                                     const kel::structure::Key& a_uniqueIdOverwrite = {});
    // Takes the player of the id off (a room player who left): its colour goes back to the front
    // of the queue and the start positions are handed out again to the players left, in their
    // order, so the next player added takes the freed seat. False when none has the id.
    bool RemovePlayer(const kel::structure::Key& a_playerId);
    // The first player of the id; none when there is none.
    [[nodiscard]] PlayerConfigurationPtr FindPlayer(const kel::structure::Key& a_playerId) const;
    // The same, as the map sees it.
    [[nodiscard]] std::shared_ptr<const kel::game::map::IPlayerConfiguration> Player(
        const kel::structure::Key& a_playerId) const override;
    [[nodiscard]] const std::vector<PlayerConfigurationPtr>& Players() const noexcept {
        return m_players;
    }
    // The players become the list, in its order (players it leaves out are dropped). At the
    // first player of the list that is none of the configuration's, logs "Cant find player {0}
    // in GameConfiguration; it cant be sorted!" and changes nothing.
    void SortPlayers(const std::vector<PlayerConfigurationPtr>& a_players);

    [[nodiscard]] const std::shared_ptr<kel::game::map::MapConfiguration>& MapConfiguration()
        const noexcept {
        return m_mapConfiguration;
    }
    void SetMapConfiguration(std::shared_ptr<kel::game::map::MapConfiguration> a_map) {
        m_mapConfiguration = std::move(a_map);
    }
    [[nodiscard]] const missionsystem::AbstractMissionPtr& Mission() const noexcept {
        return m_mission;
    }
    void SetMission(missionsystem::AbstractMissionPtr a_mission) {
        m_mission = std::move(a_mission);
    }

private:
    void addMissionPlayers();

    std::shared_ptr<kel::game::map::MapConfiguration> m_mapConfiguration;
    missionsystem::AbstractMissionPtr m_mission;
    std::shared_ptr<const kel::game::configuration::DeckConfigurationDB> m_deckDB;
    std::vector<herosystem::HeroPtr> m_heroes;
    std::shared_ptr<ColorQueue> m_freeColors;
    std::vector<PlayerConfigurationPtr> m_players;
};

using GameConfigurationPtr = std::shared_ptr<GameConfiguration>;

}  // namespace vandrel::configuration

KEL_TYPE_NAME(vandrel::configuration::GameConfiguration,
              "KEL.Game.Vandrel.Configuration.GameConfiguration")
